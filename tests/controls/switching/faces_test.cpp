// The toggle's faces where they differ from the push button's: the value True drawn pressed,
// a focused toggle held down by the mouse kept unpressed, the outer corner pixels taken from
// BackColorForm or the surface, and the Normal look's black frame and two fill colours. The
// expected pixels come from the face tables, never from the face routines.
#include <limits>

#include "toggle_fixture.h"

namespace zolb::toggle_test {
namespace {

constexpr OLE_COLOR kForm = RGB(10, 120, 200);  // a BackColorForm no face uses itself
constexpr OLE_COLOR kIdleBottom = RGB(198, 197, 215);
constexpr OLE_COLOR kPressedTop = RGB(172, 171, 189);
constexpr OLE_COLOR kXPDisabledBody = RGB(241, 241, 237);
constexpr OLE_COLOR kVistaDisabledSurface = RGB(244, 244, 244);
constexpr OLE_COLOR kFrame = RGB(0, 60, 116);
constexpr OLE_COLOR kA = RGB(104, 137, 161);
constexpr OLE_COLOR kB = RGB(34, 84, 130);
constexpr OLE_COLOR kC = RGB(85, 125, 162);
constexpr OLE_COLOR kD = RGB(192, 207, 221);

// The XP frame as its table of resulting corners shows it: the four lines, then the corner
// pixels over them; '-' leaves the body.
void paintXPFrame(Canvas& c, OLE_COLOR s) {
  const std::int32_t W = c.width(), H = c.height();
  c.row(0, 3, W - 4, kFrame);
  c.row(H - 1, 3, W - 3, kFrame);
  c.column(0, 2, H - 4, kFrame);
  c.column(W - 1, 2, H - 3, kFrame);
  const char* rows[6] = {"SAB|BAS", "ACD|DCA", "FD-|D-F", "BD-|-DB", "ACD|DCA", "SAB|BAS"};
  const std::int32_t ys[6] = {0, 1, 2, H - 3, H - 2, H - 1};
  const std::int32_t xs[7] = {0, 1, 2, -1, W - 3, W - 2, W - 1};
  for (int r = 0; r < 6; ++r)
    for (int i = 0; i < 7; ++i) {
      OLE_COLOR colour = 0;
      switch (rows[r][i]) {
        case 'S': colour = s; break;
        case 'A': colour = kA; break;
        case 'B': colour = kB; break;
        case 'C': colour = kC; break;
        case 'D': colour = kD; break;
        case 'F': colour = kFrame; break;
        default: continue;
      }
      c.set(xs[i], ys[r], colour);
    }
}

Canvas xpTrueFace(std::int32_t w, std::int32_t h, OLE_COLOR form) {
  Canvas c(w, h);
  for (std::int32_t y = 0; y < h; ++y) c.row(y, 0, w - 1, gradientRow(kPressedTop, kWhite, y, h));
  c.column(w - 2, 2, h - 4, kWhite);
  c.column(1, 1, h - 4, kWhite);
  c.row(1, 3, w - 4, kWhite);
  c.row(h - 2, 3, w - 4, kWhite);
  paintXPFrame(c, form);
  return c;
}

class ToggleXPFace : public ToggleTest {
 protected:
  void SetUp() override {
    placeBare(30, 20, axSWBtnStyle::sw_XPStyle);
    toggle().setBackColorForm(kForm);
  }
};

TEST_F(ToggleXPFace, TheValueTrueIsThePressedFaceWhateverTheFocusAndTheMouse) {
  toggle().setSteuerelementinhalt(true);
  EXPECT_TRUE(SameImage(xpTrueFace(30, 20, kForm), surface())) << "at rest";
  deliver("GotFocus");
  EXPECT_TRUE(SameImage(xpTrueFace(30, 20, kForm), surface())) << "focused";
  deliver("MouseMove:0,0,5,5");
  EXPECT_TRUE(SameImage(xpTrueFace(30, 20, kForm), surface())) << "focused and hovered";
  deliver("LostFocus");
  EXPECT_TRUE(SameImage(xpTrueFace(30, 20, kForm), surface())) << "hovered";
}

TEST_F(ToggleXPFace, IdleCornersTakeBackColorForm) {
  Canvas idle(30, 20);
  for (std::int32_t y = 0; y < 20; ++y) idle.row(y, 0, 29, gradientRow(kWhite, kIdleBottom, y, 20));
  paintXPFrame(idle, kForm);
  EXPECT_TRUE(SameImage(idle, surface()));
}

TEST_F(ToggleXPFace, DisabledCornersTakeBackColorFormAroundTheFlatBody) {
  toggle().setEnabled(false);
  Canvas disabled(30, 20, kXPDisabledBody);
  paintXPFrame(disabled, kForm);
  EXPECT_TRUE(SameImage(disabled, surface()));

  // The new toggle's own colours, as a form shows it.
  toggle().setBackColorForm(RGB(224, 223, 227));
  EXPECT_EQ(pixel(0, 0), RGB(224, 223, 227));
  EXPECT_EQ(pixel(5, 5), kXPDisabledBody);
}

// Which XP face a False toggle shows. Pixel (15, 1) lies on the overlay's top row: white on
// the pressed face, the hover or focus colour on those faces, the body on the idle one; pixel
// (15, 4) is body on every face and tells the two gradients apart.
struct XPStateCase {
  const char* name;
  bool focused;
  bool hovering;
  bool held;  // left button down over the toggle
  OLE_COLOR topRow;
  bool pressedBody;
};

const OLE_COLOR kHoverTop = RGB(255, 240, 207);
const OLE_COLOR kFocusTop = RGB(206, 231, 255);

const XPStateCase kXPStates[] = {
    {"idle", false, false, false, gradientRow(kWhite, kIdleBottom, 1, 20), false},
    {"hovered", false, true, false, kHoverTop, false},
    {"focused", true, false, false, kFocusTop, false},
    {"focused_and_hovered", true, true, false, kHoverTop, false},
    {"held", false, false, true, kWhite, true},
    {"held_under_the_mouse", false, true, true, kWhite, true},
    {"focused_and_held", true, false, true, kFocusTop, false},
    {"focused_and_held_under_the_mouse", true, true, true, kHoverTop, false},
};

class ToggleXPState : public ToggleTest, public ::testing::WithParamInterface<XPStateCase> {};

TEST_P(ToggleXPState, PicksTheFirstMatchingRow) {
  const XPStateCase& c = GetParam();
  placeBare(30, 20, axSWBtnStyle::sw_XPStyle);
  if (c.focused) deliver("GotFocus");
  if (c.hovering) deliver("MouseMove:0,0,5,5");
  if (c.held) deliver("MouseDown:1,0,5,5");
  EXPECT_EQ(pixel(15, 1), c.topRow);
  EXPECT_EQ(pixel(15, 4), c.pressedBody ? gradientRow(kPressedTop, kWhite, 4, 20)
                                        : gradientRow(kWhite, kIdleBottom, 4, 20));
}

INSTANTIATE_TEST_SUITE_P(Rows, ToggleXPState, ::testing::ValuesIn(kXPStates),
                         [](const auto& info) { return std::string(info.param.name); });

// Which Vista face a toggle shows: the upper fill at (15, 5), the inner top line at (15, 1)
// (the cyan glow where it is drawn) and the corner set at (1, 1).
struct VistaStateCase {
  const char* name;
  bool value;
  bool focused;
  bool hovering;
  bool held;
  OLE_COLOR upperFill;
  OLE_COLOR innerTop;
  OLE_COLOR corner;
};

constexpr OLE_COLOR kNormalFill = RGB(239, 239, 239);
constexpr OLE_COLOR kPressedFill = RGB(225, 242, 251);
constexpr OLE_COLOR kHoverFill = RGB(232, 246, 253);
constexpr OLE_COLOR kPressedInnerTop = RGB(158, 176, 186);
constexpr OLE_COLOR kGlow = RGB(34, 207, 253);
constexpr OLE_COLOR kNormalCorner = RGB(144, 144, 144);
constexpr OLE_COLOR kPressedCorner = RGB(44, 98, 139);
constexpr OLE_COLOR kHoverCorner = RGB(102, 147, 181);

const VistaStateCase kVistaStates[] = {
    {"idle", false, false, false, false, kNormalFill, kWhite, kNormalCorner},
    {"true", true, false, false, false, kPressedFill, kPressedInnerTop, kPressedCorner},
    {"true_focused", true, true, false, false, kPressedFill, kPressedInnerTop, kPressedCorner},
    {"true_hovered", true, false, true, false, kPressedFill, kPressedInnerTop, kPressedCorner},
    {"hovered", false, false, true, false, kHoverFill, kWhite, kHoverCorner},
    {"focused", false, true, false, false, kHoverFill, kGlow, kHoverCorner},
    {"focused_and_hovered", false, true, true, false, kHoverFill, kWhite, kHoverCorner},
    {"held", false, false, false, true, kPressedFill, kPressedInnerTop, kPressedCorner},
    {"focused_and_held", false, true, false, true, kHoverFill, kGlow, kHoverCorner},
    {"focused_and_held_under_the_mouse", false, true, true, true, kHoverFill, kWhite,
     kHoverCorner},
};

class ToggleVistaState : public ToggleTest, public ::testing::WithParamInterface<VistaStateCase> {};

TEST_P(ToggleVistaState, PicksTheFirstMatchingRow) {
  const VistaStateCase& c = GetParam();
  placeBare(30, 20, axSWBtnStyle::sw_VistaStyle);
  toggle().setBackColorForm(kForm);
  if (c.value) toggle().setSteuerelementinhalt(true);
  if (c.focused) deliver("GotFocus");
  if (c.hovering) deliver("MouseMove:0,0,5,5");
  if (c.held) deliver("MouseDown:1,0,5,5");
  EXPECT_EQ(pixel(15, 5), c.upperFill);
  EXPECT_EQ(pixel(15, 1), c.innerTop);
  EXPECT_EQ(pixel(1, 1), c.corner);
  // The four outer corners show BackColorForm in every enabled state.
  for (auto [x, y] : {std::pair{0, 0}, {29, 0}, {0, 19}, {29, 19}})
    EXPECT_EQ(pixel(x, y), kForm) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Rows, ToggleVistaState, ::testing::ValuesIn(kVistaStates),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToggleTest, DisabledVistaCornersTakeTheSurfaceColourNotBackColorForm) {
  placeBare(30, 20, axSWBtnStyle::sw_VistaStyle);
  toggle().setBackColorForm(kForm);
  toggle().setEnabled(false);
  for (auto [x, y] : {std::pair{0, 0}, {29, 0}, {0, 19}, {29, 19}})
    EXPECT_EQ(pixel(x, y), kVistaDisabledSurface) << x << "," << y;
  EXPECT_EQ(pixel(15, 5), kVistaDisabledSurface);  // no fills on the disabled face
  EXPECT_EQ(pixel(1, 1), RGB(173, 178, 181));
}

// The Normal look: a black frame whatever the focus, the fill of the current value, and inside
// the frame the system's raised edge or, sunken, a button-shadow outline.
constexpr OLE_COLOR kFalseFill = RGB(200, 220, 240);
constexpr OLE_COLOR kTrueFill = RGB(240, 200, 160);
// The button-shadow outline of a sunken face.
constexpr OLE_COLOR kShadow = testing::kEdgeShadow;

void paintBlackFrame(Canvas& c) {
  c.row(0, 0, c.width() - 1, 0);
  c.row(c.height() - 1, 0, c.width() - 1, 0);
  c.column(0, 0, c.height() - 1, 0);
  c.column(c.width() - 1, 0, c.height() - 1, 0);
}

Canvas normalFace(OLE_COLOR fill, bool sunken) {
  Canvas c(40, 20, fill);
  paintBlackFrame(c);
  if (sunken) {
    c.row(1, 1, 38, kShadow);
    c.row(18, 1, 38, kShadow);
    c.column(1, 1, 18, kShadow);
    c.column(38, 1, 18, kShadow);
  } else {
    paintRaisedEdge(c, 1, 1, 39, 19);
  }
  return c;
}

class ToggleNormalLook : public ToggleTest {
 protected:
  void SetUp() override {
    placeBare(40, 20, axSWBtnStyle::sw_Normal);
    toggle().setBackColorFalse(kFalseFill);
    toggle().setBackColorTrue(kTrueFill);
  }
};

TEST_F(ToggleNormalLook, FalseIsRaisedInItsFillAndTrueSunkenInTheOther) {
  EXPECT_TRUE(SameImage(normalFace(kFalseFill, false), surface())) << "False";
  toggle().setSteuerelementinhalt(true);
  EXPECT_TRUE(SameImage(normalFace(kTrueFill, true), surface())) << "True";
  deliver("GotFocus");
  EXPECT_TRUE(SameImage(normalFace(kTrueFill, true), surface())) << "True, focused";
}

TEST_F(ToggleNormalLook, PressedUnderTheMouseSinksTheFalseFace) {
  deliver("MouseMove:0,0,5,5");
  deliver("MouseDown:1,0,5,5");
  EXPECT_TRUE(SameImage(normalFace(kFalseFill, true), surface())) << "under the mouse";
  deliver("MouseMove:1,0,100,5");
  EXPECT_TRUE(SameImage(normalFace(kFalseFill, false), surface())) << "pointer outside";
}

TEST_F(ToggleNormalLook, DisabledCaptionIsGreyAndTheFocusIsDropped) {
  toggle().setForeColor(RGB(255, 0, 255));
  toggle().setCaptionFalse("Aus");
  deliver("GotFocus");
  EXPECT_TRUE(toggle().interaction().HasFocus);
  toggle().setEnabled(false);
  EXPECT_FALSE(toggle().interaction().HasFocus);
  EXPECT_FALSE(extentOf(surface(), RGB(157, 157, 161)).empty());
  EXPECT_TRUE(extentOf(surface(), RGB(255, 0, 255)).empty());
}

TEST_F(ToggleTest, ARedrawSkipsAFailingStepAndNeverReports) {
  placeBare(30, 20, axSWBtnStyle::sw_XPStyle);
  toggle().setBackColorForm(kForm);
  host_.failures().failAlways("gradientFill");
  toggle().setSteuerelementinhalt(true);
  EXPECT_EQ(pixel(15, 5), kForm);     // no body gradient
  EXPECT_EQ(pixel(1, 5), kWhite);     // the pressed overlay all the same
  EXPECT_EQ(pixel(15, 0), kFrame);    // and the frame

  for (const char* op : {"setScaleMode", "cls", "setBackColor", "setForeColor", "scaleWidth",
                         "scaleHeight", "scaleX", "line", "pset", "box", "filledBox", "drawEdge",
                         "drawText", "drawFocusRect", "paintPicture", "textWidth", "refresh"})
    host_.failures().failAlways(op);
  toggle().setCaptionFalse("&Aus");
  toggle().setPictureFalse(solidPicture(24, kForm));
  deliver("GotFocus");
  for (std::int32_t style : {0, 1, 2}) {
    EXPECT_NO_THROW(toggle().setBtnStyle(static_cast<axSWBtnStyle>(style)));
    EXPECT_NO_THROW(toggle().setSteuerelementinhalt(style != 1));
    EXPECT_NO_THROW(toggle().setEnabled(style == 1));
  }
  for (const auto& line : trace()) EXPECT_EQ(line.rfind("error", 0), std::string::npos) << line;
}

TEST_F(ToggleTest, StylesOutsideXPAndVistaDrawTheNormalLook) {
  place(40, 20);
  for (std::int32_t style : {1, 3, -1, std::numeric_limits<std::int32_t>::max()}) {
    toggle().setBtnStyle(static_cast<axSWBtnStyle>(style));
    EXPECT_EQ(pixel(0, 0), 0u) << style;
    EXPECT_EQ(pixel(20, 10), RGB(224, 223, 227)) << style;  // the fresh BackColorFalse
  }
}

}  // namespace
}  // namespace zolb::toggle_test
