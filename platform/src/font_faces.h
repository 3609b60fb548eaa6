// What the text engine asks of one FreeType face: sizing, the system's metrics, character
// look-up and glyph rendering.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "font_library.h"
#include "zolb/platform/text.h"

namespace zolb::platform {

// Facts of a Windows bitmap font face (.fon/.fnt), absent for every other kind of face.
struct WinFntInfo {
  bool western = false;   // ANSI character set (code page 1252)
  std::int32_t dpi = 0;   // vertical design resolution
  std::int32_t emPx = 0;  // cell height minus internal leading
};
std::optional<WinFntInfo> winFntInfo(FT_Face face);

// Em heights in pixels of a face's bitmap strikes (empty for an outline face).
std::vector<std::int32_t> strikeEms(FT_Face face);

// Sets the face to an em height: outline faces scale to it, bitmap faces select the strike
// nearest to it. Returns false when FreeType refuses.
bool sizeFace(FT_Face face, std::int32_t emPx);

// The metrics the system reports for a sized face. Bitmap fonts give theirs as stored;
// outline fonts round the Windows ascent and descent of their OS/2 table at the em height,
// so that the cell is what the system shows (Tahoma at 11 px: 11 + 2 = 13).
FontMetrics faceMetrics(FT_Face face, std::int32_t emPx);

// The glyph index of a character, 0 when the face does not have it. Windows bitmap fonts are
// indexed by their code-page byte, so Unicode is mapped through code page 1252 for them.
FT_UInt glyphIndex(FT_Face face, char32_t ch);

struct RenderedGlyph {
  std::int32_t advance = 0;
  GlyphBitmap bitmap;
};
// Renders a glyph of a sized face as coverage relative to a cell with the given ascent. A
// glyph FreeType cannot render comes back empty with no advance.
RenderedGlyph renderGlyph(FT_Library lib, FT_Face face, FT_UInt index, std::int32_t ascent);
// The advance renderGlyph gives the glyph, found without rendering its bitmap.
std::int32_t glyphAdvance(FT_Face face, FT_UInt index);

}  // namespace zolb::platform
