// Rows that change colour from row to row (the vertical rectangle gradient) are filled in
// blocks of rows whose colours are gathered first; every width across the store thresholds and
// heights across the block size keep the gradient's formula on exactly their pixels.
#include <gtest/gtest.h>

#include <array>

#include "raster_fixture.h"

namespace zolb::testing {
namespace {

TEST(RasterRowFill, TallVerticalGradientsOfEveryWidthFollowTheFormula) {
  constexpr std::int32_t kW = 40, kH = 150;
  const TriVertex top{0, -3, 0x1234, 0xFF00, 0x0100, 0};
  for (const std::int32_t bottomY : {1, 63, 64, 65, 129, 140, 200}) {
    for (std::int32_t left = 0; left < 3; ++left) {
      for (std::int32_t right = left + 1; right <= kW; ++right) {
        auto s = pixelSurface(kW, kH);
        std::array<TriVertex, 2> v{top, {right, bottomY, 0xC000, 0x0080, 0xFFFF, 0}};
        v[0].x = left;
        const std::array<GradientRect, 1> rect{{{0, 1}}};
        s.gradientFill(v, rect, GRADIENT_FILL_RECT_V);
        const std::int64_t len = std::int64_t{bottomY} - top.y;
        for (std::int32_t y = 0; y < kH; ++y) {
          const std::int64_t pos = y - top.y;
          auto channel = [&](std::int64_t from, std::int64_t to) {
            return static_cast<std::uint8_t>(((from * (len - pos) + to * pos) / len) / 256);
          };
          const OLE_COLOR inside = RGB(channel(0x1234, 0xC000), channel(0xFF00, 0x0080),
                                       channel(0x0100, 0xFFFF));
          for (std::int32_t x = 0; x < kW; ++x) {
            const bool in = y < bottomY && x >= left && x < right;
            ASSERT_EQ(s.pixel(x, y), in ? inside : RGB(255, 255, 255))
                << "bottom " << bottomY << ", columns " << left << ".." << right << " at " << x
                << "," << y;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace zolb::testing
