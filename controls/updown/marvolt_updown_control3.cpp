// The fixed layout of the up/down control, its setters and its About dialog.
#include "updown/marvolt_updown_control3.h"

#include <string>
#include <utility>

#include "button/marvolt_button3.h"
#include "updown/inner_button_design.h"
#include "zolb/foundation/errors.h"

namespace zolb {

MarvoltUpDownControl3::MarvoltUpDownControl3(Site& site)
    : site_(site), icons_(updown::builtInArrowIcons()) {
  // In the tab order MarvoltButton1 comes first.
  MarvoltButton1 = &addInnerButton("MarvoltButton1", &MarvoltUpDownControl3::StepDown);
  MarvoltButton2 = &addInnerButton("MarvoltButton2", &MarvoltUpDownControl3::StepUp);
}

EmbeddedControl& MarvoltUpDownControl3::addInnerButton(std::string_view name, Step onClick) {
  updown::InnerButtonDesign design;
  return site_.addEmbeddedControl(
      "MarvoltButton3", name,
      [this, onClick](std::string_view event, std::span<std::int32_t> byRefArgs) {
        relay(event, byRefArgs, onClick);
      },
      &design);
}

void MarvoltUpDownControl3::ShowAboutBox() {
  skipOnFailure([&] { site_.showModalDialog(DialogKind::About, classInfo().name); });
}

void MarvoltUpDownControl3::changed(std::string_view property) {
  site_.propertyChanged(property);
  ArrangeButtons();
}

axUpDownStyle MarvoltUpDownControl3::BtnStyle() const {
  // A stored style beyond the 32-bit range (only 2^31 can get there, from the largest Longs)
  // reads back as the largest Long rather than failing, so such a control can still be saved.
  return static_cast<axUpDownStyle>(roundHalfEven(btnStyle_));
}

void MarvoltUpDownControl3::setBtnStyle(axUpDownStyle value) {
  btnStyle_ = static_cast<float>(zolb::value(value));
  changed("BtnStyle");
}

void MarvoltUpDownControl3::setFocusrahmen(axUpDownFRD value) {
  focusrahmen_ = value;
  changed("Focusrahmen");
}

void MarvoltUpDownControl3::setOrientation(axUpDownOrientation value) {
  orientation_ = value;
  changed("Orientation");
}

void MarvoltUpDownControl3::setMax(std::int32_t value) {
  max_ = value;
  site_.propertyChanged("Max");
}

void MarvoltUpDownControl3::setMin(std::int32_t value) {
  min_ = value;
  site_.propertyChanged("Min");
}

void MarvoltUpDownControl3::setWert(std::int32_t value) {
  wert_ = value;
  site_.propertyChanged("Wert");
}

void MarvoltUpDownControl3::setIncrement(std::int32_t value) {
  increment_ = value;
  site_.propertyChanged("Increment");
}

void MarvoltUpDownControl3::setBackColor(OLE_COLOR value) {
  backColor_ = value;
  changed("BackColor");
}

void MarvoltUpDownControl3::setEnabled(bool value) {
  enabled_ = value;
  innerButton(MarvoltButton1).setEnabled(value);
  innerButton(MarvoltButton2).setEnabled(value);
  changed("Enabled");
}

void MarvoltUpDownControl3::setPictureUp(zolb::Picture picture) {
  PictureHoch.picture = std::move(picture);
  changed("PictureUp");
}

void MarvoltUpDownControl3::setPictureDown(zolb::Picture picture) {
  PictureAb.picture = std::move(picture);
  changed("PictureDown");
}

void MarvoltUpDownControl3::setPictureLeft(zolb::Picture picture) {
  PictureLinks.picture = std::move(picture);
  changed("PictureLeft");
}

void MarvoltUpDownControl3::setPictureRight(zolb::Picture picture) {
  PictureRechts.picture = std::move(picture);
  changed("PictureRight");
}

void MarvoltUpDownControl3::setUserPicture(bool value) {
  userPicture_ = value;
  changed("UserPicture");
}

MarvoltButton3& MarvoltUpDownControl3::innerButton(EmbeddedControl* inner) {
  auto* button = dynamic_cast<MarvoltButton3*>(&inner->control());
  // A host may bring its own class under the push button's name; the control can only dress
  // the library's own button.
  if (button == nullptr)
    throw HostError(std::string(inner->name()) + " is not a MarvoltButton3");
  return *button;
}

}  // namespace zolb
