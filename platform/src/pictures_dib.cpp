// Device-independent bitmaps: the pixel rows of bitmap files and of icons.
#include <array>
#include <bit>
#include <string>

#include "pictures_formats.h"
#include "zolb/platform/image.h"

namespace zolb::platform {

namespace {

constexpr std::uint32_t kCoreHeader = 12;
constexpr std::uint32_t kInfoHeader = 40;
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiRle8 = 1;
constexpr std::uint32_t kBiRle4 = 2;
constexpr std::uint32_t kBiBitfields = 3;
constexpr std::uint32_t kBiAlphaBitfields = 6;

// One colour channel given by a bit mask, scaled to 8 bits.
struct Channel {
  std::uint32_t mask = 0;
  int shift = 0;
  std::uint32_t max = 0;

  explicit Channel(std::uint32_t m) : mask(m) {
    if (m == 0) return;
    shift = std::countr_zero(m);
    max = m >> shift;
  }
  std::uint32_t operator()(std::uint32_t px) const {
    if (max == 0) return 0;
    // In 64 bits: a mask may be up to 32 bits wide.
    const std::uint64_t v = (px & mask) >> shift;
    return static_cast<std::uint32_t>((v * 255 + max / 2) / max);
  }
};

struct Header {
  std::uint32_t size = 0;
  std::int64_t width = 0;
  std::int64_t height = 0;  // negative: top row first
  std::uint32_t bitCount = 0;
  std::uint32_t compression = kBiRgb;
  std::uint32_t coloursUsed = 0;
  std::array<std::uint32_t, 4> masks{};  // red, green, blue, alpha
  std::uint64_t paletteOffset = 0;
  std::uint32_t paletteEntry = 4;
};

Header readHeader(const ByteReader& in) {
  Header h;
  h.size = in.u32(0);
  if (h.size == kCoreHeader) {
    h.width = in.u16(4);
    h.height = in.u16(6);
    h.bitCount = in.u16(10);
    h.paletteEntry = 3;
    h.paletteOffset = h.size;
    return h;
  }
  if (h.size < kInfoHeader || h.size > in.size())
    throw PictureFormatError("the bitmap header is not one the library knows");
  h.width = in.i32(4);
  h.height = in.i32(8);
  h.bitCount = in.u16(14);
  h.compression = in.u32(16);
  h.coloursUsed = in.u32(32);
  h.paletteOffset = h.size;
  if (h.compression == kBiBitfields || h.compression == kBiAlphaBitfields) {
    const int count = h.compression == kBiAlphaBitfields ? 4 : 3;
    // The masks follow a plain information header, and are part of any longer one.
    for (int i = 0; i < count; ++i) h.masks[i] = in.u32(kInfoHeader + 4 * i);
    if (h.size == kInfoHeader) h.paletteOffset += 4 * count;
  }
  return h;
}

bool isRle(const Header& h) { return h.compression == kBiRle8 || h.compression == kBiRle4; }

void validate(const Header& h, bool icon) {
  const bool masked = h.compression == kBiBitfields || h.compression == kBiAlphaBitfields;
  if (h.compression != kBiRgb && !masked && !isRle(h))
    throw PictureFormatError("the bitmap's compression is not supported");
  switch (h.bitCount) {
    case 1:
    case 4:
    case 8:
    case 24:
      if (masked) throw PictureFormatError("the bitmap's colour masks do not fit its depth");
      break;
    case 16:
    case 32:
      break;
    default:
      throw PictureFormatError("the bitmap's colour depth is not supported");
  }
  if (isRle(h) && (h.bitCount != (h.compression == kBiRle8 ? 8u : 4u) || h.height < 0 || icon))
    throw PictureFormatError("the bitmap's compression does not fit its depth or layout");
  if (h.width <= 0 || h.height == 0) throw PictureFormatError("the bitmap has no pixels");
}

std::vector<std::uint32_t> readPalette(const ByteReader& in, const Header& h, std::uint64_t count) {
  std::vector<std::uint32_t> palette(count);
  for (std::uint64_t i = 0; i < count; ++i) {
    const std::uint64_t at = h.paletteOffset + i * h.paletteEntry;
    palette[i] =
        (std::uint32_t{in.u8(at + 2)} << 16) | (std::uint32_t{in.u8(at + 1)} << 8) | in.u8(at);
  }
  return palette;
}

// How one pixel of a row becomes 0xAARRGGBB: through the palette up to 8 bits, as BGR bytes
// at 24 bits, through channel masks at 16 and 32 bits.
class PixelFormat {
 public:
  PixelFormat(const Header& h, std::vector<std::uint32_t> palette, bool icon)
      : bitCount_(h.bitCount), palette_(std::move(palette)) {
    const bool masked = h.compression == kBiBitfields || h.compression == kBiAlphaBitfields;
    const bool wide = h.bitCount == 16;
    red_ = Channel(masked ? h.masks[0] : (wide ? 0x7C00 : 0xFF0000));
    green_ = Channel(masked ? h.masks[1] : (wide ? 0x03E0 : 0x00FF00));
    blue_ = Channel(masked ? h.masks[2] : (wide ? 0x001F : 0x0000FF));
    // Only icons take alpha from their pixels; bitmap files are opaque.
    if (icon) alpha_ = Channel(masked ? h.masks[3] : (h.bitCount == 32 ? 0xFF000000u : 0));
  }

  // The pixel; its alpha is 0 unless the format has an alpha channel.
  std::uint32_t read(const std::uint8_t* row, std::int64_t x) const {
    if (bitCount_ <= 8) {
      const std::uint64_t bit = static_cast<std::uint64_t>(x) * bitCount_;
      const unsigned index = (row[bit / 8] >> (8 - bitCount_ - bit % 8)) & ((1u << bitCount_) - 1);
      // Indexes beyond the palette the file holds are black.
      return index < palette_.size() ? palette_[index] & 0x00FFFFFFu : 0;
    }
    const std::uint8_t* p = row + x * (bitCount_ / 8);
    if (bitCount_ == 24) return (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
    std::uint32_t v = p[0] | (std::uint32_t{p[1]} << 8);
    if (bitCount_ == 32) v |= (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
    return (alpha_(v) << 24) | (red_(v) << 16) | (green_(v) << 8) | blue_(v);
  }

 private:
  std::uint32_t bitCount_;
  std::vector<std::uint32_t> palette_;
  Channel red_{0}, green_{0}, blue_{0}, alpha_{0};
};

std::uint64_t rowBytes(std::int64_t width, std::uint32_t bitCount) {
  return ((static_cast<std::uint64_t>(width) * bitCount + 31) / 32) * 4;
}

// Rows the data must hold whole. They are checked before the picture's pixels are allocated,
// so a header declaring a large picture over a short file is refused at no cost.
std::span<const std::uint8_t> wholeRows(std::span<const std::uint8_t> dib, std::uint64_t at,
                                        std::uint64_t bytes, const char* what) {
  const std::uint64_t held = at < dib.size() ? dib.size() - at : 0;
  if (bytes > held)
    throw PictureFormatError(std::string(what) + " need " + std::to_string(bytes) +
                             " bytes but the data holds " + std::to_string(held));
  return dib.subspan(at, bytes);
}

}  // namespace

DecodedPixels decodeDib(std::span<const std::uint8_t> dib, const DibLayout& layout) {
  const ByteReader in(dib);
  Header h = readHeader(in);
  if (layout.icon) h.height /= 2;  // the colour rows and the mask rows
  validate(h, layout.icon);
  const std::int64_t w = h.width;
  const std::int64_t rows = h.height < 0 ? -h.height : h.height;
  checkSize(w, rows, "picture");

  const std::uint64_t maxEntries = h.bitCount <= 8 ? (1u << h.bitCount) : 0;
  const std::uint64_t stored = h.coloursUsed != 0 ? h.coloursUsed : maxEntries;
  if (stored > 65536) throw PictureFormatError("the bitmap's palette is corrupt");
  const std::vector<std::uint32_t> palette = readPalette(in, h, std::min(stored, maxEntries));
  const std::uint64_t bitsAt =
      layout.icon ? h.paletteOffset + stored * h.paletteEntry : layout.bitsOffset;
  DecodedPixels out;
  out.width = static_cast<std::int32_t>(w);
  out.height = static_cast<std::int32_t>(rows);
  const std::uint64_t maskStride = rowBytes(w, 1);
  std::span<const std::uint8_t> mask;
  bool anyAlpha = false;
  if (isRle(h)) {
    // Never an icon (validate refuses that), so there is neither a mask nor alpha.
    in.need(bitsAt, 0);
    out.argb = decodeRle(dib.subspan(bitsAt), out.width, out.height, h.compression == kBiRle4,
                         palette);
  } else {
    const std::uint64_t stride = rowBytes(w, h.bitCount);
    const auto bits = wholeRows(dib, bitsAt, stride * rows, "the bitmap's pixel rows");
    if (layout.icon)
      mask = wholeRows(dib, bitsAt + stride * rows, maskStride * rows, "the icon's mask rows");
    const PixelFormat format(h, palette, layout.icon);
    out.argb.resize(static_cast<std::size_t>(w * rows));
    for (std::int64_t r = 0; r < rows; ++r) {
      const std::int64_t y = h.height < 0 ? r : rows - 1 - r;
      std::uint32_t* dst = out.argb.data() + y * w;
      for (std::int64_t x = 0; x < w; ++x) {
        dst[x] = format.read(bits.data() + r * stride, x);
        anyAlpha = anyAlpha || (dst[x] >> 24) != 0;
      }
    }
  }
  // Pixels without any alpha at all are opaque; an icon with alpha keeps it. An icon's AND
  // mask then makes its set bits transparent.
  for (std::int64_t r = 0; r < rows; ++r) {
    const std::int64_t y = h.height < 0 ? r : rows - 1 - r;
    std::uint32_t* dst = out.argb.data() + y * w;
    for (std::int64_t x = 0; x < w; ++x) {
      if (!anyAlpha) dst[x] |= 0xFF000000u;
      if (layout.icon && ((mask[r * maskStride + x / 8] >> (7 - x % 8)) & 1)) dst[x] &= 0x00FFFFFFu;
    }
  }
  return out;
}

DecodedPixels decodeBmp(std::span<const std::uint8_t> data) {
  const ByteReader in(data);
  constexpr std::uint64_t kFileHeader = 14;
  in.need(0, kFileHeader);
  const std::uint32_t bitsOffset = in.u32(10);
  if (bitsOffset < kFileHeader) throw PictureFormatError("the bitmap file header is corrupt");
  return decodeDib(data.subspan(kFileHeader), DibLayout{false, bitsOffset - kFileHeader});
}

}  // namespace zolb::platform
