// The toggle's setters: each stores its value, tells the host and redraws. The captions also
// hand their access key to Zugriffstaste, Font fans out into the six font properties, and the
// bound value asks the host before it changes.
#include "switching/switching_button3.h"

#include <utility>

#include "zolb/foundation/access_key.h"
#include "zolb/foundation/errors.h"

namespace zolb {

SwitchingButton3::SwitchingButton3(Site& site) : site_(site) {}

void SwitchingButton3::ShowAboutBox() {
  skipOnFailure([&] { site_.showModalDialog(DialogKind::About, classInfo().name); });
}

void SwitchingButton3::changed(std::string_view property) {
  site_.propertyChanged(property);
  DrawSwitchingButton();
}

void SwitchingButton3::setPictureTrue(zolb::Picture picture) {
  picBild1_.picture = std::move(picture);
  changed("PictureTrue");
}

void SwitchingButton3::setPictureFalse(zolb::Picture picture) {
  picBild_.picture = std::move(picture);
  changed("PictureFalse");
}

void SwitchingButton3::setCaptionTrue(std::string_view caption) {
  captionTrue_ = caption;
  site_.propertyChanged("CaptionTrue");
  setZugriffstaste(GetAccessKey(captionTrue_, AccessKeyCase::Lower));
  DrawSwitchingButton();
}

void SwitchingButton3::setCaptionFalse(std::string_view caption) {
  captionFalse_ = caption;
  site_.propertyChanged("CaptionFalse");
  setZugriffstaste(GetAccessKey(captionFalse_, AccessKeyCase::Lower));
  DrawSwitchingButton();
}

void SwitchingButton3::setAlignment(axSWBtnAlignment value) {
  alignment_ = value;
  changed("Alignment");
}

void SwitchingButton3::setBtnStyle(axSWBtnStyle value) {
  btnStyle_ = value;
  changed("BtnStyle");
}

void SwitchingButton3::setAlignmentPicture(axSWBtnPictureAlignment value) {
  alignmentPicture_ = value;
  changed("AlignmentPicture");
}

void SwitchingButton3::setAbstandRahmen(SWFocusRectDistance value) {
  abstandRahmen_ = value;
  changed("AbstandRahmen");
}

void SwitchingButton3::setBackColorFalse(OLE_COLOR value) {
  backColorFalse_ = value;
  changed("BackColorFalse");
}

void SwitchingButton3::setBackColorForm(OLE_COLOR value) {
  backColorForm_ = value;
  changed("BackColorForm");
}

void SwitchingButton3::setBackColorTrue(OLE_COLOR value) {
  backColorTrue_ = value;
  changed("BackColorTrue");
}

void SwitchingButton3::setForeColor(OLE_COLOR value) {
  foreColor_ = value;
  changed("ForeColor");
}

void SwitchingButton3::setEnabled(bool value) {
  enabled_ = value;
  changed("Enabled");
}

zolb::Font SwitchingButton3::Font() const { return site_.surface().font(); }

void SwitchingButton3::setFont(zolb::Font font) {
  StoredFont = std::move(font);
  // A font reference that is Nothing has no attributes to copy: the host's "object not set".
  if (!StoredFont) throw HostError("Font: object variable not set");
  copyFont(*StoredFont);
}

void SwitchingButton3::setSteuerelementinhalt(bool value) {
  if (!site_.canPropertyChange("Steuerelementinhalt")) return;
  steuerelementinhalt_ = value;
  changed("Steuerelementinhalt");
}

void SwitchingButton3::setWert(bool value) {
  wert_ = value;
  site_.propertyChanged("Wert");
  setSteuerelementinhalt(value);
  DrawSwitchingButton();
}

}  // namespace zolb
