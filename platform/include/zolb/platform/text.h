// Fonts and text: realised fonts with metrics and glyphs, the engine that realises them from a
// font object, and the text operations of the surface built on them.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "zolb/foundation/types.h"
#include "zolb/platform/image.h"

namespace zolb::platform {

struct FontMetrics {
  std::int32_t ascent = 0;
  std::int32_t descent = 0;
  std::int32_t height = 0;  // ascent + descent (the text cell)
  std::int32_t internalLeading = 0;
  std::int32_t externalLeading = 0;
};

// A glyph's coverage: one byte per pixel (0 transparent .. 255 opaque), placed with its
// top-left corner at (pen x + left, cell top + top).
struct GlyphBitmap {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::vector<std::uint8_t> coverage;
};

class RunCache;

// A font realised at a pixel size, with the underline and strikethrough attributes it was
// asked for. Glyph look-ups are cached by the implementation. A font's answers never change:
// the text calls rely on that to keep the layout and width of short texts with the font, so
// measuring and drawing the same caption again costs only its placement and its pixels.
class RealFont {
 public:
  RealFont();
  virtual ~RealFont();
  virtual const FontMetrics& metrics() const = 0;
  virtual std::int32_t advance(char32_t ch) const = 0;
  virtual const GlyphBitmap& glyph(char32_t ch) const = 0;
  virtual bool underline() const = 0;
  virtual bool strikethrough() const = 0;

  // What the text calls keep with this font (they alone use it).
  RunCache& runs() const { return *runs_; }

 private:
  std::unique_ptr<RunCache> runs_;
};

class TextEngine {
 public:
  virtual ~TextEngine() = default;
  // Realises a font object: size in points at 96 DPI (size 0 or less as 8 points), the name
  // resolved through the engine's font configuration, falling back to a default face.
  virtual std::shared_ptr<const RealFont> realise(const FontDesc& font) = 0;
};

// The engine of this platform: FreeType and fontconfig with the project's own font
// configuration ("MS Sans Serif", "Tahoma", "Courier" from the Wine fonts, DejaVu as the
// fallback). One shared instance per process.
std::shared_ptr<TextEngine> systemTextEngine();

// Width of a string with no prefix processing ("&" counts as a character), in pixels: the
// widest of its lines when it has line breaks.
std::int32_t textWidth(const RealFont& font, std::string_view utf8);
// Height of a string: the cell height per line.
std::int32_t textHeight(const RealFont& font, std::string_view utf8);

// The text call: draws utf8 into rect with "&" prefixes ("&x" underlines x, "&&" draws "&",
// a lone "&" at the end of a line draws nothing), the format flags (left, centre, right,
// vertical centre, bottom, single line, no clip, no prefix), clipped to rect unless DT_NOCLIP
// and always to the image, in colour (0x00BBGGRR or a system colour), on a transparent
// background. Placement rules as the system's text call has them: the line's width w is
// measured after prefix processing, centring uses (left + right - w) / 2 truncated toward
// zero, vertical centring (single line only) top + (bottom - top) / 2 - cell / 2. A prefix
// underline lies on row ascent + 1 of the cell and is one pixel shorter than the character's
// advance; the font's own underline lies on the same row under the whole line, its
// strikethrough on row ascent - 1 - (ascent - internal leading) / 3. Without DT_SINGLELINE,
// CR, LF and CR LF break lines, each a cell lower. Malformed UTF-8 draws U+FFFD.
void drawText(Image& image, const RealFont& font, std::string_view utf8, const Rect& rect,
              std::uint32_t format, OLE_COLOR colour);

}  // namespace zolb::platform
