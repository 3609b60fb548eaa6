#include "zolb/platform/image.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "pixel_blend.h"

namespace zolb::platform {
namespace {

// The part of a w x h rectangle placed at (x, y) that lies on an image of the given size, in
// 64-bit arithmetic so that no placement can overflow.
struct Clip {
  std::int64_t x0, y0, x1, y1;  // half-open, in image coordinates
  bool empty() const { return x0 >= x1 || y0 >= y1; }
};

Clip clipTo(const Image& img, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) {
  return {std::max<std::int64_t>(x, 0), std::max<std::int64_t>(y, 0),
          std::min<std::int64_t>(x + w, img.width), std::min<std::int64_t>(y + h, img.height)};
}

// Straight alpha over an opaque pixel, each channel rounded to the nearest value; alpha 255
// gives the source and alpha 0 leaves the destination, so icon masks copy exactly.
std::uint32_t blend(std::uint32_t dst, std::uint32_t src) {
  const std::uint32_t a = src >> 24;
  if (a == 255) return src | 0xFF000000u;
  if (a == 0) return dst;
  return blendChannels(dst, src, a);
}

// Whether every pixel of a row has alpha 255, looked at four pixels at a time.
bool opaqueRow(const std::uint32_t* from, std::int64_t n) {
  using Four = std::uint32_t __attribute__((vector_size(16)));
  Four all = ~Four{};
  std::int64_t i = 0;
  for (; i + 4 <= n; i += 4) {
    Four four;
    std::memcpy(&four, from + i, sizeof four);
    all &= four;
  }
  std::uint32_t alphas = all[0] & all[1] & all[2] & all[3];
  for (; i < n; ++i) alphas &= from[i];
  return (alphas >> 24) == 0xFF;
}

bool hasPixels(const PictureData& p) {
  return p.widthPx > 0 && p.heightPx > 0 &&
         p.argb.size() >= static_cast<std::size_t>(p.widthPx) * static_cast<std::size_t>(p.heightPx);
}

}  // namespace

void checkSize(std::int64_t w, std::int64_t h, const char* what) {
  if (w < 0 || h < 0 || w > kMaxSide || h > kMaxSide || w * h > kMaxPixels)
    throw SizeLimitError(std::string(what) + " of " + std::to_string(w) + " x " +
                         std::to_string(h) + " pixels is beyond the limits (sides up to " +
                         std::to_string(kMaxSide) + ", at most " + std::to_string(kMaxPixels) +
                         " pixels)");
}

Image::Image(std::int32_t w, std::int32_t h, std::uint32_t fill) : width(w), height(h) {
  checkSize(w, h, "an image");
  px.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill);
}

void blit(Image& dst, const Image& src, std::int32_t x, std::int32_t y) {
  const Clip c = clipTo(dst, x, y, src.width, src.height);
  if (c.empty()) return;
  for (std::int64_t dy = c.y0; dy < c.y1; ++dy) {
    const std::uint32_t* from = src.row(static_cast<std::int32_t>(dy - y)) + (c.x0 - x);
    std::copy_n(from, c.x1 - c.x0, dst.row(static_cast<std::int32_t>(dy)) + c.x0);
  }
}

void drawPicture(Image& dst, const PictureData& picture, std::int32_t x, std::int32_t y,
                 std::int32_t w, std::int32_t h, bool stretch) {
  if (!hasPixels(picture) || w <= 0 || h <= 0) return;
  const std::int64_t sw = picture.widthPx, sh = picture.heightPx;
  // At natural size the picture itself bounds what is drawn; w x h only clips it further.
  const Clip c = clipTo(dst, x, y, stretch ? w : std::min<std::int64_t>(w, sw),
                        stretch ? h : std::min<std::int64_t>(h, sh));
  if (c.empty()) return;
  if (!stretch) {
    // At natural size the source row runs along with the destination row. A row without
    // transparency (a bar's tile, most bitmaps) is copied as it is, since alpha 255 gives the
    // source.
    for (std::int64_t dy = c.y0; dy < c.y1; ++dy) {
      const std::uint32_t* from = picture.argb.data() + (dy - y) * sw + (c.x0 - x);
      std::uint32_t* to = dst.row(static_cast<std::int32_t>(dy)) + c.x0;
      const std::int64_t n = c.x1 - c.x0;
      if (opaqueRow(from, n)) {
        std::copy_n(from, n, to);
        continue;
      }
      // Pixel by pixel: clear pixels, most of an icon's, leave the destination untouched.
      for (std::int64_t i = 0; i < n; ++i)
        if (from[i] >> 24 != 0) to[i] = blend(to[i], from[i]);
    }
    return;
  }
  // Nearest source pixel: floor((d + 0.5) * s / n) = floor((2d + 1) * s / (2n)), exact in
  // integers.
  auto source = [](std::int64_t d, std::int64_t s, std::int64_t n) {
    return (2 * d + 1) * s / (2 * n);
  };
  std::vector<std::int32_t> columns(static_cast<std::size_t>(c.x1 - c.x0));
  for (std::int64_t dx = c.x0; dx < c.x1; ++dx)
    columns[dx - c.x0] = static_cast<std::int32_t>(source(dx - x, sw, w));
  for (std::int64_t dy = c.y0; dy < c.y1; ++dy) {
    const std::int64_t sy = source(dy - y, sh, h);
    const std::uint32_t* from = picture.argb.data() + sy * sw;
    std::uint32_t* to = dst.row(static_cast<std::int32_t>(dy)) + c.x0;
    for (std::size_t i = 0; i < columns.size(); ++i) to[i] = blend(to[i], from[columns[i]]);
  }
}

}  // namespace zolb::platform
