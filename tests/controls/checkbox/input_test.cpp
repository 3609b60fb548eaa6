// Mouse, keyboard and focus: the check state flips, the events and their order, hover tracking
// with the mouse capture, and what a disabled check box still does.
#include "checkbox_fixture.h"

namespace zolb::testing {
namespace {

using Trace = std::vector<std::string>;
// The trace of one flip as the host records it: two change notifications for Steuerelementinhalt,
// then Click. Tests compare whole traces against it, so any extra or reordered line fails them.
const Trace kFlip{"changed Steuerelementinhalt", "changed Steuerelementinhalt", "event Click"};

TEST_F(CheckboxTest, LeftClickFlipsTheCheckStateButNotWert) {
  place();
  // A click flips Steuerelementinhalt only; Wert stays false and Pressed is clear again once the
  // click is over.
  deliver("LeftClick:5,5");
  EXPECT_EQ(takeTrace(), kFlip);
  EXPECT_TRUE(box().Steuerelementinhalt());
  EXPECT_FALSE(box().Wert());
  EXPECT_FALSE(box().interaction().Pressed);
  deliver("LeftClick:5,5");
  EXPECT_FALSE(box().Steuerelementinhalt());
}

TEST_F(CheckboxTest, DoubleClickFlipsOnceThenRaisesDblClick) {
  place();
  deliver("DoubleClick:5,5");
  Trace want = kFlip;
  want.push_back("event DblClick");
  EXPECT_EQ(takeTrace(), want);
  EXPECT_TRUE(box().Steuerelementinhalt());
}

TEST_F(CheckboxTest, RightAndMiddleClicksRaiseRClickWithTheRoundedMouseDownPosition) {
  place();
  deliver("RightClick:7.5,4.5");
  // The position is rounded with halves going to the even integer: 7.5 becomes 8 and 4.5 becomes
  // 4. The arguments are the button (2), then x, then y. The hover check after the event takes the
  // capture.
  EXPECT_EQ(takeTrace(), (Trace{"event RClick 2 8 4", "capture on"}));
  EXPECT_FALSE(box().Steuerelementinhalt());
  EXPECT_TRUE(box().interaction().Hovering);
  deliver("MouseDown:4,0,2.5,3.5");
  deliver("MouseUp:4,0,2.5,3.5");
  deliver("DblClick");
  // The middle button (4) also raises RClick: 2.5 rounds to 2 and 3.5 to 4. The DblClick adds
  // nothing to the trace.
  EXPECT_EQ(takeTrace(), (Trace{"event RClick 4 2 4", "capture on"}));
}

TEST_F(CheckboxTest, RClickHandlerChangesThePositionTheHoverCheckUses) {
  place();
  host_.setEventHandler([](headless::HostedControl&, std::string_view event,
                           std::span<std::int32_t> args) {
    // args[1] is the x position. Setting it to -10 moves the point outside the bounds, so the
    // hover check gives the capture back and Hovering ends false.
    if (event == "RClick") args[1] = -10;
  });
  deliver("RightClick:5,5");
  EXPECT_EQ(takeTrace(), (Trace{"event RClick 2 5 5", "capture off"}));
  EXPECT_EQ(box().interaction().LastMouseX, -10);
  EXPECT_FALSE(box().interaction().Hovering);
}

TEST_F(CheckboxTest, AccessKeyClicksWithoutFlippingAndTakesTheFocusLook) {
  place();
  // 102 is the key code delivered. Only Click is raised and the state is not flipped. Focus is
  // taken, and both Pressed and KeyClickPending are clear when the call returns.
  deliver("AccessKeyPress:102");
  EXPECT_EQ(takeTrace(), Trace{"event Click"});
  EXPECT_FALSE(box().Steuerelementinhalt());
  EXPECT_TRUE(box().interaction().HasFocus);
  EXPECT_FALSE(box().interaction().Pressed);
  EXPECT_FALSE(box().interaction().KeyClickPending);
}

TEST_F(CheckboxTest, SpaceAndEnterClickAndOtherKeysDoNothing) {
  place();
  deliver("KeyDown:32,0");
  EXPECT_EQ(takeTrace(), kFlip);
  deliver("KeyUp:32,0");
  // KeyUp added nothing to the trace. Enter flips a second time, which brings the state back to
  // false.
  deliver("KeyDown:13,0");
  EXPECT_EQ(takeTrace(), kFlip);
  EXPECT_FALSE(box().Steuerelementinhalt());
  deliver("KeyDown:65,0");
  // Neither code 65 nor 18 with shift value 4 is a click key, so both leave the trace empty.
  deliver("KeyDown:18,4");
  EXPECT_TRUE(takeTrace().empty());
}

TEST_F(CheckboxTest, DisabledCheckBoxStillClicksWithSpaceAndEnterOnly) {
  place();
  box().setEnabled(false);
  host_.clearTrace();
  for (const char* e : {"LeftClick:5,5", "MouseMove:0,0,5,5", "GotFocus", "AccessKeyPress:102",
                        "RightClick:5,5", "DoubleClick:5,5", "LostFocus"})
    deliver(e);
  // Every mouse, focus and access-key event is ignored while disabled.
  EXPECT_TRUE(takeTrace().empty());
  EXPECT_FALSE(box().Steuerelementinhalt());
  // Enter still flips the disabled box.
  deliver("KeyDown:13,0");
  EXPECT_EQ(takeTrace(), kFlip);
  EXPECT_TRUE(box().Steuerelementinhalt());
}

TEST_F(CheckboxTest, RefusedFlipStillRaisesClick) {
  place();
  host_.setRefuseBinding(true);
  deliver("LeftClick:5,5");
  // With the binding refused, only one change notification appears and the state stays false, yet
  // Click is still raised.
  EXPECT_EQ(takeTrace(), (Trace{"changed Steuerelementinhalt", "event Click"}));
  EXPECT_FALSE(box().Steuerelementinhalt());
}

TEST_F(CheckboxTest, HoverTakesTheCaptureInsideTheInclusiveBoundsAndGivesItBackOutside) {
  place();
  // The bounds are inclusive: (120, 17) counts as inside a 120 x 17 box.
  deliver("MouseMove:0,0,120,17");
  EXPECT_EQ(takeTrace(), (Trace{"capture on", "event MouseEnter"}));
  deliver("MouseMove:0,0,60,8");
  // Each move inside repeats the capture, but MouseEnter comes only on entering.
  EXPECT_EQ(takeTrace(), Trace{"capture on"});
  deliver("MouseMove:0,0,121,0");
  EXPECT_EQ(takeTrace(), (Trace{"capture off", "event MouseLeave"}));
  deliver("MouseMove:0,0,5,5");
  deliver("MouseMove:0,0,-1,5");
  EXPECT_EQ(takeTrace(), (Trace{"capture on", "event MouseEnter", "capture off",
                                "event MouseLeave"}));
}

TEST_F(CheckboxTest, PressedDragLeavesAndReentersWithoutTouchingTheCapture) {
  place();
  deliver("MouseDown:1,0,5,5");
  deliver("MouseMove:1,0,5,5");
  deliver("MouseMove:1,0,300,5");
  EXPECT_TRUE(box().interaction().Pressed);
  deliver("MouseMove:1,0,6,5");
  // While pressed, leaving and re-entering raise the events but log no capture lines, and Pressed
  // survives the drag outside.
  EXPECT_EQ(takeTrace(), (Trace{"event MouseEnter", "event MouseLeave", "event MouseEnter"}));
  deliver("MouseUp:1,0,6,5");
  EXPECT_FALSE(box().interaction().Pressed);
}

// MouseUp clears Hovering but not LastHovering, so the next move inside re-takes the capture
// without another MouseEnter.
TEST_F(CheckboxTest, MouseUpClearsHoverWithoutAFreshMouseEnter) {
  place();
  deliver("MouseMove:0,0,5,5");
  deliver("LeftClick:5,5");
  EXPECT_FALSE(box().interaction().Hovering);
  host_.clearTrace();
  // This move is inside again, so it re-takes the capture but raises no MouseEnter.
  deliver("MouseMove:0,0,6,6");
  EXPECT_EQ(takeTrace(), Trace{"capture on"});
  EXPECT_TRUE(box().interaction().Hovering);
}

TEST_F(CheckboxTest, MouseMoveSkipsAFailingEventButOtherHandlersReportIt) {
  place();
  host_.failures().failNth("raiseEvent", 1);
  // The failing MouseEnter is swallowed: no error line, and LastHovering is still set.
  deliver("MouseMove:0,0,5,5");
  for (const auto& line : takeTrace()) EXPECT_EQ(line.rfind("error", 0), std::string::npos);
  EXPECT_TRUE(box().interaction().LastHovering);

  host_.failures().failNth("raiseEvent", 1);
  deliver("KeyDown:32,0");
  const Trace t = takeTrace();
  ASSERT_FALSE(t.empty());
  // KeyDown reports the failure as its last trace line.
  EXPECT_EQ(t.back().rfind("error", 0), 0u);
  EXPECT_TRUE(box().Steuerelementinhalt());  // flipped before the event failed
}

TEST_F(CheckboxTest, MouseDownOutsideTheLongRangeReportsAnOverflow) {
  place();
  // 3000000000 is beyond the Long range, so a single error line is logged and Pressed stays false.
  // The button is already stored as 1 before the failure.
  deliver("MouseDown:1,0,3000000000,5");
  const Trace t = takeTrace();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].rfind("error", 0), 0u);
  EXPECT_FALSE(box().interaction().Pressed);
  EXPECT_EQ(box().interaction().LastMouseButton, 1);
}

// A disabled redraw clears the focus for good: enabling again does not bring it back.
TEST_F(CheckboxTest, FocusLostWhileDisabledStaysLost) {
  place();
  deliver("GotFocus");
  EXPECT_TRUE(box().interaction().HasFocus);
  box().setEnabled(false);
  // Re-enabling does not restore HasFocus.
  box().setEnabled(true);
  EXPECT_FALSE(box().interaction().HasFocus);
}

// A key click draws its pressed look and releases it in the same redraw, so the surface
// ends with the released face. With the flip refused, that redraw is the last one.
TEST_F(CheckboxTest, KeyClickEndsOnTheReleasedFace) {
  place();
  box().setBtnStyle(axSChkStyle::cb_VistaStyle);
  host_.setRefuseBinding(true);
  deliver("KeyDown:32,0");
  EXPECT_FALSE(box().interaction().Pressed);
  const platform::Image afterKey = hosted().compose();
  // Setting ForeColor to its own value forces a redraw in the same state. Identical pixels show
  // the key click already ended on the released face.
  box().setForeColor(box().ForeColor());  // a plain redraw in the same state
  EXPECT_EQ(hosted().compose().px, afterKey.px);
}

}  // namespace
}  // namespace zolb::testing
