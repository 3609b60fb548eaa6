// The redraw pipeline: every change of a property, of the value or of the interaction state
// clears the surface and draws the whole face anew in the look BtnStyle chooses. The XP and
// Vista looks are the push button's with the toggle's colours and outer corner colours; the
// value True takes the pressed face, and a focused toggle merely held down by the mouse keeps
// its unpressed face. The Normal look, with its black frame and one fill colour per value, is
// drawn here.
#include "button/face_looks.h"
#include "button/face_redraw.h"
#include "button/input_handlers.h"
#include "switching/switching_button3.h"
#include "switching/toggle_layout.h"
#include "zolb/foundation/errors.h"

namespace zolb {
namespace {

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

// First match wins: the value True; focused and hovered; focused; pressed; hovered; idle. A
// focused toggle therefore keeps its unpressed face while the mouse holds it down.
button::LookInput SwitchingButton3::lookInput(Surface& s) {
  const bool pressedFace = steuerelementinhalt_ || (!state_.HasFocus && state_.Pressed);
  return {enabled_, backColorForm_, foreColor_, pressedFace,
          [this, &s](bool enabled) { DrawCaptionAndPicture(s, PictureWidthPx, enabled); },
          [this] { releaseKeyClick(); }};
}

// The frame's outer corner pixels take BackColorForm, also around the flat body of a disabled
// toggle.
void SwitchingButton3::drawXPLook(Surface& s) {
  button::drawXPLook(s, state_, lookInput(s), [this] { return BackColorForm(); });
}

// The outer corner pixels take the surface colour: BackColorForm when enabled, the disabled
// grey when not.
void SwitchingButton3::drawVistaLook(Surface& s) {
  button::drawVistaLook(s, state_, lookInput(s), button::surfaceBackColour(s));
}

void SwitchingButton3::releaseKeyClick() { button::releaseKeyClick(input()); }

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
  button::drawNormalEdge(s, sunken, edge);
  DrawCaptionAndPicture(s, PictureWidthPx, enabled_);
}

void SwitchingButton3::DrawCaptionAndPicture(Surface& s, float pictureWidthPx, bool enabled) {
  const button::CaptionLayoutInput in =
      button::captionInput(currentCaption(), value(alignment_), value(alignmentPicture_),
                           value(abstandRahmen_), value(btnStyle_), state_);
  button::DrawCaptionAndPicture(s, in, switching::toggleLayout(), font_, foreColor_, enabled,
                                currentPicture(), pictureWidthPx);
}

}  // namespace zolb
