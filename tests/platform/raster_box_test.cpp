// Boxes, filled boxes and single pixels: both corners included, the fill style, and clipping.
#include <gtest/gtest.h>

#include <limits>

#include "raster_fixture.h"

namespace zolb::testing {
namespace {

constexpr OLE_COLOR kInk = 0x000000;
constexpr OLE_COLOR kFill = RGB(255, 0, 0);
const std::map<OLE_COLOR, char> kLegend{{kInk, '#'}, {kFill, 'o'}};
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kMax = std::numeric_limits<float>::max();

TEST(RasterBox, OutlineIncludesBothCornersInAnyOrder) {
  for (const auto& [x1, y1, x2, y2] : {std::array<float, 4>{1, 1, 4, 3}, {4, 3, 1, 1},
                                       {1, 3, 4, 1}, {4.9f, 3.2f, 1.5f, 1.0f}}) {
    auto s = pixelSurface(6, 5);
    s.box(x1, y1, x2, y2, kInk);
    EXPECT_EQ(picture(s, kLegend), (std::vector<std::string>{
                                       "......",
                                       ".####.",
                                       ".#..#.",
                                       ".####.",
                                       "......",
                                   }));
  }
}

TEST(RasterBox, SolidFillStyleFillsTheInsideWithTheFillColour) {
  auto s = pixelSurface(6, 5);
  s.setFillColor(kFill);
  s.setFillStyle(kFillSolid);
  s.box(0, 0, 4, 3, kInk);
  EXPECT_EQ(picture(s, kLegend), (std::vector<std::string>{
                                     "#####.",
                                     "#ooo#.",
                                     "#ooo#.",
                                     "#####.",
                                     "......",
                                 }));
}

TEST(RasterBox, TransparentAndHatchedFillStylesLeaveTheInside) {
  for (const std::int32_t style : {kFillTransparent, 2, 7, -1, 100}) {
    auto s = pixelSurface(4, 4);
    s.setFillColor(kFill);
    s.setFillStyle(style);
    s.box(0, 0, 3, 3, kInk);
    EXPECT_EQ(picture(s, kLegend)[1], "#..#") << "fill style " << style;
  }
}

TEST(RasterBox, DegenerateBoxesAreLinesAndPoints) {
  auto s = pixelSurface(5, 3);
  s.box(1, 0, 3, 0, kInk);
  s.box(4, 2, 4, 2, kInk);
  EXPECT_EQ(picture(s, kLegend), (std::vector<std::string>{".###.", ".....", "....#"}));
}

TEST(RasterBox, FilledBoxPaintsEveryPixelOfBothCorners) {
  auto s = pixelSurface(5, 4);
  s.filledBox(3, 2, 1, 1, kFill);
  EXPECT_EQ(picture(s, kLegend), (std::vector<std::string>{".....", ".ooo.", ".ooo.", "....."}));
}

// Rows are filled by different stores by length (pixel by pixel, four at a time, sixteen at a
// time aligned to the cache lines, or the C library's fill; a box as wide as the image as one
// run), so boxes of every width up to past the longest threshold, starting at every offset
// within a cache line, fill exactly their pixels on each of their rows.
TEST(RasterBox, FilledBoxesOfEveryWidthAndOffsetPaintExactlyTheirPixels) {
  constexpr std::int32_t kWidth = 160;
  for (std::int32_t left = 0; left < 17; ++left) {
    for (std::int32_t length = 1; left + length <= kWidth; ++length) {
      auto s = pixelSurface(kWidth, 4);
      s.filledBox(static_cast<float>(left), 1, static_cast<float>(left + length - 1), 2, kFill);
      const platform::Image& img = s.image();
      for (std::int32_t y = 0; y < 4; ++y) {
        for (std::int32_t x = 0; x < kWidth; ++x) {
          const bool inside = (y == 1 || y == 2) && x >= left && x < left + length;
          ASSERT_EQ(platform::toRgb(img.at(x, y)), inside ? kFill : 0xFFFFFF)
              << "left " << left << ", length " << length << ", pixel " << x << ", " << y;
        }
      }
    }
  }
}

TEST(RasterBox, HugeAndNonFiniteCornersClip) {
  auto s = pixelSurface(3, 2);
  s.filledBox(-kMax, -kMax, kMax, kMax, kFill);
  EXPECT_EQ(picture(s, kLegend), (std::vector<std::string>{"ooo", "ooo"}));
  s.filledBox(-kInf, 1, kInf, 1, kInk);
  EXPECT_EQ(picture(s, kLegend), (std::vector<std::string>{"ooo", "###"}));
  s.filledBox(kNaN, 0, 2, 0, kFill);
  s.filledBox(0, 0, 2, kNaN, kFill);
  s.box(kNaN, 0, 2, 1, kFill);
  s.pset(kNaN, 0, kFill);
  EXPECT_EQ(picture(s, kLegend), (std::vector<std::string>{"ooo", "###"}));

  // An outline far larger than the surface draws only its visible sides.
  auto t = pixelSurface(3, 3);
  t.box(1, 1, 1e9f, 1e9f, kInk);
  t.box(-1e30f, -1e30f, 1e30f, 1e30f, kInk);
  EXPECT_EQ(picture(t, kLegend), (std::vector<std::string>{"...", ".##", ".#."}));
}

TEST(RasterBox, PsetSetsOnePixelAndIgnoresOutside) {
  auto s = pixelSurface(3, 2);
  s.pset(2.9f, 1.5f, kInk);
  s.pset(-1, 0, kInk);
  s.pset(3, 0, kInk);
  s.pset(0, 2, kInk);
  EXPECT_EQ(picture(s, kLegend), (std::vector<std::string>{"...", "..#"}));
  auto none = pixelSurface(0, 0);
  none.pset(0, 0, kInk);
  none.filledBox(-1, -1, 1, 1, kInk);
  none.box(-1, -1, 1, 1, kInk);
  EXPECT_TRUE(none.image().px.empty());
}

// A point takes the pixel its coordinates floor to, as a box with both corners there does,
// whatever the values: fractions either side of zero, negative zero, the edges, NaN,
// infinities and huge values, in pixels and in another scale mode.
TEST(RasterBox, PsetTakesThePixelOfABoxAtTheSamePoint) {
  const float values[] = {0.0f, -0.0f, 0.5f, -0.5f, -1.0f, 1.999f, 2.0f, 2.5f, 3.0f, 4.0f,
                          -1e-30f, 1e30f, -1e30f, kInf, -kInf, kNaN};
  for (const ScaleMode mode : {ScaleMode::Pixels, ScaleMode::Points}) {
    for (const float x : values) {
      for (const float y : values) {
        auto point = pixelSurface(4, 3);
        auto box = pixelSurface(4, 3);
        point.setScaleMode(mode);
        box.setScaleMode(mode);
        point.pset(x, y, kInk);
        box.filledBox(x, y, x, y, kInk);
        ASSERT_EQ(point.image().px, box.image().px) << x << ", " << y;
      }
    }
  }
}

}  // namespace
}  // namespace zolb::testing
