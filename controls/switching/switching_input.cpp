// Mouse, keyboard and focus: each handler changes the interaction flags first, then redraws,
// then raises its event (RClick alone is raised before its hover check and redraw). A left
// click, Enter and Space flip the bound value; the access key only shows a key click. The
// mouse-move and resize handlers skip a failing step; every other handler stops there and
// reports it to the host.
#include "button/input_handlers.h"
#include "switching/switching_button3.h"
#include "zolb/foundation/errors.h"

namespace zolb {

void SwitchingButton3::flip() {
  setSteuerelementinhalt(!steuerelementinhalt_);
  site_.propertyChanged("Steuerelementinhalt");
}

button::InputTarget SwitchingButton3::input() {
  return {site_, state_, enabled_, [this] { DrawSwitchingButton(); }, [this] { flip(); }, false};
}

void SwitchingButton3::AccessKeyPress(std::int32_t /*charCode*/) {
  button::pressAccessKey(input());
}

void SwitchingButton3::Click() { button::click(input()); }

void SwitchingButton3::DblClick() { button::doubleClick(input()); }

void SwitchingButton3::GotFocus() { button::changeFocus(input(), true); }

void SwitchingButton3::LostFocus() { button::changeFocus(input(), false); }

// Enter and Space click whether the toggle is enabled or not; it knows no access-key letter.
void SwitchingButton3::KeyDown(std::int32_t keyCode, std::int32_t /*shift*/) {
  if (keyCode != kKeySpace && keyCode != kKeyEnter) return;
  button::showKeyClick(input());
  flip();
  site_.raiseEvent("Click");
}

void SwitchingButton3::KeyUp(std::int32_t /*keyCode*/, std::int32_t /*shift*/) {
  button::releaseKey(input());
}

void SwitchingButton3::MouseDown(std::int32_t button, std::int32_t /*shift*/, float x, float y) {
  button::pressMouse(input(), button, x, y);
}

void SwitchingButton3::MouseMove(std::int32_t /*button*/, std::int32_t /*shift*/, float x,
                                 float y) {
  button::moveMouse(input(), x, y);
}

void SwitchingButton3::MouseUp(std::int32_t /*button*/, std::int32_t /*shift*/, float /*x*/,
                               float /*y*/) {
  button::releaseMouse(input());
}

void SwitchingButton3::Resize() {
  skipOnFailure([&] { site_.surface().setScaleMode(ScaleMode::Pixels); });
  DrawSwitchingButton();
}

}  // namespace zolb
