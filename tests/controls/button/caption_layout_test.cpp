// Where caption, picture and focus frame go, from the layout's formulas worked by hand for a
// 75 x 23 face and a caption of 42 x 13 pixels (the fixed-metric "&Button").
#include <limits>

#include "button/caption_layout.h"
#include "button_fixture.h"

namespace zolb::button_test {
namespace {

using button::CaptionLayoutInput;
using button::CaptionMeasures;
using button::placeCaption;

const PlacementCase kPlacements[] = {
    {"above centred, no picture", 0, 1, 0, false, 0, {6, 5, 69, 23}, 33, 38, 5},
    {"above left, pressed", 0, 0, 16, true, 0, {7, 14, 70, 23}, 32, 8, -2},
    {"above right", 0, 2, 16, false, 0, {6, 13, 69, 23}, 34, 52, -3},
    {"above right, pressed", 0, 2, 16, true, 0, {7, 14, 70, 23}, 34, 54, -2},
    {"above left, pressed in Vista", 0, 0, 16, true, 2, {6, 13, 69, 23}, 32, 6, -2},
    {"below centred", 1, 1, 16, false, 0, {6, -4, 69, 23}, 33, 30, 10},
    {"below centred, pressed", 1, 1, 16, true, 0, {7, -3, 70, 23}, 33, 31, 11},
    {"right, left aligned", 2, 0, 16, false, 0, {5, 0, 69, 23}, 36, 54, 4},
    {"right, centred", 2, 1, 16, false, 0, {0, 0, 54, 23}, 37, 54, 4},
    {"right, centred across", 2, 1, 16, false, 0, {0, 0, 54, 23}, 37, 31, 4, true},
    {"right, right aligned, pressed", 2, 2, 16, true, 0, {1, 1, 53, 23}, 38, 55, 5},
    {"right, pressed in Vista", 2, 0, 16, true, 2, {5, 0, 69, 23}, 36, 55, 5},
    {"left, left aligned", 3, 0, 16, false, 0, {25, 0, 69, 23}, 36, 6, 4},
    {"left, left aligned, no picture", 3, 0, 0, false, 0, {5, 0, 69, 23}, 36, 6, 12},
    {"left, centred", 3, 1, 16, false, 0, {16, 0, 69, 23}, 37, 5, 4},
    {"left, centred across", 3, 1, 16, false, 0, {16, 0, 69, 23}, 37, 31, 4, true},
    {"left, right aligned, pressed", 3, 2, 16, true, 0, {17, 1, 70, 23}, 38, 6, 5},
};

class Placement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, FollowsTheFormulas) {
  const PlacementCase& c = GetParam();
  const auto p = placeCase(c, button::pushButtonLayout(c.swBtn));
  ASSERT_TRUE(p.has_value());
  expectPlaced(*p, c);
  EXPECT_FALSE(p->focusRect.has_value());
}

INSTANTIATE_TEST_SUITE_P(Cases, Placement, ::testing::ValuesIn(kPlacements),
                         [](const auto& info) { return caseName(info.param.name); });

TEST(CaptionPlacement, TheWorkedExampleWithAPictureLeftOfTheCaption) {
  CaptionLayoutInput in;
  in.pictureAlignment = 3;
  in.alignment = 0;
  const auto p = placeCaption(in, {100, 30, 16, 42, 13}, button::pushButtonLayout(false));
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(p->textRect, (Rect{25, 0, 94, 30}));
  EXPECT_EQ(p->format, 36u);
  EXPECT_EQ(p->pictureX, 6);
  EXPECT_EQ(p->pictureY, 7);
}

TEST(CaptionPlacement, ValuesOutsideTheEnumerationsPlaceNothing) {
  for (auto [pictureAlignment, alignment] :
       {std::pair{4, 1}, {-1, 1}, {0, 3}, {1, -1}, {2, 7}, {3, 3}}) {
    CaptionLayoutInput in;
    in.pictureAlignment = pictureAlignment;
    in.alignment = alignment;
    EXPECT_FALSE(placeCaption(in, {75, 23, 0, 42, 13}, button::pushButtonLayout(false)))
        << pictureAlignment << "/" << alignment;
  }
}

TEST(CaptionPlacement, ExtremeFrameDistancesSaturateInsteadOfOverflowing) {
  CaptionLayoutInput in;
  in.frameDistance = std::numeric_limits<std::int32_t>::max();
  in.alignment = 2;
  in.hasFocus = true;
  const auto p = placeCaption(in, {75, 23, 0, 42, 13}, button::pushButtonLayout(false));
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(p->textRect.left, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(p->textRect.right, 75 - 2147483651ll);
  EXPECT_FALSE(p->focusRect.has_value());  // only 2 to 8 draw a frame at a distance
}

struct FrameCase {
  const char* name;
  std::int32_t distance;
  std::int32_t pictureAlignment;
  std::int32_t alignment;
  double picture;
  bool swBtn;
  bool toggle;
  std::optional<Rect> frame;
};

// For 75 x 23 and 42 x 13: without a picture B = Mh = 13, Mw = 42, cx = 16, yB = yM = 18; with
// a 16-pixel picture B = 29, Mh = 16, cx = 16, yB = 26, yM = 20.
const FrameCase kFrames[] = {
    {"none", 0, 0, 1, 0, false, false, std::nullopt},
    {"distance 5 above", 5, 0, 0, 16, false, false, Rect{5, 5, 70, 18}},
    {"distance 5 right", 5, 2, 2, 0, false, false, Rect{5, 5, 70, 18}},
    {"distance 2", 2, 3, 1, 0, false, false, Rect{2, 2, 73, 21}},
    {"distance 8", 8, 1, 1, 0, false, false, Rect{8, 8, 67, 15}},
    {"distance 9 draws none", 9, 0, 1, 0, false, false, std::nullopt},
    {"negative distance draws none", -4, 0, 1, 0, false, false, std::nullopt},
    {"fitted above left", 1, 0, 0, 0, false, false, Rect{5, 3, 70, 20}},
    {"fitted above right", 1, 0, 2, 0, false, false, Rect{5, 3, 70, 20}},
    {"fitted above centred", 1, 0, 1, 0, false, false, Rect{14, 3, 61, 20}},
    {"fitted below left", 1, 1, 0, 0, false, false, Rect{5, 4, 70, 21}},
    {"fitted below right", 1, 1, 2, 0, false, false, Rect{5, 4, 70, 20}},
    {"fitted below centred", 1, 1, 1, 0, false, false, Rect{14, 3, 61, 20}},
    {"fitted right left aligned with picture", 1, 2, 0, 16, false, false, Rect{3, 2, 72, 23}},
    {"fitted right left aligned no picture", 1, 2, 0, 0, false, false, Rect{3, 3, 72, 18}},
    {"fitted left right aligned", 1, 3, 2, 0, false, false, Rect{3, 3, 72, 21}},
    {"fitted left centred with picture", 1, 3, 1, 16, false, false, Rect{3, 2, 72, 23}},
    {"fitted right centred across", 1, 2, 1, 16, true, false, Rect{15, -5, 62, 28}},
    {"fitted right centred no picture", 1, 2, 1, 0, false, false, Rect{11, 3, 61, 21}},
    {"toggle fitted above left", 1, 0, 0, 0, false, true, Rect{4, 3, 71, 19}},
    {"toggle fitted above centred", 1, 0, 1, 0, false, true, Rect{14, 3, 61, 19}},
    {"toggle fitted below left", 1, 1, 0, 0, false, true, Rect{4, 4, 71, 21}},
    {"toggle fitted below right", 1, 1, 2, 0, false, true, Rect{4, 4, 71, 20}},
    {"toggle fitted right centred no picture", 1, 2, 1, 0, false, true, Rect{12, 3, 61, 21}},
};

class FocusFrame : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FocusFrame, FollowsTheFrameTable) {
  const FrameCase& c = GetParam();
  CaptionLayoutInput in;
  in.frameDistance = c.distance;
  in.pictureAlignment = c.pictureAlignment;
  in.alignment = c.alignment;
  in.hasFocus = true;
  // The toggle's margins are one pixel narrower, and so are some rows of its fitted frame.
  button::CaptionLayoutVariant variant = button::pushButtonLayout(c.swBtn);
  if (c.toggle) {
    variant.margin = 3;
    variant.captionMovesInVista = true;
    variant.fittedInset = 4;
    variant.fittedAboveBottom = 1;
    variant.fittedCentredInset = 4;
  }
  const auto p = placeCaption(in, {75, 23, c.picture, 42, 13}, variant);
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(p->focusRect, c.frame);

  in.hasFocus = false;
  EXPECT_FALSE(placeCaption(in, {75, 23, c.picture, 42, 13}, variant)->focusRect);
}

INSTANTIATE_TEST_SUITE_P(Cases, FocusFrame, ::testing::ValuesIn(kFrames),
                         [](const auto& info) { return caseName(info.param.name); });

// The layout drawn on a real face: the caption's glyph boxes, its underline and the picture
// land where the rectangles put them.
class CaptionOnFace : public ButtonTest {
 protected:
  // Columns of the first and last black pixel in row y, or -1.
  std::pair<int, int> blackSpan(int y) {
    int first = -1, last = -1;
    for (int x = 0; x < surface().widthPx(); ++x)
      if (pixel(x, y) == 0) {
        if (first < 0) first = x;
        last = x;
      }
    return {first, last};
  }
};

TEST_F(CaptionOnFace, CentredCaptionWithItsAccessKeyUnderlined) {
  place(75, 23);
  // "Button" is 36 pixels wide once the "&" is taken as the prefix; centred in (6, 5, 69, 23)
  // it starts at column 19; the glyph boxes fill rows 7 to 15 of the cell at row 5.
  EXPECT_EQ(blackSpan(7), (std::pair{19, 53}));
  EXPECT_EQ(blackSpan(15), (std::pair{19, 53}));
  EXPECT_EQ(blackSpan(6), (std::pair{-1, -1}));
  // The underline of "B" lies below the glyphs and covers only the first character.
  const auto underline = blackSpan(17);
  EXPECT_EQ(underline.first, 19);
  EXPECT_LE(underline.second, 24);
}

TEST_F(CaptionOnFace, PressedUnderTheMouseShiftsTheCaptionOnePixelRightAndDown) {
  place(75, 23);
  button().setAlignment(axBtnAlignment::btn_Links);
  deliver("MouseMove:0,0,5,5");
  // At rest the left-aligned caption starts at column 6 with its glyphs on rows 7 to 15.
  EXPECT_EQ(blackSpan(7).first, 6);
  EXPECT_EQ(blackSpan(16).first, -1);
  deliver("MouseDown:1,0,5,5");
  EXPECT_EQ(blackSpan(7).first, -1);
  EXPECT_EQ(blackSpan(8).first, 7);
  EXPECT_EQ(blackSpan(16).first, 7);
  // Pressed with the pointer outside: nothing moves.
  deliver("MouseMove:1,0,200,5");
  EXPECT_EQ(blackSpan(7).first, 6);
  EXPECT_EQ(blackSpan(16).first, -1);
}

TEST_F(CaptionOnFace, PictureAboveTheCaptionAndUnchangedWhenDisabled) {
  place(75, 23);
  const OLE_COLOR red = RGB(255, 0, 0);
  const std::uint32_t argb = 0xFFFF0000u;
  button().setPicture(makePicture(PictureData::Kind::Bitmap, 4, 4,
                                  std::vector<std::uint32_t>(16, argb)));
  // P = 4, B = 17: the picture stands at (rint(71 / 2), rint(3)) = (36, 3).
  auto checkPicture = [&] {
    EXPECT_EQ(pixel(36, 3), red);
    EXPECT_EQ(pixel(39, 6), red);
    EXPECT_NE(pixel(35, 3), red);
    EXPECT_NE(pixel(40, 6), red);
    EXPECT_NE(pixel(36, 7), red);
  };
  checkPicture();
  button().setEnabled(false);
  button().setForeColor(0);
  checkPicture();
  // The caption turns grey.
  bool grey = false;
  for (int x = 0; x < 75; ++x) grey = grey || pixel(x, 12) == RGB(157, 157, 161);
  EXPECT_TRUE(grey);
  EXPECT_EQ(blackSpan(12), (std::pair{-1, -1}));
}

TEST_F(CaptionOnFace, ACaptionOfSpacesIsPlacedAsIfItHadNoExtent) {
  place(75, 23);
  button().setCaption("   ");
  button().setPicture(makePicture(PictureData::Kind::Bitmap, 4, 4,
                                  std::vector<std::uint32_t>(16, 0xFFFF0000u)));
  // B = P = 4: the picture stands at row rint(19 / 2) = 10 (ties to even).
  EXPECT_EQ(pixel(36, 10), RGB(255, 0, 0));
  EXPECT_NE(pixel(36, 9), RGB(255, 0, 0));
}

TEST_F(CaptionOnFace, FocusFrameAtAFixedDistanceIsDrawnOnlyWithTheFocus) {
  place(30, 20);
  button().setCaption("");
  button().setBtnStyle(axBtnStyle::btn_VistaStyle);
  button().setAbstandRahmen(FocusRectDistance::btn_Pix5);
  deliver("GotFocus");
  // The glow stays in rows and columns 1 to 3 from the edges; the dotted frame at distance 5
  // inverts the pixels of its border where x + y is even, such as (5, 5) but not (6, 5).
  const OLE_COLOR inner = RGB(232, 246, 253);  // hover face upper fill below the glow
  EXPECT_EQ(pixel(5, 5), inner ^ 0xFFFFFF);
  EXPECT_EQ(pixel(7, 5), inner ^ 0xFFFFFF);
  EXPECT_EQ(pixel(6, 5), inner);
  deliver("LostFocus");
  EXPECT_EQ(pixel(5, 5), RGB(239, 239, 239));
}

}  // namespace
}  // namespace zolb::button_test
