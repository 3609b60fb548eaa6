// The corner colours of every box gradient. The surface blends between the corners, so each
// is checked one to three pixels inside its corner of a 36-pixel box, where the blend is still
// within a few steps of the corner's own colour.
#include <string>

#include "checkbox_fixture.h"

namespace zolb::testing {
namespace {

struct CornerCase {
  const char* state;
  std::int32_t x, y;
  OLE_COLOR colour;
};

bool near(OLE_COLOR a, OLE_COLOR b) {
  const auto close = [](unsigned p, unsigned q) { return (p > q ? p - q : q - p) <= 8; };
  return close(redOf(a), redOf(b)) && close(greenOf(a), greenOf(b)) &&
         close(blueOf(a), blueOf(b));
}

TEST_F(CheckboxTest, EachGradientHasItsCornerColours) {
  const std::vector<CornerCase> cases{
      {"xp idle", 1, 1, 0xD7DCDC},          {"xp idle", 35, 1, 0xEFF1F1},
      {"xp idle", 35, 35, 0xFFFFFF},        {"xp idle", 1, 35, 0xC8D5D7},
      {"xp pressed", 1, 1, 0xA7B0B0},       {"xp pressed", 35, 1, 0xC8D5D7},
      {"xp pressed", 35, 35, 0xDFEFF1},     {"xp pressed", 1, 35, 0xC8D5D7},
      {"xp hover", 1, 1, 0xCFF0FF},         {"xp hover", 35, 1, 0x6ACAFB},
      {"xp hover", 35, 35, 0x30B3F8},       {"xp hover", 1, 35, 0x63C8FB},
      {"xp hover", 4, 4, 0xF5F7F7},         {"xp hover", 33, 4, 0xF7F8F8},
      {"xp hover", 33, 33, 0xF3F4F4},       {"xp hover", 4, 33, 0xF7F8F8},
      {"vista idle", 3, 3, 0xE9E9E9},       {"vista idle", 33, 3, 0xDFDDDB},
      {"vista idle", 33, 33, 0xFFFFFF},     {"vista idle", 3, 33, 0xE9E9E9},
      {"vista highlight", 3, 3, 0xFDDFB1},  {"vista highlight", 33, 3, 0xFDE5BB},
      {"vista highlight", 33, 33, 0xFFFFFF}, {"vista highlight", 3, 33, 0xFDEBC7},
  };
  for (const auto& c : cases) {
    place(120, 40);
    box().setChkboxGroesse(axSChkGroesse::cb_Chkbox6);
    box().setSymbolStyle(static_cast<axSChkSymbolStyle>(6));
    const std::string state = c.state;
    if (state.starts_with("vista")) box().setBtnStyle(axSChkStyle::cb_VistaStyle);
    if (state == "xp pressed") {
      deliver("GotFocus");
      deliver("MouseDown:1,0,60,5");  // pressed with focus, not hovering
    }
    if (state == "xp hover" || state == "vista highlight") {
      deliver("MouseMove:0,0,60,5");
    }
    EXPECT_TRUE(near(pixel(c.x, c.y), c.colour))
        << c.state << " (" << c.x << "," << c.y << ") got " << std::hex << pixel(c.x, c.y)
        << " want " << c.colour;
    deliver("MouseUp:1,0,60,5");
    deliver("MouseMove:0,0,-5,-5");  // give the capture back before the next box
  }
}

}  // namespace
}  // namespace zolb::testing
