// The inner buttons' events as the control passes them on, and the keys that step.
#include "updown_fixture.h"

namespace zolb::updown_test {
namespace {

// A horizontal control of 33 x 25 pixels: MarvoltButton1 over columns 0 to 15, MarvoltButton2
// over columns 16 to 31.
class UpDownEvents : public UpDownTest {
 protected:
  void SetUp() override {
    place();
    updown().setWert(50);
    host_.clearTrace();
  }
};

TEST_F(UpDownEvents, ALeftClickOnEachButtonStepsAndRaisesItsEvent) {
  deliver("LeftClick:5,5");
  EXPECT_EQ(updown().Wert(), 49);
  deliver("LeftClick:20,5");
  deliver("LeftClick:20,5");
  EXPECT_EQ(updown().Wert(), 51);
  EXPECT_EQ(trace(), (Trace{"changed Wert", "event DownClick", "changed Wert", "event UpClick",
                            "changed Wert", "event UpClick"}));
}

TEST_F(UpDownEvents, MovingFromOneButtonToTheOtherLeavesThenEnters) {
  deliver("MouseMove:0,0,5,5");
  deliver("MouseMove:0,0,7,6");
  // The first move over the other button still goes to the first one, which holds the capture:
  // it notices the leaving and gives the capture back; the next move reaches the other button.
  deliver("MouseMove:0,0,24,5");
  deliver("MouseMove:0,0,25,5");
  deliver("MouseMove:0,0,60,5");
  EXPECT_EQ(trace(), (Trace{"capture on", "event MouseEnter", "capture on", "capture off",
                            "event MouseLeave", "capture on", "event MouseEnter", "capture off",
                            "event MouseLeave"}));
}

TEST_F(UpDownEvents, RClickPassesTheButtonsValuesOnByReference) {
  deliver("RightClick:20,7");
  // The position is the one the inner button saw, in its own pixels.
  EXPECT_EQ(trace(), (Trace{"event RClick 2 4 7", "capture on"}));

  host_.clearTrace();
  host_.setEventHandler(
      [](headless::HostedControl&, std::string_view event, std::span<std::int32_t> args) {
        if (event == "RClick") args[1] = 99;
      });
  // MarvoltButton2 still holds the capture, so it gets the next press wherever it is.
  deliver("MouseDown:4,0,19,9");
  deliver("Click");
  EXPECT_EQ(trace(), (Trace{"event RClick 4 3 9", "capture off"}));
  EXPECT_EQ(button(1).interaction().LastMouseX, 99);
  EXPECT_EQ(updown().Wert(), 50);
}

TEST_F(UpDownEvents, ADoubleClickStepsOnce) {
  deliver("DoubleClick:20,5");
  EXPECT_EQ(updown().Wert(), 51);
  EXPECT_EQ(trace(), (Trace{"changed Wert", "event UpClick"}));
}

TEST_F(UpDownEvents, EnterAndSpaceOnTheFocusedInnerButtonStep) {
  deliver("GotFocus");  // MarvoltButton1, first in the tab order
  deliver("KeyDown:13,0");
  deliver("KeyUp:13,0");
  deliver("Tab");
  deliver("KeyDown:32,0");
  deliver("KeyDown:65,0");
  EXPECT_EQ(updown().Wert(), 50);
  EXPECT_EQ(trace(), (Trace{"changed Wert", "event DownClick", "changed Wert", "event UpClick"}));
}

TEST_F(UpDownEvents, TheControlsOwnKeysStepByTheFocusedButton) {
  deliver("self:KeyDown:13,0");  // no inner button has the focus: up
  deliver("GotFocus");
  deliver("self:KeyDown:32,0");  // MarvoltButton1: down
  deliver("self:KeyDown:32,0");
  deliver("Tab");
  deliver("self:KeyDown:13,0");  // MarvoltButton2: up
  deliver("self:KeyDown:40,0");  // any other key: nothing
  EXPECT_EQ(updown().Wert(), 50);
  EXPECT_EQ(trace(), (Trace{"changed Wert", "event UpClick", "changed Wert", "event DownClick",
                            "changed Wert", "event DownClick", "changed Wert", "event UpClick"}));
}

TEST_F(UpDownEvents, AFailingFocusQueryIsReportedAndNothingSteps) {
  host_.failures().failAlways("focusedEmbeddedControl");
  deliver("self:KeyDown:13,0");
  EXPECT_EQ(updown().Wert(), 50);
  ASSERT_EQ(trace().size(), 1u);
  EXPECT_EQ(trace()[0].rfind("error KeyDown: ", 0), 0u) << trace()[0];
}

TEST_F(UpDownEvents, ADisabledControlRaisesNothingAndDoesNotStep) {
  updown().setEnabled(false);
  host_.clearTrace();
  deliver("MouseMove:0,0,5,5");
  deliver("LeftClick:5,5");
  deliver("MouseMove:0,0,24,5");
  deliver("RightClick:20,5");
  // The inner button's own key handler still clicks while disabled; the control ignores it.
  deliver("GotFocus");
  deliver("KeyDown:13,0");
  deliver("self:KeyDown:13,0");
  EXPECT_EQ(updown().Wert(), 50);
  EXPECT_EQ(trace(), Trace{});
}

}  // namespace
}  // namespace zolb::updown_test
