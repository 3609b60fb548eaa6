// Placement, prefixes and clipping of the text call with fixed metrics (advance 6, cell 13,
// ascent 11, glyphs as boxes over rows 2 to 10 and columns 0 to 4 of each cell).
#include <gtest/gtest.h>

#include "support/fixed_text.h"
#include "zolb/foundation/surface.h"
#include "zolb/platform/text.h"

namespace zolb {
void PrintTo(const Rect& r, std::ostream* os) {
  *os << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}
}  // namespace zolb

namespace zolb::platform {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kBlack = 0xFF000000u;

class FixedTextTest : public ::testing::Test {
 protected:
  std::shared_ptr<const RealFont> font(bool underline = false, bool strike = false) {
    FontDesc d;
    d.underline = underline;
    d.strikethrough = strike;
    return engine.realise(d);
  }
  // The columns of row y that were painted black.
  static std::vector<int> blackColumns(const Image& img, int y) {
    std::vector<int> cols;
    for (int x = 0; x < img.width; ++x)
      if (img.at(x, y) == kBlack) cols.push_back(x);
    return cols;
  }
  // Bounding box of all painted pixels: {left, top, right, bottom}, half-open.
  static Rect inked(const Image& img) {
    Rect r{img.width, img.height, -1, -1};
    for (int y = 0; y < img.height; ++y)
      for (int x = 0; x < img.width; ++x)
        if (img.at(x, y) != kWhite) {
          r.left = std::min(r.left, x);
          r.top = std::min(r.top, y);
          r.right = std::max(r.right, x + 1);
          r.bottom = std::max(r.bottom, y + 1);
        }
    return r;
  }

  testing::FixedTextEngine engine;
};

TEST_F(FixedTextTest, MeasuresWithoutPrefixProcessing) {
  auto f = font();
  EXPECT_EQ(textWidth(*f, "&Button"), 42);
  EXPECT_EQ(textWidth(*f, ""), 0);
  EXPECT_EQ(textHeight(*f, "x"), 13);
  EXPECT_EQ(textHeight(*f, ""), 13);
  EXPECT_EQ(textHeight(*f, "a\r\nb\nc"), 39);
  EXPECT_EQ(textWidth(*f, "ab\ncdef"), 24);
}

struct Placement {
  const char* name;
  Rect rect;
  std::uint32_t format;
  Rect ink;  // where the boxes of "ab" land (width 12: 2 x 6, last column unpainted)
};

class PlacementTest : public FixedTextTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(PlacementTest, PlacesTheTextCell) {
  const Placement& p = GetParam();
  Image img(60, 40);
  drawText(img, *font(), "ab", p.rect, p.format | DT_SINGLELINE, 0);
  EXPECT_EQ(inked(img), p.ink);
}

// Glyph boxes: cell rows 2..10, columns 0..4 and 6..10 of the 12-pixel text.
INSTANTIATE_TEST_SUITE_P(
    Formats, PlacementTest,
    ::testing::Values(
        Placement{"Left", {3, 4, 50, 30}, DT_LEFT, {3, 6, 14, 15}},
        // (3 + 50 - 12) / 2 = 20 (20.5 truncated).
        Placement{"Centre", {3, 4, 50, 30}, DT_CENTER, {20, 6, 31, 15}},
        Placement{"Right", {3, 4, 50, 30}, DT_RIGHT, {38, 6, 49, 15}},
        // y = 4 + 26 / 2 - 13 / 2 = 11.
        Placement{"VCentre", {3, 4, 50, 30}, DT_VCENTER, {3, 13, 14, 22}},
        Placement{"VCentreOdd", {3, 4, 50, 31}, DT_VCENTER, {3, 13, 14, 22}},
        // y = 30 - 13 = 17.
        Placement{"Bottom", {3, 4, 50, 30}, DT_BOTTOM, {3, 19, 14, 28}},
        // Text wider than the rectangle: x = (10 + 16 - 12) / 2 = 7, both ends clipped.
        Placement{"CentreWider", {10, 0, 16, 20}, DT_CENTER, {10, 2, 16, 11}},
        // Negative sums truncate toward zero: (-7 + 0 - 12) / 2 = -9 (not -10).
        Placement{"CentreNegative", {-7, 0, 0, 20}, DT_CENTER | DT_NOCLIP, {0, 2, 2, 11}},
        // Vertical centring in a rectangle lower than the cell: y = 0 + 2 - 6 = -4.
        Placement{"VCentreLow", {0, 0, 30, 4}, DT_VCENTER | DT_NOCLIP, {0, 0, 11, 7}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FixedTextTest, PrefixUnderlinesOneCharacterOnTheRowBelowTheAscent) {
  Image img(60, 20);
  drawText(img, *font(), "&Button", {0, 0, 60, 20}, DT_SINGLELINE, 0);
  // The "&" is not drawn: six characters, 36 px; "B" underlined on row 12, columns 0..4.
  EXPECT_EQ(inked(img), (Rect{0, 2, 35, 13}));
  EXPECT_EQ(blackColumns(img, 12), (std::vector<int>{0, 1, 2, 3, 4}));

  Image mid(60, 20);
  drawText(mid, *font(), "Bu&tton", {0, 0, 60, 20}, DT_SINGLELINE, 0);
  EXPECT_EQ(blackColumns(mid, 12), (std::vector<int>{12, 13, 14, 15, 16}));
}

TEST_F(FixedTextTest, AmpersandCases) {
  struct Case {
    const char* text;
    std::uint32_t extra;
    int shownChars;
    std::vector<int> underline;
  };
  const Case cases[] = {
      {"a&&b", 0, 3, {}},                      // "a&b", nothing underlined
      {"ab&", 0, 2, {}},                       // the lone trailing "&" draws nothing
      {"&", 0, 0, {}},
      {"&&&x", 0, 2, {6, 7, 8, 9, 10}},        // "&" then underlined "x"
      {"&a&b", 0, 2, {0, 1, 2, 3, 4, 6, 7, 8, 9, 10}},
      {"&ab", DT_NOPREFIX, 3, {}},             // drawn as is
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Image img(60, 20);
    drawText(img, *font(), c.text, {0, 0, 60, 20}, DT_SINGLELINE | c.extra, 0);
    EXPECT_EQ(inked(img).right, c.shownChars == 0 ? -1 : c.shownChars * 6 - 1);
    EXPECT_EQ(blackColumns(img, 12), c.underline);
  }
}

TEST_F(FixedTextTest, ClipsToTheRectangleUnlessNoClip) {
  Image clipped(40, 20);
  drawText(clipped, *font(), "abcd", {2, 3, 9, 10}, DT_SINGLELINE, 0);
  EXPECT_EQ(inked(clipped), (Rect{2, 5, 9, 10}));

  Image unclipped(40, 20);
  drawText(unclipped, *font(), "abcd", {2, 3, 9, 10}, DT_SINGLELINE | DT_NOCLIP, 0);
  EXPECT_EQ(inked(unclipped), (Rect{2, 5, 25, 14}));

  // An empty or inverted rectangle draws nothing when clipping.
  Image none(40, 20);
  drawText(none, *font(), "abcd", {9, 3, 2, 10}, DT_SINGLELINE, 0);
  EXPECT_EQ(inked(none).right, -1);
}

TEST_F(FixedTextTest, ExtremeRectanglesNeitherOverflowNorDraw) {
  Image img(20, 20);
  const std::int32_t lo = INT32_MIN, hi = INT32_MAX;
  for (std::uint32_t f : {DT_LEFT, DT_CENTER, DT_RIGHT, DT_VCENTER, DT_BOTTOM}) {
    drawText(img, *font(), "abc", {lo, lo, hi, hi}, f | DT_SINGLELINE, 0);
    drawText(img, *font(), "abc", {hi, hi, lo, lo}, f | DT_SINGLELINE | DT_NOCLIP, 0);
    drawText(img, *font(), "abc", {hi, hi, hi, hi}, f | DT_NOCLIP, 0);
  }
  // Centred in the whole 32-bit range the text lands near 0 and may show; nothing else does.
  const Rect ink = inked(img);
  EXPECT_TRUE(ink.right == -1 || (ink.left >= 0 && ink.right <= 20));
}

TEST_F(FixedTextTest, FontUnderlineAndStrikethroughSpanTheWholeText) {
  Image img(40, 20);
  drawText(img, *font(true, true), "ab c", {0, 0, 40, 20}, DT_SINGLELINE, RGB(255, 0, 0));
  const std::uint32_t red = 0xFFFF0000u;
  // Underline on row 12; strikethrough on row 11 - 1 - 9 / 3 = 7, across the gaps between
  // the boxes and the space too.
  for (int x = 0; x < 40; ++x) {
    EXPECT_EQ(img.at(x, 12), x < 24 ? red : kWhite) << x;
    EXPECT_EQ(img.at(x, 7), x < 24 ? red : kWhite) << x;
  }
  EXPECT_EQ(img.at(12, 6), kWhite);  // the space itself draws nothing
}

TEST_F(FixedTextTest, LinesStackWithoutSingleLine) {
  Image img(40, 40);
  drawText(img, *font(), "ab\r\ncdef\nx", {0, 1, 40, 40}, DT_CENTER, 0);
  EXPECT_EQ(blackColumns(img, 3).front(), 14);   // (40 - 12) / 2
  EXPECT_EQ(blackColumns(img, 16).front(), 8);   // (40 - 24) / 2, one cell lower
  EXPECT_EQ(blackColumns(img, 29).front(), 17);  // (40 - 6) / 2
}

TEST_F(FixedTextTest, MalformedUtf8DrawsReplacementCharacters) {
  Image img(40, 20);
  drawText(img, *font(), std::string("a\xFF\xE2\x82", 4), {0, 0, 40, 20}, DT_SINGLELINE, 0);
  // "a" and two replacement characters.
  EXPECT_EQ(inked(img).right, 17);
}

}  // namespace
}  // namespace zolb::platform
