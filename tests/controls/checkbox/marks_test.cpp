// The six marks of both painters, pixel by pixel, at fixed and user sizes (odd ones included,
// whose S/2 coordinates end in .5 and are floored by the surface). The expected pixels are
// painted on a canvas from the rows of the mark tables.
#include <functional>

#include "checkbox_fixture.h"

namespace zolb::testing {
namespace {

// One stroke from (x1, y1) to (x2, y2), handed unchanged to LineCanvas::line.
struct L {
  float x1, y1, x2, y2;
};

// Tick table for the XP and Normal looks. It has six strokes up to S = 16 and eight above. At S =
// 12, h = 6, so the first stroke runs from (5, 9) to (10, 4).
std::vector<L> tickXP(float S) {
  const float h = S / 2;
  if (S <= 16)
    return {{h - 1, S - 3, S - 2, 4}, {h - 1, S - 4, S - 2, 3}, {h - 1, S - 5, S - 2, 2},
            {3, h - 1, h + 1, S - 3}, {3, h, h, S - 3},         {3, h + 1, h - 1, S - 3}};
  return {{h - 1, S - 3, S - 2, 4}, {h - 1, S - 4, S - 2, 3}, {h - 1, S - 5, S - 2, 2},
          {h - 1, S - 6, S - 3, 2}, {3, h - 2, h + 1, S - 4}, {3, h - 1, h + 1, S - 3},
          {3, h, h, S - 3},         {3, h + 1, h - 1, S - 3}};
}

// Vista tick: three rising strokes, a fourth only when S > 16, then four falling ones. That gives
// 7 strokes at S = 16 and 8 at S = 19 or 20.
std::vector<L> tickVista(float S) {
  const float h = S / 2;
  std::vector<L> lines{{h - 1, S - 2, S - 3, 2}, {h, S - 2, S - 2, 2}, {h + 1, S - 2, S - 2, 3}};
  if (S > 16) lines.push_back({h + 2, S - 2, S - 1, 4});
  for (const L& l : std::vector<L>{{3, h, h + 1, S - 2},
                                   {3, h + 1, h, S - 2},
                                   {2, h + 1, h - 1, S - 2},
                                   {4, h, h, S - 4}})
    lines.push_back(l);
  return lines;
}

// Six diagonal strokes, three in each direction, none using h, so odd sizes still give whole
// coordinates.
std::vector<L> cross(float S) {
  return {{3, 3, S - 2, S - 2}, {3, 4, S - 3, S - 2}, {4, 3, S - 2, S - 3},
          {3, S - 3, S - 2, 2}, {4, S - 3, S - 2, 3}, {3, S - 4, S - 3, 2}};
}

std::vector<L> minus(float S) {
  const float h = S / 2;
  return {{3, h, S - 2, h}, {3, h - 1, S - 2, h - 1}, {3, h + 1, S - 2, h + 1}};
}

// The three minus rows plus three columns at h - 1, h and h + 1, each running from row 3 to S - 2.
std::vector<L> plus(float S) {
  const float h = S / 2;
  std::vector<L> lines = minus(S);
  for (const L& l : std::vector<L>{{h, 3, h, S - 2}, {h - 1, 3, h - 1, S - 2},
                                   {h + 1, 3, h + 1, S - 2}})
    lines.push_back(l);
  return lines;
}

// Three columns run from row 3 down to end, then single pixels below them form the dot.
void paintExclamation(LineCanvas& c, float S) {
  const float h = S / 2;
  // The end row is 7 at S = 12, 14 at S = 20 and 17 at S = 24.
  const float end = S <= 16 ? S - 5 : S == 20 ? S - 6 : S - 7;
  for (const float x : {h, h - 1, h + 1}) c.line(x, 3, x, end, kMarkColour);
  const int rows = S <= 16 ? 2 : 3;
  // The dot rows start at S - 3 and go upwards: two rows up to S = 16, three above. x is floored
  // by hand because set takes integers, so at S = 13 (h = 6.5) the columns are 5, 7 and 6.
  for (int r = 0; r < rows; ++r)
    for (const float x : {h - 1, h + 1, h}) c.set(static_cast<int>(std::floor(x)),
                                                   static_cast<int>(S) - 3 - r, kMarkColour);
}

// The values are cast straight into axSChkStyle, so the numbers, not the names, choose the look.
enum class Look { XP = 0, Normal = 1, Vista = 2 };

struct MarkCase {
  Look look;
  float size;  // 12 is the fixed size; others come from UserGroesse
};

class MarkTest : public CheckboxTest, public ::testing::WithParamInterface<MarkCase> {
 protected:
  void SetUp() override {
    const MarkCase c = GetParam();
    S_ = c.size;
    // The control is S + 5 pixels high, so a box of side S fits inside it.
    place(120, static_cast<std::int32_t>(S_) + 5);
    // At 12 the fixed size is kept; every other size goes through userSize.
    if (S_ != 12) userSize(S_);
    box().setBtnStyle(static_cast<axSChkStyle>(c.look));
    box().setSymbolColor(kMarkColour);
    box().setSteuerelementinhalt(true);
  }
  // Paints onto a blank canvas of the surface's size with background 0, so only the painted
  // strokes come back as mark pixels.
  PixelSet expected(const std::function<void(LineCanvas&)>& paint) {
    LineCanvas c(surface().widthPx(), surface().heightPx(), 0);
    paint(c);
    return pixelsOf(c, kMarkColour);
  }
  PixelSet drawn() { return pixelsOf(surface(), kMarkColour, static_cast<std::int32_t>(S_)); }
  std::function<void(LineCanvas&)> lines(std::vector<L> ls) {
    // The table is captured by value, so the closure stays valid after lines() returns and its
    // argument is gone.
    return [ls](LineCanvas& c) {
      for (const L& l : ls) c.line(l.x1, l.y1, l.x2, l.y2, kMarkColour);
    };
  }
  float S_ = 12;
};

TEST_P(MarkTest, EachMarkDrawsExactlyItsTableRows) {
  // Only Vista has its own tick; Normal draws the XP tick.
  const bool vista = GetParam().look == Look::Vista;
  // The dot (cb_Punkt) is not in this list; its shape is checked by
  // DotIsAFilledCircleRoundTheBoxCentre.
  const std::vector<std::pair<axSChkSymbolStyle, std::function<void(LineCanvas&)>>> marks{
      {axSChkSymbolStyle::cb_Haken, lines(vista ? tickVista(S_) : tickXP(S_))},
      {axSChkSymbolStyle::cb_Kreuz, lines(cross(S_))},
      {axSChkSymbolStyle::cb_Plus, lines(plus(S_))},
      {axSChkSymbolStyle::cb_Minus, lines(minus(S_))},
      {axSChkSymbolStyle::cb_Ausrufezeichen, [&](LineCanvas& c) { paintExclamation(c, S_); }},
  };
  // The same box is restyled on each pass, so each comparison sees only the current style's mark.
  for (const auto& [style, paint] : marks) {
    box().setSymbolStyle(style);
    EXPECT_EQ(drawn(), expected(paint)) << "style " << value(style);
  }
}

TEST_P(MarkTest, DisabledMarksAreGreyAndAnUnknownStyleDrawsNone) {
  // Taken before disabling, as the reference for the grey mark below.
  const PixelSet enabled = drawn();
  box().setEnabled(false);
  EXPECT_TRUE(drawn().empty());
  // Inside the box's outer ring the grey pixels are the mark's own.
  PixelSet grey;
  for (const auto& p : pixelsOf(surface(), kGrey157, static_cast<std::int32_t>(S_)))
    if (p.first >= 1 && p.second >= 1 && p.first < S_ && p.second < S_) grey.insert(p);
  EXPECT_EQ(grey, enabled);
  box().setEnabled(true);
  // Six lies past every named symbol style used above.
  box().setSymbolStyle(static_cast<axSChkSymbolStyle>(6));
  EXPECT_TRUE(drawn().empty());
}

TEST_P(MarkTest, ReleasedUncheckedBoxHasNoMarkButAPressedOneHasIt) {
  box().setSteuerelementinhalt(false);
  EXPECT_TRUE(drawn().empty());
  // While the button is held, the unchecked box shows a mark; after release it is gone again.
  deliver("MouseDown:1,0,3,3");
  EXPECT_FALSE(drawn().empty());
  deliver("MouseUp:1,0,3,3");
  EXPECT_TRUE(drawn().empty());
}

// Joins the look and the integer size, e.g. XP13 or Vista20.
std::string CaseName(const ::testing::TestParamInfo<MarkCase>& info) {
  const char* look = info.param.look == Look::XP       ? "XP"
                     : info.param.look == Look::Normal ? "Normal"
                                                       : "Vista";
  return look + std::to_string(static_cast<int>(info.param.size));
}

// The odd sizes test the .5 flooring. XP 16/17 and Vista 16/19 straddle the S > 16 branches, and
// XP 20 selects the S - 6 end of the exclamation.
INSTANTIATE_TEST_SUITE_P(
    LooksAndSizes, MarkTest,
    ::testing::Values(MarkCase{Look::XP, 12}, MarkCase{Look::XP, 13}, MarkCase{Look::XP, 16},
                      MarkCase{Look::XP, 17}, MarkCase{Look::XP, 20}, MarkCase{Look::XP, 24},
                      MarkCase{Look::Normal, 12}, MarkCase{Look::Normal, 15},
                      MarkCase{Look::Normal, 21}, MarkCase{Look::Vista, 12},
                      MarkCase{Look::Vista, 15}, MarkCase{Look::Vista, 16},
                      MarkCase{Look::Vista, 19}, MarkCase{Look::Vista, 20}),
    CaseName);

// The tick at S = 12 as the description lists it, pixel for pixel: six 45-degree strokes.
TEST_F(CheckboxTest, XPTickAtTwelveIsTheListedStrokes) {
  place();
  box().setSymbolColor(kMarkColour);
  box().setSteuerelementinhalt(true);
  PixelSet want;
  // Adds columns from x1 up to x2, excluded, moving y by step per column. For example, stroke(5,
  // 9, 10, -1) gives (5, 9), (6, 8), (7, 7), (8, 6), (9, 5).
  const auto stroke = [&](int x1, int y1, int x2, int step) {
    for (int x = x1, y = y1; x != x2; ++x, y += step) want.insert({x, y});
  };
  stroke(5, 9, 10, -1);
  stroke(5, 8, 10, -1);
  stroke(5, 7, 10, -1);
  stroke(3, 5, 7, 1);
  stroke(3, 6, 6, 1);
  stroke(3, 7, 5, 1);
  EXPECT_EQ(pixelsOf(surface(), kMarkColour, 12), want);
}

// The dot is a filled circle of radius S/2 - 3 round (S/2, S/2).
TEST_F(CheckboxTest, DotIsAFilledCircleRoundTheBoxCentre) {
  place();
  box().setSymbolColor(kMarkColour);
  box().setSymbolStyle(axSChkSymbolStyle::cb_Punkt);
  box().setSteuerelementinhalt(true);
  // At S = 12 the radius is 3, so (3, 6) and (9, 6) lie on the circle and (5, 5) lies inside it.
  for (const auto& [x, y] : PixelSet{{6, 6}, {3, 6}, {9, 6}, {6, 3}, {6, 9}, {5, 5}, {7, 7}})
    EXPECT_EQ(pixel(x, y), kMarkColour) << x << "," << y;
  // (2, 6) is one pixel past the radius, and (3, 3) is about 4.24 from the centre, so both are
  // outside.
  for (const auto& [x, y] : PixelSet{{2, 6}, {10, 6}, {6, 2}, {6, 10}, {3, 3}, {9, 9}})
    EXPECT_NE(pixel(x, y), kMarkColour) << x << "," << y;
}

}  // namespace
}  // namespace zolb::testing
