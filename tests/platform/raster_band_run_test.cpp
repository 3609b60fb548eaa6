// A bar paints its segments as bands of vertical gradient moved along the row. The surface may
// hold such bands back and paint a whole run of them at once, over a pending fill or over what
// is there; whatever it does, the image must be the one that painting every call at once gives.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "raster_fixture.h"
#include "zolb/foundation/errors.h"

namespace zolb::testing {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

TriVertex vertex(std::int32_t x, std::int32_t y, std::uint16_t r, std::uint16_t g,
                 std::uint16_t b) {
  return {x, y, r, g, b, 0};
}

// The four corners of a band, numbered as a bar numbers them, and the two triangles it names.
std::array<TriVertex, 4> band(std::int32_t x, std::int32_t w, std::int32_t y0, std::int32_t y1,
                              std::uint16_t top, std::uint16_t bottom) {
  return {vertex(x, y0, top, 0x8000, 0x1000), vertex(x + w, y0, top, 0x8000, 0x1000),
          vertex(x + w, y1, bottom, 0x2000, 0xF000), vertex(x, y1, bottom, 0x2000, 0xF000)};
}
constexpr std::array<GradientTriangle, 2> kPair{{{0, 1, 2}, {0, 2, 3}}};
constexpr std::array<GradientTriangle, 2> kOtherDiagonal{{{1, 2, 3}, {1, 3, 0}}};

// Random drawing that a bar's redraw resembles: a fill, points and lines of a frame, then
// several runs of bands side by side, each run on its own rows or on rows another shares,
// with pitches that leave gaps or none, copies that change their pitch or colour part way,
// leave the surface or reach the far end of the coordinates, mixed with other drawing. The
// surface whose pixels are read after every call paints every call at once.
TEST(RasterBandRun, RunsOfBandsPaintWhatEachCallPaintsAtOnce) {
  for (const auto& size : {std::pair{23, 11}, std::pair{97, 60}, std::pair{300, 31}}) {
    // Plain names rather than a structured binding, which lambdas capture only from C++20
    // compilers newer than clang 14.
    const int w = size.first, h = size.second;
    for (std::uint64_t seed = 1; seed <= 80; ++seed) {
      SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " seed " + std::to_string(seed));
      Sequence random(seed);
      auto late = pixelSurface(w, h);
      auto early = pixelSurface(w, h);
      auto both = [&](auto&& draw) {
        draw(late);
        draw(early);
        (void)early.image();
      };
      const OLE_COLOR back = random.next(0, 1) ? 0x00FFEE : 0x203040;
      both([&](auto& s) { s.setBackColor(back); });
      for (int i = random.next(0, 6); i > 0; --i) {
        const float x = static_cast<float>(random.next(-1, w));
        const float y = static_cast<float>(random.next(-1, h));
        if (random.next(0, 1))
          both([&](auto& s) { s.pset(x, y, 0x0000FF); });
        else
          both([&](auto& s) { s.line(x, 0, x, static_cast<float>(h), 0xFF0000); });
      }
      for (int step = 0; step < 6; ++step) {
        // Up to four runs at once, their rows one after another or overlapping.
        const int runs = static_cast<int>(random.next(1, 4));
        std::int32_t x = static_cast<std::int32_t>(random.next(-8, w / 2));
        switch (random.next(0, 9)) {
          case 0: x = kMin + static_cast<std::int32_t>(random.next(0, 3)); break;
          case 1: x = kMax - 60; break;
          default: break;
        }
        const std::int32_t width = static_cast<std::int32_t>(random.next(1, 12));
        std::int32_t pitch = static_cast<std::int32_t>(random.next(1, 14));
        std::array<std::int32_t, 5> rows{};
        for (int r = 0; r <= runs; ++r)
          rows[r] = static_cast<std::int32_t>(random.next(-3, h + 3));
        const bool otherDiagonal = random.next(0, 5) == 0;
        for (int copy = static_cast<int>(random.next(1, 40)); copy > 0; --copy) {
          for (int r = 0; r < runs; ++r) {
            const auto corners = band(x, width, rows[r], rows[r + 1],
                                      static_cast<std::uint16_t>(0x1000 * r),
                                      static_cast<std::uint16_t>(0xFFFF - 0x2000 * r));
            both([&](auto& s) { s.gradientFill(corners, otherDiagonal ? kOtherDiagonal : kPair); });
          }
          if (x > kMax - pitch - width) break;
          x += pitch;
          if (random.next(0, 30) == 0) pitch = static_cast<std::int32_t>(random.next(1, 14));
          if (random.next(0, 40) == 0) rows[0] += 1;
        }
        switch (random.next(0, 5)) {
          case 0: both([&](auto& s) { s.cls(); }); break;
          case 1: both([&](auto& s) { s.filledBox(2, 1, 9, 5, 0x00FF00); }); break;
          case 2: both([&](auto& s) { s.pset(3, 3, 0x00FF00); }); break;
          case 3: {
            const std::array<TriVertex, 3> corners{vertex(0, 0, 0xFF00, 0, 0),
                                                   vertex(9, 2, 0, 0xFF00, 0),
                                                   vertex(4, 8, 0, 0, 0xFF00)};
            const std::array<GradientTriangle, 1> one{{{0, 1, 2}}};
            both([&](auto& s) { s.gradientFill(corners, one); });
            break;
          }
          default: break;
        }
      }
      ASSERT_EQ(late.image().px, early.image().px);
    }
  }
}

// A band call with a vertex index out of range is refused before anything is drawn, also when
// it follows bands that are held back; those are still painted.
TEST(RasterBandRun, ARefusedCallAfterHeldBandsKeepsThem) {
  const std::array<GradientTriangle, 2> refused{{{0, 1, 2}, {0, 2, 4}}};
  auto late = pixelSurface(70, 70);
  auto early = pixelSurface(70, 70);
  for (auto* s : {&late, &early}) {
    s->cls();
    for (std::int32_t x = 0; x < 70; x += 3) {
      s->gradientFill(band(x, 2, 0, 50, 0x1000, 0xF000), kPair);
      if (s == &early) (void)s->image();
    }
    EXPECT_THROW(s->gradientFill(band(73, 2, 0, 50, 0x1000, 0xF000), refused), HostError);
  }
  EXPECT_EQ(late.image().px, early.image().px);
  EXPECT_NE(late.pixel(0, 0), late.pixel(2, 0));
}

}  // namespace
}  // namespace zolb::testing
