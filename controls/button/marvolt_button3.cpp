/*
 * Implements the push button's setters, name-based property access and method invocation. Most
 * setters store their value and then call changed, which notifies the host and runs DrawButton.
 * setCaption also derives Zugriffstaste from the caption, and setFont fans the font out through
 * FontPart. getProperty and setProperty look names up in a static table of getter and setter
 * lambdas, so a property set by name takes the same notify-and-redraw path as a direct call.
 */
#include "button/marvolt_button3.h"

#include <utility>

#include "button/enum_value.h"
#include "zolb/foundation/access_key.h"
#include "zolb/foundation/dispatch.h"
#include "zolb/foundation/errors.h"

namespace zolb {
namespace {

using B = MarvoltButton3;

using button::asEnum;

// Property access by name, through the button's own getters and setters.
const PropertyDispatch<B>& dispatch() {
  // Built on first use and shared by every button. Enum properties travel as their numeric value
  // and come back through asEnum; colours travel wrapped in Colour.
  static const PropertyDispatch<B> table{
      marvoltButton3Info(),
      {
          {"Picture", [](B& b) { return Variant(b.Picture()); },
           [](B& b, const Variant& v) { b.setPicture(v.toPicture()); }},
          {"Caption", [](B& b) { return Variant(b.Caption()); },
           [](B& b, const Variant& v) { b.setCaption(v.toText()); }},
          {"Alignment", [](B& b) { return Variant(value(b.Alignment())); },
           [](B& b, const Variant& v) { b.setAlignment(asEnum<axBtnAlignment>(v)); }},
          {"BtnStyle", [](B& b) { return Variant(value(b.BtnStyle())); },
           [](B& b, const Variant& v) { b.setBtnStyle(asEnum<axBtnStyle>(v)); }},
          {"AlignmentPicture", [](B& b) { return Variant(value(b.AlignmentPicture())); },
           [](B& b, const Variant& v) {
             b.setAlignmentPicture(asEnum<axBtnPictureAlignment>(v));
           }},
          {"AbstandRahmen", [](B& b) { return Variant(value(b.AbstandRahmen())); },
           [](B& b, const Variant& v) { b.setAbstandRahmen(asEnum<FocusRectDistance>(v)); }},
          {"BackColor", [](B& b) { return Variant(Colour{b.BackColor()}); },
           [](B& b, const Variant& v) { b.setBackColor(v.toColour()); }},
          {"ForeColor", [](B& b) { return Variant(Colour{b.ForeColor()}); },
           [](B& b, const Variant& v) { b.setForeColor(v.toColour()); }},
          {"Enabled", [](B& b) { return Variant(b.Enabled()); },
           [](B& b, const Variant& v) { b.setEnabled(v.toBoolean()); }},
          {"SWbtn", [](B& b) { return Variant(b.SWbtn()); },
           [](B& b, const Variant& v) { b.setSWbtn(v.toBoolean()); }},
          {"Font", [](B& b) { return Variant(b.Font()); },
           [](B& b, const Variant& v) { b.setFont(v.toFont()); }},
          {"Zugriffstaste", [](B& b) { return Variant(b.Zugriffstaste()); },
           [](B& b, const Variant& v) { b.setZugriffstaste(v.toText()); }},
          {"FontBold", [](B& b) { return Variant(b.FontBold()); },
           [](B& b, const Variant& v) { b.setFontBold(v.toBoolean()); }},
          {"FontItalic", [](B& b) { return Variant(b.FontItalic()); },
           [](B& b, const Variant& v) { b.setFontItalic(v.toBoolean()); }},
          {"FontStrikethru", [](B& b) { return Variant(b.FontStrikethru()); },
           [](B& b, const Variant& v) { b.setFontStrikethru(v.toBoolean()); }},
          {"FontUnderline", [](B& b) { return Variant(b.FontUnderline()); },
           [](B& b, const Variant& v) { b.setFontUnderline(v.toBoolean()); }},
          {"FontSize", [](B& b) { return Variant(b.FontSize()); },
           [](B& b, const Variant& v) { b.setFontSize(v.toSingle()); }},
          {"FontName", [](B& b) { return Variant(b.FontName()); },
           [](B& b, const Variant& v) { b.setFontName(v.toText()); }},
      }};
  // The reference stays valid because the table is a function-local static.
  return table;
}

}  // namespace

// Only the site is bound here; every other field takes its in-class default, so a new button is
// disabled, in the XP style, until a property sets it.
MarvoltButton3::MarvoltButton3(Site& site) : site_(site) {}

void MarvoltButton3::ShowAboutBox() {
  site_.showModalDialog(DialogKind::About, classInfo().name);
}

// The host hears of the change before the redraw, so a failing notification ends the call without
// redrawing.
void MarvoltButton3::changed(std::string_view property) {
  site_.propertyChanged(property);
  DrawButton();
}

void MarvoltButton3::setPicture(zolb::Picture picture) {
  picBild_.picture = std::move(picture);
  changed("Picture");
}

void MarvoltButton3::setCaption(std::string_view caption) {
  caption_ = caption;
  site_.propertyChanged("Caption");
  // setZugriffstaste notifies Zugriffstaste and redraws through changed, and the next line redraws
  // again, so one caption change draws the face twice.
  setZugriffstaste(GetAccessKey(caption_, AccessKeyCase::AsWritten));
  DrawButton();
}

void MarvoltButton3::setAlignment(axBtnAlignment value) {
  alignment_ = value;
  changed("Alignment");
}

void MarvoltButton3::setBtnStyle(axBtnStyle value) {
  btnStyle_ = value;
  changed("BtnStyle");
}

void MarvoltButton3::setAlignmentPicture(axBtnPictureAlignment value) {
  alignmentPicture_ = value;
  changed("AlignmentPicture");
}

void MarvoltButton3::setAbstandRahmen(FocusRectDistance value) {
  abstandRahmen_ = value;
  changed("AbstandRahmen");
}

void MarvoltButton3::setBackColor(OLE_COLOR value) {
  backColor_ = value;
  changed("BackColor");
}

void MarvoltButton3::setForeColor(OLE_COLOR value) {
  foreColor_ = value;
  changed("ForeColor");
}

// Nothing is notified or redrawn; the handlers read enabled_ live through InputTarget.
void MarvoltButton3::setEnabled(bool value) { enabled_ = value; }

void MarvoltButton3::setSWbtn(bool value) {
  swBtn_ = value;
  changed("SWbtn");
}

// Read from the site's surface, not from fontRef_, so this reflects what the last redraw applied.
zolb::Font MarvoltButton3::Font() const { return site_.surface().font(); }

void MarvoltButton3::setFont(zolb::Font font) {
  // The reference is stored before the check, so a Nothing font still replaces the kept reference
  // before the error is thrown.
  fontRef_ = std::move(font);
  // A font reference that is Nothing has no attributes to copy: the host's "object not set".
  if (!fontRef_) throw HostError("Font: object variable not set");
  // copyFont receives the attributes by value; its six setters and the final "Font" notice each
  // call changed, giving seven redraws for one font assignment.
  copyFont(*fontRef_);
}

const ClassInfo& MarvoltButton3::classInfo() const { return marvoltButton3Info(); }

Variant MarvoltButton3::getProperty(std::string_view name) { return dispatch().get(*this, name); }

void MarvoltButton3::setProperty(std::string_view name, const Variant& value) {
  dispatch().set(*this, name, value);
}

void MarvoltButton3::invoke(std::string_view method) {
  // The comparison is exact and case-sensitive, so "ShowAboutBox" is the only name invoke accepts.
  if (method != "ShowAboutBox")
    throw UnknownMemberError("MarvoltButton3 has no method \"" + std::string(method) + "\"");
  ShowAboutBox();
}

}  // namespace zolb
