// Mouse, keyboard and focus: each handler changes the interaction flags first, then redraws,
// then raises its event (RClick alone is raised before its hover check and redraw). A left
// click, Enter and Space flip the bound value; the access key only shows a key click. The
// mouse-move and resize handlers skip a failing step; every other handler stops there and
// reports it to the host.
#include <array>

#include "switching/switching_button3.h"
#include "zolb/foundation/errors.h"
#include "zolb/foundation/hover.h"

namespace zolb {
namespace {

constexpr std::int32_t kKeyEnter = 13;
constexpr std::int32_t kKeySpace = 32;

// Rounds a mouse position to a Long as the host does; a position beyond the 32-bit range is
// the host's overflow error.
std::int32_t toLong(float v) {
  std::int32_t out = 0;
  if (!tryRoundHalfEven(v, out)) throw ConversionError("overflow");
  return out;
}

}  // namespace

void SwitchingButton3::flip() {
  setSteuerelementinhalt(!steuerelementinhalt_);
  site_.propertyChanged("Steuerelementinhalt");
}

void SwitchingButton3::AccessKeyPress(std::int32_t /*charCode*/) {
  if (!enabled_) return;
  state_.KeyClickPending = true;
  state_.Pressed = true;
  state_.HasFocus = true;
  DrawSwitchingButton();
  site_.raiseEvent("Click");
}

void SwitchingButton3::Click() {
  if (!enabled_) return;
  if (state_.LastMouseButton == kLeftButton) {
    flip();
    site_.raiseEvent("Click");
  } else {
    raiseRClick();
  }
}

// A left double click only reports itself: its first click has flipped the value already.
void SwitchingButton3::DblClick() {
  if (!enabled_) return;
  if (state_.LastMouseButton == kLeftButton) site_.raiseEvent("DblClick");
  else raiseRClick();
}

void SwitchingButton3::GotFocus() {
  if (!enabled_) return;
  state_.HasFocus = true;
  DrawSwitchingButton();
}

void SwitchingButton3::LostFocus() {
  if (!enabled_) return;
  state_.HasFocus = false;
  DrawSwitchingButton();
}

// Enter and Space click whether the toggle is enabled or not; it knows no access-key letter.
void SwitchingButton3::KeyDown(std::int32_t keyCode, std::int32_t /*shift*/) {
  if (keyCode != kKeySpace && keyCode != kKeyEnter) return;
  state_.KeyClickPending = true;
  state_.Pressed = true;
  DrawSwitchingButton();
  flip();
  site_.raiseEvent("Click");
}

void SwitchingButton3::KeyUp(std::int32_t /*keyCode*/, std::int32_t /*shift*/) {
  state_.Pressed = false;
  DrawSwitchingButton();
}

void SwitchingButton3::MouseDown(std::int32_t button, std::int32_t /*shift*/, float x, float y) {
  state_.LastMouseButton = button;
  state_.LastMouseX = toLong(x);
  state_.LastMouseY = toLong(y);
  if (!enabled_) return;
  if (button == kLeftButton) {
    state_.Pressed = true;
    state_.MoveRedrawPending = true;
  }
  DrawSwitchingButton();
}

void SwitchingButton3::MouseMove(std::int32_t /*button*/, std::int32_t /*shift*/, float x,
                                 float y) {
  if (!enabled_) return;
  trackHover(x, y);
  if (state_.MoveRedrawPending) {
    DrawSwitchingButton();
    state_.MoveRedrawPending = false;
  }
  if (state_.LastHovering != state_.Hovering) {
    DrawSwitchingButton();
    skipOnFailure([&] { site_.raiseEvent(state_.Hovering ? "MouseEnter" : "MouseLeave"); });
  }
  state_.LastHovering = state_.Hovering;
}

void SwitchingButton3::MouseUp(std::int32_t /*button*/, std::int32_t /*shift*/, float /*x*/,
                               float /*y*/) {
  if (!enabled_) return;
  state_.Pressed = false;
  state_.Hovering = false;
  DrawSwitchingButton();
}

void SwitchingButton3::raiseRClick() {
  // The three values go to the host by reference and come back as its handler left them.
  std::array<std::int32_t, 3> args{state_.LastMouseButton, state_.LastMouseX,
                                   state_.LastMouseY};
  site_.raiseEvent("RClick", args);
  state_.LastMouseButton = args[0];
  state_.LastMouseX = args[1];
  state_.LastMouseY = args[2];
  trackHover(static_cast<float>(state_.LastMouseX), static_cast<float>(state_.LastMouseY));
  DrawSwitchingButton();
}

void SwitchingButton3::trackHover(float x, float y) {
  TrackHover(site_, x, y, state_.Pressed, state_.Hovering);
}

void SwitchingButton3::Resize() {
  skipOnFailure([&] { site_.surface().setScaleMode(ScaleMode::Pixels); });
  DrawSwitchingButton();
}

}  // namespace zolb
