// A 32-bit raster image and the whole-image operations the hosts need (composition of
// embedded controls and image elements). Pixels are 0xFFRRGGBB, row-major, top row first.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "zolb/foundation/types.h"

namespace zolb::platform {

// The largest surface or picture side and area this library creates; larger requests are
// refused with SizeLimitError. A side of 16384 pixels is far beyond any control or picture, and
// 64 Mi pixels (256 MiB at 4 bytes each) bounds what a stored set or a picture file can make us
// allocate.
constexpr std::int32_t kMaxSide = 16384;
constexpr std::int64_t kMaxPixels = 64ll * 1024 * 1024;

class SizeLimitError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// Throws SizeLimitError when w x h is negative or beyond the limits above.
void checkSize(std::int64_t w, std::int64_t h, const char* what);

struct Image {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::vector<std::uint32_t> px;

  Image() = default;
  Image(std::int32_t w, std::int32_t h, std::uint32_t fill = 0xFFFFFFFFu);
  std::uint32_t* row(std::int32_t y) { return px.data() + static_cast<std::size_t>(y) * width; }
  const std::uint32_t* row(std::int32_t y) const {
    return px.data() + static_cast<std::size_t>(y) * width;
  }
  std::uint32_t at(std::int32_t x, std::int32_t y) const { return row(y)[x]; }
};

// A rectangle of pixels on an image, already clipped to it: columns [left, right) of rows
// [top, bottom).
struct PixelRect {
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
  bool empty() const { return left >= right || top >= bottom; }
  bool covers(const Image& img) const {
    return left <= 0 && top <= 0 && right >= img.width && bottom >= img.height;
  }
};

// One pixel on an image.
struct PixelPoint {
  std::int32_t x = 0, y = 0;
};

// An RGB colour value (0x00BBGGRR) as a pixel, and back.
constexpr std::uint32_t toPixel(OLE_COLOR rgb) {
  return 0xFF000000u | ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}
constexpr OLE_COLOR toRgb(std::uint32_t pixel) {
  return ((pixel >> 16) & 0xFF) | (pixel & 0xFF00) | ((pixel & 0xFF) << 16);
}

// Copies src onto dst with its top-left corner at (x, y), clipped to dst.
void blit(Image& dst, const Image& src, std::int32_t x, std::int32_t y);

// Draws a picture onto dst with its top-left corner at (x, y), clipped, blending by the
// picture's alpha (icon masks are 0 or 255). With stretch, the picture is scaled to w x h by
// the nearest source pixel: source x = floor((x + 0.5) * source width / w), the same for y;
// without, it is drawn at natural size and w x h only clip it (pass the picture's own size for
// no clipping beyond dst). A picture whose pixels are fewer than its size says draws nothing.
void drawPicture(Image& dst, const PictureData& picture, std::int32_t x, std::int32_t y,
                 std::int32_t w, std::int32_t h, bool stretch);

}  // namespace zolb::platform
