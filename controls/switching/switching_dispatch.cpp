// Property access by name, through the toggle's own getters and setters, and its one method.
#include <string>

#include "button/enum_value.h"
#include "switching/switching_button3.h"
#include "zolb/foundation/dispatch.h"
#include "zolb/foundation/errors.h"

namespace zolb {
namespace {

using S = SwitchingButton3;

using button::asEnum;

// One row per property: its name, a getter that wraps the value in a Variant, and a setter that
// converts the Variant and calls the public setter. A write by name therefore notifies the host
// and redraws just as a direct call does. Enums travel as their numbers through value() and come
// back through asEnum; colours travel wrapped in Colour.
const PropertyDispatch<S>& dispatch() {
  // Built on the first call. The class info given first is the same object classInfo returns.
  static const PropertyDispatch<S> table{
      switchingButton3Info(),
      {
          {"PictureTrue", [](S& s) { return Variant(s.PictureTrue()); },
           [](S& s, const Variant& v) { s.setPictureTrue(v.toPicture()); }},
          {"PictureFalse", [](S& s) { return Variant(s.PictureFalse()); },
           [](S& s, const Variant& v) { s.setPictureFalse(v.toPicture()); }},
          {"CaptionTrue", [](S& s) { return Variant(s.CaptionTrue()); },
           [](S& s, const Variant& v) { s.setCaptionTrue(v.toText()); }},
          {"CaptionFalse", [](S& s) { return Variant(s.CaptionFalse()); },
           [](S& s, const Variant& v) { s.setCaptionFalse(v.toText()); }},
          {"Alignment", [](S& s) { return Variant(value(s.Alignment())); },
           [](S& s, const Variant& v) { s.setAlignment(asEnum<axSWBtnAlignment>(v)); }},
          {"BtnStyle", [](S& s) { return Variant(value(s.BtnStyle())); },
           [](S& s, const Variant& v) { s.setBtnStyle(asEnum<axSWBtnStyle>(v)); }},
          {"AlignmentPicture", [](S& s) { return Variant(value(s.AlignmentPicture())); },
           [](S& s, const Variant& v) {
             // As in the other enum rows, the setter stores whatever asEnum yields without a check
             // of its own.
             s.setAlignmentPicture(asEnum<axSWBtnPictureAlignment>(v));
           }},
          {"AbstandRahmen", [](S& s) { return Variant(value(s.AbstandRahmen())); },
           [](S& s, const Variant& v) { s.setAbstandRahmen(asEnum<SWFocusRectDistance>(v)); }},
          {"BackColorFalse", [](S& s) { return Variant(Colour{s.BackColorFalse()}); },
           [](S& s, const Variant& v) { s.setBackColorFalse(v.toColour()); }},
          {"BackColorForm", [](S& s) { return Variant(Colour{s.BackColorForm()}); },
           [](S& s, const Variant& v) { s.setBackColorForm(v.toColour()); }},
          {"BackColorTrue", [](S& s) { return Variant(Colour{s.BackColorTrue()}); },
           [](S& s, const Variant& v) { s.setBackColorTrue(v.toColour()); }},
          {"ForeColor", [](S& s) { return Variant(Colour{s.ForeColor()}); },
           [](S& s, const Variant& v) { s.setForeColor(v.toColour()); }},
          {"Enabled", [](S& s) { return Variant(s.Enabled()); },
           [](S& s, const Variant& v) { s.setEnabled(v.toBoolean()); }},
          {"Font", [](S& s) { return Variant(s.Font()); },
           [](S& s, const Variant& v) { s.setFont(v.toFont()); }},
          {"Zugriffstaste", [](S& s) { return Variant(s.Zugriffstaste()); },
           [](S& s, const Variant& v) { s.setZugriffstaste(v.toText()); }},
          {"FontBold", [](S& s) { return Variant(s.FontBold()); },
           [](S& s, const Variant& v) { s.setFontBold(v.toBoolean()); }},
          {"Steuerelementinhalt", [](S& s) { return Variant(s.Steuerelementinhalt()); },
           [](S& s, const Variant& v) { s.setSteuerelementinhalt(v.toBoolean()); }},
          {"FontItalic", [](S& s) { return Variant(s.FontItalic()); },
           [](S& s, const Variant& v) { s.setFontItalic(v.toBoolean()); }},
          {"FontStrikethru", [](S& s) { return Variant(s.FontStrikethru()); },
           [](S& s, const Variant& v) { s.setFontStrikethru(v.toBoolean()); }},
          {"FontUnderline", [](S& s) { return Variant(s.FontUnderline()); },
           [](S& s, const Variant& v) { s.setFontUnderline(v.toBoolean()); }},
          {"FontSize", [](S& s) { return Variant(s.FontSize()); },
           [](S& s, const Variant& v) { s.setFontSize(v.toSingle()); }},
          {"FontName", [](S& s) { return Variant(s.FontName()); },
           [](S& s, const Variant& v) { s.setFontName(v.toText()); }},
          {"Wert", [](S& s) { return Variant(s.Wert()); },
           [](S& s, const Variant& v) { s.setWert(v.toBoolean()); }},
      }};
  // In this table, reading Font gives the surface's current font rather than the object last
  // assigned. Writing Wert also writes Steuerelementinhalt, which the host may refuse.
  return table;
}

}  // namespace

const ClassInfo& SwitchingButton3::classInfo() const { return switchingButton3Info(); }

// Zugriffstaste and the six font properties are answered by the FontPart getters the table rows
// call.
Variant SwitchingButton3::getProperty(std::string_view name) {
  return dispatch().get(*this, name);
}

// A refused Steuerelementinhalt leaves the value as it was without an error. A failing host call
// inside a setter travels out as HostError.
void SwitchingButton3::setProperty(std::string_view name, const Variant& value) {
  dispatch().set(*this, name, value);
}

// ShowAboutBox is the only method. Any other name, a property name included, throws
// UnknownMemberError with the name quoted in its message.
void SwitchingButton3::invoke(std::string_view method) {
  if (method != "ShowAboutBox")
    throw UnknownMemberError("SwitchingButton3 has no method \"" + std::string(method) + "\"");
  // ShowAboutBox ignores a failure to show the dialog, so invoke then returns normally.
  ShowAboutBox();
}

}  // namespace zolb
