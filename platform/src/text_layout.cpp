// Measuring and drawing text with a realised font: the system text call and the extents the
// surface reports.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "text_utf8.h"
#include "zolb/foundation/surface.h"
#include "zolb/platform/system_colors.h"
#include "zolb/platform/text.h"

namespace zolb::platform {

namespace {

// Splits at CR, LF and CR LF; a single-line call keeps everything on one line.
std::vector<std::u32string_view> splitLines(std::u32string_view text, bool singleLine) {
  std::vector<std::u32string_view> lines;
  if (singleLine) {
    lines.push_back(text);
    return lines;
  }
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != U'\r' && text[i] != U'\n') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') ++i;
    start = i + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

// Calls shown(c, prefixed) for each character of a line as it is drawn, until it returns
// false. "&x" shows x underlined (every such pair, not only the first), "&&" shows one "&". A
// lone "&" at the end of a line has nothing to mark and is not drawn at all, neither as a
// character nor as an underline.
template <typename Shown>
void forEachShown(std::u32string_view line, bool noPrefix, Shown&& shown) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    char32_t c = line[i];
    bool prefixed = false;
    if (c == U'&' && !noPrefix) {
      if (i + 1 == line.size()) return;
      c = line[++i];
      prefixed = c != U'&';
    }
    if (!shown(c, prefixed)) return;
  }
}

// Advances asked of the font once per call: those of the first 256 characters in a table,
// others in a small cache by their low bits, made when the first of them is met. A long
// caption would otherwise ask the font, under its lock, for every character.
class Advances {
 public:
  explicit Advances(const RealFont& font) : font_(font) {}
  std::int32_t operator()(char32_t c) {
    if (c < kTable) {
      if (!known_[c]) {
        table_[c] = font_.advance(c);
        known_[c] = true;
      }
      return table_[c];
    }
    if (!others_) others_ = std::make_unique<std::array<Other, kOthers>>();
    Other& slot = (*others_)[c % kOthers];
    if (slot.ch != c) slot = {c, font_.advance(c)};
    return slot.advance;
  }

 private:
  static constexpr char32_t kTable = 256;
  static constexpr char32_t kOthers = 4096;
  struct Other {
    char32_t ch = 0;  // 0 is below kTable, so it marks an empty slot
    std::int32_t advance = 0;
  };
  const RealFont& font_;
  std::array<std::int32_t, kTable> table_{};
  std::array<bool, kTable> known_{};
  std::unique_ptr<std::array<Other, kOthers>> others_;
};

std::int64_t lineWidth(Advances& advance, std::u32string_view chars) {
  std::int64_t w = 0;
  for (char32_t c : chars) w += advance(c);
  return w;
}

std::int64_t shownWidth(Advances& advance, std::u32string_view line, bool noPrefix) {
  std::int64_t w = 0;
  forEachShown(line, noPrefix, [&](char32_t c, bool) {
    w += advance(c);
    return true;
  });
  return w;
}

// The area drawing may touch, half-open, in 64-bit so no rectangle arithmetic overflows.
struct Clip {
  std::int64_t left, top, right, bottom;
  bool empty() const { return left >= right || top >= bottom; }
};

class Painter {
 public:
  Painter(Image& image, const Clip& clip, std::uint32_t pixel)
      : image_(image), clip_(clip), pixel_(pixel) {}

  // Blends the glyph's coverage in the text colour over the image, inside the clip only.
  void glyph(const GlyphBitmap& g, std::int64_t penX, std::int64_t cellTop) {
    const std::int64_t gx = penX + g.left;
    const std::int64_t gy = cellTop + g.top;
    const std::int64_t x0 = std::max(gx, clip_.left);
    const std::int64_t x1 = std::min(gx + g.width, clip_.right);
    const std::int64_t y0 = std::max(gy, clip_.top);
    const std::int64_t y1 = std::min(gy + g.height, clip_.bottom);
    for (std::int64_t y = y0; y < y1; ++y) {
      const std::uint8_t* cov = g.coverage.data() + (y - gy) * g.width;
      std::uint32_t* row = image_.row(static_cast<std::int32_t>(y));
      for (std::int64_t x = x0; x < x1; ++x) {
        const std::uint8_t a = cov[x - gx];
        if (a != 0) row[x] = blend(row[x], a);
      }
    }
  }

  // A one-pixel horizontal line from x0 to x1 (excluded) on row y.
  void rule(std::int64_t x0, std::int64_t x1, std::int64_t y) {
    if (y < clip_.top || y >= clip_.bottom) return;
    x0 = std::max(x0, clip_.left);
    x1 = std::min(x1, clip_.right);
    std::uint32_t* row = image_.row(static_cast<std::int32_t>(y));
    for (std::int64_t x = x0; x < x1; ++x) row[x] = pixel_;
  }

 private:
  std::uint32_t blend(std::uint32_t dst, std::uint32_t a) const {
    if (a == 255) return pixel_;
    std::uint32_t out = 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
      const std::uint32_t s = (pixel_ >> shift) & 0xFF;
      const std::uint32_t d = (dst >> shift) & 0xFF;
      out |= ((s * a + d * (255 - a) + 127) / 255) << shift;
    }
    return out;
  }

  Image& image_;
  Clip clip_;
  std::uint32_t pixel_;
};

Clip clipFor(const Image& image, const Rect& rect, std::uint32_t format) {
  Clip clip{0, 0, image.width, image.height};
  if ((format & DT_NOCLIP) == 0) {
    clip.left = std::max<std::int64_t>(clip.left, rect.left);
    clip.top = std::max<std::int64_t>(clip.top, rect.top);
    clip.right = std::min<std::int64_t>(clip.right, rect.right);
    clip.bottom = std::min<std::int64_t>(clip.bottom, rect.bottom);
  }
  return clip;
}

// Horizontal start of a line of width w: the system call's placement, with C division
// (truncation toward zero) for centring.
std::int64_t lineX(const Rect& rect, std::int64_t w, std::uint32_t format) {
  if (format & DT_CENTER) return (std::int64_t{rect.left} + rect.right - w) / 2;
  if (format & DT_RIGHT) return std::int64_t{rect.right} - w;
  return rect.left;
}

// Top of the text block of cell height h: vertical centring and bottom alignment apply to a
// single line only, as the system call has it.
std::int64_t blockY(const Rect& rect, std::int64_t h, std::uint32_t format) {
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER)
      return std::int64_t{rect.top} + (std::int64_t{rect.bottom} - rect.top) / 2 - h / 2;
    if (format & DT_BOTTOM) return std::int64_t{rect.bottom} - h;
  }
  return rect.top;
}

}  // namespace

std::int32_t textWidth(const RealFont& font, std::string_view utf8) {
  Advances advance(font);
  std::int64_t widest = 0;
  const std::u32string text = decodeUtf8(utf8);
  for (std::u32string_view line : splitLines(text, false))
    widest = std::max(widest, lineWidth(advance, line));
  return static_cast<std::int32_t>(std::min<std::int64_t>(widest, INT32_MAX));
}

std::int32_t textHeight(const RealFont& font, std::string_view utf8) {
  // CR, LF and CR LF end lines. They are single bytes that no malformed sequence swallows, so
  // the lines are counted on the bytes without decoding the text.
  std::int64_t lines = 1;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (utf8[i] != '\r' && utf8[i] != '\n') continue;
    ++lines;
    if (utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
  }
  return static_cast<std::int32_t>(
      std::min<std::int64_t>(lines * font.metrics().height, INT32_MAX));
}

void drawText(Image& image, const RealFont& font, std::string_view utf8, const Rect& rect,
              std::uint32_t format, OLE_COLOR colour) {
  const Clip clip = clipFor(image, rect, format);
  if (clip.empty()) return;
  Painter painter(image, clip, toPixel(resolveColor(colour)));
  const FontMetrics& m = font.metrics();
  Advances advance(font);
  // The font's own underline lies on the prefix underline's row; its strikethrough a third of
  // the em height above the baseline, through the middle of the lower-case letters.
  const std::int64_t underlineRow = m.ascent + 1;
  const std::int64_t strikeRow = m.ascent - 1 - (m.ascent - m.internalLeading) / 3;
  const bool noPrefix = (format & DT_NOPREFIX) != 0;
  // Glyphs may overhang their cell and their advance a little (accents, italics), so a margin
  // of one cell height decides which lines and characters are worth looking at. Whatever lies
  // beyond it is not visited at all: the cost of a long caption is that of its visible part
  // (and, for a centred or right-aligned line, of measuring it).
  const std::int64_t margin = m.height;

  const std::u32string text = decodeUtf8(utf8);
  const auto lines = splitLines(text, (format & DT_SINGLELINE) != 0);
  std::int64_t y = blockY(rect, m.height, format);
  for (std::u32string_view line : lines) {
    if (y - margin >= clip.bottom) break;  // this line and every later one lie below the clip
    if (y + m.height + margin <= clip.top) {
      y += m.height;
      continue;
    }
    const bool measured = (format & (DT_CENTER | DT_RIGHT)) != 0;
    const std::int64_t x =
        measured ? lineX(rect, shownWidth(advance, line, noPrefix), format) : rect.left;
    std::int64_t pen = x;
    forEachShown(line, noPrefix, [&](char32_t c, bool prefixed) {
      // Past the clip's right edge nothing more is drawn; the font's own rules below end at
      // the clip there just as they would at the line's end.
      if (pen - margin >= clip.right) return false;
      const std::int32_t adv = advance(c);
      if (pen + adv + margin > clip.left) painter.glyph(font.glyph(c), pen, y);
      if (prefixed) painter.rule(pen, pen + adv - 1, y + underlineRow);
      pen += adv;
      return true;
    });
    if (font.underline()) painter.rule(x, pen, y + underlineRow);
    if (font.strikethrough()) painter.rule(x, pen, y + strikeRow);
    y += m.height;
  }
}

}  // namespace zolb::platform
