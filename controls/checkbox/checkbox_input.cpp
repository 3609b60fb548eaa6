// The host's mouse, keyboard and focus events: the interaction state, the flips of the check
// state, and the events raised to the host. MouseMove and Resize skip a failing step; the other
// handlers stop at the first failure and report it to the host.
#include <array>
#include <span>

#include "checkbox/marvolt_checkbox3.h"
#include "zolb/foundation/errors.h"
#include "zolb/foundation/hover.h"

namespace zolb {
namespace {

constexpr std::int32_t kKeyEnter = 13;
constexpr std::int32_t kKeySpace = 32;

// A mouse position becomes whole pixels, half to even; one outside the 32-bit range fails as
// the host's own conversion does.
std::int32_t wholePixels(float v) {
  std::int32_t out = 0;
  if (!tryRoundHalfEven(v, out)) throw ConversionError("overflow");
  return out;
}

}  // namespace

// Assigns the opposite state through the bound setter (which asks the host first) and then
// tells the host once more, whether or not it agreed.
void MarvoltCheckbox3::flipCheckState() {
  setSteuerelementinhalt(!steuerelementinhalt_);
  notify("Steuerelementinhalt");
}

// A click or double click with a button other than the left one. RClick hands over the three
// last-mouse fields themselves: whatever the host's handler writes into them stays, and the
// hover check that follows uses the position it left.
void MarvoltCheckbox3::otherButtonClick() {
  std::array<std::int32_t, 3> args{state_.LastMouseButton, state_.LastMouseX,
                                   state_.LastMouseY};
  const auto takeBack = [&] {
    state_.LastMouseButton = args[0];
    state_.LastMouseX = args[1];
    state_.LastMouseY = args[2];
  };
  try {
    site_.raiseEvent("RClick", args);
  } catch (...) {
    takeBack();
    throw;
  }
  takeBack();
  TrackHover(site_, static_cast<float>(state_.LastMouseX), static_cast<float>(state_.LastMouseY),
             state_.Pressed, state_.Hovering);
  DrawCheckbox();
}

void MarvoltCheckbox3::MouseDown(std::int32_t button, std::int32_t, float x, float y) {
  state_.LastMouseButton = button;
  state_.LastMouseX = wholePixels(x);
  state_.LastMouseY = wholePixels(y);
  if (!enabled_) return;
  if (button == kLeftButton) {
    state_.Pressed = true;
    state_.MoveRedrawPending = true;
  }
  DrawCheckbox();
}

void MarvoltCheckbox3::MouseMove(std::int32_t, std::int32_t, float x, float y) {
  if (!enabled_) return;
  TrackHover(site_, x, y, state_.Pressed, state_.Hovering);
  if (state_.MoveRedrawPending) {
    DrawCheckbox();
    state_.MoveRedrawPending = false;
  }
  if (state_.Hovering != state_.LastHovering) {
    DrawCheckbox();
    skipOnFailure([&] { site_.raiseEvent(state_.Hovering ? "MouseEnter" : "MouseLeave"); });
  }
  state_.LastHovering = state_.Hovering;
}

void MarvoltCheckbox3::MouseUp(std::int32_t, std::int32_t, float, float) {
  if (!enabled_) return;
  state_.Pressed = false;
  state_.Hovering = false;
  DrawCheckbox();
}

// The check state flips on the host's click, after MouseUp; Click is raised even when the host
// refused the flip.
void MarvoltCheckbox3::Click() {
  if (!enabled_) return;
  if (state_.LastMouseButton == kLeftButton) {
    flipCheckState();
    site_.raiseEvent("Click");
  } else {
    otherButtonClick();
  }
}

// A left double click only reports itself: its first click has flipped the state already.
void MarvoltCheckbox3::DblClick() {
  if (!enabled_) return;
  if (state_.LastMouseButton == kLeftButton) {
    site_.raiseEvent("DblClick");
  } else {
    otherButtonClick();
  }
}

// Space and Enter click whether enabled or not: the host only sends them to a focused control.
void MarvoltCheckbox3::KeyDown(std::int32_t keyCode, std::int32_t) {
  if (keyCode != kKeySpace && keyCode != kKeyEnter) return;
  state_.KeyClickPending = true;
  state_.Pressed = true;
  DrawCheckbox();
  flipCheckState();
  site_.raiseEvent("Click");
}

void MarvoltCheckbox3::KeyUp(std::int32_t, std::int32_t) {
  state_.Pressed = false;
  DrawCheckbox();
}

// The access key shows a key click and raises Click, but leaves the check state alone.
void MarvoltCheckbox3::AccessKeyPress(std::int32_t) {
  if (!enabled_) return;
  state_.KeyClickPending = true;
  state_.Pressed = true;
  state_.HasFocus = true;
  DrawCheckbox();
  site_.raiseEvent("Click");
}

void MarvoltCheckbox3::GotFocus() {
  if (!enabled_) return;
  state_.HasFocus = true;
  DrawCheckbox();
}

void MarvoltCheckbox3::LostFocus() {
  if (!enabled_) return;
  state_.HasFocus = false;
  DrawCheckbox();
}

void MarvoltCheckbox3::Resize() {
  skipOnFailure([&] { surface_.setScaleMode(ScaleMode::Pixels); });
  DrawCheckbox();
}

}  // namespace zolb
