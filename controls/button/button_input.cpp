// Mouse, keyboard and focus: each handler changes the interaction flags first, then redraws,
// then raises its event (RClick alone is raised before its hover check and redraw). GotFocus,
// LostFocus, AccessKeyPress, KeyUp, MouseDown, MouseUp, Click and DblClick stop at a failing step
// and report it to the host; KeyDown, MouseMove and Resize skip it and go on.
#include <array>

#include "button/marvolt_button3.h"
#include "zolb/foundation/access_key.h"
#include "zolb/foundation/errors.h"
#include "zolb/foundation/hover.h"

namespace zolb {
namespace {

constexpr std::int32_t kKeyEnter = 13;
constexpr std::int32_t kKeySpace = 32;
constexpr std::int32_t kKeyAlt = 18;

// The character code of an access key (one UTF-8 character), compared with a key code as it
// stands: an upper-case letter matches its letter key, a lower-case one none.
std::int32_t characterCode(std::string_view key) {
  const auto b0 = static_cast<unsigned char>(key[0]);
  if (b0 < 0x80 || key.size() == 1) return b0;
  const int extra = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : 1;
  std::int32_t code = b0 & (0x3F >> extra);
  for (int i = 1; i <= extra && i < static_cast<int>(key.size()); ++i)
    code = (code << 6) | (static_cast<unsigned char>(key[i]) & 0x3F);
  return code;
}

// Rounds a mouse position to a Long as the host does; a position beyond the 32-bit range is
// the host's overflow error.
std::int32_t toLong(float v) {
  std::int32_t out = 0;
  if (!tryRoundHalfEven(v, out)) throw ConversionError("overflow");
  return out;
}

}  // namespace

void MarvoltButton3::GotFocus() {
  if (!enabled_) return;
  state_.HasFocus = true;
  DrawButton();
}

void MarvoltButton3::LostFocus() {
  if (!enabled_) return;
  state_.HasFocus = false;
  DrawButton();
}

void MarvoltButton3::AccessKeyPress(std::int32_t /*charCode*/) {
  if (!enabled_) return;
  state_.KeyClickPending = true;
  state_.Pressed = true;
  state_.HasFocus = true;
  DrawButton();
  site_.raiseEvent("Click");
}

void MarvoltButton3::KeyDown(std::int32_t keyCode, std::int32_t /*shift*/) {
  if (keyCode == kKeyAlt) return;
  const std::string key = GetAccessKey(caption_, AccessKeyCase::AsWritten);
  const bool accessKey = !key.empty() && keyCode == characterCode(key);
  if (!accessKey && keyCode != kKeyEnter && keyCode != kKeySpace) return;
  state_.KeyClickPending = true;
  state_.Pressed = true;
  DrawButton();
  skipOnFailure([&] { site_.raiseEvent("Click"); });
}

void MarvoltButton3::KeyUp(std::int32_t /*keyCode*/, std::int32_t /*shift*/) {
  state_.Pressed = false;
  DrawButton();
}

void MarvoltButton3::MouseDown(std::int32_t button, std::int32_t /*shift*/, float x, float y) {
  state_.LastMouseButton = button;
  state_.LastMouseX = toLong(x);
  state_.LastMouseY = toLong(y);
  if (!enabled_) return;
  if (button == kLeftButton) {
    state_.Pressed = true;
    state_.MoveRedrawPending = true;
  }
  DrawButton();
}

void MarvoltButton3::MouseMove(std::int32_t /*button*/, std::int32_t /*shift*/, float x,
                               float y) {
  if (!enabled_) return;
  trackHover(x, y);
  if (state_.MoveRedrawPending) {
    DrawButton();
    state_.MoveRedrawPending = false;
  }
  if (state_.LastHovering != state_.Hovering) {
    DrawButton();
    skipOnFailure([&] { site_.raiseEvent(state_.Hovering ? "MouseEnter" : "MouseLeave"); });
  }
  state_.LastHovering = state_.Hovering;
}

void MarvoltButton3::MouseUp(std::int32_t /*button*/, std::int32_t /*shift*/, float /*x*/,
                             float /*y*/) {
  if (!enabled_) return;
  state_.Pressed = false;
  state_.Hovering = false;
  DrawButton();
}

void MarvoltButton3::Click() {
  if (!enabled_) return;
  if (state_.LastMouseButton == kLeftButton) site_.raiseEvent("Click");
  else raiseRClick();
}

void MarvoltButton3::DblClick() {
  if (!enabled_) return;
  if (state_.LastMouseButton == kLeftButton) site_.raiseEvent("DblClick");
  else raiseRClick();
}

void MarvoltButton3::raiseRClick() {
  // The three values go to the host by reference and come back as its handler left them.
  std::array<std::int32_t, 3> args{state_.LastMouseButton, state_.LastMouseX,
                                   state_.LastMouseY};
  site_.raiseEvent("RClick", args);
  state_.LastMouseButton = args[0];
  state_.LastMouseX = args[1];
  state_.LastMouseY = args[2];
  trackHover(static_cast<float>(state_.LastMouseX), static_cast<float>(state_.LastMouseY));
  DrawButton();
}

void MarvoltButton3::trackHover(float x, float y) {
  TrackHover(site_, x, y, state_.Pressed, state_.Hovering);
}

void MarvoltButton3::Resize() {
  skipOnFailure([&] { site_.surface().setScaleMode(ScaleMode::Pixels); });
  DrawButton();
}

}  // namespace zolb
