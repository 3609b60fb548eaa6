// The XP and Vista looks of a whole button face, shared by the push button and the toggle
// button: the disabled face, the body of the current state, the caption and picture, the state
// overlay and, in the XP look, the frame; and the edge of their flat Normal looks. The controls differ in their colour properties, in
// when the pressed face shows and in where the outer corner pixels take their colour from, so
// the caller passes these. Every drawing step is skipped when it fails; nothing is reported.
#pragma once

#include <functional>

#include "button/face_geometry.h"
#include "button/interaction.h"
#include "zolb/foundation/surface.h"
#include "zolb/foundation/types.h"

namespace zolb::button {

// What a look is drawn from, as the control reads it from its properties and flags.
struct LookInput {
  bool enabled = false;
  // BackColor of the push button, BackColorForm of the toggle.
  OLE_COLOR backColour = 0;
  OLE_COLOR foreColour = 0;
  // The push button shows its pressed face while pressed; the toggle also while its value is
  // True, and not while it is focused and merely held down by the mouse.
  bool pressedFace = false;
  // Draws caption, picture and focus frame, in the enabled colours (true) or grey (false).
  std::function<void(bool enabled)> drawCaption;
  // Ends a pending keyboard click: the control draws itself once more, released.
  std::function<void()> releaseKeyClick;
};

// A disabled face loses the focus flag. frameCorner gives the outer corner pixels of the frame.
void drawXPLook(Surface& surface, InteractionState& state, const LookInput& in,
                const CornerColour& frameCorner);
// A disabled face loses the focus flag. outerCorner gives the four outer corner pixels.
void drawVistaLook(Surface& surface, InteractionState& state, const LookInput& in,
                   const CornerColour& outerCorner);

// The edge inside the flat Normal look: the button-shadow outline one pixel in while sunken,
// else the system's raised edge around edgeRect.
void drawNormalEdge(Surface& surface, bool sunken, const Rect& edgeRect);

}  // namespace zolb::button
