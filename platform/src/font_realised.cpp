#include "font_realised.h"

#include "font_synth.h"

namespace zolb::platform {

namespace {

// Metrics for a font without any face: a plausible cell so that layout still works.
FontMetrics facelessMetrics(std::int32_t emPx) {
  FontMetrics m;
  m.ascent = emPx;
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

const RenderedGlyph& FreeTypeFont::lookup(char32_t ch) const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (auto it = glyphs_.find(ch); it != glyphs_.end()) return it->second;
  // Map nodes do not move, so the reference stays valid while the font lives.
  return glyphs_.emplace(ch, render(ch)).first->second;
}

FT_Face FreeTypeFont::fallbackFace() const {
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

RenderedGlyph FreeTypeFont::render(char32_t ch) const {
  if (!primary_) return RenderedGlyph{(style_.emPx + 1) / 2, {}};
  FT_Face face = primary_->get();
  const FaceChoice* choice = &primaryChoice_;
  FT_UInt index = glyphIndex(face, ch);
  if (index == 0) {
    // A character the font lacks comes from the fallback face; one that face lacks too is
    // drawn as the font's default glyph.
    if (FT_Face other = fallbackFace()) {
      if (FT_UInt otherIndex = glyphIndex(other, ch); otherIndex != 0) {
        face = other;
        index = otherIndex;
        choice = &*fallbackChoice_;
      }
    }
  }
  RenderedGlyph g = renderGlyph(lib_->get(), face, index, metrics_.ascent);
  if (choice->synthBold) embolden(g);
  if (choice->synthItalic) slant(g, metrics_.ascent);
  return g;
}

}  // namespace zolb::platform
