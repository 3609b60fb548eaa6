// The host's mouse, keyboard and focus events: the interaction state, the flips of the check
// state, and the events raised to the host. MouseMove and Resize skip a failing step; the other
// handlers stop at the first failure and report it to the host.
#include "button/input_handlers.h"
#include "checkbox/marvolt_checkbox3.h"
#include "zolb/foundation/errors.h"

namespace zolb {

// Assigns the opposite state through the bound setter (which asks the host first) and then
// tells the host once more, whether or not it agreed.
void MarvoltCheckbox3::flipCheckState() {
  setSteuerelementinhalt(!steuerelementinhalt_);
  notify("Steuerelementinhalt");
}

// RClick hands over the three last-mouse fields themselves: whatever the host's handler writes
// into them stays, even when the handler fails, and the hover check that follows uses the
// position it left.
button::InputTarget MarvoltCheckbox3::input() {
  return {site_, state_, enabled_, [this] { DrawCheckbox(); }, [this] { flipCheckState(); },
          true};
}

void MarvoltCheckbox3::MouseDown(std::int32_t button, std::int32_t, float x, float y) {
  button::pressMouse(input(), button, x, y);
}

void MarvoltCheckbox3::MouseMove(std::int32_t, std::int32_t, float x, float y) {
  button::moveMouse(input(), x, y);
}

void MarvoltCheckbox3::MouseUp(std::int32_t, std::int32_t, float, float) {
  button::releaseMouse(input());
}

// The check state flips on the host's click, after MouseUp; Click is raised even when the host
// refused the flip.
void MarvoltCheckbox3::Click() { button::click(input()); }

void MarvoltCheckbox3::DblClick() { button::doubleClick(input()); }

// Space and Enter click whether enabled or not: the host only sends them to a focused control.
void MarvoltCheckbox3::KeyDown(std::int32_t keyCode, std::int32_t) {
  if (keyCode != kKeySpace && keyCode != kKeyEnter) return;
  button::showKeyClick(input());
  flipCheckState();
  site_.raiseEvent("Click");
}

void MarvoltCheckbox3::KeyUp(std::int32_t, std::int32_t) { button::releaseKey(input()); }

// The access key shows a key click and raises Click, but leaves the check state alone.
void MarvoltCheckbox3::AccessKeyPress(std::int32_t) { button::pressAccessKey(input()); }

void MarvoltCheckbox3::GotFocus() { button::changeFocus(input(), true); }

void MarvoltCheckbox3::LostFocus() { button::changeFocus(input(), false); }

void MarvoltCheckbox3::Resize() {
  skipOnFailure([&] { surface_.setScaleMode(ScaleMode::Pixels); });
  DrawCheckbox();
}

}  // namespace zolb
