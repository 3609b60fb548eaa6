// The interaction flags of a button-like control: what the mouse, the keyboard and the focus
// have done to it. They select the face and shift the content; the push button, the toggle
// button and the check box each keep one set under these names.
#pragma once

#include <cstdint>

namespace zolb::button {

struct InteractionState {
  bool Pressed = false;            // held down by the left mouse button or by a key
  bool HasFocus = false;           // drawn as focused
  bool Hovering = false;           // the pointer is within the control's bounds
  bool LastHovering = false;       // Hovering as it was after the previous mouse move
  bool KeyClickPending = false;    // a keyboard click whose pressed face is drawn once
  bool MoveRedrawPending = false;  // redraw once on the first move after a left press
  std::int32_t LastMouseButton = 0;  // button of the last mouse-down: 1 left, 2 right, 4 middle
  std::int32_t LastMouseX = 0;       // position of the last mouse-down in pixels
  std::int32_t LastMouseY = 0;
};

}  // namespace zolb::button
