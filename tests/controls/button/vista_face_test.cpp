// The Vista faces pixel for pixel, painted from the "pixels covered" column of the template and
// the colour table of each face.
#include "button_fixture.h"

namespace zolb::button_test {
namespace {

constexpr OLE_COLOR kWhite = 0xFFFFFF;
constexpr OLE_COLOR kBack = 0xE3DFE0;
constexpr OLE_COLOR kDisabledSurface = RGB(244, 244, 244);

struct FaceColours {
  OLE_COLOR upper, lower;  // unused when fills is false
  bool fills;
  OLE_COLOR border, innerTop, innerBottom, innerSide, corner;
  bool diagonals;
  // (1,2), (2,1), (W-3,1), (W-2,2), (1,H-3), (2,H-2), (W-3,H-2), (W-2,H-3)
  OLE_COLOR diagonal[8];
  bool leftFromRowOne;
};

constexpr FaceColours kDisabled{0, 0, false, 0xB5B2AD, kWhite, kWhite, kWhite, 0xB5B2AD,
                                false, {}, false};
constexpr FaceColours kNormal{0xEFEFEF, 0xDDDDDD, true, 0x707070, kWhite, kWhite, kWhite,
                              0x909090, false, {}, false};
constexpr FaceColours kPressed{0xFBF2E1, 0xE5C27F, true, 0x8B622C, 0xBAB09E, 0xDBB368,
                               0xCBBA9A, 0x8B622C, true,
                               {0xCBBA9A, 0xBAB09E, 0xBAB09E, 0xCBBA9A,
                                0xDBB368, 0xCBBA9A, 0xDBB368, 0xCBBA9A},
                               true};
constexpr FaceColours kHover{0xFDF6E8, 0xF9E0B2, true, 0xB17F3C, kWhite, kWhite, kWhite,
                             0xB59366, true,
                             {0xF3EBDF, 0xF3EBDF, 0xF3EBDF, 0xF3EBDF,
                              0xF3EBDF, 0xF3EBDF, 0xF3EBDF, 0xF3EBDF},
                             false};

// The template's thirteen steps. The surface floors the fractional middle row of an odd height,
// so both fills meet on row H / 2 rounded down, which the lower fill owns.
Canvas face(std::int32_t W, std::int32_t H, OLE_COLOR surfaceColour, const FaceColours& f,
            OLE_COLOR backColor) {
  Canvas c(W, H, surfaceColour);
  const std::int32_t M = H / 2;
  if (f.fills) {
    c.fill(2, 2, W - 3, M, f.upper);
    c.fill(2, M, W - 3, H - 3, f.lower);
  }
  const std::int32_t sideTop = f.leftFromRowOne ? 1 : 2;
  c.row(0, 3, W - 4, f.border);
  c.row(1, 2, W - 3, f.innerTop);
  c.row(H - 1, 3, W - 3, f.border);
  c.row(H - 2, 2, W - 3, f.innerBottom);
  c.column(0, sideTop, H - 4, f.border);
  c.column(1, sideTop, H - 3, f.innerSide);
  c.column(W - 1, 2, H - 3, f.border);
  c.column(W - 2, 2, H - 3, f.innerSide);
  for (auto [x, y] : {std::pair{0, 0}, {W - 1, 0}, {0, H - 1}, {W - 1, H - 1}})
    c.set(x, y, backColor);
  const std::pair<int, int> corners[] = {
      {1, 0}, {2, 0}, {0, 1}, {0, 2}, {1, 1}, {W - 3, 0}, {W - 2, 0}, {W - 2, 1}, {W - 1, 1},
      {0, H - 3}, {0, H - 2}, {1, H - 2}, {1, H - 1}, {2, H - 1},
      {W - 3, H - 1}, {W - 2, H - 1}, {W - 2, H - 2}, {W - 1, H - 2}, {W - 1, H - 3}};
  for (auto [x, y] : corners) c.set(x, y, f.corner);
  if (f.diagonals) {
    const std::pair<int, int> at[] = {{1, 2},     {2, 1},     {W - 3, 1},     {W - 2, 2},
                                      {1, H - 3}, {2, H - 2}, {W - 3, H - 2}, {W - 2, H - 3}};
    for (int i = 0; i < 8; ++i) c.set(at[i].first, at[i].second, f.diagonal[i]);
  }
  return c;
}

void paintGlow(Canvas& c) {
  const std::int32_t W = c.width(), H = c.height();
  const OLE_COLOR c1 = 0xFDCF22, c2 = 0xFEE68C;
  c.row(1, 2, W - 3, c1);
  c.row(2, 1, W - 2, c2);
  c.column(1, 2, H - 2, c1);
  c.column(2, 3, H - 3, c2);
  c.column(W - 2, 2, H - 4, c1);
  c.column(W - 3, 3, H - 3, c2);
  c.row(H - 2, 1, W - 2, c1);
  c.row(H - 3, 1, W - 2, c2);
}

class VistaFace : public ButtonTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(VistaFace, EveryStateMatchesItsTables) {
  const auto [w, h] = GetParam();
  placeBare(w, h, axBtnStyle::btn_VistaStyle);
  EXPECT_TRUE(SameImage(face(w, h, kBack, kNormal, kBack), surface())) << "idle";

  deliver("GotFocus");
  Canvas focused = face(w, h, kBack, kHover, kBack);
  paintGlow(focused);
  EXPECT_TRUE(SameImage(focused, surface())) << "focused at rest";

  // A focused button under the mouse shows the hover face without the glow.
  deliver("MouseMove:0,0,3,3");
  EXPECT_TRUE(SameImage(face(w, h, kBack, kHover, kBack), surface())) << "focused and hovered";

  deliver("MouseDown:1,0,3,3");
  EXPECT_TRUE(SameImage(face(w, h, kBack, kPressed, kBack), surface())) << "pressed";

  deliver("LostFocus");
  EXPECT_TRUE(SameImage(face(w, h, kBack, kPressed, kBack), surface())) << "pressed unfocused";

  deliver("MouseUp:1,0,3,3");
  deliver("MouseMove:0,0,4,4");  // no change of the hover flag since the last move: no redraw
  deliver("MouseMove:0,0,-5,4");
  deliver("MouseMove:0,0,4,4");
  EXPECT_TRUE(SameImage(face(w, h, kBack, kHover, kBack), surface())) << "hovered";

  // Disabled: no fills, the surface colour inside, the outer corners still in BackColor.
  button().setEnabled(false);
  button().setBackColor(RGB(9, 8, 7));
  EXPECT_TRUE(SameImage(face(w, h, kDisabledSurface, kDisabled, RGB(9, 8, 7)), surface()))
      << "disabled";
}

INSTANTIATE_TEST_SUITE_P(Sizes, VistaFace,
                         ::testing::Values(std::pair{75, 24}, std::pair{75, 23},
                                           std::pair{8, 7}, std::pair{30, 10}));

TEST_F(VistaFace, IdleButtonOf75By24) {
  placeBare(75, 24, axBtnStyle::btn_VistaStyle);
  for (int y = 2; y <= 11; ++y) EXPECT_EQ(pixel(40, y), RGB(239, 239, 239)) << y;
  for (int y = 12; y <= 21; ++y) EXPECT_EQ(pixel(40, y), RGB(221, 221, 221)) << y;
  EXPECT_EQ(pixel(2, 2), RGB(239, 239, 239));
  EXPECT_EQ(pixel(72, 21), RGB(221, 221, 221));
  EXPECT_EQ(pixel(40, 0), RGB(112, 112, 112));
  EXPECT_EQ(pixel(40, 1), kWhite);
  EXPECT_EQ(pixel(40, 22), kWhite);
  EXPECT_EQ(pixel(1, 10), kWhite);
  EXPECT_EQ(pixel(73, 10), kWhite);
  EXPECT_EQ(pixel(1, 1), RGB(144, 144, 144));
  EXPECT_EQ(pixel(0, 0), kBack);
}

TEST_F(VistaFace, TheLowerFillOwnsTheMiddleRowOfAnOddHeight) {
  placeBare(20, 23, axBtnStyle::btn_VistaStyle);
  EXPECT_EQ(pixel(10, 10), RGB(239, 239, 239));
  EXPECT_EQ(pixel(10, 11), RGB(221, 221, 221));
}

TEST_F(VistaFace, ThePressedCaptionStaysVisibleAndDoesNotMove) {
  place(75, 23);
  button().setBtnStyle(axBtnStyle::btn_VistaStyle);
  button().setCaption("I");
  const Canvas idle = [&] {
    Canvas c(75, 23);
    for (int y = 0; y < 23; ++y)
      for (int x = 0; x < 75; ++x) c.set(x, y, pixel(x, y));
    return c;
  }();
  deliver("MouseMove:0,0,5,5");
  deliver("MouseDown:1,0,5,5");
  // The glyph box of "I" (fixed metrics: five columns, rows 2 to 10 of the cell) keeps its
  // place and colour: the caption is drawn after the pressed face.
  int glyphPixels = 0;
  for (int y = 0; y < 23; ++y)
    for (int x = 0; x < 75; ++x)
      if (idle.at(x, y) == 0) {
        ++glyphPixels;
        EXPECT_EQ(pixel(x, y), 0u) << x << "," << y;
      }
  EXPECT_EQ(glyphPixels, 5 * 9);
}

}  // namespace
}  // namespace zolb::button_test
