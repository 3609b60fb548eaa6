// The layout of the two inner buttons: every setting the control passes on to them, their places
// and sizes in the control's own scale units, and the arrow each one shows. Every step stands on
// its own: a failing one is skipped and the routine goes on, reporting nothing.
#include "button/marvolt_button3.h"
#include "updown/marvolt_updown_control3.h"
#include "zolb/foundation/errors.h"

namespace zolb {

void MarvoltUpDownControl3::ArrangeButtons() {
  const bool user = userPicture_;
  skipOnFailure([&] { innerButton(MarvoltButton1).setSWbtn(true); });
  skipOnFailure([&] { innerButton(MarvoltButton2).setSWbtn(true); });
  // The members of the up/down style have the values of the push button's styles.
  const auto style = static_cast<axBtnStyle>(value(BtnStyle()));
  skipOnFailure([&] { innerButton(MarvoltButton1).setBtnStyle(style); });
  skipOnFailure([&] { innerButton(MarvoltButton2).setBtnStyle(style); });
  skipOnFailure([&] { site_.surface().setBackColor(backColor_); });
  skipOnFailure([&] { innerButton(MarvoltButton1).setBackColor(backColor_); });
  skipOnFailure([&] { innerButton(MarvoltButton2).setBackColor(backColor_); });
  if (focusrahmen_ == axUpDownFRD::ud_FocusRahmen_None ||
      focusrahmen_ == axUpDownFRD::ud_FocusRahmen_Default) {
    const auto frame = focusrahmen_ == axUpDownFRD::ud_FocusRahmen_None
                           ? FocusRectDistance::btn_ohne
                           : FocusRectDistance::btn_mittig;
    skipOnFailure([&] { innerButton(MarvoltButton1).setAbstandRahmen(frame); });
    skipOnFailure([&] { innerButton(MarvoltButton2).setAbstandRahmen(frame); });
  }
  // Any other orientation leaves the buttons where they are, with the pictures they have.
  if (orientation_ == axUpDownOrientation::ud_Orientation_Vertikal)
    arrangeVertical(user);
  else if (orientation_ == axUpDownOrientation::ud_Orientation_Horizontal)
    arrangeHorizontal(user);
}

// MarvoltButton2 over the upper half, MarvoltButton1 over the lower half.
void MarvoltUpDownControl3::arrangeVertical(bool user) {
  EmbeddedControl& b1 = *MarvoltButton1;
  EmbeddedControl& b2 = *MarvoltButton2;
  auto SW = [&] { return site_.surface().scaleWidth(); };
  auto SH = [&] { return site_.surface().scaleHeight(); };
  skipOnFailure([&] {
    innerButton(&b1).setAlignmentPicture(axBtnPictureAlignment::btn_Bild_Unten);
  });
  skipOnFailure([&] {
    innerButton(&b2).setAlignmentPicture(axBtnPictureAlignment::btn_Bild_Oben);
  });
  skipOnFailure([&] { b1.setHeight(SH() / 2); });
  skipOnFailure([&] { b2.setHeight(SH() / 2); });
  skipOnFailure([&] { b1.setWidth(SW()); });
  skipOnFailure([&] { b2.setWidth(SW()); });
  skipOnFailure([&] { b1.setTop(SH() / 2); });
  skipOnFailure([&] { b1.setLeft(0); });
  skipOnFailure([&] { b2.setTop(0); });
  skipOnFailure([&] { b2.setLeft(0); });
  const ButtonPictures pictures = choosePictures(true, user);
  skipOnFailure([&] { innerButton(&b1).setPicture(pictures.forButton1); });
  skipOnFailure([&] { innerButton(&b2).setPicture(pictures.forButton2); });
}

// MarvoltButton1 over the left half, MarvoltButton2 over the right half.
void MarvoltUpDownControl3::arrangeHorizontal(bool user) {
  EmbeddedControl& b1 = *MarvoltButton1;
  EmbeddedControl& b2 = *MarvoltButton2;
  auto SW = [&] { return site_.surface().scaleWidth(); };
  auto SH = [&] { return site_.surface().scaleHeight(); };
  skipOnFailure([&] { b1.setTop(0); });
  skipOnFailure([&] { b1.setHeight(SH()); });
  skipOnFailure([&] { b2.setHeight(SH()); });
  skipOnFailure([&] {
    innerButton(&b1).setAlignmentPicture(axBtnPictureAlignment::btn_Bild_Links);
  });
  skipOnFailure([&] {
    innerButton(&b2).setAlignmentPicture(axBtnPictureAlignment::btn_Bild_Rechts);
  });
  skipOnFailure([&] { b1.setWidth(SW() / 2); });
  skipOnFailure([&] { b2.setWidth(SW() / 2); });
  // MarvoltButton1 keeps its left position, which the layout never moves from 0.
  skipOnFailure([&] { b2.setLeft(SW() / 2); });
  skipOnFailure([&] { b2.setTop(0); });
  const ButtonPictures pictures = choosePictures(false, user);
  skipOnFailure([&] { innerButton(&b1).setPicture(pictures.forButton1); });
  skipOnFailure([&] { innerButton(&b2).setPicture(pictures.forButton2); });
}

// With UserPicture each button shows the user's picture of its holder, or the dark built-in
// arrow when the holder is empty, even on a disabled control; without it, the dark arrows while
// enabled and the grey ones while disabled.
MarvoltUpDownControl3::ButtonPictures MarvoltUpDownControl3::choosePictures(bool vertical,
                                                                            bool user) const {
  const Picture& dark1 = vertical ? icons_.Picture4 : icons_.Picture1;
  const Picture& dark2 = vertical ? icons_.Picture3 : icons_.Picture2;
  if (user) {
    const Picture& user1 = vertical ? PictureAb.picture : PictureLinks.picture;
    const Picture& user2 = vertical ? PictureHoch.picture : PictureRechts.picture;
    return {user1 ? user1 : dark1, user2 ? user2 : dark2};
  }
  if (enabled_) return {dark1, dark2};
  return {vertical ? icons_.Picture8 : icons_.Picture5,
          vertical ? icons_.Picture7 : icons_.Picture6};
}

}  // namespace zolb
