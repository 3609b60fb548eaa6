// The values of a new check box and its stored set. Each assignment goes through the
// property's own setter; a step that fails is skipped and the next one runs, in all three
// handlers.
#include "button/enum_value.h"
#include "checkbox/marvolt_checkbox3.h"
#include "zolb/foundation/access_key.h"
#include "zolb/foundation/errors.h"

namespace zolb {
namespace {

constexpr OLE_COLOR kDefaultSymbolColor = RGB(33, 161, 33);       // 0x21A121
constexpr OLE_COLOR kDefaultBackColorForm = RGB(224, 223, 227);   // 0xE3DFE0
constexpr OLE_COLOR kDefaultForeColor = 0;

// Colours are Longs in the stored set: the same 32 bits, read as a signed number.
Variant asLong(OLE_COLOR c) { return static_cast<std::int32_t>(c); }
OLE_COLOR colourOf(const Variant& v) { return static_cast<OLE_COLOR>(v.toLong()); }

using button::asEnum;

}  // namespace

void MarvoltCheckbox3::InitProperties() {
  skipOnFailure([&] { setForeColor(kDefaultForeColor); });
  skipOnFailure([&] { setBackColorForm(kDefaultBackColorForm); });
  skipOnFailure([&] { setSymbolColor(kDefaultSymbolColor); });
  skipOnFailure([&] { setSymbolStyle(axSChkSymbolStyle::cb_Haken); });
  skipOnFailure([&] { setAlignment(axSChkAlignment::cb_Links); });
  skipOnFailure([&] { setAbstandRahmen(SChkFocusRectDistance::cb_default); });
  skipOnFailure([&] { setEnabled(true); });
  skipOnFailure([&] { setCaptionTrue("True"); });
  skipOnFailure([&] { setCaptionFalse("False"); });
  skipOnFailure([&] { setZugriffstaste(GetAccessKey(CaptionFalse(), AccessKeyCase::Lower)); });
  state_.Pressed = false;
  state_.Hovering = false;
  skipOnFailure([&] { setFont(site_.ambientFont()); });
  skipOnFailure([&] { setSteuerelementinhalt(false); });
  skipOnFailure([&] { setChkboxGroesse(axSChkGroesse::cb_Normal); });
  skipOnFailure([&] { setUserGroesse(40); });
  skipOnFailure([&] { setFontName("MS Sans Serif"); });
  skipOnFailure([&] { setFontBold(false); });
  skipOnFailure([&] { setWert(false); });
  // BtnStyle is left alone: a new check box keeps the XP look it was created with.
}

void MarvoltCheckbox3::WriteProperties(PropertyBag& bag) {
  const auto write = [&bag](std::string_view key, const Variant& v, const Variant& defaultValue) {
    skipOnFailure([&] { bag.write(key, v, defaultValue); });
  };
  // The ambient font's name is the default of FontName; a host without one fails that key.
  const auto ambientName = [this] {
    const zolb::Font ambient = site_.ambientFont();
    if (!ambient) throw HostError("the host has no ambient font");
    return ambient->name;
  };
  write("SymbolColor", asLong(symbolColor_), asLong(kDefaultSymbolColor));
  write("ForeColor", asLong(foreColor_), asLong(kDefaultForeColor));
  write("ChkboxGroesse", value(chkboxGroesse_), std::int32_t{12});
  write("BackColorForm", asLong(backColorForm_), asLong(kDefaultBackColorForm));
  write("Alignment", value(alignment_), std::int32_t{0});
  write("CaptionTrue", captionTrue_, "True");
  write("CaptionFalse", captionFalse_, "False");
  write("AbstandRahmen", value(abstandRahmen_), std::int32_t{2});
  write("Enabled", enabled_, true);
  write("FontBold", FontBold(), false);
  write("FontItalic", FontItalic(), false);
  write("FontSize", FontSize(), 8.0f);
  skipOnFailure([&] { bag.write("FontName", FontName(), ambientName()); });
  write("FontStrikethru", FontStrikethru(), false);
  write("FontUnderline", FontUnderline(), false);
  write("BtnStyle", value(btnStyle_), std::int32_t{0});
  write("Steuerelementinhalt", steuerelementinhalt_, false);
  write("SymbolStyle", value(symbolStyle_), std::int32_t{0});
  write("UserGroesse", userGroesse_, 0.0f);
  write("Wert", wert_, false);
  skipOnFailure([&] { bag.write("Font", Font(), site_.ambientFont()); });
  skipOnFailure([&] { bag.write("Zugriffstaste", Zugriffstaste(), ""); });
}

void MarvoltCheckbox3::ReadProperties(PropertyBag& bag) {
  const auto read = [&bag](std::string_view key, const Variant& defaultValue, auto&& apply) {
    skipOnFailure([&] { apply(bag.read(key, defaultValue)); });
  };
  using V = const Variant&;
  read("SymbolColor", asLong(kDefaultSymbolColor), [&](V v) { setSymbolColor(colourOf(v)); });
  read("ForeColor", asLong(kDefaultForeColor), [&](V v) { setForeColor(colourOf(v)); });
  read("ChkboxGroesse", std::int32_t{12},
       [&](V v) { setChkboxGroesse(asEnum<axSChkGroesse>(v)); });
  read("BackColorForm", asLong(kDefaultBackColorForm),
       [&](V v) { setBackColorForm(colourOf(v)); });
  read("Alignment", std::int32_t{0}, [&](V v) { setAlignment(asEnum<axSChkAlignment>(v)); });
  read("AbstandRahmen", std::int32_t{2},
       [&](V v) { setAbstandRahmen(asEnum<SChkFocusRectDistance>(v)); });
  read("BtnStyle", std::int32_t{0}, [&](V v) { setBtnStyle(asEnum<axSChkStyle>(v)); });
  read("CaptionTrue", "True", [&](V v) { setCaptionTrue(v.toText()); });
  read("CaptionFalse", "False", [&](V v) { setCaptionFalse(v.toText()); });
  read("Enabled", true, [&](V v) { setEnabled(v.toBoolean()); });
  read("FontBold", false, [&](V v) { setFontBold(v.toBoolean()); });
  read("FontItalic", false, [&](V v) { setFontItalic(v.toBoolean()); });
  read("FontStrikethru", false, [&](V v) { setFontStrikethru(v.toBoolean()); });
  read("FontName", "MS Sans Serif", [&](V v) { setFontName(v.toText()); });
  read("FontSize", 8.0f, [&](V v) { setFontSize(v.toSingle()); });
  read("FontUnderline", false, [&](V v) { setFontUnderline(v.toBoolean()); });
  read("UserGroesse", 0.0f, [&](V v) { setUserGroesse(v.toSingle()); });
  read("Steuerelementinhalt", false, [&](V v) { setSteuerelementinhalt(v.toBoolean()); });
  read("Wert", false, [&](V v) { setWert(v.toBoolean()); });
  read("SymbolStyle", std::int32_t{0},
       [&](V v) { setSymbolStyle(asEnum<axSChkSymbolStyle>(v)); });
  // The stored font comes after the six single attributes and overrides them all.
  skipOnFailure([&] { setFont(bag.read("Font", site_.ambientFont()).toFont()); });
  // A stored access key wins over the one the caption setters derived, and is handed to the
  // host as it is, without notification or redraw.
  skipOnFailure([&] { site_.setAccessKeys(bag.read("Zugriffstaste", "").toText()); });
}

}  // namespace zolb
