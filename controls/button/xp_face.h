// The overlays and the frame of the XP look: thin inner lines that tell the pressed, hovered and
// focused states over the gradient body, and the dark blue frame with its rounded corners built
// from single pixels. Every step reads W and H afresh and is skipped when it fails; nothing is
// reported. The toggle button draws the same routines and passes its own corner colour source.
#pragma once

#include "button/face_geometry.h"
#include "zolb/foundation/surface.h"

namespace zolb::button {

// The two body gradients: the pressed body is dark at the top, every other enabled body white.
void DrawXPPressedBody(Surface& surface);
void DrawXPBody(Surface& surface);

void DrawXPPressed(Surface& surface);
void DrawXPHover(Surface& surface);
void DrawXPFocus(Surface& surface);
// outerCorner gives the four outer corner pixels (0, 0), (W-1, 0), (0, H-1) and (W-1, H-1).
void DrawXPFrame(Surface& surface, const CornerColour& outerCorner);

}  // namespace zolb::button
