/*
 * Draws the XP and Vista looks of a button face from the control's LookInput and interaction
 * flags, and the edge of the flat Normal look. Each look sets the surface colours, using a fixed
 * grey surface when disabled, then draws the body for the current state, the caption through the
 * caller's drawCaption, and the state overlay. Both looks then call the caller's releaseKeyClick,
 * and the XP look finishes with its frame. Only the colour settings go through skipOnFailure here.
 */
#include "button/face_looks.h"

#include "button/vista_face.h"
#include "button/xp_face.h"
#include "zolb/foundation/errors.h"

namespace zolb::button {
namespace {

// Fixed surface colours of a disabled face, used in place of the control's backColour.
constexpr OLE_COLOR kXPDisabledSurface = RGB(241, 241, 237);
constexpr OLE_COLOR kVistaDisabledSurface = RGB(244, 244, 244);

}  // namespace

void drawXPLook(Surface& s, InteractionState& state, const LookInput& in,
                const CornerColour& frameCorner) {
  if (!in.enabled) {
    skipOnFailure([&] { s.setBackColor(kXPDisabledSurface); });
    // The cleared flag stays in the control's state. changeFocus ignores a disabled control, so
    // after re-enabling, the face stays unfocused until focus arrives while enabled.
    state.HasFocus = false;
    in.drawCaption(false);
  } else {
    skipOnFailure([&] { s.setBackColor(in.backColour); });
    skipOnFailure([&] { s.setForeColor(in.foreColour); });
    // Pressed: the pressed overlay is drawn after the caption and lies over it. Not pressed: hover
    // wins over focus, so a hovered, focused face shows only the hover overlay.
    if (in.pressedFace) {
      DrawXPPressedBody(s);
      in.drawCaption(true);
      DrawXPPressed(s);
    } else {
      DrawXPBody(s);
      in.drawCaption(true);
      if (state.Hovering) DrawXPHover(s);
      else if (state.HasFocus) DrawXPFocus(s);
    }
  }
  // Runs after the face is drawn, enabled or not, so a keyboard click's pressed face has been
  // painted once before the control is drawn again released.
  in.releaseKeyClick();
  // The frame comes last, so its pixels win over the overlay and the caption.
  DrawXPFrame(s, frameCorner);
}

void drawVistaLook(Surface& s, InteractionState& state, const LookInput& in,
                   const CornerColour& outerCorner) {
  if (!in.enabled) {
    skipOnFailure([&] { s.setBackColor(kVistaDisabledSurface); });
    state.HasFocus = false;
    // The disabled template is drawn before the grey caption, so the caption lies on top of it.
    DrawVistaDisabled(s, outerCorner);
    in.drawCaption(false);
  } else {
    skipOnFailure([&] { s.setBackColor(in.backColour); });
    skipOnFailure([&] { s.setForeColor(in.foreColour); });
    // A focused face shows the hover face.
    const bool focused = state.HasFocus;
    const bool hovering = state.Hovering;
    // Example: focused, not hovering, not pressed gives the hover face plus the glow; focused and
    // hovering gives the hover face alone; pressed always gives the pressed face.
    if (in.pressedFace) DrawVistaPressed(s, outerCorner);
    else if (focused || hovering) DrawVistaHover(s, outerCorner);
    else DrawVistaNormal(s, outerCorner);
    in.drawCaption(true);
    // Only a focused face at rest glows.
    if (focused && !in.pressedFace && !hovering) DrawVistaFocus(s);
  }
  in.releaseKeyClick();
}

// Sunken draws a plain outline one pixel inside the scaled size; raised uses the system edge
// around edgeRect.
void drawNormalEdge(Surface& s, bool sunken, const Rect& edgeRect) {
  if (sunken)
    skipOnFailure([&] { s.box(1, 1, s.scaleWidth() - 2, s.scaleHeight() - 2, kSysButtonShadow); });
  else
    skipOnFailure([&] { s.drawEdge(edgeRect, EDGE_RAISED, BF_RECT); });
}

}  // namespace zolb::button
