// The picture file formats the library reads and the little-endian reading they share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "zolb/foundation/types.h"
#include "zolb/platform/image.h"
#include "zolb/platform/pictures.h"

namespace zolb::platform {

// Bounds-checked little-endian reads: reading past the end is a PictureFormatError, so a
// truncated file can never be read beyond its data.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> data) : data_(data) {}

  std::size_t size() const { return data_.size(); }
  // Throws unless n bytes exist from offset on.
  void need(std::uint64_t offset, std::uint64_t n) const;
  std::uint8_t u8(std::uint64_t offset) const;
  std::uint16_t u16(std::uint64_t offset) const;
  std::uint32_t u32(std::uint64_t offset) const;
  std::int32_t i32(std::uint64_t offset) const { return static_cast<std::int32_t>(u32(offset)); }
  std::span<const std::uint8_t> bytes(std::uint64_t offset, std::uint64_t n) const;

 private:
  std::span<const std::uint8_t> data_;
};

// Pixels of a decoded picture before it becomes a picture object.
struct DecodedPixels {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::vector<std::uint32_t> argb;  // 0xAARRGGBB, top row first
};

bool isPng(std::span<const std::uint8_t> data);
DecodedPixels decodePng(std::span<const std::uint8_t> data);
// Throws PictureFormatError when the compressed image data of a PNG whose header libpng has
// accepted is too short to inflate to the pixels the header declares.
void checkPngImageData(std::span<const std::uint8_t> png);

// A device-independent bitmap: its header, palette and pixel rows, as a bitmap file holds it
// after the file header (bitsOffset: where the rows start, counted from the header) or as an
// icon holds it (rows right after the palette, the height doubled, the AND mask after the
// rows, which becomes the alpha).
struct DibLayout {
  bool icon = false;
  std::uint64_t bitsOffset = 0;  // used when not an icon
};
DecodedPixels decodeDib(std::span<const std::uint8_t> dib, const DibLayout& layout);

// Decodes run-length compressed rows (8 or 4 bits per pixel, stored bottom row first) into
// width x rows pixels, top row first, each palette index becoming its colour in palette
// (indexes beyond it are black). Pixels the codes skip take index 0. Data ending before the
// end-of-bitmap mark or the end of the last row is truncated; data too short to reach every
// row is refused before the pixels are allocated.
std::vector<std::uint32_t> decodeRle(std::span<const std::uint8_t> data, std::int32_t width,
                                     std::int32_t rows, bool fourBit,
                                     std::span<const std::uint32_t> palette);

DecodedPixels decodeBmp(std::span<const std::uint8_t> data);
DecodedPixels decodeIco(std::span<const std::uint8_t> data);

}  // namespace zolb::platform
