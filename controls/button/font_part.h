// The font and access-key properties that the push button, the toggle button and the check box
// share: the six font attributes their captions are drawn with, the fan-out of an assigned font
// into them, and Zugriffstaste, which lives in the host's access-key list. The controls differ
// only in the redraw that follows each change, so every setter stores its value and then calls
// the owner's changed(name), which notifies the host and runs the owner's own redraw.
#pragma once

#include <string>
#include <string_view>

#include "button/caption_layout.h"
#include "zolb/foundation/property_bag.h"
#include "zolb/foundation/types.h"

namespace zolb::button {

// Owner derives from FontPart<Owner>, befriends it and has a `Site& site_` and a
// `void changed(std::string_view property)`.
template <typename Owner>
class FontPart {
 public:
  bool FontBold() const { return font_.bold; }
  void setFontBold(bool value) {
    font_.bold = value;
    owner().changed("FontBold");
  }
  bool FontItalic() const { return font_.italic; }
  void setFontItalic(bool value) {
    font_.italic = value;
    owner().changed("FontItalic");
  }
  bool FontStrikethru() const { return font_.strikethru; }
  void setFontStrikethru(bool value) {
    font_.strikethru = value;
    owner().changed("FontStrikethru");
  }
  bool FontUnderline() const { return font_.underline; }
  void setFontUnderline(bool value) {
    font_.underline = value;
    owner().changed("FontUnderline");
  }
  float FontSize() const { return font_.size; }
  void setFontSize(float value) {
    font_.size = value;
    owner().changed("FontSize");
  }
  const std::string& FontName() const { return font_.name; }
  void setFontName(std::string_view value) {
    font_.name = value;
    owner().changed("FontName");
  }

  // The host's access-key string of the control.
  std::string Zugriffstaste() const { return owner().site_.accessKeys(); }
  void setZugriffstaste(std::string_view keys) {
    owner().site_.setAccessKeys(keys);
    owner().changed("Zugriffstaste");
  }

 protected:
  // Sets the six font properties through their setters in the order bold, italic, name, size,
  // strikethrough, underline (each notifies and redraws), then notifies "Font" and redraws once
  // more. The attributes arrive as a copy: each redraw changes the surface's font, which may be
  // the very object that was assigned.
  void copyFont(const FontDesc f) {
    setFontBold(f.bold);
    setFontItalic(f.italic);
    setFontName(f.name);
    setFontSize(f.size);
    setFontStrikethru(f.strikethrough);
    setFontUnderline(f.underline);
    owner().changed("Font");
  }

  // Writes the six font keys in the push button's and the toggle's order; a failing key ends
  // the writing. FontName is compared with nameDefault, where the two controls differ.
  void writeFontKeys(PropertyBag& bag, const Variant& nameDefault) const {
    bag.write("FontBold", FontBold(), false);
    bag.write("FontItalic", FontItalic(), false);
    bag.write("FontSize", FontSize(), 8.0f);
    bag.write("FontName", FontName(), nameDefault);
    bag.write("FontStrikethru", FontStrikethru(), false);
    bag.write("FontUnderline", FontUnderline(), false);
  }

  FontProperties font_;

 private:
  Owner& owner() { return static_cast<Owner&>(*this); }
  const Owner& owner() const { return static_cast<const Owner&>(*this); }
};

}  // namespace zolb::button
