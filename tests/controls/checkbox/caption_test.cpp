// The caption right of the box and its focus frame, with the fixed-metric text engine: every
// character is 6 pixels wide and the text cell 13 pixels high, so each glyph is a solid box
// from column 0 to 4 and row 2 to 10 of its cell.
#include "checkbox_fixture.h"

namespace zolb::testing {
namespace {

constexpr OLE_COLOR kForm = 0xE3DFE0;

// The pixels where two images of the same surface differ.
PixelSet changed(const platform::Image& a, const platform::Image& b) {
  PixelSet out;
  for (std::int32_t y = 0; y < a.height; ++y)
    for (std::int32_t x = 0; x < a.width; ++x)
      if (a.at(x, y) != b.at(x, y)) out.insert({x, y});
  return out;
}

// Whether every pixel lies on the one-pixel border of r.
bool onBorder(const PixelSet& pixels, const Rect& r) {
  for (const auto& [x, y] : pixels) {
    const bool inside = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
    const bool edge = x == r.left || x == r.right - 1 || y == r.top || y == r.bottom - 1;
    if (!inside || !edge) return false;
  }
  return true;
}

TEST_F(CheckboxTest, CaptionStandsAtTheTopRightOfTheBox) {
  place();  // 120 x 17, box 12, caption "False"
  EXPECT_EQ(box().TextRect(), (Rect{17, 0, 118, 16}));
  EXPECT_EQ(pixel(17, 2), 0u);
  EXPECT_EQ(pixel(21, 10), 0u);
  EXPECT_EQ(pixel(16, 2), kForm);
  EXPECT_EQ(pixel(22, 2), kForm);
  EXPECT_EQ(pixel(17, 1), kForm);
}

struct AlignCase {
  std::int32_t alignment;
  bool pressedUnderMouse;
  Rect rect;
  std::int32_t firstGlyphX;
};

TEST_F(CheckboxTest, CaptionAlignmentsAndThePressOffset) {
  // "False" is 30 pixels wide. Centred text starts at (left + right - 30) / 2, truncated.
  const std::vector<AlignCase> cases{
      {0, false, {17, 0, 118, 16}, 17}, {1, false, {17, 0, 118, 16}, 52},
      {2, false, {17, 0, 118, 16}, 88}, {3, false, {17, 0, 118, 16}, 17},
      {0, true, {18, 1, 119, 16}, 18},  {2, true, {18, 1, 119, 16}, 89},
      {3, true, {18, 1, 119, 16}, 53},
  };
  for (const auto& c : cases) {
    place();
    box().setSymbolStyle(static_cast<axSChkSymbolStyle>(6));  // no mark while pressed
    box().setAlignment(static_cast<axSChkAlignment>(c.alignment));
    if (c.pressedUnderMouse) {
      deliver("MouseMove:0,0,5,5");
      deliver("MouseDown:1,0,5,5");
    }
    EXPECT_EQ(box().TextRect(), c.rect) << c.alignment << " " << c.pressedUnderMouse;
    const std::int32_t top = c.rect.top + 2;
    EXPECT_EQ(pixel(c.firstGlyphX, top), 0u) << c.alignment;
    EXPECT_NE(pixel(c.firstGlyphX - 1, top), 0u) << c.alignment;
    // Give the mouse capture back before the next check box is placed.
    deliver("MouseUp:1,0,5,5");
    deliver("MouseMove:0,0,-5,-5");
  }
}

struct FrameCase {
  std::int32_t abstand;
  std::int32_t alignment;
  Rect frame;  // the text rectangle where no frame is drawn
  bool drawn;
};

TEST_F(CheckboxTest, FocusFrameByAbstandRahmenAndAlignment) {
  // S = 12, W = 120, "False": TW = 30, TH = 13, so FH = 13; centred: R = 52, TW2 = 15.
  const std::vector<FrameCase> cases{
      {2, 0, {15, 0, 120, 13}, true},  {2, 7, {15, 0, 120, 13}, true},
      {1, 0, {15, 0, 49, 13}, true},   {1, 1, {50, 0, 84, 13}, true},
      {1, 2, {86, 0, 120, 13}, true},  {1, 3, {17, 0, 118, 16}, false},
      {0, 0, {17, 0, 118, 16}, false}, {9, 1, {17, 0, 118, 16}, false},
  };
  for (const auto& c : cases) {
    place();
    box().setAbstandRahmen(static_cast<SChkFocusRectDistance>(c.abstand));
    box().setAlignment(static_cast<axSChkAlignment>(c.alignment));
    const platform::Image unfocused = hosted().compose();
    deliver("GotFocus");
    EXPECT_EQ(box().TextRect(), c.frame) << c.abstand << "/" << c.alignment;
    const PixelSet diff = changed(unfocused, hosted().compose());
    EXPECT_EQ(diff.empty(), !c.drawn) << c.abstand << "/" << c.alignment;
    if (c.drawn) {
      EXPECT_TRUE(onBorder(diff, c.frame)) << c.abstand << "/" << c.alignment;
    }
  }
}

TEST_F(CheckboxTest, FocusFrameIsAsHighAsTheLargerOfBoxAndText) {
  place(120, 40);
  box().setChkboxGroesse(axSChkGroesse::cb_Chkbox6);
  deliver("GotFocus");
  EXPECT_EQ(box().TextRect(), (Rect{39, 0, 120, 36}));
  // The caption of the checked state, "True", is 24 pixels wide.
  box().setAbstandRahmen(SChkFocusRectDistance::cb_passend);
  box().setSteuerelementinhalt(true);
  EXPECT_EQ(box().TextRect(), (Rect{39, 0, 67, 36}));
}

TEST_F(CheckboxTest, BlankCaptionDrawsNoFocusFrame) {
  place();
  box().setCaptionFalse("   ");
  deliver("GotFocus");
  EXPECT_EQ(box().TextRect(), (Rect{17, 0, 118, 16}));
}

TEST_F(CheckboxTest, CaptionFontAndColourFollowTheProperties) {
  place();
  box().setFontSize(0);
  box().setFontName("");
  box().setForeColor(0x0000FF);
  const auto font = text_->lastRealised();
  ASSERT_TRUE(font.has_value());
  EXPECT_EQ(font->size, 8.0f);
  EXPECT_EQ(font->name, "MS Sans Serif");
  EXPECT_EQ(pixel(17, 2), 0x0000FFu);
  box().setEnabled(false);
  EXPECT_EQ(pixel(17, 2), kGrey157);
}

}  // namespace
}  // namespace zolb::testing
