// The surface sizes every group measures, so that each result has a fill of the same size to be
// compared with.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zolb::bench {

struct Size {
  std::int32_t width, height;
};

constexpr std::array<Size, 4> kSizes{{{75, 23}, {150, 46}, {300, 92}, {600, 184}}};

// "<width>x<height>", the last part of every benchmark name.
inline std::string sizeName(Size s) {
  return std::to_string(s.width) + "x" + std::to_string(s.height);
}

}  // namespace zolb::bench
