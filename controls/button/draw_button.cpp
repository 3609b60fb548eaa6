// The redraw pipeline: every change of a property or of the interaction state clears the surface
// and draws the whole face anew in the look BtnStyle chooses. The XP and Vista faces come from
// their own files; the flat Normal look is drawn here.
#include "button/face_redraw.h"
#include "button/marvolt_button3.h"
#include "button/vista_face.h"
#include "button/xp_face.h"
#include "zolb/foundation/errors.h"

namespace zolb {
namespace {

constexpr OLE_COLOR kXPDisabledSurface = RGB(241, 241, 237);
constexpr OLE_COLOR kVistaDisabledSurface = RGB(244, 244, 244);
constexpr OLE_COLOR kBlack = RGB(0, 0, 0);

}  // namespace

void MarvoltButton3::DrawButton() {
  button::redrawFace(
      site_, value(btnStyle_),
      // The push button keeps the picture width in whole pixels.
      [this](Surface& s) {
        PictureWidthPx =
            static_cast<float>(roundHalfEven(button::pictureWidthPx(s, picBild_.picture)));
      },
      {[this](Surface& s) { drawXPLook(s); }, [this](Surface& s) { drawVistaLook(s); },
       [this](Surface& s) { drawNormalLook(s); }});
}

void MarvoltButton3::drawXPLook(Surface& s) {
  if (!enabled_) {
    skipOnFailure([&] { s.setBackColor(kXPDisabledSurface); });
    state_.HasFocus = false;
    DrawCaptionAndPicture(s, PictureWidthPx, false);
  } else {
    skipOnFailure([&] { s.setBackColor(backColor_); });
    skipOnFailure([&] { s.setForeColor(foreColor_); });
    if (state_.Pressed) {
      button::DrawXPPressedBody(s);
      DrawCaptionAndPicture(s, PictureWidthPx, true);
      button::DrawXPPressed(s);
    } else {
      button::DrawXPBody(s);
      DrawCaptionAndPicture(s, PictureWidthPx, true);
      if (state_.Hovering) button::DrawXPHover(s);
      else if (state_.HasFocus) button::DrawXPFocus(s);
    }
  }
  releaseKeyClick();
  // The frame comes last, so its pixels win over the overlay and the caption.
  button::DrawXPFrame(s, button::surfaceBackColour(s));
}

void MarvoltButton3::drawVistaLook(Surface& s) {
  // The outer corner pixels follow the BackColor property, also on a disabled face.
  const button::CornerColour corner = [this] { return backColor_; };
  if (!enabled_) {
    skipOnFailure([&] { s.setBackColor(kVistaDisabledSurface); });
    state_.HasFocus = false;
    button::DrawVistaDisabled(s, corner);
    DrawCaptionAndPicture(s, PictureWidthPx, false);
  } else {
    skipOnFailure([&] { s.setBackColor(backColor_); });
    skipOnFailure([&] { s.setForeColor(foreColor_); });
    const bool pressed = state_.Pressed;
    const bool hovering = state_.Hovering;
    if (pressed) button::DrawVistaPressed(s, corner);
    else if (state_.HasFocus || hovering) button::DrawVistaHover(s, corner);
    else button::DrawVistaNormal(s, corner);
    DrawCaptionAndPicture(s, PictureWidthPx, true);
    // Only a focused button at rest glows.
    if (state_.HasFocus && !pressed && !hovering) button::DrawVistaFocus(s);
  }
  releaseKeyClick();
}

void MarvoltButton3::releaseKeyClick() {
  if (!state_.KeyClickPending) return;
  state_.KeyClickPending = false;
  state_.Pressed = false;
  DrawButton();
}

void MarvoltButton3::drawNormalLook(Surface& s) {
  if (!enabled_) state_.HasFocus = false;
  skipOnFailure([&] { s.setBackColor(backColor_); });
  button::applyFont(s, font_);
  const bool sunken = state_.Pressed && state_.Hovering;
  Rect edge;
  if (state_.HasFocus) {
    skipOnFailure([&] {
      edge = {1, 1, roundHalfEven(s.scaleWidth() - 1), roundHalfEven(s.scaleHeight() - 1)};
    });
    skipOnFailure([&] { s.box(0, 0, s.scaleWidth() - 1, s.scaleHeight() - 1, kBlack); });
  } else {
    skipOnFailure([&] { edge = {0, 0, roundHalfEven(s.scaleWidth()), roundHalfEven(s.scaleHeight())}; });
  }
  if (sunken)
    skipOnFailure([&] { s.box(1, 1, s.scaleWidth() - 2, s.scaleHeight() - 2, kSysButtonShadow); });
  else
    skipOnFailure([&] { s.drawEdge(edge, EDGE_RAISED, BF_RECT); });
  DrawCaptionAndPicture(s, PictureWidthPx, enabled_);
}

void MarvoltButton3::DrawCaptionAndPicture(Surface& s, float pictureWidthPx, bool enabled) {
  button::CaptionLayoutInput in;
  in.caption = caption_;
  in.alignment = value(alignment_);
  in.pictureAlignment = value(alignmentPicture_);
  in.frameDistance = value(abstandRahmen_);
  in.style = value(btnStyle_);
  in.pressed = state_.Pressed;
  in.hovering = state_.Hovering;
  in.hasFocus = state_.HasFocus;
  button::DrawCaptionAndPicture(s, in, button::pushButtonLayout(swBtn_), font_, foreColor_,
                                enabled, picBild_.picture, pictureWidthPx);
}

}  // namespace zolb
