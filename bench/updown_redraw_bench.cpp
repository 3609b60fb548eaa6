// The up/down control with its two embedded push buttons, in each look. "Arrange" is the host
// setting BackColor, which arranges both buttons and gives each its settings (every setter of
// an inner button redraws it); the other states are host events that the host routes to one
// inner button or both, as a window system would.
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

// A mouse event at the middle of the upper (incrementing) button of the vertical control.
std::string onUpperButton(headless::HostedControl& hosted, const char* event, int button) {
  const auto& surface = hosted.surface();
  return std::string(event) + ":" + std::to_string(button) + ",0," + std::to_string(surface.widthPx() / 2) + "," +
         std::to_string(surface.heightPx() / 4);
}

// Presses and releases the upper button, one event per iteration; no click follows.
void pressAndRelease(headless::HostedControl& hosted, std::int64_t iteration) {
  hosted.deliver(onUpperButton(hosted, iteration % 2 == 0 ? "MouseDown" : "MouseUp", 1));
}

// Moves the pointer onto the upper button and off the control, one move per iteration.
void hoverInAndOut(headless::HostedControl& hosted, std::int64_t iteration) {
  hosted.deliver(iteration % 2 == 0 ? onUpperButton(hosted, "MouseMove", 0)
                                    : std::string("MouseMove:0,0,-5,-5"));
}

std::vector<RedrawCase> updownCases() {
  std::vector<RedrawCase> cases;
  for (const Look& look : kLooks) {
    const Step style = set("BtnStyle", look.style);
    cases.push_back({look.name, "Arrange", {style}, resetProperty("BackColor")});
    cases.push_back({look.name, "Focus", {style, deliver("GotFocus")}, deliverInTurn({"Tab"})});
    cases.push_back({look.name, "Hover", {style}, hoverInAndOut});
    cases.push_back({look.name, "Pressed", {style}, pressAndRelease});
  }
  return cases;
}

const bool registered = [] {
  registerRedraws("MarvoltUpDownControl3", updownCases());
  return true;
}();

}  // namespace
}  // namespace zolb::bench
