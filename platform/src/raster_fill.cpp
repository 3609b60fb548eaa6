#include <array>
#include <cmath>

#include "raster_ops.h"

namespace zolb::platform::raster {

PixelRect clipRect(const Image& img, double x0, double y0, double x1, double y1) {
  if (std::isnan(x0) || std::isnan(y0) || std::isnan(x1) || std::isnan(y1)) return {};
  // Clamping to one pixel beyond the image keeps the values small without moving any visible
  // edge; infinities clamp the same way.
  auto clamp = [](double v, std::int32_t size) {
    return static_cast<std::int32_t>(std::clamp(v, -1.0, static_cast<double>(size)));
  };
  return {std::max(clamp(std::min(x0, x1), img.width), 0),
          std::max(clamp(std::min(y0, y1), img.height), 0),
          std::min(clamp(std::max(x0, x1), img.width), img.width - 1) + 1,
          std::min(clamp(std::max(y0, y1), img.height), img.height - 1) + 1};
}

namespace {

// Fills every pixel outside the holes, row band by row band: within a band between the holes'
// top and bottom rows the same holes cross every row, so the gaps between them are found once
// per band.
void fillBetween(Image& img, std::span<const PixelRect> holes, std::uint32_t px) {
  if (holes.empty()) {
    std::fill(img.px.begin(), img.px.end(), px);
    return;
  }
  std::array<std::int32_t, 2 * kMaxHoles + 2> cuts{};
  std::size_t cutCount = 0;
  cuts[cutCount++] = 0;
  cuts[cutCount++] = img.height;
  for (const PixelRect& h : holes) {
    cuts[cutCount++] = h.top;
    cuts[cutCount++] = h.bottom;
  }
  std::sort(cuts.begin(), cuts.begin() + cutCount);
  std::array<std::pair<std::int32_t, std::int32_t>, kMaxHoles> spans{};
  for (std::size_t c = 0; c + 1 < cutCount; ++c) {
    const std::int32_t top = cuts[c], bottom = cuts[c + 1];
    if (top >= bottom) continue;
    std::size_t spanCount = 0;
    for (const PixelRect& h : holes)
      if (h.top <= top && h.bottom >= bottom) spans[spanCount++] = {h.left, h.right};
    std::sort(spans.begin(), spans.begin() + spanCount);
    for (std::int32_t y = top; y < bottom; ++y) {
      std::uint32_t* row = img.row(y);
      std::int32_t x = 0;
      for (std::size_t i = 0; i < spanCount; ++i) {
        if (spans[i].first > x) std::fill(row + x, row + spans[i].first, px);
        x = std::max(x, spans[i].second);
      }
      if (x < img.width) std::fill(row + x, row + img.width, px);
    }
  }
}

}  // namespace

void fillAround(Image& img, std::span<const PixelRect> holes, std::uint32_t px) {
  // Walking round a hole of a few pixels costs more than writing it twice, so the pixels of
  // small holes are kept aside, written over and put back.
  constexpr std::int64_t kSmall = 16;
  std::array<std::uint32_t, kSmall * kMaxHoles> kept{};
  std::array<PixelRect, kMaxHoles> small{}, large{};
  std::size_t smallCount = 0, largeCount = 0, keptCount = 0;
  for (const PixelRect& h : holes) {
    if (h.empty()) continue;
    const std::int64_t area = std::int64_t{h.right - h.left} * (h.bottom - h.top);
    if (area > kSmall) {
      large[largeCount++] = h;
      continue;
    }
    small[smallCount++] = h;
    for (std::int32_t y = h.top; y < h.bottom; ++y)
      for (std::int32_t x = h.left; x < h.right; ++x) kept[keptCount++] = img.row(y)[x];
  }
  fillBetween(img, std::span(large).first(largeCount), px);
  keptCount = 0;
  for (const PixelRect& h : std::span(small).first(smallCount))
    for (std::int32_t y = h.top; y < h.bottom; ++y)
      for (std::int32_t x = h.left; x < h.right; ++x) img.row(y)[x] = kept[keptCount++];
}

}  // namespace zolb::platform::raster
