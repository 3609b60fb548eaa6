// The system text engine with the real fonts: the Wine faces behind the names the controls
// use, their metrics at 96 dpi, and the caption "&Button" as the form shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <thread>

#include "zolb/foundation/surface.h"
#include "zolb/platform/text.h"

namespace zolb::platform {
namespace {

std::shared_ptr<const RealFont> realise(const char* name, float size, bool bold = false,
                                        bool italic = false) {
  FontDesc d;
  d.name = name;
  d.size = size;
  d.bold = bold;
  d.italic = italic;
  return systemTextEngine()->realise(d);
}

void expectMetrics(const RealFont& f, int ascent, int descent, int internalLeading) {
  EXPECT_EQ(f.metrics().ascent, ascent);
  EXPECT_EQ(f.metrics().descent, descent);
  EXPECT_EQ(f.metrics().height, ascent + descent);
  EXPECT_EQ(f.metrics().internalLeading, internalLeading);
}

TEST(SystemFonts, MsSansSerifIsTheBitmapFontWithItsAdvances) {
  for (float size : {8.0f, 8.25f}) {
    auto f = realise("MS Sans Serif", size);
    expectMetrics(*f, 11, 2, 2);
    EXPECT_EQ(f->metrics().externalLeading, 0);
  }
  auto f = realise("MS Sans Serif", 8.25f);
  // Printable ASCII from the space on; -1 where the table of the system font gives none.
  constexpr int kAdvances[95] = {
      3, 3, 5, 7, 6, 8, 6, 2, 3, 3, 4, 6, 3, 3, 3, 5,
      6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 3, 3, 6, 6, 6, 6,
      11, 7, 7, 7, 8, 7, 6, 8, 8, 3, 5, 7, 6, 9, 8, 8,
      7, 8, 8, 7, 7, 8, 7, 11, 7, 7, 7, 3, 5, 3, 6, 6,
      -1, 6, 6, 6, 6, 6, 3, 6, 6, 2, 2, 6, 2, 8, 6, 6,
      6, 6, 3, 5, 3, 6, 6, 8, 5, 5, 5, 4, 2, 4, 7,
  };
  for (int i = 0; i < 95; ++i) {
    if (kAdvances[i] >= 0) {
      EXPECT_EQ(f->advance(char32_t(32 + i)), kAdvances[i]) << char(32 + i);
    }
  }
  EXPECT_EQ(textWidth(*f, "&Button"), 37);
  EXPECT_EQ(textHeight(*f, "&Button"), 13);
}

TEST(SystemFonts, MsSansSerifTenPointsTakesTheNextStrike) {
  expectMetrics(*realise("MS Sans Serif", 9.75f), 13, 3, 3);
  expectMetrics(*realise("ms sans serif", 10.0f), 13, 3, 3);
}

TEST(SystemFonts, TahomaIsTheWineOutlineFont) {
  expectMetrics(*realise("Tahoma", 8.25f), 11, 2, 2);
  expectMetrics(*realise("Tahoma", 11.25f), 15, 3, 3);
  // The bold face exists; its metrics come from the same design.
  expectMetrics(*realise("Tahoma", 8.25f, true), 11, 2, 2);
}

TEST(SystemFonts, CourierIsTheFixedPitchBitmapFont) {
  auto f = realise("Courier", 9.75f);
  expectMetrics(*f, 11, 2, 0);
  for (char32_t ch : {U'i', U'W', U' ', U'&'}) EXPECT_EQ(f->advance(ch), 8);
}

TEST(SystemFonts, OtherNamesFallBackToDejaVuSans) {
  auto f = realise("No Such Font Anywhere", 8.25f);
  // DejaVu Sans at 11 px: Windows ascent 1901 and descent 483 of 2048 units.
  expectMetrics(*f, 10, 3, 2);
  EXPECT_GT(f->advance(U'a'), 0);
  // An empty name is MS Sans Serif, a size of 0 or less (or NaN) 8 points.
  expectMetrics(*realise("", 0.0f), 11, 2, 2);
  EXPECT_EQ(realise("", -3.0f)->advance(U'B'), 7);
  EXPECT_EQ(realise("MS Sans Serif", std::nanf(""))->advance(U'M'), 9);
}

// The ink of one image as rows of '#' (text colour black on white) for exact comparisons.
std::vector<std::string> rowsOf(const Image& img) {
  std::vector<std::string> rows;
  for (int y = 0; y < img.height; ++y) {
    std::string row;
    for (int x = 0; x < img.width; ++x) row.push_back(img.at(x, y) == 0xFF000000u ? '#' : '.');
    rows.push_back(row);
  }
  return rows;
}

TEST(SystemFontText, ButtonCaptionInMsSansSerif) {
  Image img(75, 23);
  auto f = realise("MS Sans Serif", 8.25f);
  drawText(img, *f, "&Button", {0, 0, 75, 23}, DT_CENTER | DT_VCENTER | DT_SINGLELINE, 0);
  // "Button" is 31 px: x = (75 - 31) / 2 = 22; y = 11 - 13 / 2 = 5. The "B" is underlined on
  // row 5 + 12 for its advance less one, 6 px; the bitmap glyphs are exact.
  const auto rows = rowsOf(img);
  EXPECT_EQ(rows[17], std::string(22, '.') + "######" + std::string(47, '.'));
  // "B" and "u" as the bitmap font has them, cell rows 2 to 10.
  const char* const bu[] = {".#####.......", ".#....#......", ".#....#......",
                            ".#....#.#...#", ".#####..#...#", ".#....#.#...#",
                            ".#....#.#...#", ".#....#.#..##", ".#####...##.#"};
  for (int r = 0; r < 9; ++r) EXPECT_EQ(rows[7 + r].substr(22, 13), bu[r]) << r;
  for (int y : {0, 1, 2, 3, 4, 5, 6, 16, 18, 19, 20, 21, 22})
    EXPECT_EQ(rows[y], std::string(75, '.')) << y;
}

TEST(SystemFontText, SynthesisedBoldWidensEveryAdvance) {
  auto bold = realise("MS Sans Serif", 8.25f, true);
  EXPECT_EQ(bold->advance(U'B'), 8);
  EXPECT_EQ(textWidth(*bold, "&Button"), 37 + 7);
  // Italic keeps the advances and slants the rows above the baseline to the right.
  auto italic = realise("MS Sans Serif", 8.25f, false, true);
  EXPECT_EQ(textWidth(*italic, "&Button"), 37);
  const GlyphBitmap& upright = realise("MS Sans Serif", 8.25f)->glyph(U'I');
  const GlyphBitmap& slanted = italic->glyph(U'I');
  EXPECT_GT(slanted.width, upright.width);
}

TEST(SystemFontText, CharactersBeyondTheFontComeFromTheFallback) {
  auto f = realise("MS Sans Serif", 8.25f);
  // The euro sign is in the bitmap font (code page 1252 byte 0x80): crisp coverage only.
  const GlyphBitmap& euro = f->glyph(U'\u20AC');
  ASSERT_FALSE(euro.coverage.empty());
  for (std::uint8_t c : euro.coverage) EXPECT_TRUE(c == 0 || c == 255);
  // Omega and the replacement character are not; DejaVu Sans draws them.
  for (char32_t ch : {U'\u03A9', U'\uFFFD'}) {
    EXPECT_GT(f->advance(ch), 0);
    const GlyphBitmap& g = f->glyph(ch);
    EXPECT_GT(std::count_if(g.coverage.begin(), g.coverage.end(), [](auto c) { return c > 0; }), 0);
  }
  // A C1 control code is no character of code page 1252 and does not pick byte 0x80.
  EXPECT_NE(&f->glyph(U'\u0080'), &euro);
}

TEST(SystemFontText, SharedEngineDrawsTheSameFromSeveralThreads) {
  auto draw = [](const char* name) {
    Image img(80, 16);
    drawText(img, *realise(name, 8.25f), "&Button \xCE\xA9", {0, 0, 80, 16}, DT_SINGLELINE, 0);
    return img.px;
  };
  const auto sans = draw("MS Sans Serif");
  const auto tahoma = draw("Tahoma");
  std::vector<std::thread> threads;
  std::atomic<int> mismatches{0};
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 25; ++i) {
        if (draw(t % 2 ? "Tahoma" : "MS Sans Serif") != (t % 2 ? tahoma : sans)) ++mismatches;
      }
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_EQ(mismatches.load(), 0);
}

TEST(SystemFontText, AbsurdSizesStayBounded) {
  for (float size : {1e30f, std::numeric_limits<float>::infinity(), 0.01f}) {
    auto f = realise("Tahoma", size);
    EXPECT_GT(f->metrics().height, 0);
    EXPECT_LE(f->metrics().height, 2000);
    Image img(10, 10);
    drawText(img, *f, "W", {0, 0, 10, 10}, DT_SINGLELINE, 0);
  }
}

}  // namespace
}  // namespace zolb::platform
