// Captions are read as UTF-8 one character at a time and line by line. Each malformed sequence
// stands for one U+FFFD and never swallows a line break: measured with a font whose U+FFFD is
// 100 pixels wide and every other character 1 pixel, a width tells how many characters and
// replacements a line holds.
#include <gtest/gtest.h>

#include <string>

#include "zolb/platform/text.h"

namespace zolb::platform {
namespace {

class ReplacementFont final : public RealFont {
 public:
  const FontMetrics& metrics() const override { return metrics_; }
  std::int32_t advance(char32_t ch) const override { return ch == 0xFFFD ? 100 : 1; }
  const GlyphBitmap& glyph(char32_t) const override { return empty_; }
  bool underline() const override { return false; }
  bool strikethrough() const override { return false; }

 private:
  FontMetrics metrics_{10, 3, 13, 2, 0};
  GlyphBitmap empty_;
};

struct Case {
  const char* bytes;
  std::int32_t width;
};

const Case kCases[] = {
    {"a\xCE\xA9\xE4\xB8\x80\xF0\x9F\x98\x80", 4},  // one to four bytes, all well formed
    {"a\x80" "b", 102},                            // a stray continuation byte
    {"\xC0\x80", 200},                             // a byte that starts nothing, then a stray
    {"\xFF\xFE", 200},
    {"\xE4\xB8", 100},          // truncated by the end: replaced once with its continuation
    {"\xE4\xB8" "a", 101},      // cut short by a character that is not a continuation
    {"\xE0\x80\x80", 100},      // overlong
    {"\xED\xA0\x80", 100},      // a surrogate
    {"\xF4\x90\x80\x80", 100},  // beyond U+10FFFF
    {"\xE4\n\xB8\xB8", 200},    // the break ends the first line: two strays on the second
    {"\xE4\xB8\r\n" "ab", 100},
};

TEST(TextUtf8, EachMalformedSequenceIsOneReplacementAndNoLineBreakIsLost) {
  for (const Case& c : kCases) {
    const ReplacementFont font;
    EXPECT_EQ(textWidth(font, c.bytes), c.width) << ::testing::PrintToString(std::string(c.bytes));
  }
}

}  // namespace
}  // namespace zolb::platform
