// Lines, prefixes, advances and placement of a text: what measuring, laying out a caption
// once and drawing the visible part of any text share.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "text_utf8.h"
#include "zolb/foundation/surface.h"
#include "zolb/platform/text.h"

namespace zolb::platform {

// Calls line(bytes) for each line of a UTF-8 text, until it returns false. Lines end at CR, LF
// and CR LF (single bytes, never part of a character); a single-line call keeps everything on
// one line.
template <typename Line>
void forEachLine(std::string_view utf8, bool singleLine, Line&& line) {
  if (singleLine) {
    line(utf8);
    return;
  }
  std::size_t start = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (utf8[i] != '\r' && utf8[i] != '\n') continue;
    if (!line(utf8.substr(start, i - start))) return;
    if (utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
    start = i + 1;
  }
  line(utf8.substr(start));
}

// Calls shown(c, prefixed) for each character of a line as it is drawn, until it returns
// false. "&x" shows x underlined (every such pair, not only the first), "&&" shows one "&". A
// lone "&" at the end of a line has nothing to mark and is not drawn at all, neither as a
// character nor as an underline.
template <typename Shown>
void forEachShown(std::string_view line, bool noPrefix, Shown&& shown) {
  Utf8Reader reader(line);
  while (!reader.done()) {
    char32_t c = reader.next();
    bool prefixed = false;
    if (c == U'&' && !noPrefix) {
      if (reader.done()) return;
      c = reader.next();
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

// The width of a line's characters as they are, and as they are shown after prefix processing.
std::int64_t lineWidth(Advances& advance, std::string_view line);
std::int64_t shownWidth(Advances& advance, std::string_view line, bool noPrefix);

// Horizontal start of a line of width w: the system call's placement, with C division
// (truncation toward zero) for centring.
std::int64_t lineX(const Rect& rect, std::int64_t w, std::uint32_t format);

// Top of the text block of cell height h: vertical centring and bottom alignment apply to a
// single line only, as the system call has it.
std::int64_t blockY(const Rect& rect, std::int64_t h, std::uint32_t format);

// Lays out one line from pen 0 and hands out, in painting order, each glyph as
// out.glyph(bitmap, pen) and each prefix underline and font rule as out.span(x0, x1, row, 255),
// relative to the line's start and cell top. Glyphs may overhang their cell and their advance
// a little (accents, italics), so a margin of one cell height decides which characters are
// worth looking at: those wholly before `from` are passed over, and the walk ends past `to`.
// The font's own rules then end at the pen where the walk ended, which lies beyond `to` just
// as the line's end would. The walk also ends when out.full() says nothing more is wanted, so
// that no glyph is rendered for nothing.
template <typename Out>
void layOutLine(const RealFont& font, Advances& advance, std::string_view line, bool noPrefix,
                std::int64_t from, std::int64_t to, Out& out) {
  const FontMetrics& m = font.metrics();
  // The font's own underline lies on the prefix underline's row; its strikethrough a third of
  // the em height above the baseline, through the middle of the lower-case letters.
  const std::int64_t underlineRow = m.ascent + 1;
  const std::int64_t strikeRow = m.ascent - 1 - (m.ascent - m.internalLeading) / 3;
  const std::int64_t margin = m.height;
  std::int64_t pen = 0;
  forEachShown(line, noPrefix, [&](char32_t c, bool prefixed) {
    if (pen - margin >= to || out.full()) return false;
    const std::int32_t adv = advance(c);
    if (pen + adv + margin > from) out.glyph(font.glyph(c), pen);
    if (prefixed) out.span(pen, pen + adv - 1, underlineRow, 255);
    pen += adv;
    return true;
  });
  if (font.underline()) out.span(0, pen, underlineRow, 255);
  if (font.strikethrough()) out.span(0, pen, strikeRow, 255);
}

}  // namespace zolb::platform
