// The mouse, key and focus handlers that the push button, the toggle button and the check box
// share. The controls differ in their redraw routine (DrawButton, DrawSwitchingButton,
// DrawCheckbox), in whether a left click flips a bound value, and in how RClick hands back its
// values when the host's handler fails; each control keeps its own handlers, which describe the
// control as an InputTarget and call these.
#pragma once

#include <cstdint>
#include <functional>

#include "button/interaction.h"
#include "zolb/foundation/keys.h"
#include "zolb/foundation/site.h"

namespace zolb::button {

// One control as the shared handlers see it.
struct InputTarget {
  Site& site;
  InteractionState& state;
  // Read live: a host handler run from inside a handler may change it.
  const bool& enabled;
  std::function<void()> redraw;
  // Runs before a left click raises Click: the toggle and the check box flip their bound value
  // here; empty for the push button.
  std::function<void()> flip;
  // RClick hands the three last-mouse values to the host by reference. The check box keeps
  // what the host's handler wrote even when that handler fails; the two buttons take the values
  // back only when it returns.
  bool rclickKeepsValuesOnFailure = false;
};

// GotFocus and LostFocus: an enabled control takes the new focus flag and redraws.
void changeFocus(const InputTarget& t, bool hasFocus);
// AccessKeyPress: an enabled control shows a key click, takes the focus and raises Click.
void pressAccessKey(const InputTarget& t);
// The start of a keyboard click: the pressed face is drawn once and released by the redraw.
void showKeyClick(const InputTarget& t);
// Called by a redraw that has drawn a keyboard click's pressed face: clears the pending click
// and the pressed flag and draws the whole control once more, released, before that redraw
// goes on.
void releaseKeyClick(const InputTarget& t);
// KeyUp: the pressed flag clears and the control redraws, enabled or not.
void releaseKey(const InputTarget& t);
// MouseDown: records button and position (a position beyond the 32-bit range is the host's
// overflow error), then an enabled control is pressed by the left button and redraws.
void pressMouse(const InputTarget& t, std::int32_t button, float x, float y);
// MouseMove: hover tracking, the one redraw after a left press, and on a change of the hover
// flag a redraw and MouseEnter or MouseLeave. Failing steps are skipped.
void moveMouse(const InputTarget& t, float x, float y);
// MouseUp: an enabled control is released, loses its hover and redraws.
void releaseMouse(const InputTarget& t);
// Click and DblClick of an enabled control: for the left button the flip (Click only), then
// the event; for any other button RClick, then hover tracking from the position the host's
// handler left, then a redraw.
void click(const InputTarget& t);
void doubleClick(const InputTarget& t);

}  // namespace zolb::button
