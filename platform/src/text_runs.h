// A caption laid out once: its glyphs, prefix underlines and font rules as spans in painting
// order, ready to be placed and painted again with no look-up of the font.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "zolb/foundation/types.h"
#include "zolb/platform/text.h"

namespace zolb::platform {

// A horizontal run of pixels [x0, x1) on row y of a line's cell, relative to the line's start
// and cell top, painted in the text colour at coverage alpha (255 opaque).
struct RunSpan {
  std::int32_t x0 = 0;
  std::int32_t x1 = 0;
  std::int32_t y = 0;
  std::uint32_t alpha = 0;
};

// One line of a laid-out text: its width after prefix processing, its spans (a range of
// TextRun::spans) and the box they cover, half-open and relative like the spans. A line whose
// spans are all opaque, as every line of a bitmap font is, paints the same in any order, so it
// also lists its pixels as offsets from its start in an image of the run's stride: painting a
// line that lies inside the clip then costs one store per pixel.
struct RunLine {
  std::int64_t width = 0;
  std::uint32_t first = 0;
  std::uint32_t end = 0;
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
  bool opaque = false;  // pixels lists every pixel of the spans
  std::vector<std::int32_t> pixels;
};

// A text laid out with a font for images of one width (the stride): every glyph, prefix
// underline and font rule of each line as spans, in the order the text call paints them
// (overlapping glyphs blend in that order).
struct TextRun {
  std::int64_t stride = 0;
  std::vector<RunLine> lines;
  std::vector<RunSpan> spans;

  // What the run holds, in spans and pixel offsets, for the cache's budget.
  std::size_t size() const;
};

// Lays out every line of a text whole for images of the stride, with the text call's layout
// flags (single line, no prefix), or gives nothing when the run would be larger than a font
// keeps.
std::optional<TextRun> layOut(const RealFont& font, std::string_view utf8, std::uint32_t format,
                              std::int64_t stride);

class Painter;
// Places a laid-out run as the text call places its lines (the format's alignment) and paints
// its spans.
void paintRun(Painter& painter, const TextRun& run, std::int64_t cell, const Rect& rect,
              std::uint32_t format);

}  // namespace zolb::platform
