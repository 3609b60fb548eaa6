/*
 * Answers the text engine's questions about a single FreeType face. Windows bitmap (.fnt) faces
 * are recognised by their WinFNT header and handled apart throughout: their em comes from the
 * header, their metrics are taken as stored, and their characters are looked up by code-page byte.
 * Outline faces are sized by pixel em and measured from their OS/2 and hhea tables, with
 * FreeType's size metrics as the last resort. renderGlyph, glyphAdvance and that last path of
 * faceMetrics read the face's current size, so sizeFace must come first.
 */
#include "font_faces.h"

#include FT_BITMAP_H
#include FT_TRUETYPE_TABLES_H
#include FT_WINFONTS_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace zolb::platform {

namespace {

constexpr FT_Byte kAnsiCharset = 0;

// Round to nearest with halves away from zero, the system's MulDiv rounding.
std::int32_t mulDivRound(std::int64_t a, std::int64_t b, std::int64_t c) {
  if (c == 0) return 0;
  // The product is formed in 64 bits, and a zero divisor yields 0 rather than trapping. Example:
  // 15 / 2 = 7.5 gives (15 + 1) / 2 = 8, and -15 / 2 gives -8.
  const std::int64_t p = a * b;
  const std::int64_t q = (std::llabs(p) + c / 2) / c;
  return static_cast<std::int32_t>(p < 0 ? -q : q);
}

// Code page 1252 bytes 0x80..0x9F and the characters they stand for (0 where unassigned).
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The code-page byte of a character, 0 when code page 1252 does not have it.
unsigned cp1252Byte(char32_t ch) {
  // ASCII and 0xA0..0xFF keep their code points in the code page. Only other characters are
  // searched in the table, and zero entries are skipped, so no character is mapped to an
  // unassigned byte.
  if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return static_cast<unsigned>(ch);
  for (unsigned i = 0; i < kCp1252High.size(); ++i)
    if (kCp1252High[i] != 0 && kCp1252High[i] == ch) return 0x80 + i;
  return 0;
}

std::int32_t strikeEm(const FT_Bitmap_Size& s) {
  // y_ppem is 26.6 fixed point. Adding 32 before the shift rounds to the nearest pixel, e.g. 736
  // (11.5 px) gives 12.
  return static_cast<std::int32_t>((s.y_ppem + 32) >> 6);
}

}  // namespace

std::optional<WinFntInfo> winFntInfo(FT_Face face) {
  FT_WinFNT_HeaderRec header;
  if (FT_Get_WinFNT_Header(face, &header) != 0) return std::nullopt;
  WinFntInfo info;
  info.western = header.charset == kAnsiCharset;
  info.dpi = header.vertical_resolution;
  // The em excludes internal leading: a 13-pixel cell with 2 pixels of internal leading gives 11.
  info.emPx = header.pixel_height - header.internal_leading;
  return info;
}

std::vector<std::int32_t> strikeEms(FT_Face face) {
  std::vector<std::int32_t> ems;
  if (FT_IS_SCALABLE(face)) return ems;
  // A Windows font file holds a single strike described by its header, so the header's em stands
  // in for the strike's rounded y_ppem.
  if (auto fnt = winFntInfo(face)) {
    ems.push_back(fnt->emPx);
    return ems;
  }
  for (int i = 0; i < face->num_fixed_sizes; ++i) ems.push_back(strikeEm(face->available_sizes[i]));
  return ems;
}

bool sizeFace(FT_Face face, std::int32_t emPx) {
  // A width of 0 tells FreeType to use the height for both dimensions.
  if (FT_IS_SCALABLE(face)) return FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(emPx)) == 0;
  if (face->num_fixed_sizes <= 0) return false;
  // A bitmap face: the strike whose em height is nearest (a Windows font file holds one).
  int best = 0;
  for (int i = 1; i < face->num_fixed_sizes; ++i) {
    // The comparison is strict, so on a tie the earlier strike wins: strikes of 10 and 12 asked
    // for 11 px select 10.
    if (std::abs(strikeEm(face->available_sizes[i]) - emPx) <
        std::abs(strikeEm(face->available_sizes[best]) - emPx))
      best = i;
  }
  return FT_Select_Size(face, best) == 0;
}

FontMetrics faceMetrics(FT_Face face, std::int32_t emPx) {
  FontMetrics m;
  FT_WinFNT_HeaderRec fnt;
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
  // The header's cell and leadings are exact for the bitmap, so the face's size is not consulted.
  if (FT_Get_WinFNT_Header(face, &fnt) == 0) {
    m.ascent = fnt.ascent;
    m.height = fnt.pixel_height;
    m.descent = m.height - m.ascent;
    m.internalLeading = fnt.internal_leading;
    m.externalLeading = fnt.external_leading;
    return m;
  }
  // Windows extents are used only for an outline face with a usable OS/2 table (version 0xFFFF is
  // rejected), a nonzero units per em for mulDivRound to divide by, and a nonzero extent sum.
  if (FT_IS_SCALABLE(face) && os2 != nullptr && os2->version != 0xFFFF && face->units_per_EM != 0 &&
      (os2->usWinAscent + os2->usWinDescent) != 0) {
    const std::int64_t upem = face->units_per_EM;
    m.ascent = mulDivRound(os2->usWinAscent, emPx, upem);
    m.descent = mulDivRound(os2->usWinDescent, emPx, upem);
    m.height = m.ascent + m.descent;
    // Whatever the cell holds beyond the em is internal leading: a 13-pixel cell at 11 px gives 2.
    m.internalLeading = std::max(0, m.height - emPx);
    if (hhea != nullptr) {
      // The system's external leading: the line gap less what the Windows extents already
      // add over the typographic ones.
      const std::int64_t gap = hhea->Line_Gap - ((os2->usWinAscent + os2->usWinDescent) -
                                                 (hhea->Ascender - hhea->Descender));
      // hhea's Descender is negative, so Ascender - Descender is its full extent. Example: a line
      // gap of 0 with Windows extents 100 units taller than hhea's gives -100, which is clamped to
      // 0.
      m.externalLeading = std::max(0, mulDivRound(gap, emPx, upem));
    }
    return m;
  }
  // Last resort: FreeType's 26.6 size metrics are rounded to pixels, with the descender negated
  // because it is negative. External leading stays 0.
  const FT_Size_Metrics& sm = face->size->metrics;
  m.ascent = static_cast<std::int32_t>((sm.ascender + 32) >> 6);
  m.descent = static_cast<std::int32_t>((-sm.descender + 32) >> 6);
  m.height = m.ascent + m.descent;
  m.internalLeading = std::max(0, m.height - static_cast<std::int32_t>((sm.y_ppem)));
  return m;
}

FT_UInt glyphIndex(FT_Face face, char32_t ch) {
  if (auto fnt = winFntInfo(face)) {
    // Only ASCII is looked up in a non-Western bitmap font. A byte of 0 means the character is
    // missing, so FreeType is not queried for it.
    const unsigned byte = fnt->western ? cp1252Byte(ch) : (ch < 0x80 ? unsigned(ch) : 0u);
    return byte == 0 ? 0 : FT_Get_Char_Index(face, byte);
  }
  return FT_Get_Char_Index(face, ch);
}

RenderedGlyph renderGlyph(FT_Library lib, FT_Face face, FT_UInt index, std::int32_t ascent) {
  RenderedGlyph out;
  if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) return out;
  const FT_GlyphSlot slot = face->glyph;
  out.advance = static_cast<std::int32_t>((slot->advance.x + 32) >> 6);
  FT_Bitmap grey;
  FT_Bitmap_Init(&grey);
  // Conversion to one byte per pixel with alignment 1 also unpacks monochrome strikes. An empty
  // bitmap, such as a space's, leaves the glyph empty but keeps its advance.
  if (FT_Bitmap_Convert(lib, &slot->bitmap, &grey, 1) == 0 && grey.width > 0 && grey.rows > 0) {
    GlyphBitmap& g = out.bitmap;
    g.left = slot->bitmap_left;
    // Top is measured down from the cell top: ascent 11 and bitmap_top 8 put the glyph's first row
    // at 3.
    g.top = ascent - slot->bitmap_top;
    g.width = static_cast<std::int32_t>(grey.width);
    g.height = static_cast<std::int32_t>(grey.rows);
    g.coverage.resize(static_cast<std::size_t>(g.width) * g.height);
    // Grey levels are rescaled to 0..255. A converted monochrome bitmap has 2 levels, so 1 becomes
    // 255; with 256 levels the values pass unchanged.
    const unsigned levels = grey.num_grays > 1 ? grey.num_grays - 1 : 1;
    for (std::int32_t y = 0; y < g.height; ++y) {
      const unsigned char* src = grey.buffer + static_cast<std::ptrdiff_t>(y) * grey.pitch;
      for (std::int32_t x = 0; x < g.width; ++x)
        g.coverage[static_cast<std::size_t>(y) * g.width + x] =
            static_cast<std::uint8_t>(std::min(255u, src[x] * 255u / levels));
    }
  }
  // grey is released whether or not the conversion succeeded.
  FT_Bitmap_Done(lib, &grey);
  return out;
}

std::int32_t glyphAdvance(FT_Face face, FT_UInt index) {
  // This uses the same load target as renderGlyph, only without FT_LOAD_RENDER, so the hinting and
  // the rounded advance match.
  if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_NORMAL) != 0) return 0;
  return static_cast<std::int32_t>((face->glyph->advance.x + 32) >> 6);
}

}  // namespace zolb::platform
