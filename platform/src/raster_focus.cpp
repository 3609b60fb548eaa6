#include "raster_ops.h"

namespace zolb::platform::raster {
namespace {

// Inverts the pixels with (x + y) even in the half-open strip, clipped to the image.
void invertStrip(Image& img, std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) {
  l = std::max<std::int64_t>(l, 0);
  t = std::max<std::int64_t>(t, 0);
  r = std::min<std::int64_t>(r, img.width);
  b = std::min<std::int64_t>(b, img.height);
  for (std::int64_t y = t; y < b; ++y) {
    std::uint32_t* row = img.row(static_cast<std::int32_t>(y));
    for (std::int64_t x = l + ((l + y) & 1); x < r; x += 2) row[x] ^= 0x00FFFFFFu;
  }
}

}  // namespace

// The border is four strips that never overlap (top, bottom, then left and right between
// them), so each pixel is inverted at most once per call and a second call restores it. On a
// rectangle one pixel high the top and bottom strips are the same row and cancel out, as the
// system's call does.
void invertFocusRect(Image& img, const Rect& rect) {
  const std::int64_t l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
  if (r <= l || b <= t) return;
  invertStrip(img, l, t, r, t + 1);
  invertStrip(img, l, b - 1, r, b);
  invertStrip(img, l, t + 1, l + 1, b - 1);
  invertStrip(img, r - 1, t + 1, r, b - 1);
}

}  // namespace zolb::platform::raster
