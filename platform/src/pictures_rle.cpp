// Run-length compressed bitmap rows (4 and 8 bits per pixel), decoded straight into the
// picture's pixels.
#include <algorithm>
#include <array>
#include <string>

#include "pictures_formats.h"

namespace zolb::platform {

namespace {

// Follows the codes from the bottom row up, handing each pixel inside width x rows to
// put(x, y, index) with y counted from the bottom, as the rows are stored. Throws when the data
// ends before the end-of-bitmap mark or the end of the last row.
template <class Put>
void followCodes(std::span<const std::uint8_t> data, std::int64_t width, std::int64_t rows,
                 bool fourBit, Put&& put) {
  const ByteReader in(data);
  std::int64_t x = 0, y = 0;
  auto next = [&](std::uint8_t index) {
    if (x < width && y < rows) put(x, y, index);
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
      for (std::int64_t n = 0; n < count; ++n) next(nth(value, n));
      continue;
    }
    if (value == 0) {  // end of row
      x = 0;
      ++y;
    } else if (value == 1) {  // end of bitmap
      return;
    } else if (value == 2) {  // move right and up
      x += in.u8(at);
      y += in.u8(at + 1);
      at += 2;
    } else {  // a literal run of `value` indexes, padded to a 16-bit boundary
      const std::uint64_t bytes = fourBit ? (value + 1u) / 2 : value;
      const auto run = in.bytes(at, bytes);
      for (std::int64_t n = 0; n < value; ++n) next(nth(run[fourBit ? n / 2 : n], n));
      at += bytes + (bytes % 2);
    }
    if (y >= rows) return;
  }
}

// The most rows data of this many bytes can reach. A move (four bytes) goes up at most 255
// rows and an end of row (two bytes) one, so the codes reach at most 255 rows for every four
// bytes beyond the bottom row they start on. An end-of-bitmap mark may come early and leave
// the rows above at index 0, so this is what the data could reach, not what it does; a header
// declaring more rows than that describes a picture its data cannot, and is refused before the
// pixels are allocated.
std::int64_t reachableRows(std::uint64_t bytes) {
  return 1 + static_cast<std::int64_t>(bytes * 255 / 4);
}

}  // namespace

std::vector<std::uint32_t> decodeRle(std::span<const std::uint8_t> data, std::int32_t width,
                                     std::int32_t rows, bool fourBit,
                                     std::span<const std::uint32_t> palette) {
  if (rows > reachableRows(data.size()))
    throw PictureFormatError("the bitmap's " + std::to_string(data.size()) +
                             " bytes of run-length data cannot reach its " +
                             std::to_string(rows) + " rows");
  // Following the codes once without writing refuses truncated data before the picture's one
  // buffer is allocated, at no more work than the decoding itself.
  followCodes(data, width, rows, fourBit, [](std::int64_t, std::int64_t, std::uint8_t) {});
  std::array<std::uint32_t, 256> colours{};
  std::copy_n(palette.begin(), std::min<std::size_t>(palette.size(), colours.size()),
              colours.begin());
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * rows, colours[0]);
  followCodes(data, width, rows, fourBit, [&](std::int64_t x, std::int64_t y, std::uint8_t index) {
    pixels[static_cast<std::size_t>((rows - 1 - y) * width + x)] = colours[index];
  });
  return pixels;
}

}  // namespace zolb::platform
