// System colour resolution through the blue desktop palette.
#include <gtest/gtest.h>

#include "zolb/platform/system_colors.h"

namespace zolb::platform {
namespace {

TEST(RasterColors, ResolvesRgbAndSystemColours) {
  const std::pair<OLE_COLOR, OLE_COLOR> cases[] = {
      {RGB(1, 2, 3), RGB(1, 2, 3)},
      {0x05030201u, RGB(1, 2, 3)},  // the top byte of an RGB colour is ignored
      {0x80000000u, RGB(0xD4, 0xD0, 0xC8)},
      {0x80000005u, RGB(0xFF, 0xFF, 0xFF)},
      {0x8000000Fu, RGB(0xEC, 0xE9, 0xD8)},
      {0x80000010u, RGB(0xAC, 0xA8, 0x99)},
      {0x80000012u, RGB(0, 0, 0)},
      {0x80000014u, RGB(0xFF, 0xFF, 0xFF)},
      {0x80000015u, RGB(0x71, 0x6F, 0x64)},
      {0x80000016u, RGB(0xF1, 0xEF, 0xE2)},
      {0x80000018u, RGB(0xFF, 0xFF, 0xE1)},
      {0x8000001Eu, RGB(0xEC, 0xE9, 0xD8)},
      {0x80000019u, 0},  // unused index
      {0x8000001Fu, 0},
      {0x80FFFFFFu, 0},
      {0xFFFFFFFFu, 0},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(resolveColor(in), out) << std::hex << in;
}

}  // namespace
}  // namespace zolb::platform
