#include "text_runs.h"

#include <algorithm>
#include <cstdlib>
#include <span>

#include "text_lines.h"
#include "text_paint.h"
#include "text_run_cache.h"

namespace zolb::platform {

namespace {

// Turns what layOutLine hands out into the spans of a run: each glyph row becomes its runs of
// opaque pixels and its partly covered pixels one by one, in the order they were handed out.
// A run with more spans than a font keeps, or with coordinates beyond 2^30 (which could not be
// placed and boxed in 32 bits), does not fit.
class RunRecorder {
 public:
  explicit RunRecorder(TextRun& run) : run_(run) {}
  bool fits() const { return fits_; }
  // A run that does not fit is given up: the walk need not render any more glyphs for it.
  bool full() const { return !fits_; }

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

}  // namespace

std::size_t TextRun::size() const {
  std::size_t n = spans.size();
  for (const RunLine& line : lines) n += line.pixels.size();
  return n;
}

std::optional<TextRun> layOut(const RealFont& font, std::string_view utf8, std::uint32_t format,
                              std::int64_t stride) {
  constexpr std::int64_t kEverywhere = std::int64_t{1} << 62;
  const bool noPrefix = (format & DT_NOPREFIX) != 0;
  Advances advance(font);
  TextRun run;
  run.stride = stride;
  RunRecorder recorder(run);
  forEachLine(utf8, (format & DT_SINGLELINE) != 0, [&](std::string_view line) {
    RunLine laid;
    laid.first = static_cast<std::uint32_t>(run.spans.size());
    layOutLine(font, advance, line, noPrefix, -kEverywhere, kEverywhere, recorder);
    laid.end = static_cast<std::uint32_t>(run.spans.size());
    laid.width = shownWidth(advance, line, noPrefix);
    run.lines.push_back(std::move(laid));
    return recorder.fits();
  });
  if (!recorder.fits()) return std::nullopt;
  std::size_t size = run.spans.size();
  for (RunLine& line : run.lines) {
    finishLine(line, {run.spans.data() + line.first, line.end - line.first}, stride,
               RunCache::kMaxSize - std::min(size, RunCache::kMaxSize));
    size += line.pixels.size();
  }
  return run;
}

// A line that lies wholly inside the clip, as a caption usually does, is painted without
// clipping each span.
void paintRun(Painter& painter, const TextRun& run, std::int64_t cell, const Rect& rect,
              std::uint32_t format) {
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

}  // namespace zolb::platform
