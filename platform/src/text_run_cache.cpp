/*
 * Keeps a font's cached widths and runs in one vector ordered by recency. A lookup moves a hit to
 * the front; an addition inserts at the front and drops entries from the back until the entry
 * count and total run size are within bounds. A width and a run of the same text are told apart by
 * their kind.
 */
#include "text_run_cache.h"

#include <algorithm>

#include "zolb/platform/text.h"

namespace zolb::platform {

RealFont::RealFont() : runs_(std::make_unique<RunCache>()) {}
RealFont::~RealFont() = default;

RunCache::Entry* RunCache::find(std::string_view text, std::uint32_t kind, std::int64_t stride) {
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    Entry& e = **it;
    if (e.kind != kind || e.run.stride != stride || e.text != text) continue;
    // The entry becomes the most recent; the others keep their order.
    std::rotate(entries_.begin(), it, it + 1);
    return &e;
  }
  return nullptr;
}

RunCache::Entry& RunCache::add(std::string_view text, std::uint32_t kind, TextRun run) {
  auto entry = std::make_unique<Entry>();
  entry->text = std::string(text);
  entry->kind = kind;
  entry->run = std::move(run);
  size_ += entry->run.size();
  entries_.insert(entries_.begin(), std::move(entry));
  // The least recently used entries make room; the new one, at the front, always fits.
  while (entries_.size() > kMaxEntries || size_ > kMaxSize) {
    size_ -= entries_.back()->run.size();
    entries_.pop_back();
  }
  return *entries_.front();
}

const TextRun* RunCache::findRun(std::string_view text, std::uint32_t flags,
                                 std::int64_t stride) {
  const Entry* e = find(text, flags, stride);
  return e != nullptr ? &e->run : nullptr;
}

const TextRun* RunCache::addRun(std::string_view text, std::uint32_t flags, TextRun run) {
  // A run that is not kept makes this return null, and the text call then lays out and paints only
  // the visible part of the text.
  if (text.size() > kMaxText || run.size() > kMaxSize) return nullptr;
  return &add(text, flags, std::move(run)).run;
}

std::optional<std::int32_t> RunCache::findWidth(std::string_view text) {
  const Entry* e = find(text, kWidth, 0);
  if (e == nullptr) return std::nullopt;
  return e->width;
}

void RunCache::addWidth(std::string_view text, std::int32_t width) {
  if (text.size() > kMaxText) return;
  // A width entry holds an empty run, so it adds nothing to the size budget; only the entry count
  // limits widths.
  add(text, kWidth, {}).width = width;
}

}  // namespace zolb::platform
