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
  skipOnFailure([&] { site_.showModalDialog(DialogKind::About, "frmAboutSW"); });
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
  // Copied first: each setter redraws, and a redraw changes the surface's font, which may be
  // this very object.
  const FontDesc f = *StoredFont;
  setFontBold(f.bold);
  setFontItalic(f.italic);
  setFontName(f.name);
  setFontSize(f.size);
  setFontStrikethru(f.strikethrough);
  setFontUnderline(f.underline);
  changed("Font");
}

std::string SwitchingButton3::Zugriffstaste() const { return site_.accessKeys(); }

void SwitchingButton3::setZugriffstaste(std::string_view keys) {
  site_.setAccessKeys(keys);
  changed("Zugriffstaste");
}

void SwitchingButton3::setFontBold(bool value) {
  font_.bold = value;
  changed("FontBold");
}

void SwitchingButton3::setSteuerelementinhalt(bool value) {
  if (!site_.canPropertyChange("Steuerelementinhalt")) return;
  steuerelementinhalt_ = value;
  changed("Steuerelementinhalt");
}

void SwitchingButton3::setFontItalic(bool value) {
  font_.italic = value;
  changed("FontItalic");
}

void SwitchingButton3::setFontStrikethru(bool value) {
  font_.strikethru = value;
  changed("FontStrikethru");
}

void SwitchingButton3::setFontUnderline(bool value) {
  font_.underline = value;
  changed("FontUnderline");
}

void SwitchingButton3::setFontSize(float value) {
  font_.size = value;
  changed("FontSize");
}

void SwitchingButton3::setFontName(std::string_view value) {
  font_.name = value;
  changed("FontName");
}

void SwitchingButton3::setWert(bool value) {
  wert_ = value;
  site_.propertyChanged("Wert");
  setSteuerelementinhalt(value);
  DrawSwitchingButton();
}

}  // namespace zolb
