// The flat Normal look: the system's raised edge, the black focus box, and the button-shadow
// outline while pressed under the mouse.
#include "button_fixture.h"

namespace zolb::button_test {
namespace {

constexpr OLE_COLOR kBack = 0xE3DFE0;
// The button-shadow outline of a sunken face.
constexpr OLE_COLOR kShadow = testing::kEdgeShadow;

class NormalLook : public ButtonTest {
 protected:
  void SetUp() override { placeBare(40, 20, axBtnStyle::btn_Normal); }
};

TEST_F(NormalLook, IdleFocusedAndPressedFaces) {
  Canvas idle(40, 20, kBack);
  paintRaisedEdge(idle, 0, 0, 40, 20);
  EXPECT_TRUE(SameImage(idle, surface())) << "idle";

  deliver("GotFocus");
  Canvas focused(40, 20, kBack);
  focused.row(0, 0, 39, 0);
  focused.row(19, 0, 39, 0);
  focused.column(0, 0, 19, 0);
  focused.column(39, 0, 19, 0);
  paintRaisedEdge(focused, 1, 1, 39, 19);
  EXPECT_TRUE(SameImage(focused, surface())) << "focused";

  deliver("LostFocus");
  deliver("MouseMove:0,0,5,5");
  deliver("MouseDown:1,0,5,5");
  Canvas sunken(40, 20, kBack);
  sunken.row(1, 1, 38, kShadow);
  sunken.row(18, 1, 38, kShadow);
  sunken.column(1, 1, 18, kShadow);
  sunken.column(38, 1, 18, kShadow);
  EXPECT_TRUE(SameImage(sunken, surface())) << "pressed under the mouse";

  // Pressed with the pointer outside keeps the raised edge.
  deliver("MouseMove:1,0,100,5");
  EXPECT_TRUE(SameImage(idle, surface())) << "pressed, pointer outside";
}

TEST_F(NormalLook, AKeyboardClickKeepsTheRaisedEdgeAndStaysPressedUntilKeyUp) {
  Canvas idle(40, 20, kBack);
  paintRaisedEdge(idle, 0, 0, 40, 20);
  deliver("KeyDown:32,0");
  EXPECT_TRUE(button().interaction().Pressed);
  EXPECT_TRUE(SameImage(idle, surface()));
  deliver("KeyUp:32,0");
  EXPECT_FALSE(button().interaction().Pressed);
}

TEST_F(NormalLook, DisabledCaptionIsGreyAndNeverFocused) {
  button().setCaption("X");
  deliver("GotFocus");
  button().setEnabled(false);
  button().setBackColor(kBack);
  EXPECT_FALSE(button().interaction().HasFocus);
  EXPECT_NE(pixel(0, 0), 0u);  // no focus box
  bool grey = false;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) grey = grey || pixel(x, y) == RGB(157, 157, 161);
  EXPECT_TRUE(grey);
}

}  // namespace
}  // namespace zolb::button_test
