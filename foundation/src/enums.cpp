/*
 * Publishes, for each enumerated property type of the controls, the names and values of its
 * members, and finds one such list by the type's name. Each member table is a constant array built
 * with the macro below, and kEnumerations pairs each table with the name it is found under.
 * enumerations() hands out that whole list, and findEnumeration picks one entry by exact name. All
 * of it is constant data with static storage, so the spans and pointers handed out stay valid for
 * the whole run. members.cpp reaches these tables through findEnumeration when it declares
 * enumerated properties.
 */
#include "zolb/foundation/enums.h"

namespace zolb {
namespace {

// A member takes its name and its value from the enumerator itself, so the published list can
// spell neither differently from the type the controls use; a misspelt name does not compile.
#define ZOLB_MEMBER(E, m) EnumMember{#m, value(E::m)}

// Members are published in the order written here, whatever their numeric values. kEnumerations is
// initialised from the array itself, so the length of a table is written nowhere else.
constexpr EnumMember kBtnStyle[] = {ZOLB_MEMBER(axBtnStyle, btn_XPStyle),
                                    ZOLB_MEMBER(axBtnStyle, btn_Normal),
                                    ZOLB_MEMBER(axBtnStyle, btn_VistaStyle)};
constexpr EnumMember kBtnAlignment[] = {ZOLB_MEMBER(axBtnAlignment, btn_Links),
                                        ZOLB_MEMBER(axBtnAlignment, btn_Zentriert),
                                        ZOLB_MEMBER(axBtnAlignment, btn_rechts)};
constexpr EnumMember kBtnPictureAlignment[] = {
    ZOLB_MEMBER(axBtnPictureAlignment, btn_Bild_Oben),
    ZOLB_MEMBER(axBtnPictureAlignment, btn_Bild_Unten),
    ZOLB_MEMBER(axBtnPictureAlignment, btn_Bild_Rechts),
    ZOLB_MEMBER(axBtnPictureAlignment, btn_Bild_Links)};
// Unlike most of the types, this one carries no "ax" prefix. The lookup name in kEnumerations
// repeats it exactly as written.
constexpr EnumMember kFocusRectDistance[] = {
    ZOLB_MEMBER(FocusRectDistance, btn_ohne), ZOLB_MEMBER(FocusRectDistance, btn_mittig),
    ZOLB_MEMBER(FocusRectDistance, btn_Pix2), ZOLB_MEMBER(FocusRectDistance, btn_Pix3),
    ZOLB_MEMBER(FocusRectDistance, btn_Pix4), ZOLB_MEMBER(FocusRectDistance, btn_Pix5),
    ZOLB_MEMBER(FocusRectDistance, btn_Pix6), ZOLB_MEMBER(FocusRectDistance, btn_Pix7),
    ZOLB_MEMBER(FocusRectDistance, btn_Pix8)};

// The switching button has its own enumeration types with sw_ members. They are separate from the
// button's types, so a value here need not equal the button member of the same name.
constexpr EnumMember kSWBtnStyle[] = {ZOLB_MEMBER(axSWBtnStyle, sw_XPStyle),
                                      ZOLB_MEMBER(axSWBtnStyle, sw_Normal),
                                      ZOLB_MEMBER(axSWBtnStyle, sw_VistaStyle)};
constexpr EnumMember kSWBtnAlignment[] = {ZOLB_MEMBER(axSWBtnAlignment, sw_Links),
                                          ZOLB_MEMBER(axSWBtnAlignment, sw_Zentriert),
                                          ZOLB_MEMBER(axSWBtnAlignment, sw_Rechts)};
constexpr EnumMember kSWBtnPictureAlignment[] = {
    ZOLB_MEMBER(axSWBtnPictureAlignment, sw_Bild_Oben),
    ZOLB_MEMBER(axSWBtnPictureAlignment, sw_Bild_Unten),
    ZOLB_MEMBER(axSWBtnPictureAlignment, sw_Bild_Rechts),
    ZOLB_MEMBER(axSWBtnPictureAlignment, sw_Bild_Links)};
constexpr EnumMember kSWFocusRectDistance[] = {
    ZOLB_MEMBER(SWFocusRectDistance, sw_ohne), ZOLB_MEMBER(SWFocusRectDistance, sw_mittig),
    ZOLB_MEMBER(SWFocusRectDistance, sw_Pix2), ZOLB_MEMBER(SWFocusRectDistance, sw_Pix3),
    ZOLB_MEMBER(SWFocusRectDistance, sw_Pix4), ZOLB_MEMBER(SWFocusRectDistance, sw_Pix5),
    ZOLB_MEMBER(SWFocusRectDistance, sw_Pix6), ZOLB_MEMBER(SWFocusRectDistance, sw_Pix7),
    ZOLB_MEMBER(SWFocusRectDistance, sw_Pix8)};

// These are the checkbox tables. Their lengths differ from the button ones: six symbols, eight
// sizes and only three focus-rectangle distances.
constexpr EnumMember kSChkStyle[] = {ZOLB_MEMBER(axSChkStyle, cb_XPStyle),
                                     ZOLB_MEMBER(axSChkStyle, cb_Normal),
                                     ZOLB_MEMBER(axSChkStyle, cb_VistaStyle)};
constexpr EnumMember kSChkSymbolStyle[] = {
    ZOLB_MEMBER(axSChkSymbolStyle, cb_Haken), ZOLB_MEMBER(axSChkSymbolStyle, cb_Kreuz),
    ZOLB_MEMBER(axSChkSymbolStyle, cb_Punkt), ZOLB_MEMBER(axSChkSymbolStyle, cb_Plus),
    ZOLB_MEMBER(axSChkSymbolStyle, cb_Minus), ZOLB_MEMBER(axSChkSymbolStyle, cb_Ausrufezeichen)};
constexpr EnumMember kSChkAlignment[] = {ZOLB_MEMBER(axSChkAlignment, cb_Links),
                                         ZOLB_MEMBER(axSChkAlignment, cb_Zentriert),
                                         ZOLB_MEMBER(axSChkAlignment, cb_Rechts)};
constexpr EnumMember kSChkGroesse[] = {
    ZOLB_MEMBER(axSChkGroesse, cb_Normal),  ZOLB_MEMBER(axSChkGroesse, cb_Chkbox1),
    ZOLB_MEMBER(axSChkGroesse, cb_Chkbox2), ZOLB_MEMBER(axSChkGroesse, cb_Chkbox3),
    ZOLB_MEMBER(axSChkGroesse, cb_Chkbox4), ZOLB_MEMBER(axSChkGroesse, cb_Chkbox5),
    ZOLB_MEMBER(axSChkGroesse, cb_Chkbox6), ZOLB_MEMBER(axSChkGroesse, cb_Userdefiniert)};
constexpr EnumMember kSChkFocusRectDistance[] = {
    ZOLB_MEMBER(SChkFocusRectDistance, cb_ohne), ZOLB_MEMBER(SChkFocusRectDistance, cb_passend),
    ZOLB_MEMBER(SChkFocusRectDistance, cb_default)};

// The up-down control's tables have two members for orientation and two for the focus frame.
constexpr EnumMember kUpDownOrientation[] = {
    ZOLB_MEMBER(axUpDownOrientation, ud_Orientation_Vertikal),
    ZOLB_MEMBER(axUpDownOrientation, ud_Orientation_Horizontal)};
constexpr EnumMember kUpDownFRD[] = {ZOLB_MEMBER(axUpDownFRD, ud_FocusRahmen_None),
                                     ZOLB_MEMBER(axUpDownFRD, ud_FocusRahmen_Default)};
constexpr EnumMember kUpDownStyle[] = {ZOLB_MEMBER(axUpDownStyle, ud_XPStyle),
                                       ZOLB_MEMBER(axUpDownStyle, ud_Normal),
                                       ZOLB_MEMBER(axUpDownStyle, ud_VistaStyle)};

// The identifier pb_Erhöht holds a non-ASCII letter. Stringizing copies it into the published name
// in whatever encoding the source is compiled with.
constexpr EnumMember kPrgBorderStyle[] = {
    ZOLB_MEMBER(axPrgBorderStyle, pb_XPStyle), ZOLB_MEMBER(axPrgBorderStyle, pb_Vertieft),
    ZOLB_MEMBER(axPrgBorderStyle, pb_Erhöht),  ZOLB_MEMBER(axPrgBorderStyle, pb_Fest),
    ZOLB_MEMBER(axPrgBorderStyle, pb_Kein),    ZOLB_MEMBER(axPrgBorderStyle, pb_Vista)};
constexpr EnumMember kPrgBBars[] = {
    ZOLB_MEMBER(axPrgBBars, pb_Minimal), ZOLB_MEMBER(axPrgBBars, pb_Klein),
    ZOLB_MEMBER(axPrgBBars, pb_Default), ZOLB_MEMBER(axPrgBBars, pb_Gross),
    ZOLB_MEMBER(axPrgBBars, pb_Maximal), ZOLB_MEMBER(axPrgBBars, pb_Komplett)};
constexpr EnumMember kPrgBColor[] = {
    ZOLB_MEMBER(axPrgBColor, pb_GradientGreen),  ZOLB_MEMBER(axPrgBColor, pb_GradientBlue),
    ZOLB_MEMBER(axPrgBColor, pb_GradientRed),    ZOLB_MEMBER(axPrgBColor, pb_GradientSilver),
    ZOLB_MEMBER(axPrgBColor, pb_GradientGold),   ZOLB_MEMBER(axPrgBColor, pb_UserColor)};

#undef ZOLB_MEMBER

// Unlike member names, these names are typed by hand and the compiler does not check them against
// the types. A wrong one surfaces only at lookup, where enumProp in members.cpp throws. Lookups
// compare exactly and are case-sensitive.
constexpr EnumInfo kEnumerations[] = {
    {"axBtnStyle", kBtnStyle},
    {"axBtnAlignment", kBtnAlignment},
    {"axBtnPictureAlignment", kBtnPictureAlignment},
    {"FocusRectDistance", kFocusRectDistance},
    {"axSWBtnStyle", kSWBtnStyle},
    {"axSWBtnAlignment", kSWBtnAlignment},
    {"axSWBtnPictureAlignment", kSWBtnPictureAlignment},
    {"SWFocusRectDistance", kSWFocusRectDistance},
    {"axSChkStyle", kSChkStyle},
    {"axSChkSymbolStyle", kSChkSymbolStyle},
    {"axSChkAlignment", kSChkAlignment},
    {"axSChkGroesse", kSChkGroesse},
    {"SChkFocusRectDistance", kSChkFocusRectDistance},
    {"axUpDownOrientation", kUpDownOrientation},
    {"axUpDownFRD", kUpDownFRD},
    {"axUpDownStyle", kUpDownStyle},
    {"axPrgBorderStyle", kPrgBorderStyle},
    {"axPrgBBars", kPrgBBars},
    {"axPrgBColor", kPrgBColor},
};

}  // namespace

// The returned span views the static array directly, so no copy is made.
std::span<const EnumInfo> enumerations() { return kEnumerations; }

// This is a linear, case-sensitive search in table order, and the first equal name wins. It
// returns nullptr for an unknown name. Otherwise it returns a pointer into the static table.
const EnumInfo* findEnumeration(std::string_view name) {
  for (const EnumInfo& e : kEnumerations)
    if (e.name == name) return &e;
  return nullptr;
}

}  // namespace zolb
