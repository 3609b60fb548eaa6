// Property access by name for the check box: each published property mapped to its own getter
// and setter, with the value already converted to the property's declared type.
#include "button/enum_value.h"
#include "checkbox/marvolt_checkbox3.h"
#include "zolb/foundation/dispatch.h"
#include "zolb/foundation/errors.h"

namespace zolb {
namespace {

using C = MarvoltCheckbox3;

using button::asEnum;

// The table is built once, on the first call, as a function-local static, so every later get and
// set uses the same table; C++ makes that first initialisation thread-safe. Each entry pairs a
// property name with a getter that wraps the value in a Variant and a setter that converts the
// Variant to the property's type before calling the member setter.
const PropertyDispatch<C>& dispatch() {
  // Enumerated properties go out through value() and come back through asEnum, and colours are
  // wrapped in Colour on the way out and read with toColour on the way in. The remaining
  // properties pass as text, boolean, single or font.
  static const PropertyDispatch<C> table(
      marvoltCheckbox3Info(),
      {
          {"CaptionTrue", [](C& c) -> Variant { return c.CaptionTrue(); },
           [](C& c, const Variant& v) { c.setCaptionTrue(v.toText()); }},
          {"CaptionFalse", [](C& c) -> Variant { return c.CaptionFalse(); },
           [](C& c, const Variant& v) { c.setCaptionFalse(v.toText()); }},
          {"Alignment", [](C& c) -> Variant { return value(c.Alignment()); },
           [](C& c, const Variant& v) { c.setAlignment(asEnum<axSChkAlignment>(v)); }},
          {"BtnStyle", [](C& c) -> Variant { return value(c.BtnStyle()); },
           [](C& c, const Variant& v) { c.setBtnStyle(asEnum<axSChkStyle>(v)); }},
          {"SymbolStyle", [](C& c) -> Variant { return value(c.SymbolStyle()); },
           [](C& c, const Variant& v) { c.setSymbolStyle(asEnum<axSChkSymbolStyle>(v)); }},
          {"AbstandRahmen", [](C& c) -> Variant { return value(c.AbstandRahmen()); },
           [](C& c, const Variant& v) {
             // In DrawCheckboxCaption, cb_default gives a focus frame that runs to the right edge
             // and cb_passend gives one fitted to the text; any other value draws no frame.
             c.setAbstandRahmen(asEnum<SChkFocusRectDistance>(v));
           }},
          {"ChkboxGroesse", [](C& c) -> Variant { return value(c.ChkboxGroesse()); },
           [](C& c, const Variant& v) { c.setChkboxGroesse(asEnum<axSChkGroesse>(v)); }},
          {"SymbolColor", [](C& c) -> Variant { return Colour{c.SymbolColor()}; },
           [](C& c, const Variant& v) { c.setSymbolColor(v.toColour()); }},
          {"BackColorForm", [](C& c) -> Variant { return Colour{c.BackColorForm()}; },
           [](C& c, const Variant& v) { c.setBackColorForm(v.toColour()); }},
          {"ForeColor", [](C& c) -> Variant { return Colour{c.ForeColor()}; },
           [](C& c, const Variant& v) { c.setForeColor(v.toColour()); }},
          {"Enabled", [](C& c) -> Variant { return c.Enabled(); },
           [](C& c, const Variant& v) { c.setEnabled(v.toBoolean()); }},
          {"Font", [](C& c) -> Variant { return c.Font(); },
           [](C& c, const Variant& v) { c.setFont(v.toFont()); }},
          {"Zugriffstaste", [](C& c) -> Variant { return c.Zugriffstaste(); },
           [](C& c, const Variant& v) { c.setZugriffstaste(v.toText()); }},
          {"FontBold", [](C& c) -> Variant { return c.FontBold(); },
           [](C& c, const Variant& v) { c.setFontBold(v.toBoolean()); }},
          {"Steuerelementinhalt", [](C& c) -> Variant { return c.Steuerelementinhalt(); },
           [](C& c, const Variant& v) { c.setSteuerelementinhalt(v.toBoolean()); }},
          {"Wert", [](C& c) -> Variant { return c.Wert(); },
           [](C& c, const Variant& v) { c.setWert(v.toBoolean()); }},
          {"FontItalic", [](C& c) -> Variant { return c.FontItalic(); },
           [](C& c, const Variant& v) { c.setFontItalic(v.toBoolean()); }},
          {"FontStrikethru", [](C& c) -> Variant { return c.FontStrikethru(); },
           [](C& c, const Variant& v) { c.setFontStrikethru(v.toBoolean()); }},
          {"FontUnderline", [](C& c) -> Variant { return c.FontUnderline(); },
           [](C& c, const Variant& v) { c.setFontUnderline(v.toBoolean()); }},
          {"FontSize", [](C& c) -> Variant { return c.FontSize(); },
           [](C& c, const Variant& v) { c.setFontSize(v.toSingle()); }},
          {"UserGroesse", [](C& c) -> Variant { return c.UserGroesse(); },
           [](C& c, const Variant& v) { c.setUserGroesse(v.toSingle()); }},
          {"FontName", [](C& c) -> Variant { return c.FontName(); },
           [](C& c, const Variant& v) { c.setFontName(v.toText()); }},
      });
  return table;
}

}  // namespace

// Looks the name up in the shared table; what an unknown name yields is left to PropertyDispatch.
Variant MarvoltCheckbox3::getProperty(std::string_view name) {
  return dispatch().get(*this, name);
}

// Uses the same table as getProperty, and every entry has both a getter and a setter, so each
// property readable by name is also writable by name.
void MarvoltCheckbox3::setProperty(std::string_view name, const Variant& value) {
  dispatch().set(*this, name, value);
}

// Only ShowAboutBox can be invoked, matched exactly and case-sensitively. Any other name throws
// UnknownMemberError with that name in its message, and nothing runs.
void MarvoltCheckbox3::invoke(std::string_view method) {
  if (method != "ShowAboutBox")
    throw UnknownMemberError("MarvoltCheckbox3 has no method \"" + std::string(method) + "\"");
  ShowAboutBox();
}

}  // namespace zolb
