// The check box: each look in its main states, then every mark and every box size in the XP
// look, redrawn as the host's property set of ForeColor makes them.
#include <string>
#include <vector>

#include "hosted_redraw.h"

namespace zolb::bench {
namespace {

// The name goes into the benchmark name; the value is what the setup step sets.
struct Member {
  const char* name;
  std::int32_t value;
};
constexpr Member kLooks[] = {{"XPStyle", 0}, {"Normal", 1}, {"VistaStyle", 2}};
constexpr Member kMarks[] = {{"Haken", 0}, {"Kreuz", 1}, {"Punkt", 2},
                             {"Plus", 3},  {"Minus", 4}, {"Ausrufezeichen", 5}};
constexpr Member kBoxes[] = {{"Box12", 12}, {"Box16", 16}, {"Box20", 20}, {"Box24", 24},
                             {"Box28", 28}, {"Box32", 32}, {"Box36", 36}, {"BoxUser", 40}};

// In each case the steps run in order after InitProperties and Resize, so BtnStyle is always set
// before Wert and before any event.
std::vector<RedrawCase> checkboxCases() {
  std::vector<RedrawCase> cases;
  for (const Member& look : kLooks) {
    const Step style = set("BtnStyle", look.value);
    // Every state except Unchecked starts from the checked box, so the mark is drawn in hover,
    // focus, pressed and disabled too.
    const Step checked = set("Wert", true);
    cases.push_back({look.name, "Unchecked", {style}, {}});
    cases.push_back({look.name, "Checked", {style, checked}, {}});
    cases.push_back({look.name, "Hover", {style, checked, deliver("MouseMove:0,0,5,5")}, {}});
    cases.push_back({look.name, "Focus", {style, checked, deliver("GotFocus")}, {}});
    cases.push_back({look.name, "Pressed", {style, checked, deliver("MouseDown:1,0,5,5")}, {}});
    cases.push_back({look.name, "Disabled", {style, checked, set("Enabled", false)}, {}});
  }
  // Marks and box sizes are measured in the XP look only, and always checked, so that the mark is
  // drawn.
  for (const Member& mark : kMarks)
    cases.push_back({"XPStyle", std::string("Mark") + mark.name,
                     {set("Wert", true), set("SymbolStyle", mark.value)}, {}});
  // The box cases all set UserGroesse to 30 and differ only in ChkboxGroesse.
  for (const Member& box : kBoxes)
    cases.push_back({"XPStyle", box.name,
                     {set("Wert", true), set("UserGroesse", 30.0f),
                      set("ChkboxGroesse", box.value)},
                     {}});
  // Every case gets the same ForeColor reset trigger, assigned once after the lists are built.
  for (RedrawCase& c : cases) c.trigger = resetProperty("ForeColor");
  return cases;
}

// The initializer runs during static initialization, so the cases are registered before main runs
// the benchmarks.
const bool registered = [] {
  registerRedraws("MarvoltCheckbox3", checkboxCases());
  return true;
}();

}  // namespace
}  // namespace zolb::bench
