// A new toggle's values, and the stored set read and written in its fixed key orders. A new
// toggle skips a failing step and goes on; reading and writing stop at the first failing key and
// report it, the keys before it keeping their values.
#include "button/bag_reading.h"
#include "switching/switching_button3.h"
#include "zolb/foundation/access_key.h"
#include "zolb/foundation/errors.h"

namespace zolb {
namespace {

constexpr OLE_COLOR kDefaultBackColor = RGB(224, 223, 227);  // BackColorFalse and BackColorForm
constexpr OLE_COLOR kDefaultBackColorTrue = RGB(242, 242, 242);
constexpr const char* kDefaultFontName = "MS Sans Serif";

using button::readBool;
using button::readColour;
using button::readEnum;

}  // namespace

void SwitchingButton3::InitProperties() {
  skipOnFailure([&] { setForeColor(0); });
  skipOnFailure([&] { setBackColorForm(kDefaultBackColor); });
  skipOnFailure([&] { setBackColorFalse(kDefaultBackColor); });
  skipOnFailure([&] { setBackColorTrue(kDefaultBackColorTrue); });
  skipOnFailure([&] { setAlignment(axSWBtnAlignment::sw_Zentriert); });
  skipOnFailure([&] { setAbstandRahmen(SWFocusRectDistance::sw_ohne); });
  skipOnFailure([&] { setAlignmentPicture(axSWBtnPictureAlignment::sw_Bild_Oben); });
  skipOnFailure([&] { setEnabled(true); });
  skipOnFailure([&] { setPictureFalse(nullptr); });
  skipOnFailure([&] { setPictureTrue(nullptr); });
  skipOnFailure([&] { setCaptionTrue(""); });
  skipOnFailure([&] { setCaptionFalse(""); });
  skipOnFailure([&] { setZugriffstaste(GetAccessKey(captionFalse_, AccessKeyCase::Lower)); });
  state_.Pressed = false;
  state_.Hovering = false;
  // The ambient font gives italic, strikethrough, underline and size; name and bold are then
  // set to their own fresh values. BtnStyle keeps the XP look the toggle was created with.
  skipOnFailure([&] { setFont(site_.ambientFont()); });
  skipOnFailure([&] { setFontName(kDefaultFontName); });
  skipOnFailure([&] { setSteuerelementinhalt(false); });
  skipOnFailure([&] { setFontBold(false); });
  skipOnFailure([&] { setWert(false); });
}

void SwitchingButton3::ReadProperties(PropertyBag& bag) {
  setForeColor(readColour(bag, "ForeColor", 0));
  setBackColorFalse(readColour(bag, "BackColorFalse", kDefaultBackColor));
  setBackColorForm(readColour(bag, "BackColorForm", kDefaultBackColor));
  setBackColorTrue(readColour(bag, "BackColorTrue", kDefaultBackColorTrue));
  setAlignment(readEnum<axSWBtnAlignment>(bag, "Alignment", 1));
  setAbstandRahmen(readEnum<SWFocusRectDistance>(bag, "AbstandRahmen", 1));
  setBtnStyle(readEnum<axSWBtnStyle>(bag, "BtnStyle", 0));
  setCaptionTrue(bag.read("CaptionTrue", "").toText());
  setCaptionFalse(bag.read("CaptionFalse", "").toText());
  setEnabled(readBool(bag, "Enabled", true));
  setAlignmentPicture(readEnum<axSWBtnPictureAlignment>(bag, "AlignmentPicture", 0));
  setSteuerelementinhalt(readBool(bag, "Steuerelementinhalt", false));
  // The single font keys come after the stored font and override its attributes.
  setFont(bag.read("Font", site_.ambientFont()).toFont());
  setFontBold(readBool(bag, "FontBold", false));
  setFontItalic(readBool(bag, "FontItalic", false));
  setFontStrikethru(readBool(bag, "FontStrikethru", false));
  setFontName(bag.read("FontName", kDefaultFontName).toText());
  setFontSize(bag.read("FontSize", 8.0f).toSingle());
  setFontUnderline(readBool(bag, "FontUnderline", false));
  // Wert copies itself into the value, so after reading the value equals the stored Wert.
  setWert(readBool(bag, "Wert", false));
  // These three go to their holders directly, without a notification or a redraw. The access
  // key replaces the one the caption setters derived; a set without it leaves none.
  site_.setAccessKeys(bag.read("Zugriffstaste", "").toText());
  picBild1_.picture = bag.read("PictureTrue", zolb::Picture()).toPicture();
  picBild_.picture = bag.read("PictureFalse", zolb::Picture()).toPicture();
}

void SwitchingButton3::WriteProperties(PropertyBag& bag) {
  bag.write("ForeColor", Colour{ForeColor()}, Colour{0});
  bag.write("BackColorFalse", Colour{BackColorFalse()}, Colour{kDefaultBackColor});
  bag.write("BackColorForm", Colour{BackColorForm()}, Colour{kDefaultBackColor});
  bag.write("BackColorTrue", Colour{BackColorTrue()}, Colour{kDefaultBackColorTrue});
  bag.write("Alignment", value(Alignment()), 1);
  bag.write("CaptionTrue", CaptionTrue(), "");
  bag.write("CaptionFalse", CaptionFalse(), "");
  bag.write("AbstandRahmen", value(AbstandRahmen()), 1);
  bag.write("Enabled", Enabled(), true);
  // FontName is compared with the name a missing key reads back as rather than with the
  // ambient font's name: a name equal to an ambient font other than "MS Sans Serif" is then
  // written and survives a save and load. Under the ambient font "MS Sans Serif" both defaults
  // agree, so such hosts get the same stored set as before.
  writeFontKeys(bag, kDefaultFontName);
  bag.write("BtnStyle", value(BtnStyle()), 0);
  bag.write("AlignmentPicture", value(AlignmentPicture()), 0);
  bag.write("Steuerelementinhalt", Steuerelementinhalt(), false);
  bag.write("Font", Font(), site_.ambientFont());
  bag.write("Wert", Wert(), false);
  bag.write("PictureTrue", PictureTrue(), zolb::Picture());
  bag.write("PictureFalse", PictureFalse(), zolb::Picture());
  bag.write("Zugriffstaste", Zugriffstaste(), "");
}

}  // namespace zolb
