// The Vista look: element geometry in twips, the pictures the visible parts take, the height
// snapping, and the composed image of the strips over the drawn surface.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>

#include "bar_fixture.h"

namespace zolb::testing {
namespace {

// Colours of the strips as RRGGBB, rows 0 to 14.
using Column = std::array<std::uint32_t, 15>;
// kEdge is the outer cap column and kBackground the unfilled track. kBlueFill and kGreenFill are
// the fill strips, and kOffCap is the inner column of an unlit cap. Each holds the 15 rows of the
// snapped Vista height.
constexpr Column kEdge{0xF7F7F7, 0xBDBDBD, 0xAEAEAE, 0xABABAB, 0xA8A8A8, 0xA5A5A5, 0xA1A1A1,
                       0x9E9E9E, 0x9E9E9E, 0x9B9B9B, 0x979797, 0x949494, 0x919191, 0xA1A1A1,
                       0xF3F3F3};
constexpr Column kBackground{0xB2B2B2, 0xF3F3F3, 0xFCFCFC, 0xEFEFEF, 0xE6E6E6,
                             0xDEDEDE, 0xDBDBDB, 0xCACACA, 0xCACACA, 0xCCCCCC,
                             0xCECECE, 0xD1D1D1, 0xD5D5D5, 0xEAEAEA, 0x8C8C8C};
constexpr Column kBlueFill{0xB2B2B2, 0xE0E1FF, 0xD4D5F7, 0xC4C6F5, 0xB4B6ED,
                           0x9EA1F7, 0x9396E6, 0x6666CC, 0x0000FF, 0x0000FF,
                           0x0000FF, 0x0000FF, 0x0000FF, 0x0000FF, 0x8C8C8C};
constexpr Column kOffCap{0xC9C9C9, 0xDADADA, 0xF3F3F3, 0xEDEDED, 0xE5E5E5,
                         0xE0E0E0, 0xDDDDDD, 0xD1D1D1, 0xD1D1D1, 0xD1D1D1,
                         0xD2D2D2, 0xD1D1D1, 0xD3D3D3, 0xC3C3C3, 0x9E9E9E};
constexpr Column kGreenFill{0xB2B2B2, 0xCDFFCD, 0xCDFFCD, 0xC5FAC9, 0xADF3B8,
                            0xA2EFAF, 0x9CEDAC, 0x00D228, 0x00D228, 0x01D329,
                            0x05D62A, 0x0AD92C, 0x10DE2E, 0x1CE133, 0x8C8C8C};

class ProgressbarVista : public BarTest {
 protected:
  // Looks an element up by name and throws if the site has none, so a missing element fails the
  // test instead of reading the wrong one.
  ImageElement& element(std::string_view name) {
    for (ImageElement* e : hosted().site().imageElements())
      if (e->name == name) return *e;
    throw std::runtime_error("no element " + std::string(name));
  }
  // The composed image's column x as RRGGBB.
  Column composedColumn(const platform::Image& image, int x) {
    // Drops the alpha byte so that columns compare as plain RRGGBB.
    Column c{};
    for (int y = 0; y < 15; ++y) c[y] = image.at(x, y) & 0xFFFFFFu;
    return c;
  }
  // Fails on any host trace line that starts with "error".
  void expectNoErrors() {
    for (const std::string& line : host_.trace())
      EXPECT_EQ(line.rfind("error", 0), std::string::npos) << line;
  }
};

// There are twenty-one elements. The four visible parts come first, tagged "z", then seventeen
// hidden 2 x 15 source pictures tagged "y", except BarmainSilber, whose tag is empty. In the
// default drawn style the visible parts are hidden too.
TEST_F(ProgressbarVista, LayoutHasTheVisiblePartsAboveTheHiddenSources) {
  place();
  const auto elements = hosted().site().imageElements();
  ASSERT_EQ(elements.size(), 21u);
  const std::array<const char*, 4> visible{"Barmain", "Barright", "BarLeft", "Barback"};
  for (std::size_t i = 0; i < visible.size(); ++i) {
    EXPECT_EQ(elements[i]->name, visible[i]);
    EXPECT_EQ(elements[i]->tag, "z");
  }
  for (std::size_t i = visible.size(); i < elements.size(); ++i) {
    EXPECT_FALSE(elements[i]->visible) << elements[i]->name;
    EXPECT_EQ(elements[i]->tag, elements[i]->name == "BarmainSilber" ? "" : "y");
    EXPECT_EQ(elements[i]->picture->widthPx, 2);
    EXPECT_EQ(elements[i]->picture->heightPx, 15);
  }
  // The drawn styles hide the visible parts.
  for (std::size_t i = 0; i < visible.size(); ++i) EXPECT_FALSE(elements[i]->visible);
}

// At 15 twips a pixel the strip starts one pixel in, at 15. Half of 2640 is 1320, and minus 30 for
// the two cap columns that gives 1290. The right cap sits 30 twips from the right, at 2610, and is
// unlit while the fill is short.
TEST_F(ProgressbarVista, HalfBlueBarGeometryInTwips) {
  MarvoltProgressbar3& b = place();  // 176 px = 2640 twips
  b.setBarColor(1);
  b.setBarBorderStyle(5);
  ImageElement& main = element("Barmain");
  EXPECT_TRUE(main.visible);
  EXPECT_EQ(main.picture, element("BarmainBlue").picture);
  EXPECT_FLOAT_EQ(main.left, 15);
  EXPECT_FLOAT_EQ(main.width, 1290);
  EXPECT_EQ(element("BarLeft").picture, element("leftonBlue").picture);
  EXPECT_EQ(element("Barright").picture, element("rightoff").picture);
  EXPECT_FLOAT_EQ(element("Barright").left, 2610);
  EXPECT_FLOAT_EQ(element("Barback").width, 2640);
  EXPECT_EQ(surface().scaleMode(), ScaleMode::Pixels);
  expectNoErrors();
}

TEST_F(ProgressbarVista, ComposedImageStacksStripsOverTheSurface) {
  MarvoltProgressbar3& b = place();
  b.setBarColor(1);
  // 1290 twips are 86 pixels starting at column 1. The right cap at 2610 twips covers columns 174
  // and 175.
  b.setBarBorderStyle(5);  // fill strip over columns 1 to 86
  const platform::Image image = hosted().compose();
  ASSERT_EQ(image.width, 176);
  ASSERT_EQ(image.height, 15);
  EXPECT_EQ(composedColumn(image, 0), kEdge);
  // The blue strip's left column has its odd pixel in row 5; stretched from 2 to 86 pixels,
  // columns 1 to 43 show the strip's left column and 44 to 86 its right one.
  Column blueLeft = kBlueFill;
  blueLeft[5] = 0x9396E6;
  EXPECT_EQ(composedColumn(image, 1), blueLeft);
  EXPECT_EQ(composedColumn(image, 43), blueLeft);
  EXPECT_EQ(composedColumn(image, 44), kBlueFill);
  EXPECT_EQ(composedColumn(image, 86), kBlueFill);
  EXPECT_EQ(composedColumn(image, 87), kBackground);
  EXPECT_EQ(composedColumn(image, 173), kBackground);
  EXPECT_EQ(composedColumn(image, 174), kOffCap);
  EXPECT_EQ(composedColumn(image, 175), kEdge);
}

// Wert 0 hides the strip, so the unlit left cap shows its inner column at x 1.
TEST_F(ProgressbarVista, WertZeroShowsNoStripAndBothCapsOff) {
  MarvoltProgressbar3& b = place();
  b.setBarBorderStyle(5);
  b.setWert(0);
  EXPECT_FALSE(element("Barmain").visible);
  EXPECT_EQ(element("BarLeft").picture, element("leftoff").picture);
  EXPECT_EQ(element("Barright").picture, element("rightoff").picture);
  const platform::Image image = hosted().compose();
  EXPECT_EQ(composedColumn(image, 1), kOffCap);
  EXPECT_EQ(composedColumn(image, 2), kBackground);
}

TEST_F(ProgressbarVista, FullBarLightsTheRightCapUnderTheStrip) {
  MarvoltProgressbar3& b = place();
  b.setBarBorderStyle(5);
  b.setWert(100);
  // A width of 2640 - 30 spans columns 1 to 174.
  EXPECT_FLOAT_EQ(element("Barmain").width, 2640 - 30);
  EXPECT_EQ(element("Barright").picture, element("righton").picture);
  const platform::Image image = hosted().compose();
  // The strip (topmost) covers the cap's inner column; the cap's outer edge stays.
  EXPECT_EQ(image.at(174, 0) & 0xFFFFFFu, 0xB2B2B2u);
  EXPECT_EQ(composedColumn(image, 175), kEdge);
}

// 120 of 100 gives 1.2 * 2640 = 3168 twips less 30, which is wider than the control; the composed
// image stays 176 wide. The cap's state depends on the path: coming from 100 it stays lit, coming
// from 50 it is unlit.
TEST_F(ProgressbarVista, ValueAboveMaxKeepsTheRightCapAndOverrunsTheControl) {
  MarvoltProgressbar3& b = place();
  b.setBarBorderStyle(5);
  b.setWert(100);
  b.setWert(120);
  EXPECT_FLOAT_EQ(element("Barmain").width, 3168 - 30);
  EXPECT_EQ(element("Barright").picture, element("righton").picture);
  b.setWert(50);
  b.setWert(120);
  EXPECT_EQ(element("Barright").picture, element("rightoff").picture);
  EXPECT_EQ(hosted().compose().width, 176);
}

// With code 5, a fresh layout shows the green strip 15 twips wide at x 0. After passing through
// silver, code 5 keeps the silver strip at the normal 1290 width.
TEST_F(ProgressbarVista, UserColourKeepsTheLastValidStrip) {
  MarvoltProgressbar3& b = place();
  b.setBarColor(5);
  b.setBarBorderStyle(5);  // a fresh layout: the green strip, 15 twips at the left edge
  EXPECT_FLOAT_EQ(element("Barmain").left, 0);
  EXPECT_FLOAT_EQ(element("Barmain").width, 15);
  EXPECT_EQ(composedColumn(hosted().compose(), 0), kGreenFill);
  b.setBarColor(3);
  b.setBarColor(5);
  EXPECT_EQ(element("Barmain").picture, element("BarmainSilber").picture);
  EXPECT_FLOAT_EQ(element("Barmain").width, 1290);
}

// Vista fixes the height at 15 pixels, which is 225 twips. A host resize to 600 twips is snapped
// back, with the scale mode and cap position unchanged.
TEST_F(ProgressbarVista, HeightSnapsTo225TwipsAndBack) {
  MarvoltProgressbar3& b = place(176, 40);
  b.setBarBorderStyle(5);
  EXPECT_EQ(surface().heightPx(), 15);
  EXPECT_FLOAT_EQ(hosted().site().heightTwips(), 225);
  hosted().site().setHeightTwips(600);  // a host making it taller
  EXPECT_EQ(surface().heightPx(), 15);
  EXPECT_EQ(surface().scaleMode(), ScaleMode::Pixels);
  EXPECT_FLOAT_EQ(element("Barright").left, 2610);
  expectNoErrors();
}

// At 3000 twips the cap moves to 3000 - 30, and the half fill becomes 1500 - 30.
TEST_F(ProgressbarVista, WideningMovesTheRightCapAndBackground) {
  MarvoltProgressbar3& b = place();
  b.setBarBorderStyle(5);
  hosted().site().setWidthTwips(3000);
  EXPECT_FLOAT_EQ(element("Barright").left, 2970);
  EXPECT_FLOAT_EQ(element("Barback").width, 3000);
  EXPECT_FLOAT_EQ(element("Barmain").width, 1500 - 30);
}

TEST_F(ProgressbarVista, ShortFillLeavesNoStripInsteadOfANegativeWidth) {
  MarvoltProgressbar3& b = place();
  b.setBarBorderStyle(5);
  b.setWert(1);  // fill 26 twips, less than the two cap columns
  // 26 twips minus the 30 of the two cap columns would be negative, so the width is 0.
  EXPECT_FLOAT_EQ(element("Barmain").width, 0);
}

// With Max 0 the strip keeps its 15-twip left. A Wert of INT_MAX stays clipped to the control's
// width.
TEST_F(ProgressbarVista, MaxZeroAndHugeValuesDoNotFail) {
  MarvoltProgressbar3& b = place();
  b.setBarBorderStyle(5);
  b.setMax(0);
  b.setWert(7);
  EXPECT_FLOAT_EQ(element("Barmain").left, 15);
  b.setMax(1);
  b.setWert(INT_MAX);
  EXPECT_EQ(hosted().compose().width, 176);
  expectNoErrors();
}

// After leaving Vista all four visible parts are hidden. The composed image then equals the drawn
// surface pixel by pixel, and the segments are drawn again.
TEST_F(ProgressbarVista, LeavingVistaHidesThePartsAndRestoresTheDrawnBar) {
  MarvoltProgressbar3& b = place();
  b.setBarBorderStyle(5);
  b.setBarBorderStyle(0);
  for (const char* name : {"Barmain", "Barright", "BarLeft", "Barback"})
    EXPECT_FALSE(element(name).visible) << name;
  const platform::Image image = hosted().compose();
  for (int x = 0; x < 176; ++x)
    for (int y = 0; y < 15; ++y)
      ASSERT_EQ(platform::toRgb(image.at(x, y)), pixel(x, y)) << x << "," << y;
  EXPECT_EQ(pixel(8, 3), RGB(185, 222, 176));
}

}  // namespace
}  // namespace zolb::testing
