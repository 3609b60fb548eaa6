// Measuring and drawing text with a realised font: the system text call and the extents the
// surface reports.
#include <algorithm>
#include <cstdint>
#include <mutex>
#include <optional>

#include "text_lines.h"
#include "text_paint.h"
#include "text_run_cache.h"
#include "text_runs.h"
#include "zolb/foundation/surface.h"
#include "zolb/platform/system_colors.h"
#include "zolb/platform/text.h"

namespace zolb::platform {

namespace {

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

// Paints what layOutLine hands out at a line's place in the image.
class PlacedPainter {
 public:
  PlacedPainter(Painter& painter, std::int64_t x, std::int64_t y)
      : painter_(painter), x_(x), y_(y) {}
  bool full() const { return false; }
  void glyph(const GlyphBitmap& g, std::int64_t pen) { painter_.glyph(g, x_ + pen, y_); }
  void span(std::int64_t x0, std::int64_t x1, std::int64_t row, std::uint32_t a) {
    painter_.span(x_ + x0, x_ + x1, y_ + row, a);
  }

 private:
  Painter& painter_;
  std::int64_t x_, y_;
};

// The text call for any text, laying out only what is visible: whatever lies beyond the margin
// of one cell height around the clip is not visited at all, so the cost of a long caption is
// that of its visible part (and, for a centred or right-aligned line, of measuring it).
void paintVisible(Painter& painter, const RealFont& font, std::string_view utf8, const Rect& rect,
                  std::uint32_t format, const Clip& clip) {
  const std::int64_t cell = font.metrics().height;
  const std::int64_t margin = cell;
  const bool noPrefix = (format & DT_NOPREFIX) != 0;
  Advances advance(font);
  std::int64_t y = blockY(rect, cell, format);
  forEachLine(utf8, (format & DT_SINGLELINE) != 0, [&](std::string_view line) {
    // This line and every later one lie below the clip.
    if (y - margin >= clip.bottom) return false;
    if (y + cell + margin > clip.top) {
      const bool measured = (format & (DT_CENTER | DT_RIGHT)) != 0;
      const std::int64_t x =
          measured ? lineX(rect, shownWidth(advance, line, noPrefix), format) : rect.left;
      PlacedPainter placed(painter, x, y);
      layOutLine(font, advance, line, noPrefix, clip.left - x, clip.right - x, placed);
    }
    y += cell;
    return true;
  });
}

std::int32_t widestLine(const RealFont& font, std::string_view utf8) {
  Advances advance(font);
  std::int64_t widest = 0;
  forEachLine(utf8, false, [&](std::string_view line) {
    widest = std::max(widest, lineWidth(advance, line));
    return true;
  });
  return static_cast<std::int32_t>(std::min<std::int64_t>(widest, INT32_MAX));
}

}  // namespace

std::int32_t textWidth(const RealFont& font, std::string_view utf8) {
  if (utf8.size() > RunCache::kMaxText) return widestLine(font, utf8);
  RunCache& cache = font.runs();
  std::lock_guard<std::mutex> lock(cache.mutex());
  if (const auto width = cache.findWidth(utf8)) return *width;
  const std::int32_t width = widestLine(font, utf8);
  cache.addWidth(utf8, width);
  return width;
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
  // A short text is laid out whole once per font, layout flags and image width, and then only
  // placed and painted; a long one is laid out where it is visible on every call.
  if (utf8.size() <= RunCache::kMaxText) {
    const std::uint32_t layoutFlags = format & (DT_SINGLELINE | DT_NOPREFIX);
    RunCache& cache = font.runs();
    std::lock_guard<std::mutex> lock(cache.mutex());
    const TextRun* run = cache.findRun(utf8, layoutFlags, image.width);
    if (run == nullptr) {
      if (std::optional<TextRun> laid = layOut(font, utf8, layoutFlags, image.width))
        run = cache.addRun(utf8, layoutFlags, std::move(*laid));
    }
    if (run != nullptr) {
      paintRun(painter, *run, font.metrics().height, rect, format);
      return;
    }
  }
  paintVisible(painter, font, utf8, rect, format, clip);
}

}  // namespace zolb::platform
