/*
 * Makes bold and italic glyphs from regular ones by rebuilding a glyph's coverage bitmap in place.
 * embolden adds one column, each pixel taking the larger of itself and its left neighbour, and
 * widens the advance by a pixel. slant moves each row sideways by its distance from the baseline,
 * then widens the bitmap and moves its left edge so every row fits.
 */
#include "font_synth.h"

#include <algorithm>

namespace zolb::platform {

namespace {

// Floor division by a positive divisor.
std::int32_t floorDiv(std::int32_t a, std::int32_t b) {
  // Rounds toward minus infinity: floorDiv(-1, 4) gives -1 where plain division gives 0.
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

constexpr std::int32_t kSlantRise = 4;  // rows per pixel of shift

}  // namespace

void embolden(RenderedGlyph& glyph) {
  glyph.advance += 1;
  GlyphBitmap& g = glyph.bitmap;
  if (g.width == 0 || g.height == 0) return;
  const std::int32_t w = g.width + 1;
  std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * g.height, 0);
  for (std::int32_t y = 0; y < g.height; ++y) {
    const std::uint8_t* src = g.coverage.data() + static_cast<std::size_t>(y) * g.width;
    std::uint8_t* dst = out.data() + static_cast<std::size_t>(y) * w;
    for (std::int32_t x = 0; x < w; ++x) {
      const std::uint8_t here = x < g.width ? src[x] : 0;
      const std::uint8_t left = x > 0 ? src[x - 1] : 0;
      dst[x] = std::max(here, left);
    }
  }
  g.width = w;
  g.coverage = std::move(out);
}

void slant(RenderedGlyph& glyph, std::int32_t ascent) {
  GlyphBitmap& g = glyph.bitmap;
  if (g.width == 0 || g.height == 0) return;
  const std::int32_t baseline = ascent - 1;  // the lowest row of the ascent
  auto shiftOf = [&](std::int32_t row) { return floorDiv(baseline - (g.top + row), kSlantRise); };
  // Shifts shrink from row to row going down, so the top row has the largest and the bottom row
  // the smallest.
  const std::int32_t maxShift = shiftOf(0);
  const std::int32_t minShift = shiftOf(g.height - 1);
  const std::int32_t w = g.width + maxShift - minShift;
  std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * g.height, 0);
  for (std::int32_t y = 0; y < g.height; ++y) {
    const std::int32_t offset = shiftOf(y) - minShift;
    std::copy_n(g.coverage.data() + static_cast<std::size_t>(y) * g.width, g.width,
                out.data() + static_cast<std::size_t>(y) * w + offset);
  }
  g.left += minShift;
  g.width = w;
  g.coverage = std::move(out);
}

}  // namespace zolb::platform
