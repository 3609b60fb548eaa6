/*
 * Describes the five control classes to the host. Each ClassInfo holds the class name, its
 * properties and methods with types, flags, help text and dispatch identifiers, its numbered
 * events with argument names, a default event name and two integers. Helper functions build one
 * MemberInfo each, and numbered() then gives identifiers to those left unassigned, counting from
 * the end of the list. Each class's table is built on first call into a function-local static and
 * shared afterwards. Because numbering depends on position, inserting or reordering a member
 * changes the identifier of every unfixed member before it.
 */
#include "zolb/foundation/members.h"

#include <initializer_list>
#include <stdexcept>
#include <string>

namespace zolb {
namespace {

using K = MemberInfo::Kind;
using T = VarType;

// The numbering rule: the last member in declaration order gets 0x68030000 and each member
// before it one more; members with a standard or fixed identifier keep theirs and use up no
// number of the sequence.
constexpr std::int32_t kUnassigned = 0;
// For a list [about, A, B, C] where about has a fixed identifier, C gets 0x68030000, B gets
// 0x68030001 and A gets 0x68030002.
constexpr std::int32_t kSequenceBase = 0x68030000;

// The list is copied and walked from the back. Any identifier that is already nonzero is left
// alone and does not advance the counter. Because 0 is the unassigned marker, a member given 0 on
// purpose is numbered too.
std::vector<MemberInfo> numbered(std::initializer_list<MemberInfo> list) {
  std::vector<MemberInfo> members(list);
  std::int32_t next = kSequenceBase;
  for (auto it = members.rbegin(); it != members.rend(); ++it) {
    if (it->id == kUnassigned) it->id = next++;
  }
  return members;
}

// The about method has the fixed identifier kDispIdAboutBox. Since it always stands first, it
// shifts no number in the sequence.
MemberInfo about() {
  return {"ShowAboutBox", K::Method, T::Empty, nullptr, 0, {}, kDispIdAboutBox};
}
// Font and Picture properties always get kByReference added, whatever flags the caller passes.
MemberInfo prop(std::string_view name, VarType type, std::uint32_t flags = 0,
                std::string_view help = {}, std::int32_t id = kUnassigned) {
  std::uint32_t f = flags;
  if (type == T::Font || type == T::Picture) f |= kByReference;
  return {name, K::Property, type, nullptr, f, help, id};
}
// A misspelt enumeration name is a fault of these tables, so it fails every use of the class
// rather than leaving the property without its members.
MemberInfo enumProp(std::string_view name, std::string_view enumeration,
                    std::uint32_t flags = 0, std::string_view help = {}) {
  // The property is a Long whose allowed values are those of the enumeration. The stored pointer
  // leads into the static tables of enums.cpp, so it stays valid. Enumerated properties always
  // take a sequence identifier.
  const EnumInfo* info = findEnumeration(enumeration);
  if (info == nullptr)
    throw std::logic_error("no enumeration \"" + std::string(enumeration) + "\"");
  return {name, K::Property, T::Long, info, flags, help, kUnassigned};
}

// The full set of binding flags. Both Steuerelementinhalt properties use it, and only the
// switching button adds kRequestEdit.
constexpr std::uint32_t kBound = kBindable | kDisplayBind | kDefaultBind | kImmediateBind;

// Both button classes share this list. The checkbox and the up-down control write their own, with
// Click or DownClick numbered differently. RClick carries three named arguments.
std::vector<EventInfo> buttonEvents() {
  return {{"MouseEnter", 1, {}},
          {"MouseLeave", 2, {}},
          {"Click", 3, {}},
          {"DblClick", 4, {}},
          {"RClick", 5, {{"Button"}, {"ButtonX"}, {"ButtonY"}}}};
}

}  // namespace

// A linear, case-sensitive search where the first equal name wins. It returns nullptr when the
// name is absent.
const MemberInfo* ClassInfo::find(std::string_view member) const {
  for (const auto& m : members)
    if (m.name == member) return &m;
  return nullptr;
}

// Events are matched by exact name, and nullptr means no such event.
const EventInfo* ClassInfo::findEvent(std::string_view event) const {
  for (const auto& e : events)
    if (e.name == event) return &e;
  return nullptr;
}

// This variant matches by event number instead.
const EventInfo* ClassInfo::findEvent(std::int32_t number) const {
  for (const auto& e : events)
    if (e.number == number) return &e;
  return nullptr;
}

// If enumProp throws, the static stays uninitialised and the next call tries again, so a bad table
// fails every call. Here Font has no fixed identifier, so all 18 members after about are numbered:
// FontName gets 0x68030000 and Picture gets 0x68030011.
const ClassInfo& marvoltButton3Info() {
  static const ClassInfo info{
      "MarvoltButton3",
      numbered({about(),
                prop("Picture", T::Picture),
                prop("Caption", T::String, 0,
                     "Gibt den Text zurück, der in der Titelleiste eines Objekts oder unter dem "
                     "Symbol eines Objekts angezeigt wird, oder legt diesen fest."),
                enumProp("Alignment", "axBtnAlignment"),
                enumProp("BtnStyle", "axBtnStyle"),
                enumProp("AlignmentPicture", "axBtnPictureAlignment"),
                enumProp("AbstandRahmen", "FocusRectDistance"),
                prop("BackColor", T::Colour),
                prop("ForeColor", T::Colour),
                prop("Enabled", T::Boolean),
                prop("SWbtn", T::Boolean, kHidden),
                prop("Font", T::Font),
                prop("Zugriffstaste", T::String, kHidden),
                prop("FontBold", T::Boolean),
                prop("FontItalic", T::Boolean),
                prop("FontStrikethru", T::Boolean),
                prop("FontUnderline", T::Boolean),
                prop("FontSize", T::Single),
                prop("FontName", T::String)}),
      buttonEvents(),
      "Click",
      75,
      23};
  return info;
}

// Font keeps kDispIdFont and so uses up no sequence number. As a result, Wert gets 0x68030000,
// Zugriffstaste gets 0x68030008 and Enabled gets 0x68030009 rather than 0x6803000A.
const ClassInfo& switchingButton3Info() {
  static const ClassInfo info{
      "SwitchingButton3",
      numbered({about(),
                prop("PictureTrue", T::Picture),
                prop("PictureFalse", T::Picture),
                prop("CaptionTrue", T::String),
                prop("CaptionFalse", T::String),
                enumProp("Alignment", "axSWBtnAlignment"),
                enumProp("BtnStyle", "axSWBtnStyle"),
                enumProp("AlignmentPicture", "axSWBtnPictureAlignment"),
                enumProp("AbstandRahmen", "SWFocusRectDistance"),
                prop("BackColorFalse", T::Colour),
                prop("BackColorForm", T::Colour),
                prop("BackColorTrue", T::Colour),
                prop("ForeColor", T::Colour),
                prop("Enabled", T::Boolean),
                prop("Font", T::Font, 0, {}, kDispIdFont),
                prop("Zugriffstaste", T::String, kHidden),
                prop("FontBold", T::Boolean),
                prop("Steuerelementinhalt", T::Boolean, kBound | kRequestEdit),
                prop("FontItalic", T::Boolean),
                prop("FontStrikethru", T::Boolean),
                prop("FontUnderline", T::Boolean),
                prop("FontSize", T::Single),
                prop("FontName", T::String),
                prop("Wert", T::Boolean)}),
      buttonEvents(),
      "Click",
      75,
      23};
  return info;
}

// Here Steuerelementinhalt has the binding flags without kRequestEdit. The event numbers put Click
// first.
const ClassInfo& marvoltCheckbox3Info() {
  static const ClassInfo info{
      "MarvoltCheckbox3",
      numbered({about(),
                prop("CaptionTrue", T::String),
                prop("CaptionFalse", T::String),
                enumProp("Alignment", "axSChkAlignment"),
                enumProp("BtnStyle", "axSChkStyle"),
                enumProp("SymbolStyle", "axSChkSymbolStyle"),
                enumProp("AbstandRahmen", "SChkFocusRectDistance"),
                enumProp("ChkboxGroesse", "axSChkGroesse"),
                prop("SymbolColor", T::Colour),
                prop("BackColorForm", T::Colour),
                prop("ForeColor", T::Colour),
                prop("Enabled", T::Boolean),
                prop("Font", T::Font, 0, {}, kDispIdFont),
                prop("Zugriffstaste", T::String, kHidden),
                prop("FontBold", T::Boolean),
                prop("Steuerelementinhalt", T::Boolean, kBound),
                prop("Wert", T::Boolean),
                prop("FontItalic", T::Boolean),
                prop("FontStrikethru", T::Boolean),
                prop("FontUnderline", T::Boolean),
                prop("FontSize", T::Single),
                prop("UserGroesse", T::Single),
                prop("FontName", T::String)}),
      {{"Click", 1, {}},
       {"MouseEnter", 2, {}},
       {"MouseLeave", 3, {}},
       {"DblClick", 4, {}},
       {"RClick", 5, {{"Button"}, {"ButtonX"}, {"ButtonY"}}}},
      "Click",
      120,
      17};
  return info;
}

// BackColor keeps the fixed kDispIdBackColor, and DownClick is the default event.
const ClassInfo& marvoltUpDownControl3Info() {
  static const ClassInfo info{
      "MarvoltUpDownControl3",
      numbered({about(),
                enumProp("BtnStyle", "axUpDownStyle", 0, "Ansicht der Buttonoptik"),
                enumProp("Focusrahmen", "axUpDownFRD"),
                enumProp("Orientation", "axUpDownOrientation", 0,
                         "Anzeige der Buttons, Vertikal oder Horizontal ausgerichtet"),
                prop("Max", T::Long, 0, "Max Wert"),
                prop("Min", T::Long, 0, "Min Wert"),
                prop("Wert", T::Long),
                prop("Increment", T::Long, 0, "Schrittweite"),
                prop("BackColor", T::Colour, 0, "Hintergrundfarbe des Controls",
                     kDispIdBackColor),
                prop("Enabled", T::Boolean),
                prop("PictureUp", T::Picture, 0,
                     "UserBild für Button Up (Icon bis zu 9 x 9 Pixel)"),
                prop("PictureDown", T::Picture, 0,
                     "UserBild für Button Down (Icon bis zu 9 x 9 Pixel)"),
                prop("PictureLeft", T::Picture, 0,
                     "UserBild für Button Left (Icon bis zu 9 x 9 Pixel)"),
                prop("PictureRight", T::Picture, 0,
                     "UserBild für Button Right (Icon bis zu 9 x 9 Pixel)"),
                prop("UserPicture", T::Boolean)}),
      {{"MouseEnter", 1, {}},
       {"MouseLeave", 2, {}},
       {"DownClick", 3, {}},
       {"UpClick", 4, {}},
       {"RClick", 5, {{"Button"}, {"ButtonX"}, {"ButtonY"}}}},
      "DownClick",
      33,
      25};
  return info;
}

// InitProgressmeter is written out with its own fixed identifier, so it takes no sequence number.
// The class has no events, and its default event name is empty.
const ClassInfo& marvoltProgressbar3Info() {
  static const ClassInfo info{
      "MarvoltProgressbar3",
      numbered({about(),
                prop("BackColor", T::Colour),
                prop("Wert", T::Long),
                enumProp("BarColor", "axPrgBColor"),
                prop("BarBorderColor", T::Colour, 0, "Rand der auf Fest eingestellten ProgressBar"),
                enumProp("BarBreite", "axPrgBBars"),
                prop("Min", T::Long, kHidden),
                prop("Max", T::Long, 0, "Max Wert der Progress Bar"),
                enumProp("BarBorderStyle", "axPrgBorderStyle", 0, "Style der Progress Bar"),
                prop("BarColorUser", T::Colour),
                prop("BarUsePicture", T::Boolean),
                prop("BarPicture", T::Picture),
                {"InitProgressmeter", K::Method, T::Empty, nullptr, 0, {}, 0x60030024}}),
      {},
      {},
      176,
      15};
  return info;
}

// The first call builds every class table, so a fault in any one table surfaces here.
const std::vector<const ClassInfo*>& allClasses() {
  static const std::vector<const ClassInfo*> all{
      &marvoltButton3Info(), &switchingButton3Info(), &marvoltCheckbox3Info(),
      &marvoltUpDownControl3Info(), &marvoltProgressbar3Info()};
  return all;
}

// A linear search in the order of allClasses, with an exact, case-sensitive name match. It returns
// nullptr for an unknown class.
const ClassInfo* findClass(std::string_view name) {
  for (const ClassInfo* c : allClasses())
    if (c->name == name) return c;
  return nullptr;
}

}  // namespace zolb
