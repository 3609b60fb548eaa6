// What a font keeps of the texts measured and drawn with it: a control measures and draws the
// same caption with the same font on every redraw, so the text calls keep the widths and runs
// of short texts and only place and paint them the next time.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text_runs.h"

namespace zolb::platform {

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
