/*
 * Each character is resolved once to a Source (the face and glyph index it comes from, and its
 * advance), and that Source is cached. glyph() then renders bitmaps and caches them per face and
 * glyph index, applying the synthetic bold and italic its FaceChoice asks for. Both public
 * look-ups take mutex_ before touching the caches or the faces. The fallback face is opened
 * lazily, under the library's mutex, from inside those locked calls.
 */
#include "font_realised.h"

#include "font_synth.h"

namespace zolb::platform {

namespace {

// Metrics for a font without any face: a plausible cell so that layout still works.
FontMetrics facelessMetrics(std::int32_t emPx) {
  FontMetrics m;
  m.ascent = emPx;
  // Example: an em of 11 gives a descent of (11 + 4) / 5 = 3, a cell of 14 and an internal leading
  // of 3.
  m.descent = (emPx + 4) / 5;
  m.height = m.ascent + m.descent;
  m.internalLeading = m.descent;
  return m;
}

}  // namespace

FreeTypeFont::FreeTypeFont(std::shared_ptr<FtLibrary> lib, std::unique_ptr<FtFace> primary,
                           FaceChoice primaryChoice, std::optional<FaceChoice> fallback,
                           FontStyle style)
    : lib_(std::move(lib)),
      primary_(std::move(primary)),
      primaryChoice_(std::move(primaryChoice)),
      fallbackChoice_(std::move(fallback)),
      style_(style),
      metrics_(primary_ ? faceMetrics(primary_->get(), style.emPx) : facelessMetrics(style.emPx)) {}

const FreeTypeFont::Source& FreeTypeFont::source(char32_t ch) const {
  if (auto it = sources_.find(ch); it != sources_.end()) return it->second;
  Source found;
  if (primary_) {
    FT_Face face = primary_->get();
    const FaceChoice* choice = &primaryChoice_;
    found.index = glyphIndex(face, ch);
    // Glyph index 0 is FreeType's missing glyph.
    if (found.index == 0) {
      // A character the font lacks comes from the fallback face; one that face lacks too is
      // drawn as the font's default glyph.
      if (FT_Face other = fallbackFace()) {
        if (FT_UInt otherIndex = glyphIndex(other, ch); otherIndex != 0) {
          face = other;
          found.fallback = true;
          found.index = otherIndex;
          choice = &*fallbackChoice_;
        }
      }
    }
    // Synthetic bold widens the glyph, so its advance grows by one pixel.
    found.advance = glyphAdvance(face, found.index) + (choice->synthBold ? 1 : 0);
  } else {
    // A faceless font advances by half the em, rounded up: 11 gives 6.
    found.advance = (style_.emPx + 1) / 2;
  }
  // Map nodes do not move, so the reference stays valid while the font lives.
  return sources_.emplace(ch, found).first->second;
}

std::int32_t FreeTypeFont::advance(char32_t ch) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return source(ch).advance;
}

const GlyphBitmap& FreeTypeFont::glyph(char32_t ch) const {
  std::lock_guard<std::mutex> lock(mutex_);
  const Source& s = source(ch);
  // The fallback flag sits in bit 32, which keeps equal glyph indices of the two faces apart.
  const std::uint64_t key = (std::uint64_t{s.fallback} << 32) | s.index;
  if (auto it = bitmaps_.find(key); it != bitmaps_.end()) return it->second;
  GlyphBitmap bitmap;
  if (primary_) {
    FT_Face face = s.fallback ? fallbackFace() : primary_->get();
    const FaceChoice& choice = s.fallback ? *fallbackChoice_ : primaryChoice_;
    RenderedGlyph g = renderGlyph(lib_->get(), face, s.index, metrics_.ascent);
    if (choice.synthBold) embolden(g);
    if (choice.synthItalic) slant(g, metrics_.ascent);
    bitmap = std::move(g.bitmap);
  }
  return bitmaps_.emplace(key, std::move(bitmap)).first->second;
}

FT_Face FreeTypeFont::fallbackFace() const {
  // fallbackTried_ makes a failed open or size permanent, so a missing fallback costs a single
  // attempt.
  if (!fallbackTried_) {
    fallbackTried_ = true;
    if (fallbackChoice_) {
      std::lock_guard<std::recursive_mutex> lock(lib_->mutex());
      fallback_ = openFace(lib_, fallbackChoice_->file, fallbackChoice_->index);
      if (fallback_ && !sizeFace(fallback_->get(), style_.emPx)) fallback_.reset();
    }
  }
  return fallback_ ? fallback_->get() : nullptr;
}

}  // namespace zolb::platform
