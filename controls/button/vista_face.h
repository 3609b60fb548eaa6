// The faces of the Vista look: a lighter upper and a darker lower half, a one-pixel border in a
// state colour with a one-pixel inner line, rounded corners from single pixels, and the cyan
// glow of a focused button at rest. The four faces share one template and differ in colours.
// Every step reads W and H afresh and is skipped when it fails; nothing is reported. The toggle
// button draws the same routines and passes its own corner colour source.
#pragma once

#include "button/face_geometry.h"
#include "zolb/foundation/surface.h"

namespace zolb::button {

// outerCorner gives the four outer corner pixels (0, 0), (W-1, 0), (0, H-1) and (W-1, H-1).
void DrawVistaDisabled(Surface& surface, const CornerColour& outerCorner);
void DrawVistaNormal(Surface& surface, const CornerColour& outerCorner);
void DrawVistaPressed(Surface& surface, const CornerColour& outerCorner);
void DrawVistaHover(Surface& surface, const CornerColour& outerCorner);
void DrawVistaFocus(Surface& surface);

}  // namespace zolb::button
