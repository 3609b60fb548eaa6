// Places, sizes, settings and pictures the layout gives the inner buttons.
#include "updown/arrow_icons.h"
#include "updown_fixture.h"

namespace zolb::updown_test {
namespace {

// A button's position and size in pixels; the defaulted equality compares all four fields, so a
// mismatch in any one of them fails the expectation.
struct Place {
  std::int32_t left, top, width, height;
  friend bool operator==(const Place&, const Place&) = default;
};
// Prints a Place as "(left,top widthxheight)" so that failure messages show the places readably.
std::ostream& operator<<(std::ostream& os, const Place& p) {
  return os << "(" << p.left << "," << p.top << " " << p.width << "x" << p.height << ")";
}

class UpDownLayout : public UpDownTest {
 protected:
  // Where an inner button stands in the control, in pixels.
  Place placeOf(int index) {
    headless::HostedControl& b = inner(index);
    // The position comes from where the host placed the inner control, and the size from its
    // drawing surface, so both read as whole pixels after the host's rounding.
    return {b.placeLeft(), b.placeTop(), b.surface().widthPx(), b.surface().heightPx()};
  }
  // The built-in arrow pictures, against which the picture tests compare what each inner button
  // shows.
  const updown::ArrowIcons& icons() { return updown::builtInArrowIcons(); }
};

// The control arranges in its own scale units, twips; the host turns them into whole pixels,
// so an odd side leaves its last pixel row or column to the control's back colour.
TEST_F(UpDownLayout, ButtonsShareTheControlByOrientation) {
  // Worked cases: vertically, 33 x 25 gives each button 12 of the 25 rows, MarvoltButton1 below at
  // row 12 and row 24 left bare; horizontally, 16 of 33 columns each. At 17 x 7 a half is 3.5
  // pixels, and both top and height come out as 4.
  const struct {
    axUpDownOrientation orientation;
    std::int32_t w, h;
    Place button1, button2;
  } cases[] = {
      {axUpDownOrientation::ud_Orientation_Vertikal, 20, 40, {0, 20, 20, 20}, {0, 0, 20, 20}},
      {axUpDownOrientation::ud_Orientation_Horizontal, 40, 20, {0, 0, 20, 20}, {20, 0, 20, 20}},
      {axUpDownOrientation::ud_Orientation_Vertikal, 33, 25, {0, 12, 33, 12}, {0, 0, 33, 12}},
      {axUpDownOrientation::ud_Orientation_Horizontal, 33, 25, {0, 0, 16, 25}, {16, 0, 16, 25}},
      {axUpDownOrientation::ud_Orientation_Vertikal, 17, 7, {0, 4, 17, 4}, {0, 0, 17, 4}},
  };
  // The control is placed anew for each case, and the orientation is set after placing, so the
  // places checked are the ones the orientation setter arranges.
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " " << value(c.orientation));
    place(c.w, c.h);
    updown().setOrientation(c.orientation);
    EXPECT_EQ(placeOf(0), c.button1);
    EXPECT_EQ(placeOf(1), c.button2);
  }
}

TEST_F(UpDownLayout, ResizeArrangesAgainAndTellsEachButtonItsNewSize) {
  place(40, 20);
  // Read before the resize, so the comparison counts only the redraws that the width change sets
  // off.
  const auto redraws = inner(1).surface().refreshCount();
  // At 15 twips to the pixel this is 60 pixels, which the horizontal layout splits into two
  // buttons of 30.
  hosted_->site().setWidthTwips(60 * 15);
  EXPECT_EQ(placeOf(0), (Place{0, 0, 30, 20}));
  EXPECT_EQ(placeOf(1), (Place{30, 0, 30, 20}));
  EXPECT_GT(inner(1).surface().refreshCount(), redraws);
}

TEST_F(UpDownLayout, PlacesReadBackInTheControlsScaleUnits) {
  place(40, 80);
  updown().setOrientation(axUpDownOrientation::ud_Orientation_Vertikal);
  EmbeddedControl* b1 = nullptr;
  // The focus query is the only way from the site to the handles: give MarvoltButton1 the focus.
  deliver("GotFocus");
  // Returns the inner button that holds the focus; GotFocus gave it to MarvoltButton1, the first
  // in the tab order.
  b1 = hosted_->site().focusedEmbeddedControl();
  ASSERT_NE(b1, nullptr);
  EXPECT_EQ(b1->name(), "MarvoltButton1");
  // In a vertical 40 x 80 control each button is 40 pixels, or 600 twips, and MarvoltButton1
  // starts at the lower half, 600 twips from the top.
  EXPECT_FLOAT_EQ(b1->top(), 600);
  EXPECT_FLOAT_EQ(b1->left(), 0);
  EXPECT_FLOAT_EQ(b1->width(), 600);
  EXPECT_FLOAT_EQ(b1->height(), 600);
}

TEST_F(UpDownLayout, AnUnknownOrientationKeepsPlacesAndPictures) {
  place(40, 80);
  MarvoltUpDownControl3& u = updown();
  u.setOrientation(axUpDownOrientation::ud_Orientation_Vertikal);
  // Code 5 is in neither list; the setter stores it, and the places and pictures stay as the
  // vertical arrangement left them.
  u.setOrientation(static_cast<axUpDownOrientation>(5));
  hosted_->site().setWidthTwips(50 * 15);
  u.setEnabled(false);
  u.setBackColor(RGB(1, 2, 3));
  u.setFocusrahmen(axUpDownFRD::ud_FocusRahmen_Default);
  // The width is now 50 pixels, yet the places keep the 40 pixels of the vertical arrangement:
  // with the unknown code, neither the resize nor the later settings move the buttons.
  EXPECT_EQ(placeOf(0), (Place{0, 40, 40, 40}));
  EXPECT_EQ(placeOf(1), (Place{0, 0, 40, 40}));
  EXPECT_EQ(button(0).Picture(), icons().Picture4);
  EXPECT_EQ(button(1).Picture(), icons().Picture3);
  EXPECT_EQ(button(0).AlignmentPicture(), axBtnPictureAlignment::btn_Bild_Unten);
  // The settings before the places still reach the buttons.
  EXPECT_EQ(button(0).BackColor(), RGB(1, 2, 3));
  // Focusrahmen Default reaches the buttons as btn_mittig.
  EXPECT_EQ(button(1).AbstandRahmen(), FocusRectDistance::btn_mittig);
}

TEST_F(UpDownLayout, PictureAlignmentFollowsTheOrientation) {
  place();
  // Horizontally, MarvoltButton1 is the left arrow and MarvoltButton2 the right one; vertically
  // they become the lower and upper arrows.
  EXPECT_EQ(button(0).AlignmentPicture(), axBtnPictureAlignment::btn_Bild_Links);
  EXPECT_EQ(button(1).AlignmentPicture(), axBtnPictureAlignment::btn_Bild_Rechts);
  updown().setOrientation(axUpDownOrientation::ud_Orientation_Vertikal);
  EXPECT_EQ(button(0).AlignmentPicture(), axBtnPictureAlignment::btn_Bild_Unten);
  EXPECT_EQ(button(1).AlignmentPicture(), axBtnPictureAlignment::btn_Bild_Oben);
  EXPECT_TRUE(button(0).SWbtn());
  EXPECT_TRUE(button(1).SWbtn());
}

TEST_F(UpDownLayout, StyleAndBackColourGoToBothButtonsAndTheControlsSurface) {
  place();
  updown().setBtnStyle(axUpDownStyle::ud_VistaStyle);
  updown().setBackColor(RGB(10, 20, 30));
  for (int i : {0, 1}) {
    EXPECT_EQ(button(i).BtnStyle(), axBtnStyle::btn_VistaStyle);
    EXPECT_EQ(button(i).BackColor(), RGB(10, 20, 30));
  }
  // The last column is the control's own surface (the buttons cover 32 of its 33 columns).
  EXPECT_EQ(hosted_->surface().pixel(32, 3), RGB(10, 20, 30));
}

TEST_F(UpDownLayout, FocusFrameSettingReachesTheButtonsOnlyForItsTwoCodes) {
  place();
  // Only codes 0 and 1 are passed on; any other code leaves the buttons' last setting. After the
  // 1, the -1 case therefore still expects btn_mittig.
  const struct {
    std::int32_t code;
    FocusRectDistance expected;
  } cases[] = {{1, FocusRectDistance::btn_mittig},
               {0, FocusRectDistance::btn_ohne},
               {4, FocusRectDistance::btn_ohne},  // left as it was
               {1, FocusRectDistance::btn_mittig},
               {-1, FocusRectDistance::btn_mittig}};
  for (const auto& c : cases) {
    updown().setFocusrahmen(static_cast<axUpDownFRD>(c.code));
    EXPECT_EQ(button(0).AbstandRahmen(), c.expected) << c.code;
    EXPECT_EQ(button(1).AbstandRahmen(), c.expected) << c.code;
  }
}

// The picture table: orientation x Enabled x UserPicture, with a user picture in every holder
// or in none.
TEST_F(UpDownLayout, EachButtonShowsThePictureTheTableChooses) {
  place();
  // Four pictures that differ only in their fill, so each expectation can tell which holder a
  // button shows.
  const Picture up = makePicture(PictureData::Kind::Icon, 9, 9, std::vector<std::uint32_t>(81, 1));
  const Picture down = makePicture(PictureData::Kind::Icon, 9, 9, std::vector<std::uint32_t>(81, 2));
  const Picture left = makePicture(PictureData::Kind::Icon, 9, 9, std::vector<std::uint32_t>(81, 3));
  const Picture right = makePicture(PictureData::Kind::Icon, 9, 9, std::vector<std::uint32_t>(81, 4));
  const updown::ArrowIcons& i = icons();
  // Built-in pictures, user off: enabled gives 4/3 vertically and 1/2 horizontally, disabled gives
  // 8/7 and 5/6. With the user pictures on and the holders filled, the holders win whatever
  // Enabled is. With them on but empty, the enabled built-in pair shows, even when disabled.
  const struct {
    bool vertical, enabled, user, holders;
    Picture button1, button2;
  } cases[] = {
      {true, true, false, true, i.Picture4, i.Picture3},
      {true, true, true, true, down, up},
      {true, true, true, false, i.Picture4, i.Picture3},
      {true, false, false, true, i.Picture8, i.Picture7},
      {true, false, true, true, down, up},
      {true, false, true, false, i.Picture4, i.Picture3},
      {false, true, false, true, i.Picture1, i.Picture2},
      {false, true, true, true, left, right},
      {false, true, true, false, i.Picture1, i.Picture2},
      {false, false, false, true, i.Picture5, i.Picture6},
      {false, false, true, true, left, right},
      {false, false, true, false, i.Picture1, i.Picture2},
  };
  MarvoltUpDownControl3& u = updown();
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "vertical " << c.vertical << " enabled " << c.enabled
                                      << " user " << c.user << " holders " << c.holders);
    // The holders, Enabled and UserPicture are set first, and the orientation last, so the final
    // arrangement sees every other setting of the case.
    u.setPictureUp(c.holders ? up : nullptr);
    u.setPictureDown(c.holders ? down : nullptr);
    u.setPictureLeft(c.holders ? left : nullptr);
    u.setPictureRight(c.holders ? right : nullptr);
    u.setEnabled(c.enabled);
    u.setUserPicture(c.user);
    u.setOrientation(c.vertical ? axUpDownOrientation::ud_Orientation_Vertikal
                                : axUpDownOrientation::ud_Orientation_Horizontal);
    EXPECT_EQ(button(0).Picture(), c.button1);
    EXPECT_EQ(button(1).Picture(), c.button2);
  }
}

TEST_F(UpDownLayout, UserPictureWithOnlyTheUpHolderFilled) {
  place();
  const Picture up = makePicture(PictureData::Kind::Icon, 9, 9, std::vector<std::uint32_t>(81, 1));
  updown().setOrientation(axUpDownOrientation::ud_Orientation_Vertikal);
  updown().setPictureUp(up);
  updown().setUserPicture(true);
  // Vertically MarvoltButton2 is the up button and gets the filled holder, while MarvoltButton1
  // falls back to its built-in arrow, so the fallback is chosen for each button on its own.
  EXPECT_EQ(button(1).Picture(), up);
  EXPECT_EQ(button(0).Picture(), icons().Picture4);
}

// Every step stands alone: with the sizes refused, the places and pictures still change, and
// nothing is reported.
TEST_F(UpDownLayout, AFailingStepIsSkippedAndTheRestRuns) {
  place(40, 20);
  // Every inner button's height assignment fails from here on.
  host_.failures().failAlways("setHeight");
  updown().setOrientation(axUpDownOrientation::ud_Orientation_Vertikal);
  // The heights were refused, so each button keeps the 20 rows of the horizontal layout; top and
  // width still take the vertical values, with half of 20 rows giving top 10.
  EXPECT_EQ(placeOf(0), (Place{0, 10, 40, 20}));
  EXPECT_EQ(placeOf(1), (Place{0, 0, 40, 20}));
  EXPECT_EQ(button(1).Picture(), icons().Picture3);
  for (const std::string& line : trace()) EXPECT_EQ(line.find("error"), std::string::npos) << line;
}

}  // namespace
}  // namespace zolb::updown_test
