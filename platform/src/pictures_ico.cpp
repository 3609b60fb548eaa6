// Icon files: the largest image of the directory, as a bitmap with its mask or as PNG.
#include "pictures_formats.h"

namespace zolb::platform {

DecodedPixels decodeIco(std::span<const std::uint8_t> data) {
  const ByteReader in(data);
  const std::uint16_t count = in.u16(4);
  if (count == 0) throw PictureFormatError("the icon file holds no image");
  constexpr std::uint64_t kDirectory = 6, kEntry = 16;
  in.need(kDirectory, kEntry * count);

  // The largest image, the deepest among equally large ones, the first among equals. A
  // width or height byte of 0 stands for 256.
  std::uint64_t best = 0;
  std::uint64_t bestArea = 0;
  std::uint16_t bestDepth = 0;
  for (std::uint64_t i = 0; i < count; ++i) {
    const std::uint64_t e = kDirectory + i * kEntry;
    const std::uint64_t w = in.u8(e) == 0 ? 256 : in.u8(e);
    const std::uint64_t h = in.u8(e + 1) == 0 ? 256 : in.u8(e + 1);
    const std::uint16_t depth = in.u16(e + 6);
    if (i == 0 || w * h > bestArea || (w * h == bestArea && depth > bestDepth)) {
      best = e;
      bestArea = w * h;
      bestDepth = depth;
    }
  }
  const auto image = in.bytes(in.u32(best + 12), in.u32(best + 8));
  if (isPng(image)) return decodePng(image);
  return decodeDib(image, DibLayout{true, 0});
}

}  // namespace zolb::platform
