// Where the toggle puts caption, picture and focus frame: the shared layout with the toggle's
// margins, worked by hand from the toggle's formulas for a 75 x 23 face, a caption of 42 x 13
// pixels and a picture of 16; then on the face itself, for the caption and picture of the
// current value.
#include "switching/toggle_layout.h"
#include "toggle_fixture.h"

namespace zolb::toggle_test {
namespace {

using button::CaptionLayoutInput;
using button::CaptionMeasures;
using button::placeCaption;

using button_test::PlacementCase;

// Each row is handed to placeCase with the toggle's layout. A press moves the text rectangle one
// pixel right and down: "above right" gives (5, 13, 70, 23) and "above right, pressed" gives (6,
// 14, 71, 23). The Vista rows shift the same way.
const PlacementCase kPlacements[] = {
    {"above centred, no picture", 0, 1, 0, false, 0, {5, 5, 70, 23}, 33, 38, 5},
    {"above left, pressed", 0, 0, 16, true, 0, {6, 14, 71, 23}, 32, 7, -2},
    {"above right", 0, 2, 16, false, 0, {5, 13, 70, 23}, 34, 53, -3},
    {"above right, pressed", 0, 2, 16, true, 0, {6, 14, 71, 23}, 34, 55, -2},
    {"above left, pressed in Vista", 0, 0, 16, true, 2, {6, 14, 71, 23}, 32, 7, -2},
    {"below centred", 1, 1, 16, false, 0, {5, -4, 70, 23}, 33, 30, 10},
    {"right, left aligned", 2, 0, 16, false, 0, {4, 0, 70, 23}, 36, 55, 4},
    {"right, centred", 2, 1, 16, false, 0, {0, 0, 55, 23}, 37, 55, 4},
    {"right, right aligned, pressed", 2, 2, 16, true, 0, {1, 1, 54, 23}, 38, 56, 5},
    {"right, pressed in Vista", 2, 0, 16, true, 2, {5, 1, 71, 23}, 36, 56, 5},
    {"left, left aligned", 3, 0, 16, false, 0, {24, 0, 70, 23}, 36, 6, 4},
    {"left, left aligned, no picture", 3, 0, 0, false, 0, {4, 0, 70, 23}, 36, 6, 12},
    {"left, centred", 3, 1, 16, false, 0, {16, 0, 70, 23}, 37, 5, 4},
    {"left, right aligned, pressed", 3, 2, 16, true, 0, {17, 1, 71, 23}, 38, 6, 5},
};

class TogglePlacement : public ::testing::TestWithParam<PlacementCase> {};

// The placement is computed without any face, so the suite needs no ToggleTest fixture.
TEST_P(TogglePlacement, FollowsTheTogglesFormulas) {
  const PlacementCase& c = GetParam();
  const auto p = button_test::placeCase(c, switching::toggleLayout());
  // placeCase returns an optional, and the assertion stops the test before the dereference below
  // if it is empty.
  ASSERT_TRUE(p.has_value());
  button_test::expectPlaced(*p, c);
}

// The lambda turns each case's description into its test name through caseName.
INSTANTIATE_TEST_SUITE_P(Cases, TogglePlacement, ::testing::ValuesIn(kPlacements),
                         [](const auto& info) { return button_test::caseName(info.param.name); });

// The frame fitted around the content (AbstandRahmen sw_mittig): the rows the toggle changes,
// and a few it shares with the push button. cx = 16, yB = 26, yM = 20 with the picture.
struct FrameCase {
  const char* name;
  std::int32_t pictureAlignment;
  std::int32_t alignment;
  // A picture of 0 means the case has no picture.
  double picture;
  // The rectangle is in left, top, right, bottom order, as printed on failure below. A negative
  // top, such as -5, places the frame above the face.
  Rect frame;
};

// The alignment moves the frame sideways: "above left" spans 4 to 71, while "above centred"
// narrows to 14 to 61, ten pixels in from each side.
const FrameCase kFrames[] = {
    {"above left", 0, 0, 16, {4, -5, 71, 27}},
    {"above right", 0, 2, 16, {4, -5, 71, 27}},
    {"above centred", 0, 1, 16, {14, -5, 61, 27}},
    {"below left", 1, 0, 16, {4, -4, 71, 29}},
    {"below right", 1, 2, 16, {4, -4, 71, 28}},
    {"below centred, shared", 1, 1, 16, {14, -5, 61, 28}},
    {"right centred, no picture", 2, 1, 0, {12, 3, 61, 21}},
    {"left centred with picture, shared", 3, 1, 16, {3, 2, 72, 23}},
    {"right left, no picture, shared", 2, 0, 0, {3, 3, 72, 18}},
};

class ToggleFittedFrame : public ::testing::TestWithParam<FrameCase> {};

TEST_P(ToggleFittedFrame, FollowsTheTogglesFrameRows) {
  const FrameCase& c = GetParam();
  CaptionLayoutInput in;
  in.pictureAlignment = c.pictureAlignment;
  in.alignment = c.alignment;
  in.frameDistance = value(SWFocusRectDistance::sw_mittig);
  // Focus is set so that a focus rectangle exists for the assertions below to read.
  in.hasFocus = true;
  // The measures give the 75 x 23 face, the case's picture width and the 42 x 13 caption.
  const auto p = placeCaption(in, CaptionMeasures{75, 23, c.picture, 42, 13},
                              switching::toggleLayout());
  ASSERT_TRUE(p.has_value());
  ASSERT_TRUE(p->focusRect.has_value());
  const Rect& r = *p->focusRect;
  // The rectangle's four sides are streamed because the comparison alone would not show the actual
  // values.
  EXPECT_EQ(r, c.frame) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
}

INSTANTIATE_TEST_SUITE_P(Cases, ToggleFittedFrame, ::testing::ValuesIn(kFrames),
                         [](const auto& info) { return button_test::caseName(info.param.name); });

// The three colours appear nowhere else on the face, so extentOf finds only the picture or the
// caption ink.
constexpr OLE_COLOR kRed = RGB(255, 0, 0);
constexpr OLE_COLOR kBlue = RGB(0, 0, 255);
constexpr OLE_COLOR kInk = RGB(255, 0, 255);

class ToggleLayoutOnFace : public ToggleTest {};

TEST_F(ToggleLayoutOnFace, PictureAboveAndLeftStandsAtFiveAndAtSevenPressedUnderTheMouse) {
  for (auto style : {axSWBtnStyle::sw_XPStyle, axSWBtnStyle::sw_Normal,
                     axSWBtnStyle::sw_VistaStyle}) {
    // The toggle is placed again for each style, so each look starts unfocused and unpressed.
    place(75, 40);
    toggle().setBtnStyle(style);
    toggle().setAlignment(axSWBtnAlignment::sw_Links);
    toggle().setPictureFalse(solidPicture(24, kRed));
    Extent e = extentOf(surface(), kRed);
    EXPECT_EQ(e.left, 5) << value(style);
    // With no caption, the 24-pixel picture is centred in 40 rows: rint((40 - 24) / 2) = 8.
    EXPECT_EQ(e.top, 8) << value(style);
    deliver("MouseMove:0,0,30,30");
    deliver("MouseDown:1,0,30,30");
    e = extentOf(surface(), kRed);
    // The press under the mouse moves the picture two pixels right and one down, from (5, 8) to
    // (7, 9).
    EXPECT_EQ(e.left, 7) << value(style);
    EXPECT_EQ(e.top, 9) << value(style);
    // Gives the mouse capture back, so the next toggle receives its own mouse events.
    deliver("MouseUp:1,0,30,30");
    // Moving to -5, -5 takes the pointer off the face, ending the hover before the next style.
    deliver("MouseMove:0,0,-5,-5");
  }
}

TEST_F(ToggleLayoutOnFace, TheValueChoosesCaptionAndPicture) {
  place(75, 40);
  toggle().setForeColor(kInk);
  toggle().setPictureFalse(solidPicture(24, kRed));
  toggle().setPictureTrue(solidPicture(24, kBlue));
  toggle().setCaptionFalse("Aus");
  toggle().setCaptionTrue("Ein123");
  Extent ink = extentOf(surface(), kInk);
  // The six-glyph True caption below measures 5 × 6 + 5 = 35.
  EXPECT_EQ(ink.right - ink.left + 1, 17);  // three glyphs of 5 on an advance of 6
  EXPECT_FALSE(extentOf(surface(), kRed).empty());
  EXPECT_TRUE(extentOf(surface(), kBlue).empty());

  // The click flips the value to True, so the True caption and picture replace the False ones.
  deliver("LeftClick:5,5");
  ASSERT_TRUE(toggle().Steuerelementinhalt());
  ink = extentOf(surface(), kInk);
  EXPECT_EQ(ink.right - ink.left + 1, 35);
  EXPECT_TRUE(extentOf(surface(), kRed).empty());
  EXPECT_FALSE(extentOf(surface(), kBlue).empty());
}

TEST_F(ToggleLayoutOnFace, ABlankCaptionPlacesThePictureAsIfThereWereNone) {
  place(75, 40);
  toggle().setCaptionTrue("Ein");
  // A caption of only spaces is laid out as no caption at all.
  toggle().setCaptionFalse("   ");
  toggle().setPictureFalse(solidPicture(24, kRed));
  toggle().setPictureTrue(solidPicture(24, kBlue));
  // Centred above no caption: rint((40 - 24) / 2) = 8; above a caption 13 high: rint(1.5) = 2.
  EXPECT_EQ(extentOf(surface(), kRed).top, 8);
  toggle().setSteuerelementinhalt(true);
  EXPECT_EQ(extentOf(surface(), kBlue).top, 2);
}

TEST_F(ToggleLayoutOnFace, TheCaptionMovesWithAPressInTheVistaLookToo) {
  placeBare(75, 23, axSWBtnStyle::sw_VistaStyle);
  toggle().setForeColor(kInk);
  toggle().setAlignment(axSWBtnAlignment::sw_Links);
  toggle().setCaptionFalse("Ab");
  // TextRect (5, 5, 70, 23); the glyph box starts two rows into the cell.
  Extent ink = extentOf(surface(), kInk);
  EXPECT_EQ(ink.left, 5);
  EXPECT_EQ(ink.top, 7);
  deliver("MouseMove:0,0,30,10");
  deliver("MouseDown:1,0,30,10");
  ink = extentOf(surface(), kInk);
  // The press shifts the caption ink one pixel right and down, from (5, 7) to (6, 8), as in the
  // pressed placement rows.
  EXPECT_EQ(ink.left, 6);
  EXPECT_EQ(ink.top, 8);
}

TEST_F(ToggleLayoutOnFace, TheFocusFrameIsDrawnWhileFocused) {
  placeBare(40, 20, axSWBtnStyle::sw_Normal);
  toggle().setAbstandRahmen(SWFocusRectDistance::sw_Pix5);
  const OLE_COLOR fill = RGB(224, 223, 227);
  // The lambda scans columns 5 to 34 and reports whether any pixel in row y differs from the face
  // fill.
  auto rowTouched = [&](std::int32_t y) {
    for (std::int32_t x = 5; x < 35; ++x)
      if (pixel(x, y) != fill) return true;
    return false;
  };
  EXPECT_FALSE(rowTouched(5));
  deliver("GotFocus");
  EXPECT_TRUE(rowTouched(5));
  // With sw_Pix5 the frame lies on row 5, so row 4 stays plain, and the centre pixel (20, 10)
  // shows the frame is not filled.
  EXPECT_FALSE(rowTouched(4));
  EXPECT_EQ(pixel(20, 10), fill);
}

TEST_F(ToggleLayoutOnFace, ThePictureWidthOfTheCurrentValueIsKeptUnrounded) {
  place(75, 40);
  auto data = std::make_shared<PictureData>();
  data->widthPx = data->heightPx = 38;
  data->widthHimetric = data->heightHimetric = 1000;
  data->argb.assign(38 * 38, 0xFF00FF00u);
  toggle().setPictureFalse(data);
  // The width comes from the himetric size, 1000 × 96 / 2540 ≈ 37.795, not from the 38-pixel
  // bitmap.
  EXPECT_NEAR(toggle().pictureWidthPx(), 1000.0 * 96 / 2540, 1e-4);  // 37.795...
  toggle().setPictureTrue(solidPicture(24, kBlue));
  // Setting the True picture leaves the width unchanged while the value is False.
  EXPECT_NEAR(toggle().pictureWidthPx(), 1000.0 * 96 / 2540, 1e-4);
  toggle().setSteuerelementinhalt(true);
  EXPECT_EQ(toggle().pictureWidthPx(), 24.0f);
  toggle().setPictureTrue(nullptr);
  // Once the current value has no picture, the width is 0.
  EXPECT_EQ(toggle().pictureWidthPx(), 0.0f);
}

}  // namespace
}  // namespace zolb::toggle_test
