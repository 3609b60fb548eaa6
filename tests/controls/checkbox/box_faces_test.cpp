// The box of each look, pixel by pixel, painted on the expected canvas from the rows of the
// box tables, at the smallest fixed size and at odd and even sizes taken from UserGroesse.
#include "checkbox_fixture.h"

namespace zolb::testing {
namespace {

constexpr OLE_COLOR kForm = 0xE3DFE0;  // BackColorForm of a new check box

class BoxFaceTest : public CheckboxTest, public ::testing::WithParamInterface<float> {
 protected:
  // A check box with box size S, tall enough to show the whole box.
  float placeWithSize() {
    const float S = GetParam();
    place(120, static_cast<std::int32_t>(S) + 5);
    if (S != 12) userSize(S);
    return S;
  }
};

TEST_P(BoxFaceTest, NormalLookPaintsTheSunkenEdgeOverAWhiteOrGreyInterior) {
  const float S = placeWithSize();
  box().setBtnStyle(axSChkStyle::cb_Normal);
  // A pressed box shows the mark, which the mark tests check; here no mark is drawn.
  box().setSymbolStyle(static_cast<axSChkSymbolStyle>(6));
  for (const bool pressed : {false, true}) {
    if (pressed) deliver("MouseDown:1,0,3,3");
    LineCanvas want(surface().widthPx(), surface().heightPx(), kForm);
    want.fill(2, 2, S - 2, S - 2, pressed ? kGrey224 : kWhite);
    want.line(0, 0, S, 0, kGrey157);
    want.line(0, S, S, S, kWhite);
    want.line(S, 0, S, S + 1, kWhite);
    want.line(0, 0, 0, S, kGrey157);
    want.line(1, 1, S - 1, 1, 0);
    want.line(1, 1, 1, S - 1, 0);
    want.line(1, S - 1, S - 1, S - 1, kGrey224);
    want.line(S - 1, 1, S - 1, S, kGrey224);
    const auto n = static_cast<std::int32_t>(S);
    EXPECT_TRUE(SameRegion(want, surface(), 0, 0, n + 4, surface().heightPx() - 1))
        << "pressed " << pressed;
  }
}

TEST_P(BoxFaceTest, NormalLookDisabledIsTheGreyBox) {
  const float S = placeWithSize();
  box().setBtnStyle(axSChkStyle::cb_Normal);
  box().setEnabled(false);
  const auto n = static_cast<std::int32_t>(S);
  EXPECT_EQ(pixel(2, 2), kGrey224);
  EXPECT_EQ(pixel(n - 2, n - 2), kGrey224);
  EXPECT_EQ(pixel(1, 1), 0u);
  EXPECT_EQ(pixel(n, n), kWhite);
}

TEST_P(BoxFaceTest, XPBorderOutlinesColumnsAndRowsZeroToS) {
  const float S = placeWithSize();
  const auto n = static_cast<std::int32_t>(S);
  for (std::int32_t i = 0; i <= n; ++i) {
    EXPECT_EQ(pixel(i, 0), kXPBorderBlue) << "top " << i;
    EXPECT_EQ(pixel(i, n), kXPBorderBlue) << "bottom " << i;
    EXPECT_EQ(pixel(0, i), kXPBorderBlue) << "left " << i;
    EXPECT_EQ(pixel(n, i), kXPBorderBlue) << "right " << i;
  }
  EXPECT_EQ(pixel(n + 1, 0), kForm);
  EXPECT_EQ(pixel(0, n + 1), kForm);
}

TEST_P(BoxFaceTest, XPDisabledIsAWhiteBoxWithAGreyBorder) {
  const float S = placeWithSize();
  box().setEnabled(false);
  const auto n = static_cast<std::int32_t>(S);
  LineCanvas want(surface().widthPx(), surface().heightPx(), kForm);
  want.fill(0, 0, S, S, kWhite);
  want.line(0, 0, S, 0, kGrey157);
  want.line(0, S, S + 1, S, kGrey157);
  want.line(0, 0, 0, S, kGrey157);
  want.line(S, 0, S, S, kGrey157);
  EXPECT_TRUE(SameRegion(want, surface(), 0, 0, n + 4, surface().heightPx() - 1));
}

// The three rings side by side: top, bottom, left, right, each from the outer ring inwards.
struct Rings {
  OLE_COLOR outer, middle, top, bottom, left, right;
};
void paintRings(LineCanvas& want, float S, const Rings& c) {
  want.line(0, 0, S, 0, c.outer);
  want.line(1, 1, S - 1, 1, c.middle);
  want.line(2, 2, S - 2, 2, c.top);
  want.line(0, S, S + 1, S, c.outer);
  want.line(1, S - 1, S, S - 1, c.middle);
  want.line(2, S - 2, S - 1, S - 2, c.bottom);
  want.line(0, 0, 0, S, c.outer);
  want.line(1, 1, 1, S - 1, c.middle);
  want.line(2, 2, 2, S - 1, c.left);
  want.line(S, 0, S, S, c.outer);
  want.line(S - 1, 1, S - 1, S - 1, c.middle);
  want.line(S - 2, 2, S - 2, S - 2, c.right);
}

// Only the ring pixels are compared: the interior is the gradient.
::testing::AssertionResult RingsMatch(const LineCanvas& want, const platform::RasterSurface& s,
                                      std::int32_t n) {
  for (std::int32_t y = 0; y <= n; ++y)
    for (std::int32_t x = 0; x <= n; ++x) {
      const bool ring = x <= 2 || y <= 2 || x >= n - 2 || y >= n - 2;
      if (ring && s.pixel(x, y) != want.at(x, y))
        return ::testing::AssertionFailure()
               << "(" << x << "," << y << ") expected " << std::hex << want.at(x, y) << " got "
               << s.pixel(x, y);
    }
  return ::testing::AssertionSuccess();
}

TEST_P(BoxFaceTest, VistaFramesIdleAndHovered) {
  const float S = placeWithSize();
  const auto n = static_cast<std::int32_t>(S);
  box().setBtnStyle(axSChkStyle::cb_VistaStyle);
  LineCanvas idle(surface().widthPx(), surface().heightPx(), kForm);
  paintRings(idle, S, {0x8F8F8E, 0xFFFFFF, 0xB9B3AE, 0xDCDBDB, 0xBCB7B2, 0xD6D5D4});
  EXPECT_TRUE(RingsMatch(idle, surface(), n));

  deliver("MouseMove:0,0,2,2");
  LineCanvas hover(surface().widthPx(), surface().heightPx(), kForm);
  paintRings(hover, S, {0xA38655, 0xFAF9DE, 0xF9C679, 0xFBE1B1, 0xF9C679, 0xFADBA3});
  EXPECT_TRUE(RingsMatch(hover, surface(), n));
}

TEST_P(BoxFaceTest, VistaDisabledIsALightBoxWithAGreyBorder) {
  const float S = placeWithSize();
  box().setBtnStyle(axSChkStyle::cb_VistaStyle);
  box().setEnabled(false);
  LineCanvas want(surface().widthPx(), surface().heightPx(), kForm);
  want.fill(0, 0, S, S, 0xF5F5F5);
  want.line(0, 0, S, 0, 0xB1B1B1);
  want.line(0, S, S + 1, S, 0xB1B1B1);
  want.line(0, 0, 0, S, 0xB1B1B1);
  want.line(S, 0, S, S, 0xB1B1B1);
  const auto n = static_cast<std::int32_t>(S);
  EXPECT_TRUE(SameRegion(want, surface(), 0, 0, n + 4, surface().heightPx() - 1));
}

INSTANTIATE_TEST_SUITE_P(Sizes, BoxFaceTest, ::testing::Values(12.0f, 15.0f, 20.0f));

}  // namespace
}  // namespace zolb::testing
