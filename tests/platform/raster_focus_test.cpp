// The focus rectangle: a checkered one-pixel border by inversion, removed by a second call.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "raster_fixture.h"

namespace zolb::testing {
namespace {

constexpr OLE_COLOR kBack = RGB(10, 20, 30);
const std::map<OLE_COLOR, char> kLegend{{kBack, '.'}, {RGB(245, 235, 225), 'x'}};

platform::RasterSurface backed(std::int32_t w, std::int32_t h) {
  auto s = pixelSurface(w, h);
  s.setBackColor(kBack);
  return s;
}

TEST(RasterFocusRect, InvertsTheEvenPixelsOfTheBorder) {
  auto s = backed(7, 6);
  s.drawFocusRect({1, 1, 6, 5});
  EXPECT_EQ(picture(s, kLegend), (std::vector<std::string>{
                                     ".......",
                                     ".x.x.x.",
                                     ".......",
                                     ".x...x.",
                                     "..x.x..",
                                     ".......",
                                 }));
}

TEST(RasterFocusRect, SecondCallRestoresEveryPixel) {
  auto s = pixelSurface(9, 7);
  Sequence seq(3);
  for (std::int32_t y = 0; y < 7; ++y)
    for (std::int32_t x = 0; x < 9; ++x)
      s.pset(x, y, static_cast<OLE_COLOR>(seq.next(0, 0xFFFFFF)));
  const auto before = s.image().px;
  for (const Rect r : {Rect{1, 1, 8, 6}, Rect{0, 0, 9, 7}, Rect{3, 3, 4, 6}, Rect{1, 2, 7, 4},
                       Rect{-3, -2, 4, 5}, Rect{5, 4, 20, 30}}) {
    s.drawFocusRect(r);
    EXPECT_NE(s.image().px, before) << r.left << "," << r.top;
    s.drawFocusRect(r);
    EXPECT_EQ(s.image().px, before) << r.left << "," << r.top;
  }
}

// The border pixel by pixel, as the four strips define it: a pixel is inverted once for each
// strip it lies in, when its x + y is even.
std::vector<std::uint32_t> invertedByStrips(const platform::Image& img, const Rect& r) {
  const std::int64_t l = r.left, t = r.top, rr = r.right, b = r.bottom;
  std::vector<std::uint32_t> px = img.px;
  if (rr <= l || b <= t) return px;
  for (std::int64_t y = 0; y < img.height; ++y)
    for (std::int64_t x = 0; x < img.width; ++x) {
      const bool across = x >= l && x < rr;
      const bool between = y >= t + 1 && y < b - 1;
      const int strips = (across && y == t) + (across && y == b - 1) + (between && x == l) +
                         (between && x == rr - 1);
      if (strips % 2 == 1 && (x + y) % 2 == 0)
        px[static_cast<std::size_t>(y * img.width + x)] ^= 0x00FFFFFFu;
    }
  return px;
}

TEST(RasterFocusRect, MatchesTheBorderPixelByPixelAtEveryPlace) {
  // Every rectangle with its sides from beyond one edge of the surface to beyond the other, on
  // a surface of odd width and one of even width: the pairs of pixels inverted together start
  // on either parity, and strips are clipped on every side.
  for (const std::int32_t w : {21, 10}) {
    auto s = pixelSurface(w, 7);
    Sequence seq(static_cast<std::uint64_t>(w));
    for (std::int32_t y = 0; y < 7; ++y)
      for (std::int32_t x = 0; x < w; ++x)
        s.pset(x, y, static_cast<OLE_COLOR>(seq.next(0, 0xFFFFFF)));
    const platform::Image before = s.image();
    for (std::int32_t l = -2; l <= w + 1; ++l)
      for (std::int32_t r = l; r <= w + 2; ++r)
        for (const auto& [t, b] : {std::pair{-2, 3}, std::pair{0, 7}, std::pair{1, 2},
                                   std::pair{2, 4}, std::pair{3, 9}, std::pair{-1, 1}}) {
          const Rect rect{l, t, r, b};
          s.drawFocusRect(rect);
          ASSERT_EQ(s.image().px, invertedByStrips(before, rect))
              << w << ": " << l << "," << t << "," << r << "," << b;
          s.drawFocusRect(rect);
          ASSERT_EQ(s.image().px, before.px);
        }
  }
}

TEST(RasterFocusRect, ThinRectanglesCancelLikeTheSystemCall) {
  // One row high: the top and bottom strips are the same row and invert it twice.
  auto s = backed(5, 4);
  s.drawFocusRect({0, 1, 5, 2});
  EXPECT_EQ(picture(s, kLegend), (std::vector<std::string>(4, ".....")));
  // One column wide: the two side strips are the same column, so (2, 2) is inverted twice;
  // only the top row shows.
  s.drawFocusRect({2, 0, 3, 4});
  EXPECT_EQ(picture(s, kLegend), (std::vector<std::string>{"..x..", ".....", ".....", "....."}));
}

TEST(RasterFocusRect, EmptyAndHugeRectanglesAreSafe) {
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  auto s = backed(4, 4);
  s.drawFocusRect({3, 3, 1, 1});
  s.drawFocusRect({2, 2, 2, 4});
  s.drawFocusRect({kMin, kMin, kMax, kMax});  // its border lies far outside
  EXPECT_EQ(picture(s, kLegend), (std::vector<std::string>(4, "....")));
  s.drawFocusRect({kMin, 1, kMax, 3});  // only the side strips are off the surface
  EXPECT_EQ(picture(s, kLegend), (std::vector<std::string>{"....", ".x.x", "x.x.", "...."}));
}

}  // namespace
}  // namespace zolb::testing
