// The five drawn frames and their right-edge repairs, pixel for pixel. Expected images are
// built from the pixel ranges each frame covers; `Wert` 1 of 100 draws no segment, so only
// frame and right edge show.
#include <gtest/gtest.h>

#include "bar_fixture.h"

namespace zolb::testing {
namespace {

// Colours shared by every expectation below. Pixels an expectation leaves unset stay white, since
// a fresh Canvas compares equal to a cleared surface.
constexpr OLE_COLOR kWhite = 0xFFFFFF;
constexpr OLE_COLOR kBack = 0x123456;    // BackColor for the test, behind the XP corners
constexpr OLE_COLOR kBorder = 0x2050F0;  // BarBorderColor for the test

// Paints the XP frame into an expected Canvas. The outline lines come first, then single pixels
// for the rounded corners, which overwrite the line ends, so the calls must stay in this order.
// The corner pixels outside the curve take kBack, the BackColor the test sets.
void expectXPFrame(Canvas& c) {
  const int W = c.width(), H = c.height();
  c.set(0, 0, kBack);
  c.set(1, 0, 0xCFCECF);
  c.set(2, 0, 0xACAAAB);
  c.set(0, 1, 0xCFCECF);
  c.set(0, 2, 0xACAAAB);
  c.set(1, 1, 0x909293);
  c.set(1, 2, 0xBEBEBE);
  c.set(2, 1, 0xBEBEBE);
  c.row(0, 3, W - 4, 0x898989);
  c.row(1, 2, W - 3, 0xBEBEBE);
  c.row(2, 3, W - 3, 0xD7D7D7);
  c.row(H - 1, 3, W - 3, 0x898989);
  c.row(H - 2, 3, W - 3, 0xEFEFEF);
  c.column(0, 2, H - 4, 0x898989);
  c.column(1, 3, H - 3, 0xD7D7D7);
  c.column(W - 1, 2, H - 3, 0x898989);
  c.column(W - 2, 3, H - 4, 0xD7D7D7);
  c.set(W - 3, 0, 0x898989);
  c.set(W - 2, 0, 0x898989);
  c.set(W - 1, 0, kBack);
  c.set(W - 3, 1, 0xBEBEBE);
  c.set(W - 2, 1, 0x898989);
  c.set(W - 1, 1, 0xBEBEBE);
  // Overwrites the top pixel of the right outline column drawn just above.
  c.set(W - 1, 2, 0x818181);
  c.set(W - 2, 2, 0xCFCECF);
  c.set(0, H - 3, 0xACAAAB);
  c.set(0, H - 2, 0xCFCECF);
  c.set(0, H - 1, kBack);
  c.set(1, H - 3, 0xBEBEBE);
  c.set(1, H - 2, 0xACAAAB);
  c.set(1, H - 1, 0xCFCECF);
  c.set(2, H - 2, 0xEFEFEF);
  c.set(2, H - 1, 0x949595);
  c.set(W - 3, H - 1, 0x8F8F90);
  c.set(W - 2, H - 1, 0xCFCECF);
  c.set(W - 1, H - 1, kBack);
  c.set(W - 3, H - 2, 0xEFEFEF);
  c.set(W - 2, H - 2, 0x8F8F90);
  c.set(W - 1, H - 2, 0xCFCECF);
  c.set(W - 2, H - 3, 0xD7D7D7);
  c.set(W - 1, H - 3, 0x8F8F90);
}

// Runs after the frame and repaints the two outer right columns over their row ranges, so corner
// pixels inside those rows are replaced; for example the 0x818181 pixel at (W-1, 2) is 0x898989
// again. The third column from the right is whitened.
void expectRightEdgeXP(Canvas& c) {
  const int W = c.width(), H = c.height();
  c.column(W - 1, 2, H - 3, 0x898989);
  c.column(W - 2, 3, H - 4, 0xD7D7D7);
  c.column(W - 3, 3, H - 3, kWhite);
}

void expectFrameVertieft(Canvas& c) {
  const int W = c.width(), H = c.height();
  c.row(0, 0, W - 1, 0xA19D9D);
  c.column(0, 0, H - 1, 0xA19D9D);
  c.row(1, 1, W - 2, 0x000000);
  c.column(1, 1, H - 2, 0x000000);
  c.row(H - 1, 1, W - 2, 0xE3DFE0);
  c.column(W - 1, 1, H - 1, 0xE3DFE0);
}

// Order matters here. Column W-2 is first whitened and then fully repainted 0xE3DFE0. The last set
// puts the top outline's colour back on the top-right pixel that the white column W-1 covered.
void expectRightEdgeVertieft(Canvas& c) {
  const int W = c.width(), H = c.height();
  c.column(W - 2, 2, H - 3, kWhite);
  c.column(W - 3, 2, H - 3, kWhite);
  c.column(W - 1, 0, H - 1, kWhite);
  c.column(W - 2, 2, H - 2, 0xE3DFE0);
  c.set(W - 1, 0, 0xA19D9D);
}

// The raised frame has a white outline on top and left and a black one on bottom and right, each
// with a grey or light inner line. The black bottom row stops at W-2 and the black right column
// supplies the corner.
void expectFrameErhoeht(Canvas& c) {
  const int W = c.width(), H = c.height();
  c.column(0, 0, H - 1, kWhite);
  c.row(0, 0, W - 1, kWhite);
  c.row(H - 1, 0, W - 2, 0x000000);
  c.column(W - 1, 0, H - 1, 0x000000);
  c.row(H - 2, 1, W - 2, 0xA19D9D);
  c.column(W - 2, 1, H - 3, 0xA19D9D);
  c.row(1, 1, W - 3, 0xE3DFE0);
  c.column(1, 1, H - 3, 0xE3DFE0);
}

// Repaints the right outline black over the full height, so the white top-row pixel at (W-1, 0)
// turns black. It also repaints the grey inner column and whitens the column inside it.
void expectRightEdgeErhoeht(Canvas& c) {
  const int W = c.width(), H = c.height();
  c.column(W - 2, 2, H - 3, 0xA19D9D);
  c.column(W - 3, 2, H - 3, kWhite);
  c.column(W - 1, 0, H - 1, 0x000000);
}

// The fixed frame is a one-pixel outline in the BarBorderColor the test sets.
void expectFrameFest(Canvas& c) {
  const int W = c.width(), H = c.height();
  c.row(0, 0, W - 1, kBorder);
  c.row(H - 1, 0, W - 1, kBorder);
  c.column(0, 0, H - 1, kBorder);
  c.column(W - 1, 0, H - 1, kBorder);
}

void expectRightEdgeFest(Canvas& c) {
  const int W = c.width(), H = c.height();
  c.column(W - 2, 1, H - 2, kWhite);
  c.column(W - 3, 1, H - 2, kWhite);
  c.column(W - 1, 1, H - 1, kBorder);
}

// With no frame, the right-edge step whitens the three rightmost columns over the full height.
void expectRightEdgeKein(Canvas& c) {
  const int W = c.width(), H = c.height();
  for (int x = W - 3; x < W; ++x) c.column(x, 0, H - 1, kWhite);
}

// One style under test: its BarBorderStyle code and the functions that paint its expected frame
// and right edge.
struct FrameCase {
  const char* name;
  std::int32_t style;
  void (*frame)(Canvas&);  // nullptr: no frame
  // Always called, so it must not be null.
  void (*rightEdge)(Canvas&);
};

struct Size {
  std::int32_t w, h;
};

// Combine runs each of the five styles at both sizes, ten cases in all.
class ProgressbarFrames
    : public BarTest,
      public ::testing::WithParamInterface<std::tuple<FrameCase, Size>> {};

TEST_P(ProgressbarFrames, FrameAndRightEdgeMatchTheirTables) {
  const auto& [style, size] = GetParam();
  MarvoltProgressbar3& b = place(size.w, size.h);
  b.setWert(1);  // a fill too short for a segment
  b.setBackColor(kBack);
  b.setBarBorderColor(kBorder);
  b.setBarBorderStyle(style.style);  // clears the surface first

  // The expected image starts white, gets the frame if the style has one, then gets the right edge
  // drawn over it.
  Canvas expected(size.w, size.h);
  if (style.frame) style.frame(expected);
  style.rightEdge(expected);
  EXPECT_TRUE(SameImage(expected, surface())) << style.name << " " << size.w << "x" << size.h;
}

INSTANTIATE_TEST_SUITE_P(
    Styles, ProgressbarFrames,
    ::testing::Combine(
        ::testing::Values(FrameCase{"XP", 0, expectXPFrame, expectRightEdgeXP},
                          FrameCase{"Vertieft", 1, expectFrameVertieft, expectRightEdgeVertieft},
                          FrameCase{"Erhoeht", 2, expectFrameErhoeht, expectRightEdgeErhoeht},
                          FrameCase{"Fest", 3, expectFrameFest, expectRightEdgeFest},
                          FrameCase{"Kein", 4, nullptr, expectRightEdgeKein}),
        ::testing::Values(Size{176, 15}, Size{40, 22})));

using ProgressbarFrameEdges = BarTest;

// With Wert 0 the control draws the XP frame although the fixed style is chosen. It still repairs
// the right edge the Fest way, so the expectation combines the two.
TEST_F(ProgressbarFrameEdges, WertZeroDrawsTheXPFrameWhateverTheStyle) {
  MarvoltProgressbar3& b = place();
  b.setBackColor(kBack);
  b.setBarBorderColor(kBorder);
  b.setBarBorderStyle(3);  // pb_Fest
  b.setWert(0);
  Canvas expected(176, 15);
  expectXPFrame(expected);
  expectRightEdgeFest(expected);
  EXPECT_TRUE(SameImage(expected, surface()));
}

// A style code outside 0 to 5 draws neither frame nor fill. The clearing setter whitens the
// surface, and a mark made afterwards survives setWert and setMax, which do not clear.
TEST_F(ProgressbarFrameEdges, UnknownStyleDrawsNothingAndKeepsTheSurface) {
  MarvoltProgressbar3& b = place();
  b.setBarBorderStyle(9);
  EXPECT_TRUE(SameImage(Canvas(176, 15), surface())) << "the clearing setter leaves white";
  surface().pset(20, 7, 0x00FF00);
  b.setWert(80);
  b.setMax(90);
  Canvas expected(176, 15);
  expected.set(20, 7, 0x00FF00);
  EXPECT_TRUE(SameImage(expected, surface()));
}

// The XP redraw whitens the inside, so segments past a lowered value disappear. The raised frame
// draws without clearing, so the segment at 160 left from Wert 100 stays.
TEST_F(ProgressbarFrameEdges, LoweringWertShrinksOnlyTheClearingXPFrame) {
  MarvoltProgressbar3& b = place();
  b.setWert(100);
  ASSERT_NE(pixel(160, 7), kWhite);
  b.setWert(20);
  EXPECT_EQ(pixel(160, 7), kWhite);
  b.setBarBorderStyle(2);
  b.setWert(100);
  b.setWert(20);
  EXPECT_NE(pixel(160, 7), kWhite) << "the raised frame draws over the old fill";
}

// Sizes down to 0 x 0, with every style including the Vista look, must neither throw nor leave a
// host trace line starting with "error". rfind at position 0 matches only at the start of a line.
TEST_F(ProgressbarFrameEdges, TinySurfacesDrawWithoutFailing) {
  for (const Size size : {Size{1, 1}, Size{2, 3}, Size{6, 6}, Size{0, 0}}) {
    MarvoltProgressbar3& b = place(size.w, size.h);
    for (std::int32_t style = 0; style <= 5; ++style) {
      b.setBarBorderStyle(style);
      b.setWert(100);
    }
    SUCCEED();
  }
  for (const std::string& line : host_.trace()) EXPECT_EQ(line.rfind("error", 0), std::string::npos);
}

}  // namespace
}  // namespace zolb::testing
