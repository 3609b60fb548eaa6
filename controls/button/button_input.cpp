// Mouse, keyboard and focus: each handler changes the interaction flags first, then redraws,
// then raises its event (RClick alone is raised before its hover check and redraw). GotFocus,
// LostFocus, AccessKeyPress, KeyUp, MouseDown, MouseUp, Click and DblClick stop at a failing step
// and report it to the host; KeyDown, MouseMove and Resize skip it and go on.
#include <string>

#include "button/input_handlers.h"
#include "button/marvolt_button3.h"
#include "zolb/foundation/access_key.h"
#include "zolb/foundation/errors.h"

namespace zolb {
namespace {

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

}  // namespace

button::InputTarget MarvoltButton3::input() {
  return {site_, state_, enabled_, [this] { DrawButton(); }, {}, false};
}

void MarvoltButton3::GotFocus() { button::changeFocus(input(), true); }

void MarvoltButton3::LostFocus() { button::changeFocus(input(), false); }

void MarvoltButton3::AccessKeyPress(std::int32_t /*charCode*/) { button::pressAccessKey(input()); }

// The access-key letter clicks like Enter and Space, and a failing Click is skipped.
void MarvoltButton3::KeyDown(std::int32_t keyCode, std::int32_t /*shift*/) {
  if (keyCode == kKeyAlt) return;
  const std::string key = GetAccessKey(caption_, AccessKeyCase::AsWritten);
  const bool accessKey = !key.empty() && keyCode == characterCode(key);
  if (!accessKey && keyCode != kKeyEnter && keyCode != kKeySpace) return;
  button::showKeyClick(input());
  skipOnFailure([&] { site_.raiseEvent("Click"); });
}

void MarvoltButton3::KeyUp(std::int32_t /*keyCode*/, std::int32_t /*shift*/) {
  button::releaseKey(input());
}

void MarvoltButton3::MouseDown(std::int32_t button, std::int32_t /*shift*/, float x, float y) {
  button::pressMouse(input(), button, x, y);
}

void MarvoltButton3::MouseMove(std::int32_t /*button*/, std::int32_t /*shift*/, float x,
                               float y) {
  button::moveMouse(input(), x, y);
}

void MarvoltButton3::MouseUp(std::int32_t /*button*/, std::int32_t /*shift*/, float /*x*/,
                             float /*y*/) {
  button::releaseMouse(input());
}

void MarvoltButton3::Click() { button::click(input()); }

void MarvoltButton3::DblClick() { button::doubleClick(input()); }

void MarvoltButton3::Resize() {
  skipOnFailure([&] { site_.surface().setScaleMode(ScaleMode::Pixels); });
  DrawButton();
}

}  // namespace zolb
