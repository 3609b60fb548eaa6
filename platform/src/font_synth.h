// Bold and italic made from an upright regular face where the font has no such face, the way
// the system does for bitmap fonts.
#pragma once

#include "font_faces.h"

namespace zolb::platform {

// Bold: every glyph is drawn twice, the second time one pixel to the right, and each advance
// grows by one pixel.
void embolden(RenderedGlyph& glyph);

// Italic: rows are shifted right by a quarter of their height above the baseline (rows below
// it to the left); advances stay, so slanted glyphs overhang their neighbours.
void slant(RenderedGlyph& glyph, std::int32_t ascent);

}  // namespace zolb::platform
