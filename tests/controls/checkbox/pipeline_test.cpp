// Which face each look draws for each state: compared between states, since the interiors are
// gradients whose colours the surface computes.
#include "checkbox_fixture.h"

namespace zolb::testing {
namespace {

using Region = std::vector<OLE_COLOR>;

class PipelineTest : public CheckboxTest {
 protected:
  void SetUp() override {
    place();
    // No mark, so that pressed and released boxes can be compared pixel for pixel.
    box().setSymbolStyle(static_cast<axSChkSymbolStyle>(6));
  }
  // The pixels of the square from (x0, x0) to (x1, x1).
  Region square(std::int32_t x0, std::int32_t x1) {
    Region r;
    for (std::int32_t y = x0; y <= x1; ++y)
      for (std::int32_t x = x0; x <= x1; ++x) r.push_back(pixel(x, y));
    return r;
  }
  Region boxRegion() { return square(0, 12); }
  Region interior() { return square(3, 9); }
  // The outer three rings of the box.
  Region rings() {
    Region r;
    for (std::int32_t y = 0; y <= 12; ++y)
      for (std::int32_t x = 0; x <= 12; ++x)
        if (x <= 2 || y <= 2 || x >= 10 || y >= 10) r.push_back(pixel(x, y));
    return r;
  }
  void press() { deliver("MouseDown:1,0,50,5"); }  // pressed, not hovering
};

TEST_F(PipelineTest, XPPressedWithoutFocusLooksIdleButWithFocusShowsThePressedFill) {
  const Region idle = boxRegion();
  press();
  EXPECT_EQ(boxRegion(), idle);
  deliver("MouseUp:1,0,50,5");
  deliver("GotFocus");
  EXPECT_EQ(boxRegion(), idle);  // focus alone changes nothing in the box
  press();
  const Region pressedFocused = interior();
  deliver("MouseUp:1,0,50,5");
  EXPECT_NE(pressedFocused, interior());
}

TEST_F(PipelineTest, XPHoverShowsAnOrangeBandAroundANearlyWhiteSquare) {
  deliver("MouseMove:0,0,50,5");
  const OLE_COLOR band = pixel(1, 6);
  EXPECT_GT(redOf(band), 240u);
  EXPECT_LT(blueOf(band), 160u);
  const OLE_COLOR inner = pixel(6, 6);
  EXPECT_GE(redOf(inner), 240u);
  EXPECT_GE(greenOf(inner), 240u);
  EXPECT_GE(blueOf(inner), 240u);
}

TEST_F(PipelineTest, VistaPressedFacesCombineFillsAndFrames) {
  box().setBtnStyle(axSChkStyle::cb_VistaStyle);
  const Region idleInterior = interior();
  deliver("MouseMove:0,0,50,5");
  const Region hoverBox = boxRegion();
  const Region hoverRings = rings();
  deliver("MouseMove:0,0,-5,-5");
  EXPECT_NE(hoverBox, boxRegion());

  press();  // highlight interior and highlight frame
  EXPECT_EQ(boxRegion(), hoverBox);
  deliver("MouseUp:1,0,50,5");
  deliver("GotFocus");
  press();  // idle interior with the highlight frame
  EXPECT_EQ(interior(), idleInterior);
  EXPECT_EQ(rings(), hoverRings);
}

TEST_F(PipelineTest, UnknownStyleDrawsTheNormalLook) {
  box().setBtnStyle(axSChkStyle::cb_Normal);
  const platform::Image normal = hosted().compose();
  box().setBtnStyle(static_cast<axSChkStyle>(7));
  EXPECT_EQ(hosted().compose().px, normal.px);
}

TEST_F(PipelineTest, DisabledKeepsTheLastBackgroundOfTheSurface) {
  box().setBackColorForm(0x0000FF);
  box().setEnabled(false);
  box().setBackColorForm(0xFF0000);
  EXPECT_EQ(pixel(100, 16), 0x0000FFu);
  box().setEnabled(true);
  EXPECT_EQ(pixel(100, 16), 0xFF0000u);
}

}  // namespace
}  // namespace zolb::testing
