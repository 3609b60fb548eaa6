// The filled part: segment positions and widths, the three gradient bands and their colours,
// the picture fill, and fills far beyond the frame.
#include <gtest/gtest.h>

#include <array>
#include <climits>

#include "bar_fixture.h"

namespace zolb::testing {
namespace {

constexpr OLE_COLOR kWhite = 0xFFFFFF;

struct Rgb {
  int r, g, b;
};
// Builds the colour of a stop with RGB, which puts red in the low byte.
OLE_COLOR rgb(Rgb c) { return RGB(c.r, c.g, c.b); }

// Stops 1 to 4 of the schemes green, blue, red, silver, gold.
constexpr std::array<std::array<Rgb, 4>, 5> kStops{{
    {{{151, 190, 142}, {185, 222, 176}, {122, 168, 109}, {141, 186, 128}}},
    {{{142, 155, 179}, {187, 204, 221}, {110, 136, 153}, {143, 167, 190}}},
    {{{255, 56, 56}, {255, 221, 210}, {255, 123, 35}, {255, 68, 0}}},
    {{{198, 194, 197}, {255, 255, 255}, {181, 177, 180}, {116, 120, 117}}},
    {{{216, 176, 56}, {255, 255, 255}, {202, 154, 0}, {237, 198, 56}}},
}};

// The colour the system's triangle gradient gives a row between a band's top edge (row a,
// colour top) and its bottom edge (row b, colour bottom): 16-bit components interpolated with
// integer division, then the high byte.
OLE_COLOR bandRow(Rgb top, Rgb bottom, int a, int b, int y) {
  // Worked number for the green scheme, band rows 3 to 6, row 4, red going from 185 to 122:
  // (185*256*2 + 122*256*1) / 3 / 256 = 164. At y = a the result is exactly the top colour.
  auto mix = [&](int t, int u) { return ((t * 256) * (b - y) + (u * 256) * (y - a)) / (b - a) / 256; };
  return RGB(mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b));
}

using ProgressbarSegments = BarTest;

// Segments are 10 pixels wide with a 3-pixel white gap, so the starts step by 13 from x 3. The
// starts 3, 16, ... 81 give seven segments, and the columns from 94 to the inner right edge at 172
// stay white.
TEST_F(ProgressbarSegments, HalfBarHasSevenSegmentsOfTheDefaultWidth) {
  place();  // 176 x 15, Wert 50 of 100: fill 85
  for (int start : {3, 16, 29, 42, 55, 68, 81}) {
    for (int x = start; x < start + 10; ++x) EXPECT_NE(pixel(x, 8), kWhite) << x;
    for (int x = start + 10; x < start + 13; ++x) EXPECT_EQ(pixel(x, 8), kWhite) << x;
  }
  for (int x = 94; x <= 172; ++x) EXPECT_EQ(pixel(x, 8), kWhite) << x;
}

// Seven segments at Wert 50 give seven refreshes.
TEST_F(ProgressbarSegments, EverySegmentEndsWithARefresh) {
  MarvoltProgressbar3& b = place();
  const auto before = surface().refreshCount();
  b.setWert(50);
  EXPECT_EQ(surface().refreshCount() - before, 7);
}

// At Wert 100 the starts run on by 13 to 159, whose segment ends at 168. Columns 169 to 172 stay
// white.
TEST_F(ProgressbarSegments, FullBarEndsWithTheSegmentAt159) {
  MarvoltProgressbar3& b = place();
  b.setWert(100);
  EXPECT_NE(pixel(168, 8), kWhite);
  for (int x = 169; x <= 172; ++x) EXPECT_EQ(pixel(x, 8), kWhite) << x;
}

// At Wert 200 a segment starts at 172 and is cut off. The three rightmost columns then hold the XP
// right edge: white, 0xD7D7D7, 0x898989.
TEST_F(ProgressbarSegments, OverfullBarIsClippedAndTheRightEdgeRestored) {
  MarvoltProgressbar3& b = place();
  b.setWert(200);
  EXPECT_NE(pixel(172, 8), kWhite);  // the segment starting at 172
  EXPECT_EQ(pixel(173, 8), kWhite);
  EXPECT_EQ(pixel(174, 8), 0xD7D7D7u);
  EXPECT_EQ(pixel(175, 8), 0x898989u);
}

class ProgressbarSegmentWidths : public BarTest,
                                 public ::testing::WithParamInterface<std::pair<int, int>> {};

// Only the width changes, and the second segment still starts at 16. Code 5 gives width 13, equal
// to the 13-pixel step, so the segments touch and form one bar from 3 to 93.
TEST_P(ProgressbarSegmentWidths, BarBreiteSelectsTheWidth) {
  const auto [code, width] = GetParam();
  MarvoltProgressbar3& b = place();
  b.setBarBreite(code);
  for (int x = 16; x < 16 + width; ++x) EXPECT_NE(pixel(x, 8), kWhite) << x;
  if (width < 13)
    EXPECT_EQ(pixel(16 + width, 8), kWhite);
  else
    for (int x = 3; x < 94; ++x) EXPECT_NE(pixel(x, 8), kWhite) << "one continuous bar at " << x;
}

INSTANTIATE_TEST_SUITE_P(Codes, ProgressbarSegmentWidths,
                         ::testing::Values(std::pair{0, 3}, std::pair{1, 7}, std::pair{2, 10},
                                           std::pair{3, 11}, std::pair{4, 12},
                                           std::pair{5, 13}));

class ProgressbarSchemes : public BarTest, public ::testing::WithParamInterface<int> {};

// x 20 lies in the second segment. A row on a band's top edge takes that stop exactly, and rows
// inside a band follow bandRow. Row 12, the end of the last band, lies outside the fill.
TEST_P(ProgressbarSchemes, BandsRunThroughTheSchemeStops) {
  const int scheme = GetParam();
  const auto& s = kStops[scheme];
  MarvoltProgressbar3& b = place();  // H 15: bands rows 3..3 (empty), 3..6, 6..12
  b.setBarColor(scheme);
  const int x = 20;
  EXPECT_EQ(pixel(x, 2), 0xD7D7D7u);  // the frame above
  EXPECT_EQ(pixel(x, 3), rgb(s[1]));
  EXPECT_EQ(pixel(x, 4), bandRow(s[1], s[2], 3, 6, 4));
  EXPECT_EQ(pixel(x, 5), bandRow(s[1], s[2], 3, 6, 5));
  EXPECT_EQ(pixel(x, 6), rgb(s[2]));
  EXPECT_EQ(pixel(x, 9), bandRow(s[2], s[3], 6, 12, 9));
  EXPECT_EQ(pixel(x, 11), bandRow(s[2], s[3], 6, 12, 11));
  EXPECT_EQ(pixel(x, 12), kWhite);
}

INSTANTIATE_TEST_SUITE_P(FixedGradients, ProgressbarSchemes, ::testing::Range(0, 5));

// At height 21 the first band is not empty: row 3 takes stop 1, and rows down to 5 blend into stop
// 2.
TEST_F(ProgressbarSegments, TallerBarShowsTheFirstBand) {
  // H 21: y1 = 5, y2 = 10, y3 = 18.
  MarvoltProgressbar3& b = place(176, 21);
  b.setBarColor(2);
  const auto& s = kStops[2];
  EXPECT_EQ(pixel(30, 3), rgb(s[0]));
  EXPECT_EQ(pixel(30, 4), bandRow(s[0], s[1], 3, 5, 4));
  EXPECT_EQ(pixel(30, 5), rgb(s[1]));
  EXPECT_EQ(pixel(30, 10), rgb(s[2]));
  EXPECT_EQ(pixel(30, 17), bandRow(s[2], s[3], 10, 18, 17));
  EXPECT_EQ(pixel(30, 18), kWhite);
}

// Code 5 paints BarColorUser as one flat colour over rows 3 to 11, with no gradient.
TEST_F(ProgressbarSegments, UserColourGivesFlatBlocks) {
  MarvoltProgressbar3& b = place();
  b.setBarColorUser(RGB(0, 128, 0));
  b.setBarColor(5);
  for (int y = 3; y <= 11; ++y)
    for (int x = 3; x < 13; ++x) EXPECT_EQ(pixel(x, y), RGB(0, 128, 0)) << x << "," << y;
}

// A system colour is not resolved: its bytes are used directly as red, green and blue, which gives
// red 0x10.
TEST_F(ProgressbarSegments, UserSystemColourIsSplitAsStoredNotResolved) {
  MarvoltProgressbar3& b = place();
  b.setBarColorUser(0x80000010u);  // the bytes 10, 00, 00
  b.setBarColor(5);
  EXPECT_EQ(pixel(5, 8), 0x000010u);
}

// Colour codes outside 0 to 5 fall back to black over the whole segment height.
TEST_F(ProgressbarSegments, UnknownColourCodeDrawsBlackSegments) {
  MarvoltProgressbar3& b = place();
  for (int code : {7, -1}) {
    b.setBarColor(code);
    for (int y = 3; y <= 11; ++y) EXPECT_EQ(pixel(8, y), 0x000000u) << code << " row " << y;
  }
}

// Max 0 draws no fill and does not fail. The frame's left outline still shows at x 0.
TEST_F(ProgressbarSegments, MaxZeroDrawsTheFrameWithoutFill) {
  MarvoltProgressbar3& b = place();
  b.setMax(0);  // Min is 0, so 0 is kept
  ASSERT_EQ(b.Max(), 0);
  for (int x = 3; x <= 172; ++x) EXPECT_EQ(pixel(x, 8), kWhite) << x;
  EXPECT_EQ(pixel(0, 8), 0x898989u);
}

// A Wert far beyond Max is clipped at the edge. The refresh bound shows that drawing stops there
// instead of counting segments up to INT_MAX. INT_MAX of INT_MAX fills the bar, and 1 of INT_MAX
// draws nothing.
TEST_F(ProgressbarSegments, HugeValuesFillTheBarWithoutHanging) {
  MarvoltProgressbar3& b = place();
  b.setMax(1);
  b.setWert(INT_MAX);
  EXPECT_NE(pixel(165, 8), kWhite);
  EXPECT_NE(pixel(172, 8), kWhite);  // the last visible segment start
  EXPECT_EQ(pixel(173, 8), kWhite);
  EXPECT_LT(surface().refreshCount(), 100);
  b.setMax(INT_MAX);  // INT_MAX of INT_MAX: the full bar
  EXPECT_NE(pixel(165, 8), kWhite);
  b.setWert(1);  // next to nothing of INT_MAX
  EXPECT_EQ(pixel(5, 8), kWhite);
}

// A 16 x 16 picture whose first column is red and the rest blue.
Picture stripedPicture() {
  // argb is stored row by row, so index y*16 is the first pixel of row y.
  std::vector<std::uint32_t> argb(16 * 16, 0xFF0000FFu);
  for (int y = 0; y < 16; ++y) argb[y * 16] = 0xFFFF0000u;
  return makePicture(PictureData::Kind::Bitmap, 16, 16, std::move(argb));
}

TEST_F(ProgressbarSegments, PictureFillTilesCopiesHalfAWidthBelowTheTop) {
  MarvoltProgressbar3& b = place();
  b.setBarPicture(stripedPicture());
  b.setBarUsePicture(true);  // fill 85: copies at 3, 19, 35, 51 and 67, top at 8
  // Row 7 above the copies stays white. Row 14, the lowest row shown, is blue.
  for (int x : {3, 19, 35, 51, 67}) {
    EXPECT_EQ(pixel(x, 8), RGB(255, 0, 0)) << x;
    EXPECT_EQ(pixel(x + 1, 14), RGB(0, 0, 255)) << x;
    EXPECT_EQ(pixel(x + 1, 7), kWhite) << x;
  }
  // The last copy starts at 67 and ends at 82, so 83 is white.
  EXPECT_EQ(pixel(82, 8), RGB(0, 0, 255));
  EXPECT_EQ(pixel(83, 8), kWhite);
}

// With no picture set, the picture fill draws nothing and the frame stays.
TEST_F(ProgressbarSegments, PictureFillWithoutPictureShowsOnlyTheFrame) {
  MarvoltProgressbar3& b = place();
  b.setBarUsePicture(true);
  for (int x = 3; x <= 172; ++x) EXPECT_EQ(pixel(x, 8), kWhite) << x;
  EXPECT_EQ(pixel(175, 8), 0x898989u);
}

TEST_F(ProgressbarSegments, OnlyMinusOneCountsAsUsingThePicture) {
  MarvoltProgressbar3& b = place();
  b.setBarPicture(stripedPicture());
  // Raw 1 is not the true value -1, so the control draws segments instead of the picture.
  b.setBarUsePicture(Boolean::fromRaw(1));
  EXPECT_EQ(pixel(8, 3), RGB(185, 222, 176)) << "segments, not the picture";
}

TEST_F(ProgressbarSegments, HugePictureFillStopsAtTheEdge) {
  MarvoltProgressbar3& b = place();
  b.setBarPicture(makePicture(PictureData::Kind::Bitmap, 1, 1, {0xFF00FF00u}));
  b.setBarUsePicture(true);
  b.setMax(1);
  const auto before = surface().refreshCount();
  b.setWert(INT_MAX);
  // The refresh bound shows that the picture loop stops at the edge.
  EXPECT_LT(surface().refreshCount() - before, 400);
  EXPECT_EQ(pixel(172, 0), RGB(0, 255, 0));  // a 1-pixel picture stands at y = 0.5
}

}  // namespace
}  // namespace zolb::testing
