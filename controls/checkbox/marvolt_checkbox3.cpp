// Construction, property setters and the derived box size of the check box.
#include "checkbox/marvolt_checkbox3.h"

#include <utility>

#include "zolb/foundation/access_key.h"
#include "zolb/foundation/errors.h"

namespace zolb {

MarvoltCheckbox3::MarvoltCheckbox3(Site& site) : site_(site), surface_(site.surface()) {}

const ClassInfo& MarvoltCheckbox3::classInfo() const { return marvoltCheckbox3Info(); }

void MarvoltCheckbox3::notify(std::string_view name) { site_.propertyChanged(name); }

void MarvoltCheckbox3::changed(std::string_view name) {
  notify(name);
  DrawCheckbox();
}

template <typename T, typename V>
void MarvoltCheckbox3::assign(T& field, V value, std::string_view name) {
  field = std::move(value);
  changed(name);
}

// The access key follows whichever caption was assigned last, so each caption setter derives
// it from its own caption, read back through the getter as the host would see it.
void MarvoltCheckbox3::afterCaptionChange(const std::string& caption) {
  setZugriffstaste(GetAccessKey(caption, AccessKeyCase::Lower));
  DrawCheckbox();
}

void MarvoltCheckbox3::setCaptionTrue(std::string_view caption) {
  captionTrue_ = caption;
  notify("CaptionTrue");
  afterCaptionChange(CaptionTrue());
}

void MarvoltCheckbox3::setCaptionFalse(std::string_view caption) {
  captionFalse_ = caption;
  notify("CaptionFalse");
  afterCaptionChange(CaptionFalse());
}

void MarvoltCheckbox3::setAlignment(axSChkAlignment v) { assign(alignment_, v, "Alignment"); }
void MarvoltCheckbox3::setBtnStyle(axSChkStyle v) { assign(btnStyle_, v, "BtnStyle"); }
void MarvoltCheckbox3::setSymbolStyle(axSChkSymbolStyle v) {
  assign(symbolStyle_, v, "SymbolStyle");
}
void MarvoltCheckbox3::setAbstandRahmen(SChkFocusRectDistance v) {
  assign(abstandRahmen_, v, "AbstandRahmen");
}
void MarvoltCheckbox3::setChkboxGroesse(axSChkGroesse v) {
  assign(chkboxGroesse_, v, "ChkboxGroesse");
}
void MarvoltCheckbox3::setSymbolColor(OLE_COLOR c) { assign(symbolColor_, c, "SymbolColor"); }
void MarvoltCheckbox3::setBackColorForm(OLE_COLOR c) {
  assign(backColorForm_, c, "BackColorForm");
}
void MarvoltCheckbox3::setForeColor(OLE_COLOR c) { assign(foreColor_, c, "ForeColor"); }
// Enabled lives in the control's own state only: the host keeps giving a disabled check box
// the focus and its keys.
void MarvoltCheckbox3::setEnabled(bool on) { assign(enabled_, on, "Enabled"); }
void MarvoltCheckbox3::setUserGroesse(float pixels) {
  assign(userGroesse_, pixels, "UserGroesse");
}

zolb::Font MarvoltCheckbox3::Font() const { return surface_.font(); }

void MarvoltCheckbox3::setFont(const zolb::Font& font) {
  if (!font) throw HostError("Font: no font object was given");
  copyFont(*font);
}

// The bound check state: a host that refuses the change keeps the old state, unnotified and
// undrawn.
void MarvoltCheckbox3::setSteuerelementinhalt(bool checked) {
  if (!site_.canPropertyChange("Steuerelementinhalt")) return;
  assign(steuerelementinhalt_, checked, "Steuerelementinhalt");
}

void MarvoltCheckbox3::setWert(bool value) {
  wert_ = value;
  notify("Wert");
  setSteuerelementinhalt(value);
  DrawCheckbox();
}

// The host shows the About dialog of the class, frmAboutC.
void MarvoltCheckbox3::ShowAboutBox() {
  site_.showModalDialog(DialogKind::About, classInfo().name);
}

// ChkboxGroesse is the edge length itself, except cb_Userdefiniert, which takes UserGroesse
// rounded half to even (12 while UserGroesse is 0). Sizes beyond the 32-bit range saturate and
// NaN gives 0: every value draws, clipped by the surface.
std::int32_t MarvoltCheckbox3::BoxSize() const {
  if (chkboxGroesse_ != axSChkGroesse::cb_Userdefiniert) return value(chkboxGroesse_);
  if (userGroesse_ == 0) return 12;
  return roundHalfEven(userGroesse_);
}

}  // namespace zolb
