// The one blend of the surface: pictures over the image and glyph coverage over it.
#pragma once

#include <cstdint>

namespace zolb::platform {

// The colour channels of src laid with alpha a (0..255) over those of dst, straight alpha,
// each channel rounded to the nearest value; the result is opaque.
inline std::uint32_t blendChannels(std::uint32_t dst, std::uint32_t src, std::uint32_t a) {
  std::uint32_t out = 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    const std::uint32_t s = (src >> shift) & 0xFF;
    const std::uint32_t d = (dst >> shift) & 0xFF;
    out |= ((s * a + d * (255 - a) + 127) / 255) << shift;
  }
  return out;
}

}  // namespace zolb::platform
