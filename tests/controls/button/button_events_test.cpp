// The order of flag changes, redraws and events for mouse, keyboard and focus, read from the
// host's trace and from the face left on the surface.
#include "button_fixture.h"

namespace zolb::button_test {
namespace {

using Trace = std::vector<std::string>;

// Pixel (1, 5) tells the XP faces apart: white on the pressed face, the outer overlay colour on
// the hovered and focused faces, the gradient on the idle one.
constexpr OLE_COLOR kPressedMark = 0xFFFFFF;
constexpr OLE_COLOR kHoverMark = 0x69CAFC;
constexpr OLE_COLOR kFocusMark = 0xECBEA0;

class ButtonEvents : public ButtonTest {
 protected:
  void SetUp() override { place(75, 23); }
  OLE_COLOR face() { return pixel(1, 5); }
  OLE_COLOR idleMark() { return gradientRow(0xFFFFFF, RGB(198, 197, 215), 5, 23); }
  std::int64_t redraws() { return surface().refreshCount(); }
};

TEST_F(ButtonEvents, LeftClickOverTheButton) {
  deliver("MouseMove:0,0,5,5");
  deliver("MouseDown:1,0,5,5");
  EXPECT_EQ(face(), kPressedMark);
  const auto before = redraws();
  deliver("MouseMove:1,0,6,6");  // the first move after the press redraws once
  EXPECT_EQ(redraws(), before + 1);
  deliver("MouseUp:1,0,6,6");
  EXPECT_EQ(face(), idleMark());  // released, and drawn without hover
  deliver("Click");
  // Still over the button: no second MouseEnter, and the face stays without hover.
  deliver("MouseMove:0,0,7,7");
  EXPECT_EQ(face(), idleMark());
  deliver("MouseMove:0,0,90,7");
  EXPECT_EQ(trace(), (Trace{"capture on", "event MouseEnter", "event Click", "capture on",
                            "capture off", "event MouseLeave"}));
}

TEST_F(ButtonEvents, RightClickRaisesRClickAndLeavesTheHoverFace) {
  deliver("RightClick:7,8");
  EXPECT_EQ(trace(), (Trace{"event RClick 2 7 8", "capture on"}));
  EXPECT_EQ(face(), kHoverMark);
  EXPECT_FALSE(button().interaction().Pressed);
}

TEST_F(ButtonEvents, RClickTracksTheHoverFromWhereTheHostsHandlerLeftThePosition) {
  host_.setEventHandler([](headless::HostedControl&, std::string_view event,
                           std::span<std::int32_t> args) {
    if (event == "RClick") {
      args[1] = 500;
      args[2] = -1;
    }
  });
  deliver("MouseDown:4,0,7,8");
  deliver("Click");
  EXPECT_EQ(trace(), (Trace{"event RClick 4 7 8", "capture off"}));
  EXPECT_EQ(button().interaction().LastMouseX, 500);
  EXPECT_EQ(button().interaction().LastMouseY, -1);
  EXPECT_FALSE(button().interaction().Hovering);
}

TEST_F(ButtonEvents, DoubleClickWithTheLeftButton) {
  deliver("DoubleClick:5,5");
  EXPECT_EQ(trace(), (Trace{"event Click", "event DblClick"}));
}

TEST_F(ButtonEvents, DraggingOutAndBackKeepsThePressedFace) {
  deliver("MouseDown:1,0,5,5");
  deliver("MouseMove:1,0,5,5");
  deliver("MouseMove:1,0,200,5");
  EXPECT_EQ(face(), kPressedMark);
  deliver("MouseMove:1,0,5,5");
  EXPECT_EQ(face(), kPressedMark);
  deliver("MouseUp:1,0,5,5");
  deliver("Click");
  // While pressed the capture is neither taken nor released.
  EXPECT_EQ(trace(), (Trace{"event MouseEnter", "event MouseLeave", "event MouseEnter",
                            "event Click"}));
}

TEST_F(ButtonEvents, KeyboardClickDrawsThePressedFaceOnceAndEndsReleased) {
  for (const char* key : {"KeyDown:13,0", "KeyDown:32,0", "KeyDown:66,0"}) {
    host_.clearTrace();
    const auto before = redraws();
    deliver(key);
    EXPECT_EQ(trace(), (Trace{"event Click"})) << key;
    EXPECT_EQ(redraws(), before + 2) << key;  // the pressed pass and the nested released one
    EXPECT_FALSE(button().interaction().Pressed) << key;
    EXPECT_FALSE(button().interaction().KeyClickPending) << key;
    EXPECT_EQ(face(), idleMark()) << key;
  }
}

TEST_F(ButtonEvents, KeysThatDoNotClick) {
  deliver("KeyDown:18,0");  // Alt alone
  deliver("KeyDown:98,0");  // not a letter key code
  deliver("KeyDown:65,0");
  button().setCaption("OK");  // no access key: a letter does nothing
  deliver("KeyDown:79,0");
  button().setCaption("o&k");  // a lower-case access key matches no letter key
  deliver("KeyDown:75,0");
  for (const auto& line : trace()) EXPECT_EQ(line.rfind("event", 0), std::string::npos) << line;
}

TEST_F(ButtonEvents, DisabledButtonStillClicksFromTheKeyboardButIgnoresTheMouse) {
  button().setEnabled(false);
  deliver("GotFocus");
  deliver("KeyDown:13,0");
  deliver("KeyDown:32,0");
  deliver("KeyDown:66,0");
  deliver("MouseMove:0,0,5,5");
  deliver("LeftClick:5,5");
  deliver("RightClick:5,5");
  deliver("AccessKeyPress:66");
  EXPECT_EQ(trace(), (Trace{"event Click", "event Click", "event Click"}));
  EXPECT_FALSE(button().interaction().Hovering);
  EXPECT_FALSE(button().interaction().HasFocus);
  // The mouse-down position is recorded all the same.
  EXPECT_EQ(button().interaction().LastMouseButton, 2);
}

TEST_F(ButtonEvents, AccessKeyPressClicksAndFocuses) {
  deliver("AccessKeyPress:98");
  EXPECT_EQ(trace(), (Trace{"event Click"}));
  EXPECT_TRUE(button().interaction().HasFocus);
  EXPECT_FALSE(button().interaction().Pressed);
  EXPECT_EQ(face(), kFocusMark);
}

TEST_F(ButtonEvents, FocusGainedWhileDisabledIsNotShownAfterEnabling) {
  button().setEnabled(false);
  deliver("GotFocus");
  button().setEnabled(true);
  button().setBackColor(0xE3DFE0);
  EXPECT_EQ(face(), idleMark());
  deliver("LostFocus");
  deliver("GotFocus");
  EXPECT_EQ(face(), kFocusMark);
}

TEST_F(ButtonEvents, KeyUpReleasesWhateverPressedTheButton) {
  deliver("MouseMove:0,0,5,5");
  deliver("MouseDown:1,0,5,5");
  deliver("KeyUp:65,0");
  EXPECT_FALSE(button().interaction().Pressed);
  EXPECT_EQ(face(), kHoverMark);
}

TEST_F(ButtonEvents, HoverBoundsIncludeTheFarEdges) {
  deliver("MouseMove:0,0,75,23");
  EXPECT_TRUE(button().interaction().Hovering);
  deliver("MouseMove:0,0,76,0");
  EXPECT_FALSE(button().interaction().Hovering);
  deliver("MouseMove:0,0,0,0");
  deliver("MouseMove:0,0,-1,5");
  EXPECT_EQ(trace(), (Trace{"capture on", "event MouseEnter", "capture off", "event MouseLeave",
                            "capture on", "event MouseEnter", "capture off",
                            "event MouseLeave"}));
}

TEST_F(ButtonEvents, ResizeRedrawsInPixels) {
  const auto before = redraws();
  deliver("Resize");
  EXPECT_EQ(redraws(), before + 1);
  EXPECT_EQ(surface().scaleMode(), ScaleMode::Pixels);
}

// Handlers that report a failure stop there; KeyDown, MouseMove and Resize skip it.
TEST_F(ButtonEvents, FailingEventsAreReportedOnlyByTheHandlersThatReport) {
  host_.failures().failAlways("raiseEvent");
  deliver("KeyDown:13,0");
  deliver("MouseMove:0,0,5,5");
  EXPECT_TRUE(button().interaction().LastHovering);
  EXPECT_EQ(trace(), (Trace{"capture on"}));
  host_.clearTrace();
  deliver("AccessKeyPress:66");
  deliver("MouseDown:1,0,5,5");
  deliver("Click");
  ASSERT_EQ(trace().size(), 2u);
  EXPECT_EQ(trace()[0].rfind("error AccessKeyPress", 0), 0u) << trace()[0];
  EXPECT_EQ(trace()[1].rfind("error Click", 0), 0u) << trace()[1];
}

TEST_F(ButtonEvents, ResizeSkipsAFailingScaleModeAndStillRedraws) {
  host_.failures().failAlways("setScaleMode");
  const auto before = redraws();
  deliver("Resize");
  EXPECT_EQ(redraws(), before + 1);
  EXPECT_TRUE(trace().empty());
}

TEST_F(ButtonEvents, AFailingCaptureCallIsIgnored) {
  host_.failures().failAlways("setCapture");
  deliver("MouseMove:0,0,5,5");
  EXPECT_TRUE(button().interaction().Hovering);
  EXPECT_EQ(trace(), (Trace{"event MouseEnter"}));
}

TEST_F(ButtonEvents, AnOverflowingMouseDownPositionIsReported) {
  deliver("MouseDown:1,0,9999999999,5");
  ASSERT_EQ(trace().size(), 1u);
  EXPECT_EQ(trace()[0].rfind("error MouseDown", 0), 0u) << trace()[0];
  EXPECT_FALSE(button().interaction().Pressed);
}

TEST_F(ButtonEvents, ShowAboutBoxAsksForTheModalAboutDialog) {
  deliver("ShowAboutBox");
  EXPECT_EQ(trace(), (Trace{"dialog frmAbout"}));
}

}  // namespace
}  // namespace zolb::button_test
