// The system's gradient call: rectangles by rows or columns and triangles, by the integer
// formulas of the call, clipped, with bad arguments refused before anything is drawn.
#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "raster_fixture.h"
#include "zolb/foundation/errors.h"

namespace zolb::testing {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TriVertex vertex(std::int32_t x, std::int32_t y, OLE_COLOR c) {
  return {x, y, static_cast<std::uint16_t>(redOf(c) << 8),
          static_cast<std::uint16_t>(greenOf(c) << 8), static_cast<std::uint16_t>(blueOf(c) << 8),
          0};
}

void fillRects(platform::RasterSurface& s, std::array<TriVertex, 2> v, std::uint32_t mode) {
  const std::array<GradientRect, 1> rect{{{0, 1}}};
  s.gradientFill(v, rect, mode);
}

std::vector<OLE_COLOR> column(const platform::RasterSurface& s, std::int32_t x) {
  std::vector<OLE_COLOR> out;
  for (std::int32_t y = 0; y < s.heightPx(); ++y) out.push_back(s.pixel(x, y));
  return out;
}

TEST(RasterGradientRect, VerticalRowsFollowTheIntegerFormula) {
  // White to RGB(198,197,215) over five rows: the top row is the top colour, the bottom colour
  // itself lies one row below the rectangle.
  const std::vector<OLE_COLOR> rows{RGB(255, 255, 255), RGB(243, 243, 247), RGB(232, 231, 239),
                                    RGB(220, 220, 231), RGB(209, 208, 223)};
  const OLE_COLOR colour = RGB(198, 197, 215);
  for (const bool upsideDown : {false, true}) {
    auto s = pixelSurface(3, 5);
    std::array<TriVertex, 2> v{vertex(0, 0, RGB(255, 255, 255)), vertex(3, 5, colour)};
    if (upsideDown) std::swap(v[0], v[1]);  // each colour stays with its row
    fillRects(s, v, GRADIENT_FILL_RECT_V);
    for (std::int32_t x = 0; x < 3; ++x) EXPECT_EQ(column(s, x), rows) << upsideDown;
  }
  auto pressed = pixelSurface(1, 4);
  fillRects(pressed, {vertex(0, 0, RGB(172, 171, 189)), vertex(1, 4, RGB(255, 255, 255))},
            GRADIENT_FILL_RECT_V);
  EXPECT_EQ(column(pressed, 0), (std::vector<OLE_COLOR>{RGB(172, 171, 189), RGB(192, 192, 205),
                                                        RGB(213, 213, 222), RGB(234, 234, 238)}));
}

TEST(RasterGradientRect, LowerRightRowAndColumnAreExcluded) {
  auto s = pixelSurface(5, 5);
  fillRects(s, {vertex(3, 4, 0), vertex(1, 1, 0)}, GRADIENT_FILL_RECT_V);
  EXPECT_EQ(picture(s, {{0, '#'}}),
            (std::vector<std::string>{".....", ".##..", ".##..", ".##..", "....."}));
}

TEST(RasterGradientRect, OnePixelSurfaceTakesTheTopColour) {
  auto s = pixelSurface(1, 1);
  fillRects(s, {vertex(0, 0, RGB(172, 171, 189)), vertex(1, 1, RGB(255, 255, 255))},
            GRADIENT_FILL_RECT_V);
  EXPECT_EQ(s.pixel(0, 0), RGB(172, 171, 189));
}

TEST(RasterGradientRect, HorizontalColumnsFollowTheSameFormula) {
  auto s = pixelSurface(4, 2);
  fillRects(s, {vertex(4, 2, RGB(255, 255, 255)), vertex(0, 0, RGB(172, 171, 189))},
            GRADIENT_FILL_RECT_H);
  for (std::int32_t y = 0; y < 2; ++y) {
    EXPECT_EQ(s.pixel(0, y), RGB(172, 171, 189));
    EXPECT_EQ(s.pixel(1, y), RGB(192, 192, 205));
    EXPECT_EQ(s.pixel(3, y), RGB(234, 234, 238));
  }
}

TEST(RasterGradientRect, EmptyAndHugeRectangles) {
  auto s = pixelSurface(3, 4);
  fillRects(s, {vertex(0, 2, 0), vertex(3, 2, 0)}, GRADIENT_FILL_RECT_V);
  fillRects(s, {vertex(1, 0, 0), vertex(1, 4, 0)}, GRADIENT_FILL_RECT_V);
  EXPECT_EQ(picture(s), (std::vector<std::string>(4, "...")));
  // Black at -2^31 to white at 2^31 - 1: the visible rows sit half way.
  fillRects(s, {vertex(kMin, kMin, 0), vertex(kMax, kMax, RGB(255, 255, 255))},
            GRADIENT_FILL_RECT_V);
  EXPECT_EQ(column(s, 2), std::vector<OLE_COLOR>(4, RGB(127, 127, 127)));
  fillRects(s, {vertex(kMin, kMin, 0), vertex(kMax, kMax, RGB(255, 255, 255))},
            GRADIENT_FILL_RECT_H);
  EXPECT_EQ(column(s, 1), std::vector<OLE_COLOR>(4, RGB(127, 127, 127)));
}

// The four-corner gradient of the check box: triangles (TL, TR, BR) and (TL, BR, BL).
void fourCorners(platform::RasterSurface& s, std::int32_t size,
                 std::array<OLE_COLOR, 4> colours) {
  const std::array<TriVertex, 4> v{vertex(0, 0, colours[0]), vertex(size, 0, colours[1]),
                                   vertex(size, size, colours[2]),
                                   vertex(0, size, colours[3])};
  const std::array<GradientTriangle, 2> t{{{0, 1, 2}, {0, 2, 3}}};
  s.gradientFill(v, t);
}

TEST(RasterGradientTriangle, TwoTrianglesTileTheSquareExactly) {
  auto s = pixelSurface(6, 6);
  const OLE_COLOR c = RGB(10, 20, 30);
  fourCorners(s, 4, {c, c, c, c});
  EXPECT_EQ(picture(s, {{c, '#'}}), (std::vector<std::string>{"####..", "####..", "####..",
                                                              "####..", "......", "......"}));
}

TEST(RasterGradientTriangle, ColoursByBarycentricWeights) {
  auto s = pixelSurface(5, 5);
  const std::array<TriVertex, 3> v{vertex(0, 0, RGB(255, 0, 0)), vertex(4, 0, RGB(0, 255, 0)),
                                   vertex(0, 4, RGB(0, 0, 255))};
  const std::array<GradientTriangle, 1> t{{{0, 1, 2}}};
  s.gradientFill(v, t);
  EXPECT_EQ(picture(s, {{RGB(255, 0, 0), 'r'}}),
            (std::vector<std::string>{"r???.", "???..", "??...", "?....", "....."}));
  EXPECT_EQ(s.pixel(3, 0), RGB(63, 191, 0));
  EXPECT_EQ(s.pixel(1, 1), RGB(127, 63, 63));
  EXPECT_EQ(s.pixel(0, 3), RGB(63, 0, 191));
  // The same triangle with its vertices in another order paints the same pixels.
  auto t2 = pixelSurface(5, 5);
  const std::array<TriVertex, 3> w{v[2], v[0], v[1]};
  t2.gradientFill(w, t);
  EXPECT_EQ(t2.image().px, s.image().px);
}

TEST(RasterGradientTriangle, DegenerateAndHugeTriangles) {
  auto s = pixelSurface(4, 4);
  const std::array<TriVertex, 3> line{vertex(0, 0, 0), vertex(2, 2, 0), vertex(4, 4, 0)};
  const std::array<GradientTriangle, 1> t{{{0, 1, 2}}};
  s.gradientFill(line, t);
  EXPECT_EQ(picture(s), (std::vector<std::string>(4, "....")));
  const std::array<TriVertex, 3> huge{vertex(kMin, kMin, 0), vertex(kMax, kMin, 0),
                                      vertex(0, kMax, 0)};
  s.gradientFill(huge, t);
  EXPECT_EQ(picture(s, {{0, '#'}}), (std::vector<std::string>(4, "####")));
}

TEST(RasterGradient, BadArgumentsFailBeforeDrawing) {
  auto s = pixelSurface(2, 2);
  const std::array<TriVertex, 2> v{vertex(0, 0, 0), vertex(2, 2, 0)};
  const std::array<GradientRect, 2> rects{{{0, 1}, {0, 2}}};
  EXPECT_THROW(s.gradientFill(v, rects, GRADIENT_FILL_RECT_V), HostError);
  const std::array<GradientRect, 1> rect{{{0, 1}}};
  EXPECT_THROW(s.gradientFill(v, rect, GRADIENT_FILL_TRIANGLE), HostError);
  EXPECT_THROW(s.gradientFill(v, rect, 7), HostError);
  const std::array<GradientTriangle, 1> tri{{{0, 1, 5}}};
  EXPECT_THROW(s.gradientFill(v, tri), HostError);
  EXPECT_EQ(picture(s), (std::vector<std::string>{"..", ".."}));
}

}  // namespace
}  // namespace zolb::testing
