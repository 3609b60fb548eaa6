// The fixed colour stops of the bar's gradient schemes and the segment widths, as data.
#pragma once

#include <array>
#include <cstdint>

namespace zolb::progressbar {

// One colour stop of a segment gradient: components 0..255.
struct BarRgb {
  std::int32_t red = 0;
  std::int32_t green = 0;
  std::int32_t blue = 0;
  friend bool operator==(const BarRgb&, const BarRgb&) = default;
};

// The number of schemes `BarColor` selects (0..4 fixed gradients, 5 the user's colour) and of
// stop slots per scheme. Slot 0 is never filled or read; segments use stops 1 to 4.
constexpr int kSchemeCount = 6;
constexpr int kStopCount = 5;
constexpr int kUserColorScheme = 5;

// Stops 1 to 4 of the five fixed schemes: green, blue, red, silver, gold.
constexpr std::array<std::array<BarRgb, 4>, 5> kFixedSchemeStops{{
    {{{151, 190, 142}, {185, 222, 176}, {122, 168, 109}, {141, 186, 128}}},
    {{{142, 155, 179}, {187, 204, 221}, {110, 136, 153}, {143, 167, 190}}},
    {{{255, 56, 56}, {255, 221, 210}, {255, 123, 35}, {255, 68, 0}}},
    {{{198, 194, 197}, {255, 255, 255}, {181, 177, 180}, {116, 120, 117}}},
    {{{216, 176, 56}, {255, 255, 255}, {202, 154, 0}, {237, 198, 56}}},
}};

// Segment width in pixels by `BarBreite` 0..5. Segments start 13 pixels apart whatever their
// width, so the widest one (13) leaves no gap.
constexpr std::array<std::int32_t, 6> kSegmentWidths{3, 7, 10, 11, 12, 13};
constexpr std::int32_t kSegmentPitch = 13;

// The filled part starts this many pixels from the left edge and stops this many pixels
// before the right one.
constexpr std::int32_t kFillInset = 3;

}  // namespace zolb::progressbar
