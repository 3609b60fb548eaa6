// The nineteen public enumerations. Each is scoped with a 32-bit underlying type, so a property
// of the type can hold any 32-bit value the host assigns; the drawing routines say what values
// outside the member list do. The same enumerations are also published as data, by name, for
// hosts and tools that list a property's choices.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace zolb {

enum class axBtnStyle : std::int32_t { btn_XPStyle = 0, btn_Normal = 1, btn_VistaStyle = 2 };
enum class axBtnAlignment : std::int32_t { btn_Links = 0, btn_Zentriert = 1, btn_rechts = 2 };
enum class axBtnPictureAlignment : std::int32_t {
  btn_Bild_Oben = 0, btn_Bild_Unten = 1, btn_Bild_Rechts = 2, btn_Bild_Links = 3
};
enum class FocusRectDistance : std::int32_t {
  btn_ohne = 0, btn_mittig = 1, btn_Pix2 = 2, btn_Pix3 = 3, btn_Pix4 = 4,
  btn_Pix5 = 5, btn_Pix6 = 6, btn_Pix7 = 7, btn_Pix8 = 8
};

enum class axSWBtnStyle : std::int32_t { sw_XPStyle = 0, sw_Normal = 1, sw_VistaStyle = 2 };
enum class axSWBtnAlignment : std::int32_t { sw_Links = 0, sw_Zentriert = 1, sw_Rechts = 2 };
enum class axSWBtnPictureAlignment : std::int32_t {
  sw_Bild_Oben = 0, sw_Bild_Unten = 1, sw_Bild_Rechts = 2, sw_Bild_Links = 3
};
enum class SWFocusRectDistance : std::int32_t {
  sw_ohne = 0, sw_mittig = 1, sw_Pix2 = 2, sw_Pix3 = 3, sw_Pix4 = 4,
  sw_Pix5 = 5, sw_Pix6 = 6, sw_Pix7 = 7, sw_Pix8 = 8
};

enum class axSChkStyle : std::int32_t { cb_XPStyle = 0, cb_Normal = 1, cb_VistaStyle = 2 };
enum class axSChkSymbolStyle : std::int32_t {
  cb_Haken = 0, cb_Kreuz = 1, cb_Punkt = 2, cb_Plus = 3, cb_Minus = 4, cb_Ausrufezeichen = 5
};
enum class axSChkAlignment : std::int32_t { cb_Links = 0, cb_Zentriert = 1, cb_Rechts = 2 };
enum class axSChkGroesse : std::int32_t {
  cb_Normal = 12, cb_Chkbox1 = 16, cb_Chkbox2 = 20, cb_Chkbox3 = 24,
  cb_Chkbox4 = 28, cb_Chkbox5 = 32, cb_Chkbox6 = 36, cb_Userdefiniert = 40
};
enum class SChkFocusRectDistance : std::int32_t { cb_ohne = 0, cb_passend = 1, cb_default = 2 };

enum class axUpDownOrientation : std::int32_t {
  ud_Orientation_Vertikal = 0, ud_Orientation_Horizontal = 1
};
enum class axUpDownFRD : std::int32_t { ud_FocusRahmen_None = 0, ud_FocusRahmen_Default = 1 };
enum class axUpDownStyle : std::int32_t { ud_XPStyle = 0, ud_Normal = 1, ud_VistaStyle = 2 };

enum class axPrgBorderStyle : std::int32_t {
  pb_XPStyle = 0, pb_Vertieft = 1, pb_Erhöht = 2, pb_Fest = 3, pb_Kein = 4, pb_Vista = 5
};
enum class axPrgBBars : std::int32_t {
  pb_Minimal = 0, pb_Klein = 1, pb_Default = 2, pb_Gross = 3, pb_Maximal = 4, pb_Komplett = 5
};
enum class axPrgBColor : std::int32_t {
  pb_GradientGreen = 0, pb_GradientBlue = 1, pb_GradientRed = 2,
  pb_GradientSilver = 3, pb_GradientGold = 4, pb_UserColor = 5
};

// The value of any enumeration member as the host sees it.
template <typename E>
constexpr std::int32_t value(E e) { return static_cast<std::int32_t>(e); }

// One member of a published enumeration, spelled as its enumerator above.
struct EnumMember {
  std::string_view name;
  std::int32_t value = 0;
};

struct EnumInfo {
  std::string_view name;                // the type name above, e.g. "axBtnStyle"
  std::span<const EnumMember> members;  // in declaration order
};

// The nineteen enumerations, in the order declared above.
std::span<const EnumInfo> enumerations();
// nullptr for a name that is not one of them.
const EnumInfo* findEnumeration(std::string_view name);

}  // namespace zolb
