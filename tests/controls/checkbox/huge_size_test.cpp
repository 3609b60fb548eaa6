// Any box size a Long or a Single holds draws without failing, clipped to the surface.
#include <limits>

#include "checkbox_fixture.h"

namespace zolb::testing {
namespace {

TEST_F(CheckboxTest, ExtremeBoxSizesDrawEveryLookMarkAndState) {
  place();
  const float inf = std::numeric_limits<float>::infinity();
  const std::vector<float> userSizes{std::numeric_limits<float>::max(), inf, -inf,
                                     std::numeric_limits<float>::quiet_NaN(), 3e9f, -3e9f,
                                     1e6f, 3.0f, -7.0f};
  const std::vector<std::int32_t> fixedSizes{std::numeric_limits<std::int32_t>::max(),
                                             std::numeric_limits<std::int32_t>::min(), 0, 5};
  const auto exercise = [&] {
    for (const std::int32_t look : {0, 1, 2})
      for (std::int32_t style = 0; style <= 5; ++style) {
        box().setBtnStyle(static_cast<axSChkStyle>(look));
        box().setSymbolStyle(static_cast<axSChkSymbolStyle>(style));
        deliver("MouseMove:0,0,5,5");
        deliver("GotFocus");
        deliver("MouseDown:1,0,5,5");
        deliver("MouseUp:1,0,5,5");
        deliver("Click");
        deliver("KeyDown:32,0");
        box().setEnabled(false);
        box().setEnabled(true);
      }
  };
  box().setChkboxGroesse(axSChkGroesse::cb_Userdefiniert);
  for (const float s : userSizes) {
    box().setUserGroesse(s);
    exercise();
  }
  for (const std::int32_t s : fixedSizes) {
    box().setChkboxGroesse(static_cast<axSChkGroesse>(s));
    exercise();
  }
  for (const auto& line : host_.trace()) EXPECT_EQ(line.rfind("error", 0), std::string::npos);
}

// A box larger than the surface covers it: the XP border's left column and the fill behind it.
TEST_F(CheckboxTest, HugeBoxCoversTheSurface) {
  place();
  userSize(1e9f);
  EXPECT_EQ(box().BoxSize(), 1000000000);
  EXPECT_EQ(pixel(0, 16), kXPBorderBlue);
  EXPECT_EQ(pixel(119, 0), kXPBorderBlue);
  EXPECT_NE(pixel(60, 8), 0xE3DFE0u);
  box().setBtnStyle(axSChkStyle::cb_Normal);
  EXPECT_EQ(pixel(60, 8), kWhite);
}

}  // namespace
}  // namespace zolb::testing
