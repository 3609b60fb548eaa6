// The order of value flips, change signals and events for mouse, keyboard and focus, read from
// the host's trace, with a host that allows the bound change and one that refuses it.
#include "toggle_fixture.h"

namespace zolb::toggle_test {
namespace {

// An allowed flip traces two change signals of Steuerelementinhalt and then Click, while a host
// that refuses the binding traces only one signal before Click.
const Trace kFlipped{"changed Steuerelementinhalt", "changed Steuerelementinhalt", "event Click"};

class ToggleEvents : public ToggleTest {
 protected:
  // The 75 x 23 face makes (5, 5) a point inside the toggle, (75, 23) its far edge and (76, 5) a
  // point just outside it.
  void SetUp() override { place(75, 23); }
  bool value() { return toggle().Steuerelementinhalt(); }
};

// Each click reverses the value, False to True and then back. Clearing the trace in between leaves
// exactly one flip's lines to compare each time.
TEST_F(ToggleEvents, ALeftClickFlipsTheValueAndRaisesClickOnce) {
  deliver("LeftClick:5,5");
  EXPECT_TRUE(value());
  EXPECT_EQ(trace(), kFlipped);
  host_.clearTrace();
  deliver("LeftClick:5,5");
  EXPECT_FALSE(value());
  EXPECT_EQ(trace(), kFlipped);
}

// With the binding refused, neither the left click nor the Space key-down (32) changes the value,
// yet each still traces one change signal and Click.
TEST_F(ToggleEvents, ARefusingHostKeepsTheValueButGetsTheSecondSignalAndTheClick) {
  host_.setRefuseBinding(true);
  deliver("LeftClick:5,5");
  EXPECT_FALSE(value());
  EXPECT_EQ(trace(), (Trace{"changed Steuerelementinhalt", "event Click"}));
  host_.clearTrace();
  deliver("KeyDown:32,0");
  EXPECT_FALSE(value());
  EXPECT_EQ(trace(), (Trace{"changed Steuerelementinhalt", "event Click"}));
}

// Every pass reads the value again before delivering the key, so the expected flip alternates
// direction across the four passes (two keys times two enabled states).
TEST_F(ToggleEvents, EnterAndSpaceFlipAlsoWhenDisabled) {
  for (bool enabled : {true, false}) {
    toggle().setEnabled(enabled);
    for (std::int32_t key : {13, 32}) {
      const bool before = value();
      host_.clearTrace();
      deliver("KeyDown:" + std::to_string(key) + ",0");
      EXPECT_NE(value(), before) << key << " enabled " << enabled;
      EXPECT_EQ(trace(), kFlipped) << key << " enabled " << enabled;
      // The XP face released the key click in its redraw.
      EXPECT_FALSE(toggle().interaction().Pressed);
      // Both flags are already clear after the key-down alone, with no key-up delivered.
      EXPECT_FALSE(toggle().interaction().KeyClickPending);
    }
  }
}

// The caption "&Ja" makes "j" the access key. The delivered keys include the upper and lower case
// codes of that letter, and none of the keys changes the value, the trace or the redraw count.
TEST_F(ToggleEvents, OtherKeysDoNothingNotEvenTheAccessKeyLetter) {
  toggle().setCaptionFalse("&Ja");
  ASSERT_EQ(toggle().Zugriffstaste(), "j");
  host_.clearTrace();
  const auto before = redraws();
  for (std::int32_t key : {74, 106, 65, 18, 9, 27}) deliver("KeyDown:" + std::to_string(key) + ",0");
  EXPECT_FALSE(value());
  EXPECT_TRUE(trace().empty());
  EXPECT_EQ(redraws(), before);
}

TEST_F(ToggleEvents, AKeyboardClickShowsThePressedFaceForOneRedraw) {
  // With the value held at False, the pressed look comes only from the key click, so the redraw
  // count isolates that click.
  host_.setRefuseBinding(true);  // the value stays False, so only the click is pressed
  const auto before = redraws();
  deliver("KeyDown:13,0");
  // The pressed pass and the nested released pass; the refused value draws nothing more.
  EXPECT_EQ(redraws(), before + 2);
  // Column 37 is the middle of the 75-wide face, and row 1 of the idle gradient over 23 rows shows
  // the face already released.
  EXPECT_EQ(pixel(37, 1), gradientRow(kWhite, RGB(198, 197, 215), 1, 23));  // released face

  // The Normal look does not release a key click: the key-up does.
  toggle().setBtnStyle(axSWBtnStyle::sw_Normal);
  deliver("KeyDown:13,0");
  EXPECT_TRUE(toggle().interaction().Pressed);
  deliver("KeyUp:13,0");
  EXPECT_FALSE(toggle().interaction().Pressed);
}

// The access key raises only Click, with no change signal. It gives the toggle focus and leaves it
// unpressed, and once the toggle is disabled the same key traces nothing.
TEST_F(ToggleEvents, TheAccessKeyClicksAndFocusesWithoutFlipping) {
  deliver("AccessKeyPress:106");
  EXPECT_FALSE(value());
  EXPECT_EQ(trace(), (Trace{"event Click"}));
  EXPECT_TRUE(toggle().interaction().HasFocus);
  EXPECT_FALSE(toggle().interaction().Pressed);

  toggle().setEnabled(false);
  host_.clearTrace();
  deliver("AccessKeyPress:106");
  EXPECT_TRUE(trace().empty());
}

TEST_F(ToggleEvents, ARightClickRaisesRClickAndDoesNotFlip) {
  const auto before = redraws();
  deliver("RightClick:7,8");
  EXPECT_FALSE(value());
  // RClick carries the button value 2 and the position 7, 8, followed by a capture line.
  EXPECT_EQ(trace(), (Trace{"event RClick 2 7 8", "capture on"}));
  EXPECT_EQ(redraws(), before + 3);  // mouse-down, mouse-up, and after RClick
  // Pixel (1, 5) lies on the frame, which shows the hover colour because the pointer stayed over
  // the face.
  EXPECT_EQ(pixel(1, 5), RGB(252, 202, 105));  // drawn with hover
}

TEST_F(ToggleEvents, RClickTracksTheHoverFromWhereTheHostsHandlerLeftThePosition) {
  host_.setEventHandler([](headless::HostedControl&, std::string_view event,
                           std::span<std::int32_t> args) {
    // The handler rewrites the x argument during RClick. The LastMouseX check below shows the
    // control reads the position back from the arguments, and 500 lies outside the 75-wide face,
    // so hovering ends.
    if (event == "RClick") args[1] = 500;
  });
  deliver("MouseDown:4,0,7,8");
  deliver("DblClick");
  EXPECT_EQ(trace(), (Trace{"event RClick 4 7 8", "capture off"}));
  EXPECT_EQ(toggle().interaction().LastMouseX, 500);
  EXPECT_FALSE(toggle().interaction().Hovering);
}

TEST_F(ToggleEvents, ADoubleClickFlipsOnceThroughItsFirstHalf) {
  // The double click flips only once, through its click half, then adds DblClick, so the value
  // ends True rather than back at False.
  deliver("DoubleClick:5,5");
  EXPECT_TRUE(value());
  EXPECT_EQ(trace(), (Trace{"changed Steuerelementinhalt", "changed Steuerelementinhalt",
                            "event Click", "event DblClick"}));
}

TEST_F(ToggleEvents, EnteringAndLeavingRaiseOneEventEachAndRedraw) {
  auto before = redraws();
  deliver("MouseMove:0,0,5,5");
  EXPECT_EQ(redraws(), before + 1);
  // Both far edges, x = 75 and y = 23, still count as inside, so only x = 76 leaves the face.
  deliver("MouseMove:0,0,75,23");  // the far edges still count as inside
  before = redraws();
  deliver("MouseMove:0,0,76,5");
  EXPECT_EQ(redraws(), before + 1);
  EXPECT_EQ(trace(), (Trace{"capture on", "event MouseEnter", "capture on", "capture off",
                            "event MouseLeave"}));
}

TEST_F(ToggleEvents, ADisabledToggleIgnoresTheMouseAndTheFocusButRecordsThePress) {
  toggle().setEnabled(false);
  host_.clearTrace();
  const auto before = redraws();
  deliver("MouseMove:0,0,5,5");
  deliver("MouseDown:2,0,3,4");
  deliver("MouseUp:2,0,3,4");
  deliver("Click");
  // The last mouse event delivered here is the left click at 5, 5, and the LastMouse checks below
  // read button 1 and x 5 from it.
  deliver("LeftClick:5,5");
  deliver("GotFocus");
  EXPECT_FALSE(value());
  EXPECT_TRUE(trace().empty());
  EXPECT_EQ(redraws(), before);
  EXPECT_FALSE(toggle().interaction().HasFocus);
  EXPECT_EQ(toggle().interaction().LastMouseButton, 1);
  EXPECT_EQ(toggle().interaction().LastMouseX, 5);
}

TEST_F(ToggleEvents, WertKeepsItsValueThroughClicks) {
  toggle().setWert(true);
  ASSERT_TRUE(value());
  // Three clicks run True to False to True to False, while Wert keeps the true it was set to.
  for (int i = 0; i < 3; ++i) deliver("LeftClick:5,5");
  EXPECT_FALSE(value());
  EXPECT_TRUE(toggle().Wert());
}

TEST_F(ToggleEvents, KeyDownReportsAFailureWhereMouseMoveSkipsIt) {
  // Every raised event fails from here on. MouseMove drops the failure silently, and KeyDown
  // traces it as an error line.
  host_.failures().failAlways("raiseEvent");
  deliver("MouseMove:0,0,5,5");
  EXPECT_TRUE(toggle().interaction().LastHovering);
  EXPECT_EQ(trace(), (Trace{"capture on"}));
  host_.clearTrace();
  deliver("KeyDown:13,0");
  EXPECT_TRUE(value());  // flipped before the event failed
  // The trace holds two change signals, then the error, and rfind with position 0 tests that the
  // line starts with the given prefix.
  ASSERT_EQ(trace().size(), 3u);
  EXPECT_EQ(trace()[2].rfind("error KeyDown", 0), 0u) << trace()[2];
}

TEST_F(ToggleEvents, AFailingSignalEndsTheClickBeforeItsEvent) {
  deliver("MouseDown:1,0,5,5");
  // The flip's first signal is traced, the second fails, and the Click that would follow is never
  // raised, although the value is already True.
  host_.failures().failNth("propertyChanged", 2);  // the second signal of the flip
  deliver("Click");
  EXPECT_TRUE(value());
  ASSERT_EQ(trace().size(), 2u);
  EXPECT_EQ(trace()[0], "changed Steuerelementinhalt");
  EXPECT_EQ(trace()[1].rfind("error Click", 0), 0u) << trace()[1];
}

TEST_F(ToggleEvents, AnOverflowingMouseDownPositionIsReported) {
  // The x value 9999999999 exceeds the 32-bit range. The toggle traces one error line and does not
  // take the press.
  deliver("MouseDown:1,0,9999999999,5");
  ASSERT_EQ(trace().size(), 1u);
  EXPECT_EQ(trace()[0].rfind("error MouseDown", 0), 0u) << trace()[0];
  EXPECT_FALSE(toggle().interaction().Pressed);
}

TEST_F(ToggleEvents, ResizeRedrawsInPixels) {
  const auto before = redraws();
  // A resize redraws exactly once and leaves the surface measuring in pixels.
  deliver("Resize");
  EXPECT_EQ(redraws(), before + 1);
  EXPECT_EQ(surface().scaleMode(), ScaleMode::Pixels);
}

TEST_F(ToggleEvents, ShowAboutBoxShowsTheTogglesDialogAndIgnoresAFailure) {
  deliver("ShowAboutBox");
  EXPECT_EQ(trace(), (Trace{"dialog frmAboutSW"}));
  host_.clearTrace();
  host_.failures().failAlways("showModalDialog");
  deliver("ShowAboutBox");
  // When the dialog fails to show, nothing is traced, not even an error line.
  EXPECT_TRUE(trace().empty());
}

}  // namespace
}  // namespace zolb::toggle_test
