// The text call and the measurements cost what is visible: a caption of a million characters
// draws only the glyphs inside the clip, visits no line below it, and asks the font for the
// advance of each distinct common character once per call.
#include <gtest/gtest.h>

#include <string>

#include "zolb/foundation/surface.h"
#include "zolb/platform/text.h"

namespace zolb::platform {
namespace {

// A font with a 6-pixel advance and a 13-pixel cell that draws every character as a solid
// box and counts what it is asked for.
class CountingFont final : public RealFont {
 public:
  CountingFont() {
    metrics_.ascent = 11;
    metrics_.descent = 2;
    metrics_.height = 13;
    metrics_.internalLeading = 2;
    box_.top = 2;
    box_.width = 5;
    box_.height = 9;
    box_.coverage.assign(45, 255);
  }
  // The same font drawing every character as the glyph given.
  explicit CountingFont(GlyphBitmap glyph) : CountingFont() { box_ = std::move(glyph); }

  const FontMetrics& metrics() const override { return metrics_; }
  std::int32_t advance(char32_t) const override {
    ++advances;
    return 6;
  }
  const GlyphBitmap& glyph(char32_t) const override {
    ++glyphs;
    return box_;
  }
  bool underline() const override { return true; }
  bool strikethrough() const override { return false; }

  mutable std::int64_t advances = 0;
  mutable std::int64_t glyphs = 0;

 private:
  FontMetrics metrics_;
  GlyphBitmap box_;
};

constexpr std::size_t kLong = 1'000'000;

TEST(TextCost, ALongLineDrawsOnlyItsVisibleGlyphsAndTheSamePixels) {
  const std::string caption = "&" + std::string(kLong, 'W');
  for (const std::uint32_t format : {std::uint32_t{DT_SINGLELINE}, std::uint32_t{DT_LEFT}}) {
    CountingFont font;
    Image image(100, 20, 0xFFFFFFFFu);
    drawText(image, font, caption, {2, 1, 90, 18}, format, 0);
    // 88 visible columns: 15 glyphs, and a few more within the overhang margin.
    EXPECT_LE(font.glyphs, 20);
    EXPECT_LE(font.advances, 2);

    // The first 20 characters cover the clip: the image is the same as for the whole line.
    CountingFont shortFont;
    Image reference(100, 20, 0xFFFFFFFFu);
    drawText(reference, shortFont, caption.substr(0, 21), {2, 1, 90, 18}, format, 0);
    EXPECT_EQ(image.px, reference.px);
  }
}

TEST(TextCost, ACentredOrRightAlignedLineIsMeasuredButOnlyItsVisiblePartDrawn) {
  for (const std::uint32_t format : {DT_CENTER, DT_RIGHT}) {
    CountingFont font;
    Image image(100, 20, 0xFFFFFFFFu);
    drawText(image, font, std::string(kLong, 'a'), {0, 0, 100, 20}, format | DT_SINGLELINE, 0);
    EXPECT_LE(font.glyphs, 25);
    EXPECT_LE(font.advances, 2);
  }
}

TEST(TextCost, LinesOutsideTheClipAreNotVisited) {
  std::string lines;
  for (int i = 0; i < 100'000; ++i) lines += "ab\r\n";
  CountingFont font;
  Image image(40, 30, 0xFFFFFFFFu);
  drawText(image, font, lines, {0, 0, 40, 30}, DT_LEFT, 0);
  // Three lines are visible; one more lies within the margin below.
  EXPECT_LE(font.glyphs, 8);

  // Placed far above the image, only the lines that reach it are drawn.
  CountingFont above;
  Image shifted(40, 30, 0xFFFFFFFFu);
  drawText(shifted, above, lines, {0, -13 * 99'990, 40, 30}, DT_LEFT, 0);
  EXPECT_LE(above.glyphs, 20);
  EXPECT_GT(above.glyphs, 0);
}

TEST(TextCost, AShortCaptionOfGlyphsTooLargeToKeepRendersOnlyWhatIsVisible) {
  // A caption of a few hundred bytes is normally laid out whole and kept with the font. With
  // glyphs of a huge size (here a checkerboard of 100 x 400 pixels) it cannot be kept, and
  // laying it out is given up before every glyph of it has been asked for.
  GlyphBitmap checkerboard;
  checkerboard.width = 100;
  checkerboard.height = 400;
  for (int y = 0; y < checkerboard.height; ++y)
    for (int x = 0; x < checkerboard.width; ++x)
      checkerboard.coverage.push_back((x + y) % 2 ? 0 : 255);
  CountingFont font(checkerboard);
  Image image(100, 20, 0xFFFFFFFFu);
  drawText(image, font, std::string(250, 'W'), {0, 0, 100, 20}, DT_LEFT, 0);
  // 17 characters reach the image, a few more lie within the margin.
  EXPECT_LE(font.glyphs, 25);
  EXPECT_EQ(image.at(0, 0), 0xFF000000u);
}

TEST(TextCost, MeasuringAsksForEachCharacterOnce) {
  CountingFont font;
  EXPECT_EQ(textWidth(font, std::string(kLong, 'W') + "\n" + std::string(10, 'i')),
            static_cast<std::int32_t>(kLong * 6));
  EXPECT_EQ(font.advances, 2);  // W and i; line breaks are not measured
  EXPECT_EQ(textHeight(font, std::string(kLong, '\n')), static_cast<std::int32_t>((kLong + 1) * 13));
  EXPECT_EQ(font.glyphs, 0);

  // Characters beyond the first 256, and the replacement character of malformed bytes.
  CountingFont wide;
  std::string text;
  for (int i = 0; i < 100'000; ++i) text += "\xE4\xB8\x80\xFF\xCE\xA9";  // U+4E00, bad, U+03A9
  EXPECT_EQ(textWidth(wide, text), 100'000 * 3 * 6);
  EXPECT_EQ(wide.advances, 3);
}

}  // namespace
}  // namespace zolb::platform
