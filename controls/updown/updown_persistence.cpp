// A fresh control's values, and the stored set read and written in its fixed key orders. A new
// control skips a failing assignment and goes on; reading and writing stop at the first failing
// key and report it, keeping what was applied before.
#include "updown/marvolt_updown_control3.h"
#include "zolb/foundation/errors.h"

namespace zolb {
namespace {

// InitProperties, the read fallback and the write default all use this one colour, so the three
// stay in step.
constexpr OLE_COLOR kDefaultBackColor = RGB(224, 223, 227);  // 14933984
constexpr std::int32_t kDefaultMax = 100;

// The fallback goes to the bag as its integer value, and the Long that comes back is cast to E.
template <typename E>
E readEnum(PropertyBag& bag, const char* key, E fallback) {
  return static_cast<E>(bag.read(key, value(fallback)).toLong());
}
std::int32_t readLong(PropertyBag& bag, const char* key, std::int32_t fallback) {
  return bag.read(key, fallback).toLong();
}
bool readBool(PropertyBag& bag, const char* key, bool fallback) {
  return bag.read(key, fallback).toBoolean();
}
// A missing picture key reads as an empty Picture.
Picture readPicture(PropertyBag& bag, const char* key) {
  return bag.read(key, Picture()).toPicture();
}

}  // namespace

// Each assignment is guarded on its own, so a failing host call inside one setter still lets the
// later ones run. The setters that rearrange run while enabled_ is still false and pick the grey
// arrows; setEnabled(true) then rearranges with the dark ones.
void MarvoltUpDownControl3::InitProperties() {
  skipOnFailure([&] { setOrientation(axUpDownOrientation::ud_Orientation_Horizontal); });
  skipOnFailure([&] { setBtnStyle(axUpDownStyle::ud_XPStyle); });
  skipOnFailure([&] { setMin(0); });
  skipOnFailure([&] { setMax(kDefaultMax); });
  // Min is set just before, so a fresh control starts with Wert 0.
  skipOnFailure([&] { setWert(Min()); });
  skipOnFailure([&] { setIncrement(1); });
  skipOnFailure([&] { setBackColor(kDefaultBackColor); });
  skipOnFailure([&] { setEnabled(true); });
  skipOnFailure([&] { setUserPicture(false); });
  skipOnFailure([&] { setPictureDown(nullptr); });
  skipOnFailure([&] { setPictureUp(nullptr); });
  skipOnFailure([&] { setPictureRight(nullptr); });
  skipOnFailure([&] { setPictureLeft(nullptr); });
  skipOnFailure([&] { setFocusrahmen(axUpDownFRD::ud_FocusRahmen_None); });
}

// Nothing is guarded here: the first failing read or setter throws, and the values applied before
// it stay. Focusrahmen is read before the pictures, unlike InitProperties.
void MarvoltUpDownControl3::ReadProperties(PropertyBag& bag) {
  setOrientation(
      readEnum(bag, "Orientation", axUpDownOrientation::ud_Orientation_Horizontal));
  setBtnStyle(readEnum(bag, "BtnStyle", axUpDownStyle::ud_XPStyle));
  setMin(readLong(bag, "Min", 0));
  setMax(readLong(bag, "Max", kDefaultMax));
  // The fallback is a literal 0, not the Min just read, so a set that stores Min 5 but no Wert
  // loads Wert 0.
  setWert(readLong(bag, "Wert", 0));
  setIncrement(readLong(bag, "Increment", 1));
  // The fallback is wrapped as a Colour so the bag reads a colour, which toColour then turns back
  // into OLE_COLOR.
  setBackColor(bag.read("BackColor", Colour{kDefaultBackColor}).toColour());
  setEnabled(readBool(bag, "Enabled", true));
  setFocusrahmen(readEnum(bag, "Focusrahmen", axUpDownFRD::ud_FocusRahmen_None));
  setUserPicture(readBool(bag, "UserPicture", false));
  setPictureUp(readPicture(bag, "PictureUp"));
  setPictureDown(readPicture(bag, "PictureDown"));
  setPictureLeft(readPicture(bag, "PictureLeft"));
  setPictureRight(readPicture(bag, "PictureRight"));
}

// Every key is written together with its default. UserPicture is written last here but is read
// before the pictures.
void MarvoltUpDownControl3::WriteProperties(PropertyBag& bag) {
  bag.write("Orientation", value(Orientation()),
            value(axUpDownOrientation::ud_Orientation_Horizontal));
  // The value is written through the getter, so the rounded whole number is stored, not the float
  // member.
  bag.write("BtnStyle", value(BtnStyle()), value(axUpDownStyle::ud_XPStyle));
  bag.write("Min", Min(), 0);
  bag.write("Max", Max(), kDefaultMax);
  bag.write("Wert", Wert(), 0);
  bag.write("Increment", Increment(), 1);
  bag.write("BackColor", Colour{BackColor()}, Colour{kDefaultBackColor});
  bag.write("Enabled", Enabled(), true);
  bag.write("Focusrahmen", value(Focusrahmen()), value(axUpDownFRD::ud_FocusRahmen_None));
  bag.write("PictureUp", PictureUp(), Picture());
  bag.write("PictureDown", PictureDown(), Picture());
  bag.write("PictureLeft", PictureLeft(), Picture());
  bag.write("PictureRight", PictureRight(), Picture());
  bag.write("UserPicture", UserPicture(), false);
}

}  // namespace zolb
