#include <cmath>

#include "raster_ops.h"

namespace zolb::platform::raster {

void fillRect(Image& img, double x0, double y0, double x1, double y1, std::uint32_t px) {
  if (std::isnan(x0) || std::isnan(y0) || std::isnan(x1) || std::isnan(y1)) return;
  // Clamping to one pixel beyond the image keeps the values small without moving any visible
  // edge; infinities clamp the same way.
  auto clampX = [&](double v) {
    return static_cast<std::int64_t>(std::clamp(v, -1.0, static_cast<double>(img.width)));
  };
  auto clampY = [&](double v) {
    return static_cast<std::int64_t>(std::clamp(v, -1.0, static_cast<double>(img.height)));
  };
  const std::int64_t left = clampX(std::min(x0, x1)), right = clampX(std::max(x0, x1));
  const std::int64_t top = std::max<std::int64_t>(clampY(std::min(y0, y1)), 0);
  const std::int64_t bottom = std::min<std::int64_t>(clampY(std::max(y0, y1)), img.height - 1);
  for (std::int64_t y = top; y <= bottom; ++y) fillRow(img, y, left, right, px);
}

}  // namespace zolb::platform::raster
