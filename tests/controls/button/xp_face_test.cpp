// The XP faces pixel for pixel: the expected images are painted from the "pixels covered"
// column of each table, never by the face routines themselves.
#include "button_fixture.h"

namespace zolb::button_test {
namespace {

constexpr OLE_COLOR kWhite = 0xFFFFFF;
constexpr OLE_COLOR kBack = 0xE3DFE0;  // BackColor of a new button
constexpr OLE_COLOR kIdleBottom = RGB(198, 197, 215);
constexpr OLE_COLOR kPressedTop = RGB(172, 171, 189);
constexpr OLE_COLOR kDisabledBody = RGB(241, 241, 237);
constexpr OLE_COLOR kFrame = RGB(0, 60, 116);
constexpr OLE_COLOR kA = RGB(104, 137, 161);
constexpr OLE_COLOR kB = RGB(34, 84, 130);
constexpr OLE_COLOR kC = RGB(85, 125, 162);
constexpr OLE_COLOR kD = RGB(192, 207, 221);

void paintGradient(Canvas& c, OLE_COLOR top, OLE_COLOR bottom) {
  for (std::int32_t y = 0; y < c.height(); ++y)
    c.row(y, 0, c.width() - 1, gradientRow(top, bottom, y, c.height()));
}

// The frame's 35 steps, as the pixels each one covers.
void paintFrame(Canvas& c, OLE_COLOR s) {
  const std::int32_t W = c.width(), H = c.height();
  c.set(0, 0, s);
  c.set(1, 0, kA);
  c.set(2, 0, kB);
  c.set(0, 1, kA);
  c.set(0, 2, kB);
  c.set(1, 1, kC);
  c.set(1, 2, kD);
  c.set(2, 1, kD);
  c.row(0, 3, W - 4, kFrame);
  c.row(H - 1, 3, W - 3, kFrame);
  c.column(0, 2, H - 4, kFrame);
  c.column(W - 1, 2, H - 3, kFrame);
  c.set(W - 3, 0, kB);
  c.set(W - 2, 0, kA);
  c.set(W - 1, 0, s);
  c.set(W - 3, 1, kD);
  c.set(W - 2, 1, kC);
  c.set(W - 1, 1, kA);
  c.set(W - 3, 2, kD);
  c.set(0, H - 3, kB);
  c.set(0, H - 2, kA);
  c.set(0, H - 1, s);
  c.set(1, H - 3, kD);
  c.set(1, H - 2, kC);
  c.set(1, H - 1, kA);
  c.set(2, H - 2, kD);
  c.set(2, H - 1, kB);
  c.set(W - 3, H - 1, kB);
  c.set(W - 2, H - 1, kA);
  c.set(W - 1, H - 1, s);
  c.set(W - 3, H - 2, kD);
  c.set(W - 2, H - 2, kC);
  c.set(W - 1, H - 2, kA);
  c.set(W - 2, H - 3, kD);
  c.set(W - 1, H - 3, kB);
}

void paintPressedOverlay(Canvas& c) {
  const std::int32_t W = c.width(), H = c.height();
  c.column(W - 2, 2, H - 4, kWhite);
  c.column(1, 1, H - 4, kWhite);
  c.row(1, 3, W - 4, kWhite);
  c.row(H - 2, 3, W - 4, kWhite);
}

// The eight shared lines of the hover and focus overlays; colours in table order.
void paintOverlay(Canvas& c, const OLE_COLOR (&colour)[8]) {
  const std::int32_t W = c.width(), H = c.height();
  c.row(1, 2, W - 4, colour[0]);
  c.row(2, 1, W - 2, colour[1]);
  c.column(1, 3, H - 2, colour[2]);
  c.column(2, 3, H - 4, colour[3]);
  c.column(W - 2, 2, H - 4, colour[4]);
  c.column(W - 3, 3, H - 3, colour[5]);
  c.row(H - 2, 1, W - 2, colour[6]);
  c.row(H - 3, 1, W - 2, colour[7]);
}

void paintHoverOverlay(Canvas& c) {
  const OLE_COLOR colours[8] = {0xCFF0FF, 0x89D8FD, 0x69CAFC, 0x89D8FD,
                                0x69CAFC, 0x69CAFC, 0x0097E5, 0x30B3F8};
  paintOverlay(c, colours);
  c.set(1, c.height() - 2, 0x718684);
  c.set(c.width() - 2, c.height() - 2, 0x718684);
}

void paintFocusOverlay(Canvas& c) {
  const OLE_COLOR colours[8] = {0xFFE7CE, 0xF6D4BC, 0xECBEA0, 0xFFFFFF,
                                0xECBEA0, 0xFFFFFF, 0xEE8269, 0xE4AD89};
  paintOverlay(c, colours);
}

Canvas idleFace(std::int32_t w, std::int32_t h) {
  Canvas c(w, h);
  paintGradient(c, kWhite, kIdleBottom);
  paintFrame(c, kBack);
  return c;
}

class XPFace : public ButtonTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(XPFace, EveryStateMatchesItsTables) {
  const auto [w, h] = GetParam();
  placeBare(w, h, axBtnStyle::btn_XPStyle);
  EXPECT_TRUE(SameImage(idleFace(w, h), surface())) << "idle";

  deliver("GotFocus");
  Canvas focused = idleFace(w, h);
  paintFocusOverlay(focused);
  paintFrame(focused, kBack);
  EXPECT_TRUE(SameImage(focused, surface())) << "focused";

  // Hovered and focused shows the hover overlay only.
  deliver("MouseMove:0,0,3,3");
  Canvas hovered = idleFace(w, h);
  paintHoverOverlay(hovered);
  paintFrame(hovered, kBack);
  EXPECT_TRUE(SameImage(hovered, surface())) << "hovered";

  // Pressed and hovered shows the pressed overlay only, over the darker-topped body.
  deliver("MouseDown:1,0,3,3");
  Canvas pressed(w, h);
  paintGradient(pressed, kPressedTop, kWhite);
  paintPressedOverlay(pressed);
  paintFrame(pressed, kBack);
  EXPECT_TRUE(SameImage(pressed, surface())) << "pressed";

  // Disabled: flat body, no overlay, and the outer corners in the disabled surface colour.
  button().setEnabled(false);
  button().setBackColor(kBack);
  Canvas disabled(w, h, kDisabledBody);
  paintFrame(disabled, kDisabledBody);
  EXPECT_TRUE(SameImage(disabled, surface())) << "disabled";
}

INSTANTIATE_TEST_SUITE_P(Sizes, XPFace,
                         ::testing::Values(std::pair{24, 24}, std::pair{75, 23},
                                           std::pair{7, 7}, std::pair{40, 9}));

TEST_F(XPFace, CornerPixelsOfTheIdleFace) {
  placeBare(24, 24, axBtnStyle::btn_XPStyle);
  struct Px {
    int x, y;
    OLE_COLOR colour;
  };
  const Px expected[] = {
      {0, 0, kBack}, {23, 0, kBack}, {0, 23, kBack}, {23, 23, kBack},
      // (0, 2) is drawn before the left line and ends in the frame colour; its mirror (0, 21)
      // is drawn after it and ends in B.
      {0, 2, kFrame}, {0, 21, kB}, {21, 2, kD}, {22, 2, gradientRow(kWhite, kIdleBottom, 2, 24)},
      {2, 2, gradientRow(kWhite, kIdleBottom, 2, 24)}, {23, 21, kB}, {21, 23, kB},
  };
  for (const auto& p : expected)
    EXPECT_EQ(pixel(p.x, p.y), p.colour) << "(" << p.x << ", " << p.y << ")";
}

TEST_F(XPFace, OuterCornersFollowTheBackColourAsTheSurfaceHoldsIt) {
  placeBare(30, 20, axBtnStyle::btn_XPStyle);
  button().setBackColor(RGB(1, 2, 3));
  EXPECT_EQ(pixel(0, 0), RGB(1, 2, 3));
  EXPECT_EQ(pixel(29, 19), RGB(1, 2, 3));
}

TEST_F(XPFace, VerySmallButtonsDrawWithoutError) {
  for (int w = 1; w <= 6; ++w)
    for (int h = 1; h <= 6; ++h) {
      placeBare(w, h, axBtnStyle::btn_XPStyle);
      deliver("GotFocus");
      deliver("MouseMove:0,0,0,0");
      deliver("MouseDown:1,0,0,0");
      for (const auto& line : trace())
        EXPECT_EQ(line.rfind("error", 0), std::string::npos) << w << "x" << h << ": " << line;
    }
}

TEST_F(XPFace, AFailingLineIsSkippedAndTheRestOfTheFaceIsDrawn) {
  placeBare(30, 20, axBtnStyle::btn_XPStyle);
  // With an empty caption and no overlay, the first line drawn is the frame's top line.
  host_.failures().failNth("line", 1);
  button().setBackColor(kBack);
  Canvas expected = idleFace(30, 20);
  expected.row(0, 3, 26, gradientRow(kWhite, kIdleBottom, 0, 20));
  EXPECT_TRUE(SameImage(expected, surface()));
}

}  // namespace
}  // namespace zolb::button_test
