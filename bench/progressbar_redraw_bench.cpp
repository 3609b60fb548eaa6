// The progress bar: every frame style with each kind of fill, redrawn as program code drives
// it, by setting Wert (which redraws over the old image without clearing it).
#include <cstdint>
#include <string>
#include <vector>

#include "hosted_redraw.h"

namespace zolb::bench {
namespace {

struct Member {
  const char* name;
  std::int32_t value;
};
constexpr Member kStyles[] = {{"XPStyle", 0}, {"Vertieft", 1}, {"Erhoeht", 2},
                              {"Fest", 3},    {"Kein", 4},     {"Vista", 5}};

// An 8 x 8 tile of two colours, so the picture fill copies real pixels.
Picture tile() {
  std::vector<std::uint32_t> argb(64);
  for (std::size_t i = 0; i < argb.size(); ++i)
    argb[i] = ((i / 8 + i % 8) % 2) ? 0xFF3060A0u : 0xFFA0C0E0u;
  return makePicture(PictureData::Kind::Bitmap, 8, 8, std::move(argb));
}

std::vector<RedrawCase> progressbarCases() {
  std::vector<RedrawCase> cases;
  for (const Member& style : kStyles) {
    const Step frame = set("BarBorderStyle", style.value);
    cases.push_back({style.name, "Green50", {frame}, {}});
    cases.push_back({style.name, "Blue100", {frame, set("BarColor", 1), set("Wert", 100)}, {}});
    cases.push_back({style.name, "Narrow50", {frame, set("BarBreite", 0)}, {}});
    cases.push_back({style.name, "UserColor50", {frame, set("BarColor", 5)}, {}});
    cases.push_back({style.name, "Picture50",
                     {frame, set("BarPicture", tile()), set("BarUsePicture", true)}, {}});
  }
  for (RedrawCase& c : cases) c.trigger = resetProperty("Wert");
  return cases;
}

const bool registered = [] {
  registerRedraws("MarvoltProgressbar3", progressbarCases());
  return true;
}();

}  // namespace
}  // namespace zolb::bench
