// A text engine with fixed metrics for layout tests: every realised font has the same cell
// and advances whatever its name and size, and draws each visible character as a solid box,
// so tests can predict every pixel of a caption without depending on installed fonts.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "zolb/platform/text.h"

namespace zolb::testing {

struct FixedTextMetrics {
  std::int32_t advance = 6;
  std::int32_t ascent = 11;
  std::int32_t descent = 2;
  std::int32_t internalLeading = 2;
};

// The glyph of every character except the space: a box from column 0 to advance - 2 and from
// row internalLeading to ascent - 1 of the cell, fully opaque. The space draws nothing.
class FixedFont final : public platform::RealFont {
 public:
  FixedFont(const FixedTextMetrics& m, bool underline, bool strikethrough)
      : advance_(m.advance), underline_(underline), strikethrough_(strikethrough) {
    metrics_.ascent = m.ascent;
    metrics_.descent = m.descent;
    metrics_.height = m.ascent + m.descent;
    metrics_.internalLeading = m.internalLeading;
    box_.left = 0;
    box_.top = m.internalLeading;
    box_.width = m.advance > 1 ? m.advance - 1 : 0;
    box_.height = m.ascent > m.internalLeading ? m.ascent - m.internalLeading : 0;
    box_.coverage.assign(static_cast<std::size_t>(box_.width) * box_.height, 255);
  }

  const platform::FontMetrics& metrics() const override { return metrics_; }
  std::int32_t advance(char32_t) const override { return advance_; }
  const platform::GlyphBitmap& glyph(char32_t ch) const override {
    return ch == U' ' ? empty_ : box_;
  }
  bool underline() const override { return underline_; }
  bool strikethrough() const override { return strikethrough_; }

 private:
  platform::FontMetrics metrics_;
  std::int32_t advance_;
  bool underline_;
  bool strikethrough_;
  platform::GlyphBitmap box_;
  platform::GlyphBitmap empty_;
};

// Realises every font object as a FixedFont and remembers the last font object asked for, so
// tests can check which name, size and style a control drew with.
class FixedTextEngine final : public platform::TextEngine {
 public:
  explicit FixedTextEngine(FixedTextMetrics metrics = {}) : metrics_(metrics) {}

  std::shared_ptr<const platform::RealFont> realise(const FontDesc& font) override {
    std::lock_guard<std::mutex> lock(mutex_);
    last_ = font;
    return std::make_shared<FixedFont>(metrics_, font.underline, font.strikethrough);
  }

  // The attributes of the last font realised, if any.
  std::optional<FontDesc> lastRealised() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return last_;
  }

  const FixedTextMetrics& metrics() const { return metrics_; }

 private:
  FixedTextMetrics metrics_;
  mutable std::mutex mutex_;
  std::optional<FontDesc> last_;
};

}  // namespace zolb::testing
