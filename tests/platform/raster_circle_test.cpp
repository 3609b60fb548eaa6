// Circles: the pixel set (distance below r + 0.5), the outline ring, the solid fill, and
// clipping at any centre and radius.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "raster_fixture.h"

namespace zolb::testing {
namespace {

constexpr OLE_COLOR kInk = 0x000000;
constexpr OLE_COLOR kFill = RGB(255, 0, 0);
const std::map<OLE_COLOR, char> kLegend{{kInk, '#'}, {kFill, 'o'}};

platform::RasterSurface solidSurface(std::int32_t w, std::int32_t h) {
  auto s = pixelSurface(w, h);
  s.setFillStyle(kFillSolid);
  s.setFillColor(kFill);
  return s;
}

TEST(RasterCircle, RadiusThreeFilledIsARoundDot) {
  auto s = solidSurface(9, 9);
  s.circle(4, 4, 3, kInk);
  EXPECT_EQ(picture(s, kLegend), (std::vector<std::string>{
                                     ".........",
                                     "...###...",
                                     "..#ooo#..",
                                     ".#ooooo#.",
                                     ".#ooooo#.",
                                     ".#ooooo#.",
                                     "..#ooo#..",
                                     "...###...",
                                     ".........",
                                 }));
}

TEST(RasterCircle, TransparentFillDrawsTheRingOnly) {
  auto s = pixelSurface(7, 7);
  s.circle(3, 3, 2, kInk);
  EXPECT_EQ(picture(s, kLegend), (std::vector<std::string>{
                                     ".......",
                                     "..###..",
                                     ".#...#.",
                                     ".#...#.",
                                     ".#...#.",
                                     "..###..",
                                     ".......",
                                 }));
}

TEST(RasterCircle, SmallAndDegenerateRadii) {
  auto zero = solidSurface(3, 3);
  zero.circle(1, 1, 0, kInk);
  EXPECT_EQ(picture(zero, kLegend), (std::vector<std::string>{"...", ".#.", "..."}));
  auto one = solidSurface(3, 3);
  one.circle(1.5f, 1.9f, 1.7f, kInk);  // centre and radius floor to (1, 1) and 1
  EXPECT_EQ(picture(one, kLegend), (std::vector<std::string>{"###", "#o#", "###"}));
  auto negative = solidSurface(3, 3);
  negative.circle(1, 1, -1, kInk);
  negative.circle(1, 1, std::numeric_limits<float>::quiet_NaN(), kInk);
  negative.circle(std::numeric_limits<float>::infinity(), 1, 1, kInk);
  EXPECT_EQ(picture(negative, kLegend), (std::vector<std::string>{"...", "...", "..."}));
}

TEST(RasterCircle, ClipsAtTheSurfaceEdgesWithoutInventingAnOutline) {
  // Centred on the corner: the ring is only where the circle really ends, not along the
  // surface's edges.
  auto s = solidSurface(5, 5);
  s.circle(0, 0, 3, kInk);
  EXPECT_EQ(picture(s, kLegend), (std::vector<std::string>{
                                     "ooo#.",
                                     "ooo#.",
                                     "oo#..",
                                     "##...",
                                     ".....",
                                 }));
}

// A circle whose top touches row 0 exactly: the first row is its outline and every other row
// lies inside, as long as the sides stay far off. The same at every size, up to a radius that
// needs more than 128 bits to square.
TEST(RasterCircle, HugeCirclesStayExact) {
  for (const int k : {10, 40, 60, 61, 80, 126}) {
    const float r = std::ldexp(1.0f, k);
    auto s = solidSurface(4, 3);
    s.circle(2, r, r, kInk);
    EXPECT_EQ(picture(s, kLegend), (std::vector<std::string>{"####", "oooo", "oooo"}))
        << "radius 2^" << k;
    if (k >= 24) continue;  // r + 1 is no longer a float
    auto below = solidSurface(4, 3);
    below.circle(2, r + 1, r, kInk);  // now row 0 lies just outside the circle
    EXPECT_EQ(picture(below, kLegend), (std::vector<std::string>{"....", "####", "oooo"}))
        << "radius 2^" << k;
  }
}

TEST(RasterCircle, FarCentresAndHugeRadiiCostOnlyTheVisibleRows) {
  auto s = solidSurface(4, 4);
  s.circle(1e30f, -1e30f, 5, kInk);
  EXPECT_EQ(picture(s, kLegend)[0], "....");
  s.circle(2, 2, 3e38f, kInk);  // everything visible lies inside
  EXPECT_EQ(picture(s, kLegend), (std::vector<std::string>(4, "oooo")));
  // The rightmost pixels of this circle are exactly column 0 of the rows near its centre.
  s.circle(-3e38f, 2, 3e38f, kInk);
  EXPECT_EQ(picture(s, kLegend), (std::vector<std::string>(4, "#ooo")));
}

}  // namespace
}  // namespace zolb::testing
