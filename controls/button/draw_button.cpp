// The redraw pipeline: every change of a property or of the interaction state clears the surface
// and draws the whole face anew in the look BtnStyle chooses. The XP and Vista looks are shared
// with the toggle button; the flat Normal look is drawn here.
#include "button/face_looks.h"
#include "button/face_redraw.h"
#include "button/input_handlers.h"
#include "button/marvolt_button3.h"
#include "zolb/foundation/errors.h"

namespace zolb {
namespace {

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

// The push button shows its pressed face exactly while pressed.
button::LookInput MarvoltButton3::lookInput(Surface& s) {
  return {enabled_, backColor_, foreColor_, state_.Pressed,
          [this, &s](bool enabled) { DrawCaptionAndPicture(s, PictureWidthPx, enabled); },
          [this] { releaseKeyClick(); }};
}

// The frame's outer corner pixels take the surface's back colour.
void MarvoltButton3::drawXPLook(Surface& s) {
  button::drawXPLook(s, state_, lookInput(s), button::surfaceBackColour(s));
}

// The outer corner pixels follow the BackColor property, also on a disabled face.
void MarvoltButton3::drawVistaLook(Surface& s) {
  button::drawVistaLook(s, state_, lookInput(s), [this] { return backColor_; });
}

void MarvoltButton3::releaseKeyClick() { button::releaseKeyClick(input()); }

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
  button::drawNormalEdge(s, sunken, edge);
  DrawCaptionAndPicture(s, PictureWidthPx, enabled_);
}

void MarvoltButton3::DrawCaptionAndPicture(Surface& s, float pictureWidthPx, bool enabled) {
  const button::CaptionLayoutInput in =
      button::captionInput(caption_, value(alignment_), value(alignmentPicture_),
                           value(abstandRahmen_), value(btnStyle_), state_);
  button::DrawCaptionAndPicture(s, in, button::pushButtonLayout(swBtn_), font_, foreColor_,
                                enabled, picBild_.picture, pictureWidthPx);
}

}  // namespace zolb
