// A new button's values, and the stored set read and written in its fixed key orders. The read
// defaults differ from the write defaults in places ("AbstandRahmen" reads 1 when absent, and a
// new button writes its 0 explicitly); both are kept as they are, since stored sets rely on them.
#include "button/bag_reading.h"
#include "button/marvolt_button3.h"

#include "zolb/foundation/access_key.h"

namespace zolb {
namespace {

constexpr OLE_COLOR kDefaultBackColor = RGB(224, 223, 227);
constexpr const char* kDefaultCaption = "&Button";
constexpr const char* kDefaultFontName = "MS Sans Serif";

using button::readBool;
using button::readColour;
using button::readEnum;

}  // namespace

void MarvoltButton3::InitProperties() {
  setForeColor(0);
  setBackColor(kDefaultBackColor);
  setAlignment(axBtnAlignment::btn_Zentriert);
  setAbstandRahmen(FocusRectDistance::btn_ohne);
  setEnabled(true);
  setPicture(nullptr);
  setCaption(kDefaultCaption);
  setZugriffstaste(GetAccessKey(kDefaultCaption, AccessKeyCase::AsWritten));
  state_.Pressed = false;
  state_.Hovering = false;
  setFont(site_.ambientFont());
  setFontName(kDefaultFontName);
  setFontBold(false);
  setSWbtn(false);
}

void MarvoltButton3::ReadProperties(PropertyBag& bag) {
  setForeColor(readColour(bag, "ForeColor", 0));
  setBackColor(readColour(bag, "BackColor", kDefaultBackColor));
  setAlignment(readEnum<axBtnAlignment>(bag, "Alignment", 1));
  setAbstandRahmen(readEnum<FocusRectDistance>(bag, "AbstandRahmen", 1));
  setBtnStyle(readEnum<axBtnStyle>(bag, "BtnStyle", 0));
  setCaption(bag.read("Caption", kDefaultCaption).toText());
  setEnabled(readBool(bag, "Enabled", true));
  setFontBold(readBool(bag, "FontBold", false));
  setFontItalic(readBool(bag, "FontItalic", false));
  setSWbtn(readBool(bag, "SWbtn", false));
  setFontStrikethru(readBool(bag, "FontStrikethru", false));
  setFontName(bag.read("FontName", kDefaultFontName).toText());
  setFontSize(bag.read("FontSize", 8.0f).toSingle());
  setFontUnderline(readBool(bag, "FontUnderline", false));
  setAlignmentPicture(readEnum<axBtnPictureAlignment>(bag, "AlignmentPicture", 0));
  setFont(bag.read("Font", site_.ambientFont()).toFont());
  // These two go to their holders directly, without a notification or a redraw. A stored set
  // without "Zugriffstaste" therefore leaves the button without an access key.
  site_.setAccessKeys(bag.read("Zugriffstaste", "").toText());
  picBild_.picture = bag.read("Picture", zolb::Picture()).toPicture();
}

void MarvoltButton3::WriteProperties(PropertyBag& bag) {
  const zolb::Font ambient = site_.ambientFont();
  bag.write("ForeColor", Colour{ForeColor()}, Colour{0});
  bag.write("BackColor", Colour{BackColor()}, Colour{kDefaultBackColor});
  bag.write("Alignment", value(Alignment()), 1);
  bag.write("Caption", Caption(), kDefaultCaption);
  bag.write("AbstandRahmen", value(AbstandRahmen()), 1);
  bag.write("Enabled", Enabled(), true);
  writeFontKeys(bag, ambient);
  bag.write("BtnStyle", value(BtnStyle()), 0);
  bag.write("AlignmentPicture", value(AlignmentPicture()), 0);
  bag.write("Font", Font(), ambient);
  bag.write("SWbtn", SWbtn(), false);
  bag.write("Picture", Picture(), zolb::Picture());
  bag.write("Zugriffstaste", Zugriffstaste(), "");
}

}  // namespace zolb
