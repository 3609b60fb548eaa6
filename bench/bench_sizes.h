// The surface sizes the groups measure: each control at its design size and at 2, 4 and 8
// times that size in each dimension. Every size used has a fill baseline of the same size, so
// that each result can be compared with the memory bound of a redraw.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "zolb/foundation/members.h"

namespace zolb::bench {

struct Size {
  std::int32_t width, height;
  auto operator<=>(const Size&) const = default;
};

// The factors applied to a design size in each dimension.
constexpr std::array<std::int32_t, 4> kScales{1, 2, 4, 8};

// The classes whose sizes the groups use, whether or not the library has them yet.
constexpr std::array<std::string_view, 5> kClasses{
    "MarvoltButton3", "SwitchingButton3", "MarvoltCheckbox3", "MarvoltUpDownControl3",
    "MarvoltProgressbar3"};

// The design size of a class in pixels, from its member table.
inline Size designSize(std::string_view className) {
  const ClassInfo* info = findClass(className);
  return info ? Size{info->designWidthPx, info->designHeightPx} : Size{0, 0};
}

inline std::array<Size, kScales.size()> scaledSizes(Size design) {
  std::array<Size, kScales.size()> sizes{};
  for (std::size_t i = 0; i < kScales.size(); ++i)
    sizes[i] = {design.width * kScales[i], design.height * kScales[i]};
  return sizes;
}

// Every size some group measures, for the baselines.
inline std::set<Size> allSizes() {
  std::set<Size> sizes;
  for (std::string_view name : kClasses)
    for (Size s : scaledSizes(designSize(name)))
      if (s.width > 0 && s.height > 0) sizes.insert(s);
  return sizes;
}

// "<width>x<height>", the last part of every benchmark name.
inline std::string sizeName(Size s) {
  return std::to_string(s.width) + "x" + std::to_string(s.height);
}

}  // namespace zolb::bench
