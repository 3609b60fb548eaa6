// Run-length compressed bitmap rows (4 and 8 bits per pixel), expanded to one palette index
// per pixel.
#include "pictures_formats.h"

namespace zolb::platform {

std::vector<std::uint8_t> expandRle(std::span<const std::uint8_t> data, std::int32_t width,
                                    std::int32_t rows, bool fourBit) {
  // Pixels the runs skip keep palette index 0.
  std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * rows, 0);
  const ByteReader in(data);
  std::int64_t x = 0, y = 0;  // y counts rows from the bottom, as they are stored
  auto put = [&](std::uint8_t index) {
    if (x < width && y < rows) out[static_cast<std::size_t>(y * width + x)] = index;
    ++x;
  };
  // The n-th index of a run: 4-bit runs alternate the two nibbles of their byte.
  auto nth = [&](std::uint8_t byte, std::int64_t n) -> std::uint8_t {
    if (!fourBit) return byte;
    return n % 2 == 0 ? byte >> 4 : byte & 0x0F;
  };
  std::uint64_t at = 0;
  for (;;) {
    const std::uint8_t count = in.u8(at), value = in.u8(at + 1);
    at += 2;
    if (count > 0) {
      for (std::int64_t n = 0; n < count; ++n) put(nth(value, n));
      continue;
    }
    if (value == 0) {  // end of row
      x = 0;
      ++y;
    } else if (value == 1) {  // end of bitmap
      return out;
    } else if (value == 2) {  // move right and up
      x += in.u8(at);
      y += in.u8(at + 1);
      at += 2;
    } else {  // a literal run of `value` indexes, padded to a 16-bit boundary
      const std::uint64_t bytes = fourBit ? (value + 1u) / 2 : value;
      const auto run = in.bytes(at, bytes);
      for (std::int64_t n = 0; n < value; ++n) put(nth(run[fourBit ? n / 2 : n], n));
      at += bytes + (bytes % 2);
    }
    if (y >= rows) return out;
  }
}

}  // namespace zolb::platform
