// The built-in arrows pixel by pixel, and the composed image of the control: each inner button
// at its place over the control's back colour, showing its arrow with the transparent pixels
// letting the button's face through.
#include <array>
#include <string_view>

#include "updown/arrow_icons.h"
#include "updown_fixture.h"
#include "zolb/platform/image.h"

namespace zolb::updown_test {
namespace {

// The arrow rows as the control's documentation draws them: '.' transparent, 'D' body, 'm' edge.
using Rows = std::array<std::string_view, 9>;
constexpr Rows kLeft = {".........", ".....mD..", "....mDD..", "...mDDD..", "..mDDDD..",
                        "...mDDD..", "....mDD..", ".....mD..", "........."};
constexpr Rows kRight = {".........", "..Dm.....", "..DDm....", "..DDDm...", "..DDDDm..",
                         "..DDDm...", "..DDm....", "..Dm.....", "........."};
constexpr Rows kUp = {".........", ".........", "....m....", "...mDm...", "..mDDDm..",
                      ".mDDDDDm.", ".DDDDDDD.", ".........", "........."};
constexpr Rows kDown = {".........", ".........", ".DDDDDDD.", ".mDDDDDm.", "..mDDDm..",
                        "...mDm...", "....m....", ".........", "........."};

struct Colours {
  OLE_COLOR body, edge;
};
constexpr Colours kDark = {0x262626, 0x808080};
constexpr Colours kGrey = {0x808080, 0xB2B2B2};

TEST(UpDownArrowIcons, EachIconIsItsTableWithEveryOtherPixelTransparent) {
  const updown::ArrowIcons& icons = updown::builtInArrowIcons();
  const struct {
    const char* name;
    const Picture& picture;
    const Rows& rows;
    Colours colours;
  } cases[] = {{"Picture1", icons.Picture1, kLeft, kDark},  {"Picture2", icons.Picture2, kRight, kDark},
               {"Picture3", icons.Picture3, kUp, kDark},    {"Picture4", icons.Picture4, kDown, kDark},
               {"Picture5", icons.Picture5, kLeft, kGrey},  {"Picture6", icons.Picture6, kRight, kGrey},
               {"Picture7", icons.Picture7, kUp, kGrey},    {"Picture8", icons.Picture8, kDown, kGrey}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.picture, nullptr);
    EXPECT_EQ(c.picture->kind, PictureData::Kind::Icon);
    ASSERT_EQ(c.picture->widthPx, 9);
    ASSERT_EQ(c.picture->heightPx, 9);
    for (std::int32_t y = 0; y < 9; ++y)
      for (std::int32_t x = 0; x < 9; ++x) {
        const char cell = c.rows[y][x];
        const std::uint32_t px = c.picture->at(x, y);
        if (cell == '.') {
          EXPECT_EQ(px >> 24, 0u) << x << "," << y;
        } else {
          const OLE_COLOR rgb = cell == 'D' ? c.colours.body : c.colours.edge;
          EXPECT_EQ(px, platform::toPixel(rgb)) << x << "," << y;
        }
      }
  }
}

class UpDownComposition : public UpDownTest {
 protected:
  // The face a plain push button of the same size and settings draws without a picture, as the
  // expected image of an inner button before its arrow is laid over it.
  std::vector<OLE_COLOR> plainFace(const MarvoltButton3& like, std::int32_t w, std::int32_t h) {
    headless::HostedControl& ref = host_.create("MarvoltButton3", "ref" + std::to_string(++refs_), w, h);
    auto& b = dynamic_cast<MarvoltButton3&>(ref.control());
    b.InitProperties();
    b.setEnabled(like.Enabled());
    b.setCaption("");
    b.setSWbtn(true);
    b.setAbstandRahmen(like.AbstandRahmen());
    b.setAlignmentPicture(like.AlignmentPicture());
    b.setBtnStyle(like.BtnStyle());
    b.setBackColor(like.BackColor());
    b.Resize();
    std::vector<OLE_COLOR> face;
    for (std::int32_t y = 0; y < h; ++y)
      for (std::int32_t x = 0; x < w; ++x) face.push_back(ref.surface().pixel(x, y));
    return face;
  }

  // Checks the composed image over inner button `index`: the plain face with the arrow's opaque
  // pixels at (ax, ay) of the button.
  void expectButton(const platform::Image& image, int index, const Rows& rows, Colours colours,
                    std::int32_t ax, std::int32_t ay) {
    headless::HostedControl& b = inner(index);
    const std::int32_t w = b.surface().widthPx(), h = b.surface().heightPx();
    std::vector<OLE_COLOR> expected = plainFace(button(index), w, h);
    for (std::int32_t y = 0; y < 9; ++y)
      for (std::int32_t x = 0; x < 9; ++x)
        if (rows[y][x] != '.')
          expected[(ay + y) * w + ax + x] = rows[y][x] == 'D' ? colours.body : colours.edge;
    int differences = 0;
    for (std::int32_t y = 0; y < h; ++y)
      for (std::int32_t x = 0; x < w; ++x) {
        const OLE_COLOR got = platform::toRgb(image.at(b.placeLeft() + x, b.placeTop() + y));
        if (got != expected[y * w + x] && differences++ < 5)
          ADD_FAILURE() << "button " << index << " pixel " << x << "," << y << " expected "
                        << std::hex << expected[y * w + x] << " got " << got;
      }
    EXPECT_EQ(differences, 0);
  }

  int refs_ = 0;
};

// Horizontal, 33 x 25: each button is 16 x 25 and centres its 9-pixel arrow one pixel right of
// the middle: x = rint((16 - 9) / 2) + 1 = 5, y = rint((25 - 9) / 2) = 8.
TEST_F(UpDownComposition, HorizontalArrowsAreDarkWhileEnabled) {
  place(33, 25);
  const platform::Image image = hosted_->compose();
  expectButton(image, 0, kLeft, kDark, 5, 8);
  expectButton(image, 1, kRight, kDark, 5, 8);
}

TEST_F(UpDownComposition, HorizontalArrowsAreGreyWhileDisabled) {
  place(33, 25);
  updown().setEnabled(false);
  const platform::Image image = hosted_->compose();
  expectButton(image, 0, kLeft, kGrey, 5, 8);
  expectButton(image, 1, kRight, kGrey, 5, 8);
}

// Vertical, 33 x 25: each button is 33 x 12; the arrow above or below an empty caption stands at
// x = rint((33 - 9) / 2) = 12, y = rint((12 - 9) / 2) = 2.
TEST_F(UpDownComposition, VerticalArrowsInTheVistaLook) {
  place(33, 25);
  updown().setBtnStyle(axUpDownStyle::ud_VistaStyle);
  updown().setOrientation(axUpDownOrientation::ud_Orientation_Vertikal);
  const platform::Image image = hosted_->compose();
  expectButton(image, 0, kDown, kDark, 12, 2);
  expectButton(image, 1, kUp, kDark, 12, 2);
}

// The user's arrows keep their own transparency, and a disabled control shows them unchanged.
TEST_F(UpDownComposition, UserArrowsWithTransparency) {
  place(40, 20);
  const Rows plus = {"....m....", "....m....", "....m....", "....m....", "mmmmDmmmm",
                     "....m....", "....m....", "....m....", "....m...."};
  const Colours colours = {RGB(200, 0, 0), RGB(0, 0, 200)};
  std::vector<std::uint32_t> argb;
  for (std::string_view row : plus)
    for (char cell : row)
      argb.push_back(cell == '.' ? 0u : platform::toPixel(cell == 'D' ? colours.body : colours.edge));
  const Picture user = makePicture(PictureData::Kind::Icon, 9, 9, argb);
  updown().setPictureLeft(user);
  updown().setPictureRight(user);
  updown().setUserPicture(true);
  updown().setEnabled(false);
  // Buttons of 20 x 20: x = rint((20 - 9) / 2) + 1 = 7, y = rint(5.5) = 6.
  const platform::Image image = hosted_->compose();
  expectButton(image, 0, plus, colours, 7, 6);
  expectButton(image, 1, plus, colours, 7, 6);
}

// Every pixel of the composed image is the pixel of the inner button standing there, or the
// control's back colour where none does.
TEST_F(UpDownComposition, ButtonsStandAtTheirPlacesOverTheBackColour) {
  for (const auto orientation : {axUpDownOrientation::ud_Orientation_Horizontal,
                                 axUpDownOrientation::ud_Orientation_Vertikal}) {
    SCOPED_TRACE(value(orientation));
    place(33, 25);
    updown().setBackColor(RGB(0, 128, 255));
    updown().setOrientation(orientation);
    const platform::Image image = hosted_->compose();
    ASSERT_EQ(image.width, 33);
    ASSERT_EQ(image.height, 25);
    int differences = 0;
    for (std::int32_t y = 0; y < 25; ++y)
      for (std::int32_t x = 0; x < 33; ++x) {
        OLE_COLOR expected = RGB(0, 128, 255);
        for (int i : {0, 1}) {
          headless::HostedControl& b = inner(i);
          const std::int32_t bx = x - b.placeLeft(), by = y - b.placeTop();
          if (bx >= 0 && by >= 0 && bx < b.surface().widthPx() && by < b.surface().heightPx())
            expected = b.surface().pixel(bx, by);
        }
        if (platform::toRgb(image.at(x, y)) != expected) ++differences;
      }
    EXPECT_EQ(differences, 0);
    // One line of the back colour is left: the last column or the last row.
    const bool horizontal = orientation == axUpDownOrientation::ud_Orientation_Horizontal;
    EXPECT_EQ(platform::toRgb(image.at(horizontal ? 32 : 5, horizontal ? 5 : 24)), RGB(0, 128, 255));
  }
}

}  // namespace
}  // namespace zolb::updown_test
