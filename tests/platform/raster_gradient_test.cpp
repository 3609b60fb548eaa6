// The system's gradient call: rectangles by rows or columns and triangles, by the integer
// formulas of the call, clipped, with bad arguments refused before anything is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <vector>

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

// Every pixel of the surface, row by row.
std::vector<OLE_COLOR> allPixels(const platform::RasterSurface& s) {
  std::vector<OLE_COLOR> out;
  for (std::int32_t y = 0; y < s.heightPx(); ++y)
    for (std::int32_t x = 0; x < s.widthPx(); ++x) out.push_back(s.pixel(x, y));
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

// The rows' colours are remembered from call to call, as a bar repeats its bands, and the
// rows are filled in a way chosen by their width. Rectangles that repeat an earlier one, or
// differ from it only in one vertex's place or one channel, or in the rows the surface leaves
// visible, of every width from none to the whole surface, each get the colours of the formula
// ((top * (len - pos) + bottom * pos) / len) / 256 on exactly their pixels.
TEST(RasterGradientRect, RepeatedAndNearlyRepeatedRectanglesFollowTheFormula) {
  constexpr std::int32_t kW = 18, kH = 12;
  Sequence random(99);
  std::array<TriVertex, 2> v{{{0, 1, 0x1234, 0xFF00, 0x0100, 0}, {kW, 9, 0xC000, 0x0080, 0xFFFF, 0}}};
  for (int round = 0; round < 600; ++round) {
    TriVertex& p = v[random.next(0, 1)];
    switch (random.next(0, 5)) {
      case 0: p.y = static_cast<std::int32_t>(random.next(-3, kH + 3)); break;
      case 1: p.x = static_cast<std::int32_t>(random.next(-3, kW + 3)); break;
      case 2: p.red = static_cast<std::uint16_t>(p.red ^ (1u << random.next(0, 15))); break;
      case 3: p.blue = static_cast<std::uint16_t>(random.next(0, 0xFFFF)); break;
      default: break;  // the same rectangle again
    }
    auto s = pixelSurface(kW, kH);
    fillRects(s, v, GRADIENT_FILL_RECT_V);
    const TriVertex& top = v[0].y <= v[1].y ? v[0] : v[1];
    const TriVertex& bottom = v[0].y <= v[1].y ? v[1] : v[0];
    const std::int32_t left = std::min(v[0].x, v[1].x), right = std::max(v[0].x, v[1].x);
    for (std::int32_t y = 0; y < kH; ++y) {
      const std::int64_t len = std::int64_t{bottom.y} - top.y, pos = y - top.y;
      auto channel = [&](std::int64_t from, std::int64_t to) {
        return static_cast<std::uint8_t>(((from * (len - pos) + to * pos) / len) / 256);
      };
      const bool inRows = y >= top.y && y < bottom.y;
      for (std::int32_t x = 0; x < kW; ++x) {
        const OLE_COLOR expected =
            inRows && x >= left && x < right
                ? RGB(channel(top.red, bottom.red), channel(top.green, bottom.green),
                      channel(top.blue, bottom.blue))
                : RGB(255, 255, 255);
        ASSERT_EQ(s.pixel(x, y), expected) << "round " << round << " at " << x << "," << y;
      }
    }
  }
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

// The triangle by its definition, pixel by pixel: rows from the top vertex down to, not
// including, the bottom one; on each row the span between the long edge and the short side
// (edge x by C truncation), right end excluded; each pixel's channels by its barycentric
// weights, truncated, divided by 256 and kept within 0..255.
std::vector<OLE_COLOR> triangleByDefinition(std::vector<OLE_COLOR> pixels, std::int32_t w,
                                            std::int32_t h, std::array<TriVertex, 3> v) {
  std::stable_sort(v.begin(), v.end(), [](auto& a, auto& b) { return a.y < b.y; });
  const std::int64_t x0 = v[0].x, y0 = v[0].y, x1 = v[1].x, y1 = v[1].y, x2 = v[2].x,
                     y2 = v[2].y;
  const std::int64_t det = (y2 - y1) * (x2 - x0) - (x2 - x1) * (y2 - y0);
  if (det == 0) return pixels;
  auto edgeX = [](const TriVertex& p, const TriVertex& q, std::int64_t y) -> std::int64_t {
    const std::int64_t dx = std::int64_t{q.x} - p.x, dy = std::int64_t{q.y} - p.y;
    return q.x > p.x ? q.x + (y - q.y) * dx / dy : p.x + (y - p.y) * dx / dy;
  };
  auto component = [&](std::int64_t c0, std::int64_t c1, std::int64_t c2, std::int64_t px,
                       std::int64_t y) -> std::uint8_t {
    const std::int64_t w0 = (y1 - y2) * (px - x2) - (x1 - x2) * (y - y2);
    const std::int64_t w1 = (y2 - y0) * (px - x2) - (x2 - x0) * (y - y2);
    const std::int64_t t = (c2 * det + (c0 - c2) * w0 + (c1 - c2) * w1) / det;
    return static_cast<std::uint8_t>(std::clamp<std::int64_t>(t < 0 ? 0 : t >> 8, 0, 255));
  };
  for (std::int64_t y = std::max<std::int64_t>(y0, 0); y < std::min<std::int64_t>(y2, h); ++y) {
    const std::int64_t xa = edgeX(v[0], v[2], y);
    const std::int64_t xb = y < y1 ? edgeX(v[0], v[1], y) : edgeX(v[1], v[2], y);
    for (std::int64_t x = std::max<std::int64_t>(std::min(xa, xb), 0);
         x < std::min<std::int64_t>(std::max(xa, xb), w); ++x)
      pixels[y * w + x] = RGB(component(v[0].red, v[1].red, v[2].red, x, y),
                              component(v[0].green, v[1].green, v[2].green, x, y),
                              component(v[0].blue, v[1].blue, v[2].blue, x, y));
  }
  return pixels;
}

// Triangles of every shape (flat tops and bottoms, thin slivers, bands whose rows share one
// colour, vertices outside the surface on every side) paint exactly the pixels and colours of
// the definition, however the rasteriser walks its rows.
TEST(RasterGradientTriangle, EveryShapeFollowsTheDefinition) {
  constexpr std::int32_t kW = 23, kH = 19;
  std::uint32_t state = 12345;
  auto next = [&](std::int32_t lo, std::int32_t hi) {
    state = state * 1103515245u + 12345u;
    return lo + static_cast<std::int32_t>((state >> 8) % static_cast<std::uint32_t>(hi - lo + 1));
  };
  auto colour = [&] { return static_cast<std::uint16_t>(next(0, 0xFFFF)); };
  for (int round = 0; round < 400; ++round) {
    std::array<TriVertex, 3> v{};
    for (TriVertex& p : v) p = {next(-8, kW + 8), next(-8, kH + 8), colour(), colour(), colour(), 0};
    switch (round % 4) {
      case 1:  // a flat top or bottom
        v[1].y = v[0].y;
        break;
      case 2:  // a band whose rows each have one colour
        v[1].y = v[0].y;
        v[1].red = v[0].red, v[1].green = v[0].green, v[1].blue = v[0].blue;
        break;
      case 3:  // the same with the shared colour below
        v[2].y = v[1].y;
        v[2].red = v[1].red, v[2].green = v[1].green, v[2].blue = v[1].blue;
        break;
      default:
        break;
    }
    auto s = pixelSurface(kW, kH);
    const std::vector<OLE_COLOR> before = allPixels(s);
    const std::array<GradientTriangle, 1> t{{{0, 1, 2}}};
    s.gradientFill(v, t);
    const std::vector<OLE_COLOR> after = allPixels(s);
    ASSERT_EQ(after, triangleByDefinition(before, kW, kH, v)) << "round " << round;
  }
}

// Triangles drawn again are copied from what they painted before; a triangle that repeats one
// of a few recent ones, or differs from it only in a vertex's order, place or colour, or
// lands on a surface of another size, still paints exactly what its definition says, over
// whatever the surface held.
TEST(RasterGradientTriangle, RepeatedTrianglesFollowTheDefinition) {
  Sequence random(4242);
  std::vector<std::array<TriVertex, 3>> pool;
  for (int i = 0; i < 7; ++i) {
    std::array<TriVertex, 3> v{};
    for (TriVertex& p : v)
      p = {static_cast<std::int32_t>(random.next(-6, 20)),
           static_cast<std::int32_t>(random.next(-6, 16)),
           static_cast<std::uint16_t>(random.next(0, 0xFFFF)),
           static_cast<std::uint16_t>(random.next(0, 0xFFFF)),
           static_cast<std::uint16_t>(random.next(0, 0xFFFF)), 0};
    pool.push_back(v);
  }
  for (int round = 0; round < 300; ++round) {
    std::array<TriVertex, 3> v = pool[static_cast<std::size_t>(random.next(0, 6))];
    switch (random.next(0, 5)) {
      case 0: std::swap(v[0], v[random.next(1, 2)]); break;
      case 1: v[random.next(0, 2)].x += 1; break;
      case 2: v[random.next(0, 2)].green ^= 0x0100; break;
      default: break;  // a triangle seen before
    }
    const std::int32_t w = random.next(0, 1) ? 17 : 16, h = random.next(0, 1) ? 13 : 12;
    auto s = pixelSurface(w, h);
    s.pset(static_cast<float>(random.next(0, w - 1)), static_cast<float>(random.next(0, h - 1)),
           RGB(1, 2, 3));
    const std::vector<OLE_COLOR> before = allPixels(s);
    const std::array<GradientTriangle, 1> t{{{0, 1, 2}}};
    s.gradientFill(v, t);
    const std::vector<OLE_COLOR> after = allPixels(s);
    ASSERT_EQ(after, triangleByDefinition(before, w, h, v)) << "round " << round;
  }
}

// A call copied from what it painted before copies only the pixels its triangles paint: two
// triangles a pixel apart leave that pixel as the surface had it, the second time too.
TEST(RasterGradientTriangle, RepeatedCallLeavesThePixelBetweenItsTriangles) {
  const std::array<TriVertex, 6> v{{{0, 0, 0xFF00, 0, 0, 0},
                                    {4, 0, 0xFF00, 0, 0, 0},
                                    {0, 8, 0xFF00, 0, 0, 0},
                                    {5, 0, 0, 0, 0xFF00, 0},
                                    {9, 0, 0, 0, 0xFF00, 0},
                                    {9, 8, 0, 0, 0xFF00, 0}}};
  const std::array<GradientTriangle, 2> apart{{{0, 1, 2}, {3, 4, 5}}};
  for (const OLE_COLOR back : {RGB(255, 255, 255), RGB(9, 8, 7)}) {
    auto s = pixelSurface(12, 8);
    s.setBackColor(back);
    s.gradientFill(v, apart);
    // On the top row the first triangle paints columns 0 to 3 and the second 5 to 8.
    EXPECT_EQ(s.pixel(3, 0), RGB(255, 0, 0));
    EXPECT_EQ(s.pixel(4, 0), back);
    EXPECT_EQ(s.pixel(5, 0), RGB(0, 0, 255));
  }
}

// Two triangles given in one call paint what they paint one call each, whether worked out or
// copied from the same call made before: rectangles split along either diagonal, with the
// colour shared along the top and bottom sides or not, with corners in every order, partly
// outside the surface, pairs that share a side instead of a diagonal, and quadrilaterals that
// are not rectangles.
TEST(RasterGradientTriangle, PairsPaintWhatEachTrianglePaints) {
  constexpr std::int32_t kW = 17, kH = 13;
  std::uint32_t state = 777;
  auto next = [&](std::int32_t lo, std::int32_t hi) {
    state = state * 1103515245u + 12345u;
    return lo + static_cast<std::int32_t>((state >> 8) % static_cast<std::uint32_t>(hi - lo + 1));
  };
  for (int round = 0; round < 600; ++round) {
    const std::int32_t xl = next(-5, kW + 2), xr = next(-5, kW + 2);
    const std::int32_t yt = next(-5, kH + 2), yb = next(-5, kH + 2);
    auto colour = [&] { return static_cast<std::uint16_t>(next(0, 0xFFFF)); };
    const std::uint16_t top[3] = {colour(), colour(), colour()};
    const std::uint16_t bottom[3] = {colour(), colour(), colour()};
    std::array<TriVertex, 4> corners{{{xl, yt, top[0], top[1], top[2], 0},
                                      {xr, yt, top[0], top[1], top[2], 0},
                                      {xr, yb, bottom[0], bottom[1], bottom[2], 0},
                                      {xl, yb, bottom[0], bottom[1], bottom[2], 0}}};
    if (round % 5 == 4) corners[next(0, 3)].green ^= 0x0100;  // no longer one colour per side
    if (round % 7 == 6) corners[next(0, 3)].x += next(-2, 2);  // perhaps no longer a rectangle
    std::array<std::uint32_t, 3> a{0, 1, 2}, b{0, 2, 3};
    switch (round % 3) {
      case 1:  // the other diagonal
        a = {1, 2, 3};
        b = {1, 3, 0};
        break;
      case 2:  // a shared side rather than a diagonal
        a = {0, 1, 2};
        b = {1, 2, 3};
        break;
      default:
        break;
    }
    for (int k = next(0, 2); k > 0; --k) std::rotate(a.begin(), a.begin() + 1, a.end());
    for (int k = next(0, 2); k > 0; --k) std::rotate(b.begin(), b.begin() + 1, b.end());
    const std::array<GradientTriangle, 2> pair{{{a[0], a[1], a[2]}, {b[0], b[1], b[2]}}};

    // The second time the call is copied from what it painted the first time, over a surface
    // of another colour with a point of a third one, which the copy must leave where the
    // triangles do not paint.
    for (int repeat = 0; repeat < 2; ++repeat) {
      auto together = pixelSurface(kW, kH);
      auto apart = pixelSurface(kW, kH);
      if (repeat == 1) {
        const float x = static_cast<float>(next(0, kW - 1));
        const float y = static_cast<float>(next(0, kH - 1));
        for (auto* s : {&together, &apart}) {
          s->setBackColor(RGB(9, 8, 7));
          s->pset(x, y, RGB(1, 2, 3));
        }
      }
      together.gradientFill(corners, pair);
      apart.gradientFill(corners, std::span(pair).first(1));
      apart.gradientFill(corners, std::span(pair).last(1));
      ASSERT_EQ(together.image().px, apart.image().px) << "round " << round << " repeat " << repeat;
    }
  }
}

// A bar repeats its bands moved along the row, and a band pair found once is drawn again from
// what was found, with the row colours kept for the surface's height. The bands of a bar in
// turn (one without rows), copies moved off the surface to both ends of the 32-bit range and
// back, and kept bands with one vertex changed must each paint what the two triangles paint one
// call each, on a surface that cuts the bands and then on one of the bar's height.
TEST(RasterGradientTriangle, MovedBandsPaintWhatEachTrianglePaints) {
  constexpr std::int32_t kW = 23, kH = 11;
  auto band = [](std::int32_t x, std::int32_t y0, std::int32_t y1, OLE_COLOR top,
                 OLE_COLOR bottom) {
    return std::array<TriVertex, 4>{vertex(x, y0, top), vertex(x + 4, y0, top),
                                    vertex(x + 4, y1, bottom), vertex(x, y1, bottom)};
  };
  std::vector<std::array<TriVertex, 4>> calls;
  for (std::int32_t x = -7; x < kW + 3; x += 5) {
    calls.push_back(band(x, -1, 3, 0x102030, 0x405060));
    calls.push_back(band(x, 3, 3, 0x405060, 0x405060));
    calls.push_back(band(x, 3, 7, 0x405060, 0x708090));
    calls.push_back(band(x, 7, kH + 2, 0x708090, 0xA0B0C0));
  }
  for (const std::int32_t x : {kMax - 4, kMin, 2})
    calls.push_back(band(x, 3, 7, 0x405060, 0x708090));
  for (std::size_t corner = 0; corner < 4; ++corner) {
    const auto kept = band(9, 3, 7, 0x405060, 0x708090);
    calls.push_back(kept);
    calls.push_back(kept);
    calls.back()[corner].green ^= 0x4000;
    calls.push_back(kept);
    calls.back()[corner].y += 1;
    calls.push_back(kept);
    calls.back()[corner].x += 1;
    calls.push_back(kept);
    calls.back()[corner].alpha = 0xFF00;  // alpha paints nothing: still the kept band
  }
  static constexpr std::array<GradientTriangle, 2> kPair{{{0, 1, 2}, {0, 2, 3}}};
  for (const std::int32_t h : {5, kH})
    for (std::size_t i = 0; i < calls.size(); ++i) {
      auto together = pixelSurface(kW, h);
      together.gradientFill(calls[i], kPair);
      auto apart = pixelSurface(kW, h);
      apart.gradientFill(calls[i], std::span(kPair).first(1));
      apart.gradientFill(calls[i], std::span(kPair).last(1));
      ASSERT_EQ(together.image().px, apart.image().px) << "height " << h << ", call " << i;
    }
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
