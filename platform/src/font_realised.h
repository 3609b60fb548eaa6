// A font realised from FreeType faces: metrics, glyph cache, fallback face and synthesis.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "font_faces.h"
#include "font_resolve.h"

namespace zolb::platform {

struct FontStyle {
  std::int32_t emPx = 11;
  bool underline = false;
  bool strikethrough = false;
};

class FreeTypeFont final : public RealFont {
 public:
  // primary may be null when no face could be found at all: the font then measures with
  // metrics derived from the em height and draws nothing. The fallback face, which supplies
  // the characters the primary face lacks, is opened on first need.
  FreeTypeFont(std::shared_ptr<FtLibrary> lib, std::unique_ptr<FtFace> primary,
               FaceChoice primaryChoice, std::optional<FaceChoice> fallback, FontStyle style);

  const FontMetrics& metrics() const override { return metrics_; }
  std::int32_t advance(char32_t ch) const override;
  const GlyphBitmap& glyph(char32_t ch) const override;
  bool underline() const override { return style_.underline; }
  bool strikethrough() const override { return style_.strikethrough; }

 private:
  // Where a character's glyph comes from: the face (primary or fallback) and the glyph's
  // index in it, with the glyph's advance.
  struct Source {
    bool fallback = false;
    FT_UInt index = 0;
    std::int32_t advance = 0;
  };
  const Source& source(char32_t ch) const;
  FT_Face fallbackFace() const;

  std::shared_ptr<FtLibrary> lib_;
  std::unique_ptr<FtFace> primary_;
  FaceChoice primaryChoice_;
  std::optional<FaceChoice> fallbackChoice_;
  FontStyle style_;
  FontMetrics metrics_;

  // Measuring finds advances without rendering, and bitmaps are rendered only for glyphs that
  // are drawn, once per glyph of a face: however many different characters a caption holds,
  // the bitmaps kept are bounded by the glyphs the fonts have (characters a font lacks share
  // its default glyph), and measuring keeps none.
  mutable std::mutex mutex_;  // guards everything below and the use of both faces
  mutable std::unordered_map<char32_t, Source> sources_;
  mutable std::unordered_map<std::uint64_t, GlyphBitmap> bitmaps_;  // by face and glyph index
  mutable std::unique_ptr<FtFace> fallback_;
  mutable bool fallbackTried_ = false;
};

}  // namespace zolb::platform
