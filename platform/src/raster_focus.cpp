#include <cstring>

#include "raster_ops.h"

namespace zolb::platform::raster {
namespace {

constexpr std::uint32_t kInvert = 0x00FFFFFFu;

// Inverts the pixels of row y in columns [l, r) (already clipped) with (x + y) even. Whole
// pairs of pixels starting at an even column are inverted with one 64-bit XOR whose mask
// inverts the pair's first or second pixel by the row's parity, so that the compiler can turn
// the loop into wide stores; a pixel left over at either end is inverted on its own.
void invertRow(std::uint32_t* row, std::int64_t l, std::int64_t r, std::int64_t y) {
  const bool evenRow = (y & 1) == 0;
  if (l < r && (l & 1) != 0) {
    if (!evenRow) row[l] ^= kInvert;
    ++l;
  }
  if (l < r && (r & 1) != 0) {
    --r;
    if (evenRow) row[r] ^= kInvert;
  }
  // The mask is put together from the two pixels in memory order, so it is right on any byte
  // order.
  const std::uint32_t pair[2] = {evenRow ? kInvert : 0u, evenRow ? 0u : kInvert};
  std::uint64_t mask;
  std::memcpy(&mask, pair, sizeof mask);
  for (std::int64_t x = l; x < r; x += 2) {
    std::uint64_t pixels;
    std::memcpy(&pixels, row + x, sizeof pixels);
    pixels ^= mask;
    std::memcpy(row + x, &pixels, sizeof pixels);
  }
}

// Inverts the pixels with (x + y) even in the half-open strip, clipped to the image. A strip
// one pixel wide (the sides of the border) steps over the rows it leaves as they are.
void invertStrip(Image& img, std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) {
  l = std::max<std::int64_t>(l, 0);
  t = std::max<std::int64_t>(t, 0);
  r = std::min<std::int64_t>(r, img.width);
  b = std::min<std::int64_t>(b, img.height);
  if (l >= r) return;
  if (r - l == 1) {
    for (std::int64_t y = t + ((l + t) & 1); y < b; y += 2)
      img.row(static_cast<std::int32_t>(y))[l] ^= kInvert;
    return;
  }
  for (std::int64_t y = t; y < b; ++y) invertRow(img.row(static_cast<std::int32_t>(y)), l, r, y);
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
