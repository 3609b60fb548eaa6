// Host events in their command-line form: parsing, the shorthands, and the routing among a
// container's embedded controls by capture, pressed button, pointer position and focus.
#include <gtest/gtest.h>

#include "core/host_event.h"
#include "probe_control.h"
#include "zolb/foundation/errors.h"

namespace zolb::host_test {
namespace {

using Lines = std::vector<std::string>;
using host::HostEvent;

// Arguments a form does not take stay 0. KeyDown:13,2 fills code 13 and shift 2, DoubleClick:7,8
// fills only x and y, and "1e3" reads as 1000. A "self:" prefix sets self.
TEST(HostEventText, ParsesEveryFormWithItsArguments) {
  struct Case {
    std::string_view text;
    HostEvent::Kind kind;
    bool self;
    std::int32_t button, shift, code;
    float x, y;
  };
  const Case cases[] = {
      {"GotFocus", HostEvent::Kind::GotFocus, false, 0, 0, 0, 0, 0},
      {"MouseDown:2,1,-3.5,4", HostEvent::Kind::MouseDown, false, 2, 1, 0, -3.5f, 4},
      {"self:MouseMove:0,4,1e3,0.25", HostEvent::Kind::MouseMove, true, 0, 4, 0, 1000, 0.25f},
      {"KeyDown:13,2", HostEvent::Kind::KeyDown, false, 0, 2, 13, 0, 0},
      {"AccessKeyPress:98", HostEvent::Kind::AccessKeyPress, false, 0, 0, 98, 0, 0},
      {"DoubleClick:7,8", HostEvent::Kind::DoubleClick, false, 0, 0, 0, 7, 8},
      {"self:ShowAboutBox", HostEvent::Kind::ShowAboutBox, true, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const HostEvent e = host::parseHostEvent(c.text);
    EXPECT_EQ(e.kind, c.kind);
    EXPECT_EQ(e.self, c.self);
    EXPECT_EQ(e.button, c.button);
    EXPECT_EQ(e.shift, c.shift);
    EXPECT_EQ(e.code, c.code);
    EXPECT_EQ(e.x, c.x);
    EXPECT_EQ(e.y, c.y);
  }
}

// Parsing throws std::invalid_argument with a reason. Names are case-sensitive and argument counts
// exact. Integers must be decimal and fit in 32 bits, and numbers may not hold spaces or be empty.
// "self:" may appear once and not before Tab.
TEST(HostEventText, RefusesMalformedEventsSayingWhy) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", "unknown event \"\""},
      {"Klick", "unknown event \"Klick\""},
      {"click", "unknown event \"click\""},
      {"Click:1", "Click takes no arguments"},
      {"MouseDown", "MouseDown needs BUTTON,SHIFT,X,Y"},
      {"MouseDown:1,0,5", "MouseDown needs BUTTON,SHIFT,X,Y"},
      {"MouseDown:1,0,5,5,5", "MouseDown needs BUTTON,SHIFT,X,Y"},
      {"MouseDown:1.5,0,5,5", "\"1.5\" is not a 32-bit decimal integer"},
      {"KeyDown:2147483648,0", "\"2147483648\" is not a 32-bit decimal integer"},
      {"KeyDown:0x0D,0", "\"0x0D\" is not a 32-bit decimal integer"},
      {"LeftClick:5,", "\"\" is not a decimal number"},
      {"LeftClick:5, 6", "\" 6\" is not a decimal number"},
      {"LeftClick:1e39,0", "\"1e39\" is beyond the range of a Single"},
      {"self:Tab", "Tab moves the focus"},
      {"self:self:Click", "unknown event \"self\""},
  };
  for (const auto& [text, why] : cases) {
    SCOPED_TRACE(text);
    try {
      host::parseHostEvent(text);
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(why), std::string::npos) << e.what();
    }
  }
}

// Takes place, deliver, log_ and host_ from ProbeHostTest; the log lines are prefixed with the
// control that got each event.
class RoutingTest : public ProbeHostTest {};

// LeftClick and RightClick become MouseDown, MouseUp (button 1 or 2) and Click at the point.
// DoubleClick becomes that sequence at its point, then MouseDown, MouseUp and DblClick. Tab leaves
// no line for a plain control. Only the three Clicks reach the host's trace.
TEST_F(RoutingTest, APlainControlGetsEveryEventAndTheShorthandsExpandAsAWindowSystemSends) {
  auto& hosted = place("ProbeControl", 20, 10);
  for (const char* e : {"LeftClick:3,4", "RightClick:1.5,2", "DoubleClick:0,0", "Tab",
                        "KeyDown:32,1", "self:KeyUp:32,0", "GotFocus", "AccessKeyPress:66"})
    hosted.deliver(e);
  EXPECT_EQ(log_, (Lines{"top:MouseDown 1 0 3 4", "top:MouseUp 1 0 3 4", "top:Click",
                         "top:MouseDown 2 0 1.5 2", "top:MouseUp 2 0 1.5 2", "top:Click",
                         "top:MouseDown 1 0 0 0", "top:MouseUp 1 0 0 0", "top:Click",
                         "top:MouseDown 1 0 0 0", "top:MouseUp 1 0 0 0", "top:DblClick",
                         "top:KeyDown 32 1", "top:KeyUp 32 0", "top:GotFocus",
                         "top:AccessKeyPress 66"}));
  EXPECT_EQ(host_.trace(), (Lines{"event Click", "event Click", "event Click"}));
}

// From the mapped points, the right child starts at x 20 and the left one at 0: (25,5) goes to the
// right child as (5,5), and (19.5,19.5) stays the left child's. (40,5) is beside both, and self:
// skips routing altogether.
TEST_F(RoutingTest, MouseEventsGoToTheEmbeddedControlUnderThePointerInItsPixels) {
  auto& box = place("ProbeBox", 40, 20);
  box.deliver("MouseMove:0,0,25,5");
  box.deliver("MouseMove:0,0,19.5,19.5");
  box.deliver("MouseMove:0,0,40,5");  // beside both: the box itself
  box.deliver("self:MouseMove:0,0,25,5");
  EXPECT_EQ(log_, (Lines{"right:MouseMove 0 0 5 5", "left:MouseMove 0 0 19.5 19.5",
                         "top:MouseMove 0 0 40 5", "top:MouseMove 0 0 25 5"}));
}

// The press at x 5 makes the left child keep every mouse event until all buttons are up, even over
// the right child and with button 2 also pressed. Only the move at 35 after the last release goes
// to the right child, as 15. The later Click still goes to the left child.
TEST_F(RoutingTest, ThePressedControlKeepsTheMouseUntilTheButtonsAreUpAndGetsTheClick) {
  auto& box = place("ProbeBox", 40, 20);
  box.deliver("MouseDown:1,0,5,5");
  box.deliver("MouseMove:1,0,30,5");
  box.deliver("MouseDown:2,0,31,5");  // a second button while the first is held
  box.deliver("MouseUp:1,0,32,5");
  box.deliver("MouseMove:2,0,33,5");
  box.deliver("MouseUp:2,0,34,5");
  box.deliver("MouseMove:0,0,35,5");
  box.deliver("Click");
  EXPECT_EQ(log_, (Lines{"left:MouseDown 1 0 5 5", "left:MouseMove 1 0 30 5",
                         "left:MouseDown 2 0 31 5", "left:MouseUp 1 0 32 5",
                         "left:MouseMove 2 0 33 5", "left:MouseUp 2 0 34 5",
                         "right:MouseMove 0 0 15 5", "left:Click", "box got left Click"}));
}

// Before any MouseDown a Click goes to the box. After the RightClick at 25, DblClick goes to the
// right child. A self: MouseDown on the box makes the box the target again, so the next Click and
// DblClick are the box's.
TEST_F(RoutingTest, ClicksGoToTheLastMouseDownAndToTheControlItselfBeforeAny) {
  auto& box = place("ProbeBox", 40, 20);
  box.deliver("Click");
  box.deliver("RightClick:25,1");
  box.deliver("DblClick");
  box.deliver("self:MouseDown:1,0,25,1");
  box.deliver("Click");
  box.deliver("self:DblClick");
  EXPECT_EQ(log_, (Lines{"top:Click", "right:MouseDown 2 0 5 1", "right:MouseUp 2 0 5 1",
                         "right:Click", "box got right Click", "right:DblClick",
                         "top:MouseDown 1 0 25 1", "top:Click", "top:DblClick"}));
  // The embedded control's Click went to its container, not to the host's trace.
  EXPECT_EQ(host_.trace(), (Lines{"event Click", "event Click"}));
}

// The box is at (100,50), so its right child, 20 in, is at (120,50) on the form. The move at box
// (5,6) is form (105,56), giving the right child -15,6. Other's (2,3) is form (12,13), giving
// 12-120 and 13-50, that is -108,-37.
TEST_F(RoutingTest, TheCaptureHolderGetsEveryMouseEventEvenInAnotherControl) {
  auto& box = place("ProbeBox", 40, 20, "box");
  auto& other = place("ProbeControl", 20, 20, "other");
  box.setPlace(100, 50);
  other.setPlace(10, 10);
  auto& right = *box.embeddedControls()[1];

  right.site().setCapture();
  box.deliver("MouseMove:0,0,5,6");   // over the left one: still the right one's
  other.deliver("MouseDown:1,0,2,3"); // form (12, 13): the right one is at (120, 50)
  right.site().releaseCapture();
  box.deliver("MouseMove:0,0,5,6");
  EXPECT_EQ(log_, (Lines{"right:MouseMove 0 0 -15 6", "right:MouseDown 1 0 -108 -37",
                         "left:MouseMove 0 0 5 6"}));
}

// The left child takes the capture on MouseDown. The host traces it being set and dropped, and
// nothing holds it once the click is over.
TEST_F(RoutingTest, AControlThatCapturesOnPressGetsTheReleaseOutsideIt) {
  auto& box = place("ProbeBox", 40, 20);
  probe(*box.embeddedControls()[0]).captureOnDown = true;
  box.deliver("LeftClick:5,5");
  EXPECT_EQ(host_.captureHolder(), nullptr);
  EXPECT_EQ(host_.trace(), (Lines{"capture on", "capture off"}));
}

// With nothing focused inside, keys go to the box. GotFocus focuses the first child and Tab moves
// to the next, then wraps past the last one. A self: key skips the children. A LostFocus with
// nothing focused logs nothing.
TEST_F(RoutingTest, FocusMovesAmongEmbeddedControlsInTabOrderAndKeysFollowIt) {
  auto& box = place("ProbeBox", 40, 20);
  auto& children = dynamic_cast<ProbeBox&>(box.control()).children;
  EXPECT_EQ(box.site().focusedEmbeddedControl(), nullptr);

  box.deliver("KeyDown:13,0");  // nothing focused inside: the box itself
  box.deliver("GotFocus");
  EXPECT_EQ(box.site().focusedEmbeddedControl(), children[0]);
  box.deliver("KeyDown:32,0");
  box.deliver("Tab");
  EXPECT_EQ(box.site().focusedEmbeddedControl(), children[1]);
  box.deliver("KeyUp:32,0");
  box.deliver("Tab");  // after the last, the first again
  box.deliver("self:KeyDown:13,0");
  box.deliver("LostFocus");
  EXPECT_EQ(box.site().focusedEmbeddedControl(), nullptr);
  box.deliver("LostFocus");  // nothing to take away
  box.deliver("self:GotFocus");
  EXPECT_EQ(log_, (Lines{"top:KeyDown 13 0", "left:GotFocus", "left:KeyDown 32 0",
                         "left:LostFocus", "right:GotFocus", "right:KeyUp 32 0",
                         "right:LostFocus", "left:GotFocus", "top:KeyDown 13 0",
                         "left:LostFocus", "top:GotFocus"}));
}

// A repeated GotFocus while the right child has the focus first takes it from the right child,
// then gives it to the first child.
TEST_F(RoutingTest, GotFocusAgainTakesTheFocusFromAnotherEmbeddedControlFirst) {
  auto& box = place("ProbeBox", 40, 20);
  box.deliver("GotFocus");
  box.deliver("Tab");
  log_.clear();
  box.deliver("GotFocus");
  EXPECT_EQ(log_, (Lines{"right:LostFocus", "left:GotFocus"}));
}

// An exception from a handler is traced as "error <event>: <message>", and delivery goes on. After
// the failed MouseDown, the right child's MouseUp and Click still arrive, and the box's Resize
// still runs.
TEST_F(RoutingTest, AFailingHandlerIsTracedAndTheRestOfTheEventsStillRun) {
  auto& box = place("ProbeBox", 40, 20);
  probe(*box.embeddedControls()[1]).failIn = "MouseDown";
  probe(box).failIn = "Resize";
  box.deliver("LeftClick:30,5");
  box.deliver("Resize");
  EXPECT_EQ(log_, (Lines{"right:MouseDown 1 0 10 5", "right:MouseUp 1 0 10 5", "right:Click",
                         "box got right Click", "top:Resize"}));
  EXPECT_EQ(host_.trace(), (Lines{"error MouseDown: probe failed in MouseDown",
                                  "error Resize: probe failed in Resize"}));
}

// A method name is called on the control and its dialog is traced. InitProgressmeter gets past
// parsing but is unknown to the control, so it throws UnknownMemberError. Klick is neither an
// event nor a method, so parsing refuses it.
TEST_F(RoutingTest, MethodsAreCalledOnTheControlAndUnknownOnesAreRefused) {
  auto& hosted = place("ProbeControl", 20, 10);
  hosted.deliver("ShowAboutBox");
  EXPECT_EQ(log_, (Lines{"top:ShowAboutBox ShowAboutBox"}));
  EXPECT_EQ(host_.trace(), (Lines{"dialog frmAbout"}));
  EXPECT_THROW(hosted.deliver("InitProgressmeter"), UnknownMemberError);
  EXPECT_THROW(hosted.deliver("Klick"), std::invalid_argument);
}

}  // namespace
}  // namespace zolb::host_test
