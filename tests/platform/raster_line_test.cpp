// Lines: the pixel rule (one per column or row, end pixel excluded, halves to the upper or left
// pixel), and clipping that keeps exactly the pixels of the whole line at any coordinates.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <utility>

#include "raster_fixture.h"

namespace zolb::testing {
namespace {

using Pixels = std::set<std::pair<std::int64_t, std::int64_t>>;

constexpr OLE_COLOR kInk = 0x000000;

Pixels inked(const platform::RasterSurface& s) {
  Pixels p;
  for (std::int32_t y = 0; y < s.heightPx(); ++y)
    for (std::int32_t x = 0; x < s.widthPx(); ++x)
      if (s.pixel(x, y) == kInk) p.emplace(x, y);
  return p;
}

Pixels drawn(std::int32_t w, std::int32_t h, float x1, float y1, float x2, float y2) {
  auto s = pixelSurface(w, h);
  s.line(x1, y1, x2, y2, kInk);
  return inked(s);
}

struct LineCase {
  const char* name;
  float x1, y1, x2, y2;
  Pixels expected;
};

class LinePixels : public ::testing::TestWithParam<LineCase> {};

TEST_P(LinePixels, DrawsExactlyTheRulePixels) {
  const LineCase& c = GetParam();
  EXPECT_EQ(drawn(8, 8, c.x1, c.y1, c.x2, c.y2), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Raster, LinePixels,
    ::testing::Values(
        // The examples of the pixel rule: a reversed line keeps its interior, and only the
        // omitted end changes.
        LineCase{"Flat", 0, 0, 4, 1, {{0, 0}, {1, 0}, {2, 0}, {3, 1}}},
        LineCase{"FlatReversed", 4, 1, 0, 0, {{4, 1}, {3, 1}, {2, 0}, {1, 0}}},
        LineCase{"Steep", 0, 0, 1, 4, {{0, 0}, {0, 1}, {0, 2}, {1, 3}}},
        LineCase{"SteepReversed", 1, 4, 0, 0, {{1, 4}, {1, 3}, {0, 2}, {0, 1}}},
        LineCase{"Right", 1, 2, 5, 2, {{1, 2}, {2, 2}, {3, 2}, {4, 2}}},
        LineCase{"Left", 5, 2, 1, 2, {{5, 2}, {4, 2}, {3, 2}, {2, 2}}},
        LineCase{"Down", 3, 1, 3, 4, {{3, 1}, {3, 2}, {3, 3}}},
        LineCase{"Up", 3, 4, 3, 1, {{3, 4}, {3, 3}, {3, 2}}},
        LineCase{"Diagonal", 0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},
        LineCase{"AntiDiagonal", 3, 0, 0, 3, {{3, 0}, {2, 1}, {1, 2}}},
        LineCase{"DiagonalUpLeft", 3, 3, 0, 0, {{3, 3}, {2, 2}, {1, 1}}},
        // Falling flat line: halves go up, whichever way it is drawn.
        LineCase{"FlatFalling", 0, 1, 4, 0, {{0, 1}, {1, 1}, {2, 0}, {3, 0}}},
        LineCase{"FlatFallingReversed", 4, 0, 0, 1, {{4, 0}, {3, 0}, {2, 0}, {1, 1}}},
        LineCase{"SteepLeaning", 2, 0, 0, 4, {{2, 0}, {1, 1}, {1, 2}, {0, 3}}},
        LineCase{"SteepLeaningReversed", 0, 4, 2, 0, {{0, 4}, {0, 3}, {1, 2}, {1, 1}}},
        LineCase{"ShallowLong", 0, 0, 7, 2,
                 {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 2}}},
        LineCase{"ZeroLength", 2, 2, 2, 2, {}},
        // Fractional coordinates floor, so x.5 stays in its own column.
        LineCase{"Fractional", 0.5f, 1.9f, 3.7f, 1.2f, {{0, 1}, {1, 1}, {2, 1}}},
        LineCase{"NegativeFractionFloors", -0.5f, 0, 2, 0, {{0, 0}, {1, 0}}},
        LineCase{"RowAboveTheImage", 0, -0.5f, 5, -0.5f, {}},
        LineCase{"EndOutside", 6, 3, 12, 3, {{6, 3}, {7, 3}}},
        LineCase{"LeftBeyondBothSides", 12, 5, -4, 5,
                 {{7, 5}, {6, 5}, {5, 5}, {4, 5}, {3, 5}, {2, 5}, {1, 5}, {0, 5}}},
        LineCase{"UpFromBelow", 2, 10, 2, 5, {{2, 7}, {2, 6}}},
        LineCase{"AcrossRowOutside", 0, 8, 5, 8, {}},
        // An end far beyond any image clips exactly.
        LineCase{"HugeWholeEnd", 5, 1, 3e9f, 1, {{5, 1}, {6, 1}, {7, 1}}},
        LineCase{"StartOutside", -3, 0, 3, 3, {{0, 1}, {1, 2}, {2, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The whole line, unclipped: the pixel of step n lies at minor coordinate
// b1 + floor((2 e n + D - 1) / (2 D)), the nearest one with halves to the smaller side. Only the
// visible major coordinates are visited, each computed on its own.
Pixels reference(std::int32_t w, std::int32_t h, __int128 x1, __int128 y1, __int128 x2,
                 __int128 y2) {
  Pixels out;
  auto floorDiv = [](__int128 a, __int128 b) {
    const __int128 q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
  };
  const __int128 dx = x2 - x1, dy = y2 - y1;
  if (dx == 0 && dy == 0) return out;
  const bool flat = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
  const __int128 a1 = flat ? x1 : y1, b1 = flat ? y1 : x1;
  const __int128 da = flat ? dx : dy, e = flat ? dy : dx;
  const __int128 d = da < 0 ? -da : da;
  const std::int32_t aSize = flat ? w : h, bSize = flat ? h : w;
  for (std::int32_t a = 0; a < aSize; ++a) {
    const __int128 n = da > 0 ? a - a1 : a1 - a;
    if (n < 0 || n >= d) continue;
    const __int128 b = b1 + floorDiv(2 * e * n + d - 1, 2 * d);
    if (b < 0 || b >= bSize) continue;
    if (flat)
      out.emplace(a, static_cast<std::int64_t>(b));
    else
      out.emplace(static_cast<std::int64_t>(b), a);
  }
  return out;
}

// A float that holds a whole number exactly: up to 24 significant bits, shifted.
std::int64_t exactFloatValue(Sequence& seq, int maxShift) {
  const std::int64_t mantissa = seq.next(0, (1 << 24) - 1);
  const int shift = static_cast<int>(seq.next(0, maxShift));
  const std::int64_t v = mantissa << shift;
  return seq.next(0, 1) ? -v : v;
}

TEST(RasterLine, ClippedLinesKeepThePixelsOfTheWholeLine) {
  Sequence seq(7);
  constexpr std::int32_t kW = 16, kH = 12;
  int visible = 0;
  for (int i = 0; i < 3000; ++i) {
    // One end near the surface and the other anywhere up to 2^61: moderate lines, lines in the
    // 64-bit range and lines beyond it all cross the surface now and then.
    std::int64_t ax = seq.next(-20, 36), ay = seq.next(-20, 32);
    std::int64_t bx = exactFloatValue(seq, i % 3 == 0 ? 4 : 37);
    std::int64_t by = exactFloatValue(seq, i % 3 == 0 ? 4 : 37);
    if (i % 2) std::swap(ax, bx), std::swap(ay, by);
    const Pixels expected = reference(kW, kH, ax, ay, bx, by);
    visible += !expected.empty();
    ASSERT_EQ(drawn(kW, kH, float(ax), float(ay), float(bx), float(by)), expected)
        << "line (" << ax << ", " << ay << ") to (" << bx << ", " << by << ")";
  }
  EXPECT_GT(visible, 400);  // the comparison must not be vacuous
}

// Lines with both ends on the surface skip the clipping arithmetic; every one of them, in any
// direction and of any length up to the surface's size, still has the rule's pixels.
TEST(RasterLine, LinesWithinTheSurfaceKeepTheRulePixels) {
  Sequence seq(21);
  constexpr std::int32_t kW = 16, kH = 12;
  for (int i = 0; i < 2000; ++i) {
    const std::int64_t ax = seq.next(0, kW - 1), ay = seq.next(0, kH - 1);
    const std::int64_t bx = seq.next(0, kW - 1), by = seq.next(0, kH - 1);
    ASSERT_EQ(drawn(kW, kH, float(ax), float(ay), float(bx), float(by)),
              reference(kW, kH, ax, ay, bx, by))
        << "line (" << ax << ", " << ay << ") to (" << bx << ", " << by << ")";
  }
}

// A line through the origin in direction (q, p) has the same pixels near the origin whatever
// its length, since only its equation decides them; ends at 2^k (q, p) are exact floats for
// every k, including far beyond the 64-bit range.
TEST(RasterLine, VeryLongLinesMatchShortOnes) {
  const std::pair<float, float> directions[] = {{3, 1}, {7, 5}, {1, 1}, {2, 7}, {1, 3}, {5, 4}};
  for (const auto& [q, p] : directions) {
    const Pixels near = drawn(16, 12, -16 * q, -16 * p, 16 * q, 16 * p);
    ASSERT_FALSE(near.empty());
    for (const int k : {20, 40, 59, 61, 62, 63, 64, 90, 100, 120}) {
      const float t = std::ldexp(1.0f, k);
      EXPECT_EQ(drawn(16, 12, -t * q, -t * p, t * q, t * p), near) << q << "/" << p << " 2^" << k;
      EXPECT_EQ(drawn(16, 12, t * q, t * p, -t * q, -t * p), near) << q << "/" << p << " 2^" << k;
    }
  }
}

// Lines along an axis are drawn as one run: every pixel from the start up to, not including,
// the end, in either direction, with ends near the surface, on its edges, one pixel apart and
// far beyond it, and in other scale modes.
TEST(RasterLine, AxisLinesAreTheRunFromStartToEnd) {
  Sequence seq(11);
  constexpr std::int32_t kW = 9, kH = 7;
  auto coordinate = [&](std::int32_t size) -> double {
    switch (seq.next(0, 5)) {
      case 0: return std::ldexp(seq.next(0, 1) ? 1.0 : -1.0, static_cast<int>(seq.next(20, 100)));
      case 1: return static_cast<double>(exactFloatValue(seq, 37));
      default: return static_cast<double>(seq.next(-3, size + 2));
    }
  };
  auto inRun = [](double v, double start, double end) {
    return start < end ? (start <= v && v < end) : (end < v && v <= start);
  };
  for (int i = 0; i < 2000; ++i) {
    const bool flat = i % 2 == 0;
    const double along1 = coordinate(flat ? kW : kH), along2 = coordinate(flat ? kW : kH);
    const double across = static_cast<double>(seq.next(-1, (flat ? kH : kW)));
    Pixels expected;
    for (std::int32_t v = 0; v < (flat ? kW : kH); ++v)
      if (inRun(v, along1, along2) && across >= 0 && across < (flat ? kH : kW))
        expected.emplace(flat ? v : static_cast<std::int64_t>(across),
                         flat ? static_cast<std::int64_t>(across) : v);
    const auto f = [](double v) { return static_cast<float>(v); };
    const Pixels got = flat ? drawn(kW, kH, f(along1), f(across), f(along2), f(across))
                            : drawn(kW, kH, f(across), f(along1), f(across), f(along2));
    ASSERT_EQ(got, expected) << (flat ? "row " : "column ") << across << " from " << along1
                             << " to " << along2;
  }
  auto s = pixelSurface(8, 3);
  s.setScaleMode(ScaleMode::Points);  // 3 points are 4 pixels
  s.line(6, 1.5f, 0, 1.5f, kInk);     // from pixel 8 back to 0 on row 2
  s.line(0.75f, 0, 0.75f, 1.5f, kInk);  // column 1 down to row 2
  EXPECT_EQ(inked(s), (Pixels{{1, 0}, {1, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2},
                              {7, 2}}));
}

TEST(RasterLine, HalvesFarAwayStillGoUpOrLeft) {
  // The midpoint of these lines is exactly column (or row) 0, where the line passes between
  // two pixels; from the next column on it is past the half.
  EXPECT_EQ(drawn(4, 8, -1e30f, 5, 1e30f, 6), (Pixels{{0, 5}, {1, 6}, {2, 6}, {3, 6}}));
  EXPECT_EQ(drawn(4, 8, 1e30f, 6, -1e30f, 5), (Pixels{{0, 5}, {1, 6}, {2, 6}, {3, 6}}));
  EXPECT_EQ(drawn(8, 3, 5, -1e30f, 6, 1e30f), (Pixels{{5, 0}, {6, 1}, {6, 2}}));
  constexpr float kMax = std::numeric_limits<float>::max();
  EXPECT_EQ(drawn(4, 8, -kMax, 1, kMax, 2), (Pixels{{0, 1}, {1, 2}, {2, 2}, {3, 2}}));
}

TEST(RasterLine, IntegerRangeEndsGiveTheDiagonal) {
  constexpr float kMin = std::numeric_limits<std::int32_t>::min();
  constexpr float kMax = -kMin;
  EXPECT_EQ(drawn(3, 3, kMin, kMin, kMax, kMax), (Pixels{{0, 0}, {1, 1}, {2, 2}}));
  EXPECT_EQ(drawn(3, 3, kMax, kMax, kMin, kMin), (Pixels{{0, 0}, {1, 1}, {2, 2}}));
}

TEST(RasterLine, NonFiniteCoordinatesDrawNothing) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  EXPECT_TRUE(drawn(4, 4, kNaN, 0, 3, 3).empty());
  EXPECT_TRUE(drawn(4, 4, 0, 0, 3, kNaN).empty());
  EXPECT_TRUE(drawn(4, 4, -kInf, 1, kInf, 1).empty());
  EXPECT_TRUE(drawn(4, 4, 0, 0, kInf, kInf).empty());
}

TEST(RasterLine, TinySurfaces) {
  EXPECT_EQ(drawn(1, 1, -5, 0, 5, 0), (Pixels{{0, 0}}));
  EXPECT_EQ(drawn(1, 1, 0, 0, 1, 0), (Pixels{{0, 0}}));
  EXPECT_TRUE(drawn(1, 1, 1, 0, 0, 0).empty());
  auto empty = pixelSurface(0, 0);
  empty.line(-1e9f, -1e9f, 1e9f, 1e9f, kInk);  // must not touch memory or hang
  EXPECT_TRUE(empty.image().px.empty());
}

TEST(RasterLine, ScaleUnitsBecomePixelsBeforeTheRule) {
  auto s = pixelSurface(8, 2);
  s.setScaleMode(ScaleMode::Twips);
  s.line(0, 15, 60, 15, kInk);  // 4 pixels along row 1, the last one excluded
  EXPECT_EQ(inked(s), (Pixels{{0, 1}, {1, 1}, {2, 1}, {3, 1}}));
}

}  // namespace
}  // namespace zolb::testing
