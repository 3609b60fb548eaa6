// Value types that cross the boundary between a control and its host.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zolb {

// A colour as the host passes it: 0x00BBGGRR for RGB colours, 0x80000000 + n for system
// colour n of the host's palette. System colours are kept as stored and resolved only when
// something is drawn with them, by the surface.
using OLE_COLOR = std::uint32_t;

constexpr OLE_COLOR RGB(unsigned r, unsigned g, unsigned b) {
  return static_cast<OLE_COLOR>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr bool isSystemColor(OLE_COLOR c) { return (c & 0x80000000u) != 0; }
constexpr unsigned redOf(OLE_COLOR c) { return c & 0xFF; }
constexpr unsigned greenOf(OLE_COLOR c) { return (c >> 8) & 0xFF; }
constexpr unsigned blueOf(OLE_COLOR c) { return (c >> 16) & 0xFF; }

// The button shadow of the host's palette, which the flat look draws with.
constexpr OLE_COLOR kSysButtonShadow = 0x80000010u;

// A Boolean as the host stores it: True is -1, False is 0. Inside the library a plain bool is
// used; this type exists for the boundary (stored sets, the by-name property access) so the
// -1/0 representation is kept where the host can see it.
class Boolean {
 public:
  constexpr Boolean() = default;
  constexpr Boolean(bool b) : raw_(b ? -1 : 0) {}  // NOLINT: implicit on purpose
  static constexpr Boolean fromRaw(std::int16_t raw) { Boolean b; b.raw_ = raw; return b; }
  constexpr std::int16_t raw() const { return raw_; }
  constexpr operator bool() const { return raw_ != 0; }  // NOLINT: implicit on purpose
  friend constexpr bool operator==(Boolean a, Boolean b) { return bool(a) == bool(b); }

 private:
  std::int16_t raw_ = 0;
};

// A font object: shared, passed by reference. Controls copy its attributes; the surface keeps
// one as its current font.
struct FontDesc {
  std::string name = "MS Sans Serif";
  float size = 8.25f;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;

  bool sameAttributes(const FontDesc& o) const {
    return name == o.name && size == o.size && bold == o.bold && italic == o.italic &&
           underline == o.underline && strikethrough == o.strikethrough;
  }
};
using Font = std::shared_ptr<FontDesc>;

inline Font makeFont(FontDesc d) { return std::make_shared<FontDesc>(std::move(d)); }

// A decoded picture: straight (not premultiplied) 8-bit ARGB pixels, row-major, top row first,
// as 0xAARRGGBB. Icons carry their mask as alpha 0 / 255; PNG keeps its alpha. The size in
// HIMETRIC is what the host reports for the picture object (integer HIMETRIC, as pictures of
// the host report it).
struct PictureData {
  enum class Kind { Bitmap, Icon };
  Kind kind = Kind::Bitmap;
  std::int32_t widthPx = 0;
  std::int32_t heightPx = 0;
  std::int32_t widthHimetric = 0;
  std::int32_t heightHimetric = 0;
  std::vector<std::uint32_t> argb;

  std::uint32_t at(std::int32_t x, std::int32_t y) const {
    return argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(widthPx) +
                static_cast<std::size_t>(x)];
  }
};
// A picture reference; an empty pointer is "Nothing".
using Picture = std::shared_ptr<const PictureData>;

// Builds a picture from pixels at 96 pixels per inch, computing its HIMETRIC size the way the
// host does (pixels * 2540 / 96, rounded to the nearest integer).
Picture makePicture(PictureData::Kind kind, std::int32_t widthPx, std::int32_t heightPx,
                    std::vector<std::uint32_t> argb);

// Integer rectangle of the system drawing calls: half-open, right and bottom excluded.
struct Rect {
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

// Rounds to the nearest integer, ties to even, as every conversion of a fractional number to an
// integer in this library does. Values outside the 32-bit range saturate; NaN gives 0.
std::int32_t roundHalfEven(double v);

// Whether a number converts to a Single without overflow: NaN, the infinities, and every finite
// number that rounds to a finite Single. Numbers less than half a unit beyond the largest
// Single round to it, so that its shortest decimal form ("3.4028235e+38") reads back.
bool fitsSingle(double v);

// Like roundHalfEven, but reports whether the value fits the 32-bit range (the host's own
// conversion fails with an overflow error where this returns false).
bool tryRoundHalfEven(double v, std::int32_t& out);

}  // namespace zolb
