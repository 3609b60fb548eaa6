// Measuring and drawing text with a realised font: the system text call and the extents the
// surface reports.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "text_runs.h"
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

  bool contains(std::int64_t left, std::int64_t top, std::int64_t right,
                std::int64_t bottom) const {
    return left >= clip_.left && top >= clip_.top && right <= clip_.right &&
           bottom <= clip_.bottom;
  }

  // Opaque pixels at offsets from (x, y) in the image, all inside the clip (the caller has
  // made sure).
  void unclippedPixels(std::span<const std::int32_t> offsets, std::int64_t x, std::int64_t y) {
    // A local copy of the pixel, which the stores cannot change, stays in a register.
    const std::uint32_t pixel = pixel_;
    std::uint32_t* const at = image_.px.data() + (y * image_.width + x);
    for (const std::int32_t offset : offsets) at[offset] = pixel;
  }

  // Spans placed at (x, y) that all lie inside the clip (the caller has made sure): each is
  // found by its offset in the image and written without any test but its coverage.
  void unclippedSpans(std::span<const RunSpan> spans, std::int64_t x, std::int64_t y) {
    std::uint32_t* const px = image_.px.data();
    const std::int64_t stride = image_.width;
    const std::int64_t origin = y * stride + x;
    for (const RunSpan& s : spans) {
      std::uint32_t* p = px + (origin + s.y * stride + s.x0);
      std::uint32_t* const end = p + (s.x1 - s.x0);
      if (s.alpha == 255) {
        while (p < end) *p++ = pixel_;
      } else {
        for (; p < end; ++p) *p = blend(*p, s.alpha);
      }
    }
  }

  // The pixels from x0 to x1 (excluded) on row y at coverage a: a rule, or a run of a glyph's
  // row laid out before.
  void span(std::int64_t x0, std::int64_t x1, std::int64_t y, std::uint32_t a) {
    if (y < clip_.top || y >= clip_.bottom) return;
    x0 = std::max(x0, clip_.left);
    x1 = std::min(x1, clip_.right);
    std::uint32_t* row = image_.row(static_cast<std::int32_t>(y));
    if (a == 255) {
      for (std::int64_t x = x0; x < x1; ++x) row[x] = pixel_;
    } else {
      for (std::int64_t x = x0; x < x1; ++x) row[x] = blend(row[x], a);
    }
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

// Lays out one line from pen 0 and hands out, in painting order, each glyph as
// out.glyph(bitmap, pen) and each prefix underline and font rule as out.span(x0, x1, row, 255),
// relative to the line's start and cell top. Glyphs may overhang their cell and their advance
// a little (accents, italics), so a margin of one cell height decides which characters are
// worth looking at: those wholly before `from` are passed over, and the walk ends past `to`.
// The font's own rules then end at the pen where the walk ended, which lies beyond `to` just
// as the line's end would.
template <typename Out>
void layOutLine(const RealFont& font, Advances& advance, std::u32string_view line, bool noPrefix,
                std::int64_t from, std::int64_t to, Out& out) {
  const FontMetrics& m = font.metrics();
  // The font's own underline lies on the prefix underline's row; its strikethrough a third of
  // the em height above the baseline, through the middle of the lower-case letters.
  const std::int64_t underlineRow = m.ascent + 1;
  const std::int64_t strikeRow = m.ascent - 1 - (m.ascent - m.internalLeading) / 3;
  const std::int64_t margin = m.height;
  std::int64_t pen = 0;
  forEachShown(line, noPrefix, [&](char32_t c, bool prefixed) {
    if (pen - margin >= to) return false;
    const std::int32_t adv = advance(c);
    if (pen + adv + margin > from) out.glyph(font.glyph(c), pen);
    if (prefixed) out.span(pen, pen + adv - 1, underlineRow, 255);
    pen += adv;
    return true;
  });
  if (font.underline()) out.span(0, pen, underlineRow, 255);
  if (font.strikethrough()) out.span(0, pen, strikeRow, 255);
}

// Paints what layOutLine hands out at a line's place in the image.
class PlacedPainter {
 public:
  PlacedPainter(Painter& painter, std::int64_t x, std::int64_t y)
      : painter_(painter), x_(x), y_(y) {}
  void glyph(const GlyphBitmap& g, std::int64_t pen) { painter_.glyph(g, x_ + pen, y_); }
  void span(std::int64_t x0, std::int64_t x1, std::int64_t row, std::uint32_t a) {
    painter_.span(x_ + x0, x_ + x1, y_ + row, a);
  }

 private:
  Painter& painter_;
  std::int64_t x_, y_;
};

// Turns what layOutLine hands out into the spans of a run: each glyph row becomes its runs of
// opaque pixels and its partly covered pixels one by one, in the order they were handed out.
// A run with more spans than a font keeps, or coordinates beyond 32 bits, does not fit.
class RunRecorder {
 public:
  explicit RunRecorder(TextRun& run) : run_(run) {}
  bool fits() const { return fits_; }

  void glyph(const GlyphBitmap& g, std::int64_t pen) {
    const std::int64_t left = pen + g.left;
    for (std::int32_t r = 0; r < g.height && fits_; ++r) {
      const std::uint8_t* cov = g.coverage.data() + static_cast<std::size_t>(r) * g.width;
      std::int32_t c = 0;
      while (c < g.width) {
        const std::uint8_t a = cov[c];
        std::int32_t end = c + 1;
        if (a == 255)
          while (end < g.width && cov[end] == 255) ++end;
        if (a != 0) span(left + c, left + end, std::int64_t{g.top} + r, a);
        c = end;
      }
    }
  }

  void span(std::int64_t x0, std::int64_t x1, std::int64_t row, std::uint32_t a) {
    constexpr std::int64_t kLimit = std::int64_t{1} << 30;
    // An empty rule (under a character without advance) paints nothing wherever it lies.
    if (!fits_ || x0 >= x1) return;
    if (run_.spans.size() >= RunCache::kMaxSize || std::abs(x0) > kLimit ||
        std::abs(x1) > kLimit || std::abs(row) > kLimit) {
      fits_ = false;
      return;
    }
    run_.spans.push_back({static_cast<std::int32_t>(x0), static_cast<std::int32_t>(x1),
                          static_cast<std::int32_t>(row), a});
  }

 private:
  TextRun& run_;
  bool fits_ = true;
};

// The box a line's spans cover, and the offsets of their pixels when they are all opaque and
// the offsets fit, in 32 bits and in what is left of the budget of a cached run.
void finishLine(RunLine& line, std::span<const RunSpan> spans, std::int64_t stride,
                std::size_t budget) {
  std::int64_t pixels = 0;
  line.opaque = true;
  for (const RunSpan& s : spans) {
    const bool first = line.left >= line.right;
    line.left = first ? s.x0 : std::min(line.left, s.x0);
    line.right = first ? s.x1 : std::max(line.right, s.x1);
    line.top = first ? s.y : std::min(line.top, s.y);
    line.bottom = first ? s.y + 1 : std::max(line.bottom, s.y + 1);
    pixels += s.x1 - s.x0;
    line.opaque = line.opaque && s.alpha == 255;
  }
  const std::int64_t reach = std::max(std::abs(std::int64_t{line.top}),
                                      std::abs(std::int64_t{line.bottom})) * stride +
                             std::max(std::abs(std::int64_t{line.left}),
                                      std::abs(std::int64_t{line.right}));
  line.opaque = line.opaque && reach <= INT32_MAX && pixels <= static_cast<std::int64_t>(budget);
  if (!line.opaque) return;
  line.pixels.reserve(static_cast<std::size_t>(pixels));
  for (const RunSpan& s : spans)
    for (std::int32_t x = s.x0; x < s.x1; ++x)
      line.pixels.push_back(static_cast<std::int32_t>(s.y * stride + x));
}

// Lays out every line of a text whole for images of the stride, or gives nothing when the run
// does not fit.
std::optional<TextRun> layOut(const RealFont& font, std::string_view utf8, std::uint32_t format,
                              std::int64_t stride) {
  constexpr std::int64_t kEverywhere = std::int64_t{1} << 62;
  const bool noPrefix = (format & DT_NOPREFIX) != 0;
  Advances advance(font);
  TextRun run;
  run.stride = stride;
  RunRecorder recorder(run);
  const std::u32string text = decodeUtf8(utf8);
  for (std::u32string_view line : splitLines(text, (format & DT_SINGLELINE) != 0)) {
    RunLine laid;
    laid.first = static_cast<std::uint32_t>(run.spans.size());
    layOutLine(font, advance, line, noPrefix, -kEverywhere, kEverywhere, recorder);
    if (!recorder.fits()) return std::nullopt;
    laid.end = static_cast<std::uint32_t>(run.spans.size());
    laid.width = shownWidth(advance, line, noPrefix);
    run.lines.push_back(std::move(laid));
  }
  std::size_t size = run.spans.size();
  for (RunLine& line : run.lines) {
    finishLine(line, {run.spans.data() + line.first, line.end - line.first}, stride,
               RunCache::kMaxSize - std::min(size, RunCache::kMaxSize));
    size += line.pixels.size();
  }
  return run;
}

// Places a laid-out run as the text call places its lines and paints its spans: a line that
// lies wholly inside the clip, as a caption usually does, without clipping each span.
// Kept out of the text call, whose inlined laying out would otherwise crowd the registers this
// loop needs.
[[gnu::noinline]] void paintRun(Painter& painter, const TextRun& run, std::int64_t cell,
                                const Rect& rect, std::uint32_t format) {
  std::int64_t y = blockY(rect, cell, format);
  for (const RunLine& line : run.lines) {
    const std::int64_t x = lineX(rect, line.width, format);
    const std::span<const RunSpan> spans(run.spans.data() + line.first, line.end - line.first);
    if (!painter.contains(x + line.left, y + line.top, x + line.right, y + line.bottom)) {
      for (const RunSpan& s : spans) painter.span(x + s.x0, x + s.x1, y + s.y, s.alpha);
    } else if (line.opaque) {
      painter.unclippedPixels(line.pixels, x, y);
    } else {
      painter.unclippedSpans(spans, x, y);
    }
    y += cell;
  }
}

// The text call for any text, laying out only what is visible: whatever lies beyond the margin
// of one cell height around the clip is not visited at all, so the cost of a long caption is
// that of its visible part (and, for a centred or right-aligned line, of measuring it).
void paintVisible(Painter& painter, const RealFont& font, std::string_view utf8, const Rect& rect,
                  std::uint32_t format, const Clip& clip) {
  const std::int64_t cell = font.metrics().height;
  const std::int64_t margin = cell;
  const bool noPrefix = (format & DT_NOPREFIX) != 0;
  Advances advance(font);
  const std::u32string text = decodeUtf8(utf8);
  std::int64_t y = blockY(rect, cell, format);
  for (std::u32string_view line : splitLines(text, (format & DT_SINGLELINE) != 0)) {
    if (y - margin >= clip.bottom) break;  // this line and every later one lie below the clip
    if (y + cell + margin > clip.top) {
      const bool measured = (format & (DT_CENTER | DT_RIGHT)) != 0;
      const std::int64_t x =
          measured ? lineX(rect, shownWidth(advance, line, noPrefix), format) : rect.left;
      PlacedPainter placed(painter, x, y);
      layOutLine(font, advance, line, noPrefix, clip.left - x, clip.right - x, placed);
    }
    y += cell;
  }
}

std::int32_t widestLine(const RealFont& font, std::string_view utf8) {
  Advances advance(font);
  std::int64_t widest = 0;
  const std::u32string text = decodeUtf8(utf8);
  for (std::u32string_view line : splitLines(text, false))
    widest = std::max(widest, lineWidth(advance, line));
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
  // A short text is laid out whole once per font and layout flags, and then only placed and
  // painted; a long one is laid out where it is visible on every call.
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
