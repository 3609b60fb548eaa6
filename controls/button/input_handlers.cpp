#include "button/input_handlers.h"

#include <array>

#include "zolb/foundation/control.h"
#include "zolb/foundation/errors.h"
#include "zolb/foundation/hover.h"
#include "zolb/foundation/types.h"

namespace zolb::button {
namespace {

// Rounds a mouse position to a Long as the host does; a position beyond the 32-bit range is
// the host's overflow error.
std::int32_t toLong(float v) {
  std::int32_t out = 0;
  if (!tryRoundHalfEven(v, out)) throw ConversionError("overflow");
  return out;
}

void trackHover(const InputTarget& t, float x, float y) {
  TrackHover(t.site, x, y, t.state.Pressed, t.state.Hovering);
}

// RClick with the last mouse-down, then the hover check from the position the host's handler
// left, then a redraw.
void raiseRClick(const InputTarget& t) {
  InteractionState& s = t.state;
  std::array<std::int32_t, 3> args{s.LastMouseButton, s.LastMouseX, s.LastMouseY};
  const auto takeBack = [&] {
    s.LastMouseButton = args[0];
    s.LastMouseX = args[1];
    s.LastMouseY = args[2];
  };
  try {
    t.site.raiseEvent("RClick", args);
  } catch (...) {
    if (t.rclickKeepsValuesOnFailure) takeBack();
    throw;
  }
  takeBack();
  trackHover(t, static_cast<float>(s.LastMouseX), static_cast<float>(s.LastMouseY));
  t.redraw();
}

}  // namespace

void changeFocus(const InputTarget& t, bool hasFocus) {
  if (!t.enabled) return;
  t.state.HasFocus = hasFocus;
  t.redraw();
}

void pressAccessKey(const InputTarget& t) {
  if (!t.enabled) return;
  t.state.KeyClickPending = true;
  t.state.Pressed = true;
  t.state.HasFocus = true;
  t.redraw();
  t.site.raiseEvent("Click");
}

void showKeyClick(const InputTarget& t) {
  t.state.KeyClickPending = true;
  t.state.Pressed = true;
  t.redraw();
}

void releaseKeyClick(const InputTarget& t) {
  if (!t.state.KeyClickPending) return;
  t.state.KeyClickPending = false;
  t.state.Pressed = false;
  t.redraw();
}

void releaseKey(const InputTarget& t) {
  t.state.Pressed = false;
  t.redraw();
}

void pressMouse(const InputTarget& t, std::int32_t button, float x, float y) {
  InteractionState& s = t.state;
  s.LastMouseButton = button;
  s.LastMouseX = toLong(x);
  s.LastMouseY = toLong(y);
  if (!t.enabled) return;
  if (button == kLeftButton) {
    s.Pressed = true;
    s.MoveRedrawPending = true;
  }
  t.redraw();
}

void moveMouse(const InputTarget& t, float x, float y) {
  if (!t.enabled) return;
  InteractionState& s = t.state;
  trackHover(t, x, y);
  if (s.MoveRedrawPending) {
    t.redraw();
    s.MoveRedrawPending = false;
  }
  if (s.LastHovering != s.Hovering) {
    t.redraw();
    skipOnFailure([&] { t.site.raiseEvent(s.Hovering ? "MouseEnter" : "MouseLeave"); });
  }
  s.LastHovering = s.Hovering;
}

void releaseMouse(const InputTarget& t) {
  if (!t.enabled) return;
  t.state.Pressed = false;
  t.state.Hovering = false;
  t.redraw();
}

void click(const InputTarget& t) {
  if (!t.enabled) return;
  if (t.state.LastMouseButton != kLeftButton) return raiseRClick(t);
  if (t.flip) t.flip();
  t.site.raiseEvent("Click");
}

// A left double click only reports itself: its first click has flipped the value already.
void doubleClick(const InputTarget& t) {
  if (!t.enabled) return;
  if (t.state.LastMouseButton != kLeftButton) return raiseRClick(t);
  t.site.raiseEvent("DblClick");
}

}  // namespace zolb::button
