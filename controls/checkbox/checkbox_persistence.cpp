// The values of a new check box and its stored set. Each assignment goes through the
// property's own setter; a step that fails is skipped and the next one runs, in all three
// handlers.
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

template <typename E>
E enumOf(const Variant& v) {
  return static_cast<E>(v.toLong());
}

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
  const auto write = [&bag](std::string_view key, auto&& valueOf, auto&& defaultOf) {
    skipOnFailure([&] { bag.write(key, valueOf(), defaultOf()); });
  };
  const auto fixed = [](Variant v) { return [v] { return v; }; };
  write("SymbolColor", [&] { return asLong(symbolColor_); }, fixed(asLong(kDefaultSymbolColor)));
  write("ForeColor", [&] { return asLong(foreColor_); }, fixed(asLong(kDefaultForeColor)));
  write("ChkboxGroesse", [&] { return Variant(value(chkboxGroesse_)); }, fixed(std::int32_t{12}));
  write("BackColorForm", [&] { return asLong(backColorForm_); },
        fixed(asLong(kDefaultBackColorForm)));
  write("Alignment", [&] { return Variant(value(alignment_)); }, fixed(std::int32_t{0}));
  write("CaptionTrue", [&] { return Variant(captionTrue_); }, fixed("True"));
  write("CaptionFalse", [&] { return Variant(captionFalse_); }, fixed("False"));
  write("AbstandRahmen", [&] { return Variant(value(abstandRahmen_)); }, fixed(std::int32_t{2}));
  write("Enabled", [&] { return Variant(enabled_); }, fixed(true));
  write("FontBold", [&] { return Variant(fontBold_); }, fixed(false));
  write("FontItalic", [&] { return Variant(fontItalic_); }, fixed(false));
  write("FontSize", [&] { return Variant(fontSize_); }, fixed(8.0f));
  write("FontName", [&] { return Variant(fontName_); },
        [&] { return Variant(site_.ambientFont()->name); });
  write("FontStrikethru", [&] { return Variant(fontStrikethru_); }, fixed(false));
  write("FontUnderline", [&] { return Variant(fontUnderline_); }, fixed(false));
  write("BtnStyle", [&] { return Variant(value(btnStyle_)); }, fixed(std::int32_t{0}));
  write("Steuerelementinhalt", [&] { return Variant(steuerelementinhalt_); }, fixed(false));
  write("SymbolStyle", [&] { return Variant(value(symbolStyle_)); }, fixed(std::int32_t{0}));
  write("UserGroesse", [&] { return Variant(userGroesse_); }, fixed(0.0f));
  write("Wert", [&] { return Variant(wert_); }, fixed(false));
  write("Font", [&] { return Variant(Font()); }, [&] { return Variant(site_.ambientFont()); });
  write("Zugriffstaste", [&] { return Variant(Zugriffstaste()); }, fixed(""));
}

void MarvoltCheckbox3::ReadProperties(PropertyBag& bag) {
  const auto read = [&bag](std::string_view key, const Variant& defaultValue, auto&& apply) {
    skipOnFailure([&] { apply(bag.read(key, defaultValue)); });
  };
  using V = const Variant&;
  read("SymbolColor", asLong(kDefaultSymbolColor), [&](V v) { setSymbolColor(colourOf(v)); });
  read("ForeColor", asLong(kDefaultForeColor), [&](V v) { setForeColor(colourOf(v)); });
  read("ChkboxGroesse", std::int32_t{12},
       [&](V v) { setChkboxGroesse(enumOf<axSChkGroesse>(v)); });
  read("BackColorForm", asLong(kDefaultBackColorForm),
       [&](V v) { setBackColorForm(colourOf(v)); });
  read("Alignment", std::int32_t{0}, [&](V v) { setAlignment(enumOf<axSChkAlignment>(v)); });
  read("AbstandRahmen", std::int32_t{2},
       [&](V v) { setAbstandRahmen(enumOf<SChkFocusRectDistance>(v)); });
  read("BtnStyle", std::int32_t{0}, [&](V v) { setBtnStyle(enumOf<axSChkStyle>(v)); });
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
       [&](V v) { setSymbolStyle(enumOf<axSChkSymbolStyle>(v)); });
  // The stored font comes after the six single attributes and overrides them all.
  skipOnFailure([&] { setFont(bag.read("Font", site_.ambientFont()).toFont()); });
  // A stored access key wins over the one the caption setters derived, and is handed to the
  // host as it is, without notification or redraw.
  skipOnFailure([&] { site_.setAccessKeys(bag.read("Zugriffstaste", "").toText()); });
}

}  // namespace zolb
