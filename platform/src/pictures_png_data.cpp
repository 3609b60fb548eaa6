// How much image data a PNG file holds against what its header declares, read from the chunks
// themselves so that a short file is refused before libpng allocates rows for the picture.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "pictures_formats.h"

namespace zolb::platform {

namespace {

// The most deflate can expand its input: a 258-byte copy coded in two bits (one for the length,
// one for the distance) is 1032 bytes out for every byte in, and the stream's header, checksum
// and code tables only lower that. No image data can therefore hold more raw bytes than this
// many times its own size.
constexpr std::uint64_t kMaxDeflateRatio = 1032;

constexpr std::uint64_t kSignatureBytes = 8;
// A chunk is its length, its type, its data and a checksum.
constexpr std::uint64_t kChunkFraming = 12;

std::uint32_t bigEndian32(std::span<const std::uint8_t> data, std::uint64_t at) {
  return (std::uint32_t{data[at]} << 24) | (std::uint32_t{data[at + 1]} << 16) |
         (std::uint32_t{data[at + 2]} << 8) | data[at + 3];
}

bool chunkTypeIs(std::span<const std::uint8_t> data, std::uint64_t at, const char* type) {
  return std::memcmp(data.data() + at + 4, type, 4) == 0;
}

// The compressed image data present in the file: every IDAT chunk up to the end chunk, a chunk
// cut short by the end of the file counting only the bytes it still has.
std::uint64_t imageDataBytes(std::span<const std::uint8_t> png) {
  std::uint64_t total = 0;
  for (std::uint64_t at = kSignatureBytes; at + 8 <= png.size();) {
    const std::uint64_t length = bigEndian32(png, at);
    if (chunkTypeIs(png, at, "IEND")) break;
    if (chunkTypeIs(png, at, "IDAT")) total += std::min<std::uint64_t>(length, png.size() - at - 8);
    at += kChunkFraming + length;
  }
  return total;
}

// A reduced image of an interlaced picture: its first column and row, and its steps.
struct Pass {
  std::uint64_t x0, y0, dx, dy;
};
constexpr std::array<Pass, 1> kWhole = {{{0, 0, 1, 1}}};
constexpr std::array<Pass, 7> kAdam7 = {{{0, 0, 8, 8},
                                         {4, 0, 8, 8},
                                         {0, 4, 4, 8},
                                         {2, 0, 4, 4},
                                         {0, 2, 2, 4},
                                         {1, 0, 2, 2},
                                         {0, 1, 1, 2}}};

// The raw bytes the image data inflates to: for each pass, its rows of one filter byte and its
// pixels packed into whole bytes. A pass with no pixels has no rows at all.
std::uint64_t rawImageBytes(std::uint64_t width, std::uint64_t height, std::uint64_t bitsPerPixel,
                            std::span<const Pass> passes) {
  std::uint64_t total = 0;
  for (const Pass& p : passes) {
    if (width <= p.x0 || height <= p.y0) continue;
    const std::uint64_t columns = (width - p.x0 + p.dx - 1) / p.dx;
    const std::uint64_t rows = (height - p.y0 + p.dy - 1) / p.dy;
    total += rows * (1 + (columns * bitsPerPixel + 7) / 8);
  }
  return total;
}

std::uint64_t samplesPerPixel(std::uint8_t colourType) {
  switch (colourType) {
    case 2: return 3;  // RGB
    case 4: return 2;  // grey with alpha
    case 6: return 4;  // RGBA
    default: return 1;  // grey, or a palette index
  }
}

}  // namespace

void checkPngImageData(std::span<const std::uint8_t> png) {
  // The header chunk comes first, its fields at fixed places; libpng has already checked it.
  constexpr std::uint64_t kHeader = kSignatureBytes + 8;
  if (png.size() < kHeader + 13) throw PictureFormatError("the PNG header is truncated");
  const std::uint64_t width = bigEndian32(png, kHeader);
  const std::uint64_t height = bigEndian32(png, kHeader + 4);
  const std::uint64_t bitsPerPixel = png[kHeader + 8] * samplesPerPixel(png[kHeader + 9]);
  const bool interlaced = png[kHeader + 12] != 0;
  const std::span<const Pass> passes =
      interlaced ? std::span<const Pass>(kAdam7) : std::span<const Pass>(kWhole);
  const std::uint64_t raw = rawImageBytes(width, height, bitsPerPixel, passes);
  const std::uint64_t present = imageDataBytes(png);
  if (raw > present * kMaxDeflateRatio)
    throw PictureFormatError("the PNG's " + std::to_string(present) +
                             " bytes of image data cannot hold its " + std::to_string(width) +
                             " x " + std::to_string(height) + " pixels (" +
                             std::to_string(raw) + " bytes once inflated)");
}

}  // namespace zolb::platform
