// The push button and the toggle button: each look in its main states, redrawn as the host's
// property set of ForeColor makes them (store, notify, redraw).
#include <string>
#include <vector>

#include "hosted_redraw.h"

namespace zolb::bench {
namespace {

struct Look {
  const char* name;
  std::int32_t style;
};
constexpr Look kLooks[] = {{"XPStyle", 0}, {"Normal", 1}, {"VistaStyle", 2}};

// The states both buttons share; a point well inside every measured size stands for the mouse.
std::vector<RedrawCase> sharedStates(std::int32_t style) {
  const std::string look = kLooks[style].name;
  const Step btnStyle = set("BtnStyle", style);
  return {
      {look, "Normal", {btnStyle}, {}},
      {look, "Hover", {btnStyle, deliver("MouseMove:0,0,5,5")}, {}},
      {look, "Focus", {btnStyle, deliver("GotFocus")}, {}},
      {look, "Pressed", {btnStyle, deliver("MouseDown:1,0,5,5")}, {}},
      {look, "Disabled", {btnStyle, set("Enabled", false)}, {}},
  };
}

std::vector<RedrawCase> buttonCases() {
  std::vector<RedrawCase> cases;
  for (const Look& look : kLooks)
    for (RedrawCase& c : sharedStates(look.style)) cases.push_back(std::move(c));
  for (RedrawCase& c : cases) c.trigger = resetProperty("ForeColor");
  return cases;
}

// The toggle button adds its second value, which shows the pressed face.
std::vector<RedrawCase> toggleCases() {
  std::vector<RedrawCase> cases = buttonCases();
  for (const Look& look : kLooks)
    cases.push_back({look.name, "True", {set("BtnStyle", look.style), set("Wert", true)},
                     resetProperty("ForeColor")});
  return cases;
}

const bool registered = [] {
  registerRedraws("MarvoltButton3", buttonCases());
  registerRedraws("SwitchingButton3", toggleCases());
  return true;
}();

}  // namespace
}  // namespace zolb::bench
