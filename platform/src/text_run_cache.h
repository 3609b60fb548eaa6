// Captions laid out once per font: a control measures and draws the same caption with the same
// font on every redraw, so the text calls keep what they worked out for short texts with the
// font and only place and paint it the next time.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// The runs and widths of the texts most recently measured or drawn with one font, most recent
// first. Only texts of at most kMaxText bytes are kept, and the spans and pixel offsets of all
// runs together stay within kMaxSize, so the memory a font holds is bounded however long or
// many its captions are. Callers hold mutex() around every use, including the use of a run
// found.
class RunCache {
 public:
  static constexpr std::size_t kMaxText = 256;
  static constexpr std::size_t kMaxSize = 16384;
  static constexpr std::size_t kMaxEntries = 32;

  std::mutex& mutex() { return mutex_; }

  // The run of text laid out with layout flags (the text call's flags that change the layout)
  // for the stride, or null.
  const TextRun* findRun(std::string_view text, std::uint32_t flags, std::int64_t stride);
  // Keeps a run and returns it, or returns null when it is larger than the whole budget.
  const TextRun* addRun(std::string_view text, std::uint32_t flags, TextRun run);

  std::optional<std::int32_t> findWidth(std::string_view text);
  void addWidth(std::string_view text, std::int32_t width);

 private:
  struct Entry {
    std::string text;
    std::uint32_t kind = 0;  // the layout flags of a run, or kWidth
    TextRun run;
    std::int32_t width = 0;
  };
  // Not a combination of layout flags, so widths and runs of one text have separate entries.
  static constexpr std::uint32_t kWidth = 0xFFFFFFFFu;

  Entry* find(std::string_view text, std::uint32_t kind, std::int64_t stride);
  Entry& add(std::string_view text, std::uint32_t kind, TextRun run);

  std::mutex mutex_;
  std::vector<std::unique_ptr<Entry>> entries_;  // most recently used first
  std::size_t size_ = 0;                         // of all runs together
};

}  // namespace zolb::platform
