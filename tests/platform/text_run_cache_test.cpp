// A short caption is laid out once per font and then only placed and painted; a long one is
// laid out where it is visible on every call. Both must give the same pixels. Padding a caption
// with characters that have no advance and no glyph makes it long without changing what it
// looks like, so each case is drawn both ways and compared.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>

#include "zolb/foundation/surface.h"
#include "zolb/platform/text.h"

namespace zolb::platform {
namespace {

constexpr char32_t kInvisible = 0x200B;

// Glyphs that make the order of painting matter: partly covered pixels (unless opaque, as a
// bitmap font's are), overhangs to the left and right of the advance and above and below the
// cell, so neighbours overlap and blend. U+200B has no advance and draws nothing. `scale`
// widens and heightens every glyph.
class AwkwardFont final : public RealFont {
 public:
  AwkwardFont(bool underline, bool strikethrough, bool opaque, std::int32_t scale = 1)
      : underline_(underline), strikethrough_(strikethrough), opaque_(opaque), scale_(scale) {
    metrics_.ascent = 10;
    metrics_.descent = 3;
    metrics_.height = 13;
    metrics_.internalLeading = 2;
  }
  const FontMetrics& metrics() const override { return metrics_; }
  std::int32_t advance(char32_t ch) const override {
    return ch == kInvisible ? 0 : (3 + static_cast<std::int32_t>(ch % 5)) * scale_;
  }
  const GlyphBitmap& glyph(char32_t ch) const override {
    auto [it, made] = glyphs_.try_emplace(ch);
    GlyphBitmap& g = it->second;
    if (made && ch != kInvisible) {
      const auto c = static_cast<std::int32_t>(ch % 64);
      g.left = c % 3 - 1;
      g.top = c % 4 - 1;
      g.width = advance(ch) + 2;
      g.height = 9 + c % 3 + (scale_ > 1 ? 100 : 0);
      static constexpr std::uint8_t kLevels[] = {0, 64, 255, 128, 255, 200};
      for (std::int32_t y = 0; y < g.height; ++y)
        for (std::int32_t x = 0; x < g.width; ++x) {
          const std::uint8_t level = kLevels[(y * 7 + x * 13 + c) % 6];
          g.coverage.push_back(opaque_ && level != 0 ? 255 : level);
        }
    }
    return g;
  }
  bool underline() const override { return underline_; }
  bool strikethrough() const override { return strikethrough_; }

 private:
  FontMetrics metrics_;
  bool underline_, strikethrough_, opaque_;
  std::int32_t scale_;
  mutable std::map<char32_t, GlyphBitmap> glyphs_;
};

// The caption padded beyond the length of texts that are laid out whole.
std::string padded(const std::string& text) {
  std::string out = text;
  for (int i = 0; i < 100; ++i) out += "\xE2\x80\x8B";  // U+200B
  return out;
}

Image drawn(const RealFont& font, const std::string& text, const Rect& rect,
            std::uint32_t format) {
  Image image(60, 30, 0xFF80C0E0u);
  drawText(image, font, text, rect, format, 0x00336699);
  return image;
}

struct Case {
  const char* text;
  Rect rect;
  std::uint32_t format;
};

constexpr std::uint32_t kOneLine = DT_SINGLELINE | DT_VCENTER;
const Case kCases[] = {
    {"&Button", {3, 2, 57, 28}, DT_CENTER | kOneLine},
    {"&Button", {3, 2, 57, 28}, DT_CENTER | kOneLine | DT_NOPREFIX},
    {"&Button", {3, 2, 57, 28}, DT_CENTER},
    {"A&&b&c&", {0, 0, 60, 30}, DT_LEFT},
    {"&", {0, 0, 60, 30}, DT_LEFT},
    {"", {0, 0, 60, 30}, DT_CENTER | kOneLine},
    {"ab\r\ncd\ref\ngh", {5, -3, 50, 40}, DT_RIGHT},
    {"ab\r\ncd\ref\ngh", {5, -3, 50, 40}, DT_RIGHT | kOneLine},
    {"Clipped on every side", {-7, -5, 40, 20}, DT_CENTER | kOneLine},
    {"Beyond the right edge", {50, 0, 200, 30}, DT_LEFT | DT_BOTTOM | DT_SINGLELINE},
    {"Wider than its box", {10, 10, 20, 16}, DT_RIGHT | DT_SINGLELINE},
    {"Wider than its box", {10, 10, 20, 16}, DT_CENTER | DT_NOCLIP | DT_SINGLELINE},
    {"Huge", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, DT_CENTER | kOneLine},
    {"Huge", {INT_MAX - 3, INT_MAX - 3, INT_MAX, INT_MAX}, DT_NOCLIP},
    {"\xFF" "a\xE4\xB8", {0, 0, 60, 30}, DT_LEFT},
    {"\xCE\xA9&\xE4\xB8\x80", {1, 1, 59, 29}, DT_CENTER | kOneLine},
};

TEST(TextRunCache, PaintsWhatTheVisiblePartLayoutPaints) {
  for (const int style : {0, 1, 2, 3}) {
    const bool rules = style & 1, opaque = style & 2;
    // One font keeps the runs of every case, as a control's font keeps its captions; each
    // reference is drawn with a font of its own.
    const AwkwardFont kept(rules, rules, opaque);
    for (const Case& c : kCases) {
      SCOPED_TRACE(::testing::Message() << '"' << c.text << "\" format " << c.format
                                        << (rules ? " with rules" : "")
                                        << (opaque ? " opaque" : ""));
      const AwkwardFont reference(rules, rules, opaque);
      const Image expected = drawn(reference, padded(c.text), c.rect, c.format);
      EXPECT_EQ(drawn(kept, c.text, c.rect, c.format).px, expected.px);
      EXPECT_EQ(drawn(kept, c.text, c.rect, c.format).px, expected.px) << "drawn again";
      EXPECT_EQ(textWidth(kept, c.text), textWidth(reference, padded(c.text)));
    }
  }
}

TEST(TextRunCache, MoreCaptionsThanAFontKeepsStayRight) {
  const AwkwardFont kept(true, false, true);
  const AwkwardFont reference(true, false, true);
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 80; ++i) {
      const std::string text = "&Caption " + std::to_string(i);
      const Rect rect{i % 7 - 3, i % 5 - 2, 60, 30};
      const std::uint32_t format = i % 2 ? DT_CENTER | kOneLine : DT_RIGHT;
      ASSERT_EQ(drawn(kept, text, rect, format).px,
                drawn(reference, padded(text), rect, format).px)
          << text;
      ASSERT_EQ(textWidth(kept, text), textWidth(reference, padded(text))) << text;
    }
  }
}

TEST(TextRunCache, ACaptionTooLargeToKeepIsDrawnAllTheSame) {
  // Glyphs over a hundred rows high give more spans than a font keeps for all its captions.
  const AwkwardFont big(true, true, false, 20);
  const AwkwardFont reference(true, true, false, 20);
  const std::string text = "Big &letters";
  for (const std::uint32_t format : {std::uint32_t{DT_LEFT}, DT_CENTER | kOneLine}) {
    EXPECT_EQ(drawn(big, text, {-300, -40, 60, 30}, format).px,
              drawn(reference, padded(text), {-300, -40, 60, 30}, format).px);
  }
}

}  // namespace
}  // namespace zolb::platform
