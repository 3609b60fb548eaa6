// Property access by name for the up/down control: each published property mapped to its own
// getter and setter, with the value already converted to the property's declared type.
#include <string>

#include "button/enum_value.h"
#include "updown/marvolt_updown_control3.h"
#include "zolb/foundation/dispatch.h"
#include "zolb/foundation/errors.h"

namespace zolb {
namespace {

using U = MarvoltUpDownControl3;

using button::asEnum;

// The table is built once, on first use, and shared by every up/down control. Each entry pairs a
// name with a getter that wraps the value in a Variant and a setter that converts the Variant
// first and then calls the public setter, so the setter's host notice and rearranging run just as
// for a direct call. Enumerations travel as their integer values, and BackColor travels as a
// Colour rather than a plain number.
const PropertyDispatch<U>& dispatch() {
  static const PropertyDispatch<U> table(
      marvoltUpDownControl3Info(),
      {
          {"BtnStyle", [](U& u) -> Variant { return value(u.BtnStyle()); },
           [](U& u, const Variant& v) { u.setBtnStyle(asEnum<axUpDownStyle>(v)); }},
          {"Focusrahmen", [](U& u) -> Variant { return value(u.Focusrahmen()); },
           [](U& u, const Variant& v) { u.setFocusrahmen(asEnum<axUpDownFRD>(v)); }},
          {"Orientation", [](U& u) -> Variant { return value(u.Orientation()); },
           [](U& u, const Variant& v) { u.setOrientation(asEnum<axUpDownOrientation>(v)); }},
          {"Max", [](U& u) -> Variant { return u.Max(); },
           [](U& u, const Variant& v) { u.setMax(v.toLong()); }},
          {"Min", [](U& u) -> Variant { return u.Min(); },
           [](U& u, const Variant& v) { u.setMin(v.toLong()); }},
          {"Wert", [](U& u) -> Variant { return u.Wert(); },
           [](U& u, const Variant& v) { u.setWert(v.toLong()); }},
          {"Increment", [](U& u) -> Variant { return u.Increment(); },
           [](U& u, const Variant& v) { u.setIncrement(v.toLong()); }},
          {"BackColor", [](U& u) -> Variant { return Colour{u.BackColor()}; },
           [](U& u, const Variant& v) { u.setBackColor(v.toColour()); }},
          {"Enabled", [](U& u) -> Variant { return u.Enabled(); },
           [](U& u, const Variant& v) { u.setEnabled(v.toBoolean()); }},
          {"PictureUp", [](U& u) -> Variant { return u.PictureUp(); },
           [](U& u, const Variant& v) { u.setPictureUp(v.toPicture()); }},
          {"PictureDown", [](U& u) -> Variant { return u.PictureDown(); },
           [](U& u, const Variant& v) { u.setPictureDown(v.toPicture()); }},
          {"PictureLeft", [](U& u) -> Variant { return u.PictureLeft(); },
           [](U& u, const Variant& v) { u.setPictureLeft(v.toPicture()); }},
          {"PictureRight", [](U& u) -> Variant { return u.PictureRight(); },
           [](U& u, const Variant& v) { u.setPictureRight(v.toPicture()); }},
          {"UserPicture", [](U& u) -> Variant { return u.UserPicture(); },
           [](U& u, const Variant& v) { u.setUserPicture(v.toBoolean()); }},
      });
  return table;
}

}  // namespace

// This is the same class info the table is built from, so the names the host sees and the names
// the table answers agree.
const ClassInfo& MarvoltUpDownControl3::classInfo() const { return marvoltUpDownControl3Info(); }

// The lookup and the getter both happen in the shared table; the name picks the entry.
Variant MarvoltUpDownControl3::getProperty(std::string_view name) {
  return dispatch().get(*this, name);
}

// The table converts the value to the entry's type before the matching setter runs on this
// control.
void MarvoltUpDownControl3::setProperty(std::string_view name, const Variant& value) {
  dispatch().set(*this, name, value);
}

// ShowAboutBox is the only method reachable by name. The comparison is exact, so any other
// spelling throws UnknownMemberError with the name in the message.
void MarvoltUpDownControl3::invoke(std::string_view method) {
  if (method != "ShowAboutBox")
    throw UnknownMemberError("MarvoltUpDownControl3 has no method \"" + std::string(method) +
                             "\"");
  ShowAboutBox();
}

}  // namespace zolb
