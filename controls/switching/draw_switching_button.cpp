// The redraw pipeline: every change of a property, of the value or of the interaction state
// clears the surface and draws the whole face anew in the look BtnStyle chooses. The XP and
// Vista faces are the push button's routines with the toggle's outer corner colours; the value
// True takes the pressed face, and a focused toggle merely held down by the mouse keeps its
// unpressed face. The Normal look, with its black frame and one fill colour per value, is drawn
// here.
#include "button/face_redraw.h"
#include "button/vista_face.h"
#include "button/xp_face.h"
#include "switching/switching_button3.h"
#include "switching/toggle_layout.h"
#include "zolb/foundation/errors.h"

namespace zolb {
namespace {

constexpr OLE_COLOR kXPDisabledSurface = RGB(241, 241, 237);
constexpr OLE_COLOR kVistaDisabledSurface = RGB(244, 244, 244);
constexpr OLE_COLOR kDisabledCaption = RGB(157, 157, 161);
constexpr OLE_COLOR kBlack = RGB(0, 0, 0);

}  // namespace

const std::string& SwitchingButton3::currentCaption() const {
  return steuerelementinhalt_ ? captionTrue_ : captionFalse_;
}

const zolb::Picture& SwitchingButton3::currentPicture() const {
  return steuerelementinhalt_ ? picBild1_.picture : picBild_.picture;
}

void SwitchingButton3::DrawSwitchingButton() {
  button::redrawFace(
      site_, value(btnStyle_),
      // Kept unrounded: the layout works with the fractional width.
      [this](Surface& s) { PictureWidthPx = button::pictureWidthPx(s, currentPicture()); },
      {[this](Surface& s) { drawXPLook(s); }, [this](Surface& s) { drawVistaLook(s); },
       [this](Surface& s) { drawNormalLook(s); }});
}

void SwitchingButton3::drawXPLook(Surface& s) {
  if (!enabled_) {
    skipOnFailure([&] { s.setBackColor(kXPDisabledSurface); });
    state_.HasFocus = false;
    DrawCaptionAndPicture(s, PictureWidthPx, false);
  } else {
    skipOnFailure([&] { s.setBackColor(backColorForm_); });
    skipOnFailure([&] { s.setForeColor(foreColor_); });
    // First match wins: the value True; focused and hovered; focused; pressed; hovered; idle.
    // A focused toggle therefore keeps its unpressed face while the mouse holds it down.
    const bool focused = state_.HasFocus;
    const bool hovering = state_.Hovering;
    if (steuerelementinhalt_ || (!focused && state_.Pressed)) {
      button::DrawXPPressedBody(s);
      DrawCaptionAndPicture(s, PictureWidthPx, true);
      button::DrawXPPressed(s);
    } else {
      button::DrawXPBody(s);
      DrawCaptionAndPicture(s, PictureWidthPx, true);
      if (hovering) button::DrawXPHover(s);
      else if (focused) button::DrawXPFocus(s);
    }
  }
  releaseKeyClick();
  // The frame comes last, so its pixels win over the overlay and the caption. Its outer corner
  // pixels take BackColorForm, also around the flat body of a disabled toggle.
  button::DrawXPFrame(s, [this] { return BackColorForm(); });
}

void SwitchingButton3::drawVistaLook(Surface& s) {
  // The outer corner pixels take the surface colour: BackColorForm when enabled, the disabled
  // grey when not.
  const button::CornerColour corner = button::surfaceBackColour(s);
  if (!enabled_) {
    skipOnFailure([&] { s.setBackColor(kVistaDisabledSurface); });
    state_.HasFocus = false;
    button::DrawVistaDisabled(s, corner);
    DrawCaptionAndPicture(s, PictureWidthPx, false);
  } else {
    skipOnFailure([&] { s.setBackColor(backColorForm_); });
    skipOnFailure([&] { s.setForeColor(foreColor_); });
    // The same rows as the XP look; a focused toggle shows the hover face.
    const bool focused = state_.HasFocus;
    const bool hovering = state_.Hovering;
    if (steuerelementinhalt_ || (!focused && state_.Pressed)) button::DrawVistaPressed(s, corner);
    else if (focused || hovering) button::DrawVistaHover(s, corner);
    else button::DrawVistaNormal(s, corner);
    DrawCaptionAndPicture(s, PictureWidthPx, true);
    // Only the row of a focused toggle that is neither True nor hovered glows.
    if (!steuerelementinhalt_ && focused && !hovering) button::DrawVistaFocus(s);
  }
  releaseKeyClick();
}

void SwitchingButton3::releaseKeyClick() {
  if (!state_.KeyClickPending) return;
  state_.KeyClickPending = false;
  state_.Pressed = false;
  DrawSwitchingButton();
}

void SwitchingButton3::drawNormalLook(Surface& s) {
  if (!enabled_) {
    state_.HasFocus = false;
    skipOnFailure([&] { s.setForeColor(kDisabledCaption); });
  } else {
    skipOnFailure([&] { s.setForeColor(foreColor_); });
  }
  skipOnFailure([&] { s.setBackColor(backColorForm_); });
  button::applyFont(s, font_);
  const bool sunken = steuerelementinhalt_ || (state_.Pressed && state_.Hovering);
  Rect edge{1, 1, 0, 0};
  skipOnFailure([&] { edge.right = roundHalfEven(s.scaleWidth() - 1); });
  skipOnFailure([&] { edge.bottom = roundHalfEven(s.scaleHeight() - 1); });
  // The black frame is drawn whatever the focus.
  skipOnFailure([&] { s.box(0, 0, s.scaleWidth() - 1, s.scaleHeight() - 1, kBlack); });
  skipOnFailure([&] {
    s.filledBox(1, 1, s.scaleWidth() - 2, s.scaleHeight() - 2,
                steuerelementinhalt_ ? backColorTrue_ : backColorFalse_);
  });
  if (sunken)
    skipOnFailure([&] { s.box(1, 1, s.scaleWidth() - 2, s.scaleHeight() - 2, kSysButtonShadow); });
  else
    skipOnFailure([&] { s.drawEdge(edge, EDGE_RAISED, BF_RECT); });
  DrawCaptionAndPicture(s, PictureWidthPx, enabled_);
}

void SwitchingButton3::DrawCaptionAndPicture(Surface& s, float pictureWidthPx, bool enabled) {
  button::CaptionLayoutInput in;
  in.caption = currentCaption();
  in.alignment = value(alignment_);
  in.pictureAlignment = value(alignmentPicture_);
  in.frameDistance = value(abstandRahmen_);
  in.style = value(btnStyle_);
  in.pressed = state_.Pressed;
  in.hovering = state_.Hovering;
  in.hasFocus = state_.HasFocus;
  button::DrawCaptionAndPicture(s, in, switching::toggleLayout(), font_, foreColor_, enabled,
                                currentPicture(), pictureWidthPx);
}

}  // namespace zolb
