// PNG through libpng: reading with alpha, writing pictures with alpha and images as RGB.
#include <png.h>

#include <array>
#include <bit>
#include <cstring>

#include "pictures_formats.h"
#include "zolb/platform/image.h"
#include "zolb/platform/pictures.h"

namespace zolb::platform {

namespace {

// libpng's byte order for 0xAARRGGBB words as they lie in memory (B, G, R, A on a little-endian
// machine), so pictures are read into and written from their own pixels without a copy.
constexpr png_uint_32 kArgbWords =
    std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

// Frees libpng's state of an image on every way out, including exceptions.
struct PngImage {
  png_image image{};
  PngImage() { image.version = PNG_IMAGE_VERSION; }
  ~PngImage() { png_image_free(&image); }
  PngImage(const PngImage&) = delete;
  PngImage& operator=(const PngImage&) = delete;
};

std::vector<std::uint8_t> encode(png_image& image, const void* pixels) {
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels, 0, nullptr))
    throw std::runtime_error(std::string("the PNG encoder failed: ") + image.message);
  std::vector<std::uint8_t> out(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels, 0, nullptr))
    throw std::runtime_error(std::string("the PNG encoder failed: ") + image.message);
  out.resize(size);
  return out;
}

}  // namespace

bool isPng(std::span<const std::uint8_t> data) {
  static constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P',  'N',  'G',
                                                             '\r', '\n', 0x1A, '\n'};
  return data.size() >= kSignature.size() &&
         std::memcmp(data.data(), kSignature.data(), kSignature.size()) == 0;
}

DecodedPixels decodePng(std::span<const std::uint8_t> data) {
  PngImage png;
  if (!png_image_begin_read_from_memory(&png.image, data.data(), data.size()))
    throw PictureFormatError(std::string("the PNG data is corrupt: ") + png.image.message);
  // The size and the image data are checked before anything is allocated for the pixels.
  checkSize(png.image.width, png.image.height, "picture");
  checkPngImageData(data);
  png.image.format = kArgbWords;
  DecodedPixels out;
  out.width = static_cast<std::int32_t>(png.image.width);
  out.height = static_cast<std::int32_t>(png.image.height);
  out.argb.resize(static_cast<std::size_t>(out.width) * out.height);
  if (!png_image_finish_read(&png.image, nullptr, out.argb.data(), 0, nullptr))
    throw PictureFormatError(std::string("the PNG data is corrupt: ") + png.image.message);
  return out;
}

std::vector<std::uint8_t> encodePng(const PictureData& picture) {
  if (picture.widthPx <= 0 || picture.heightPx <= 0 ||
      picture.argb.size() != static_cast<std::size_t>(picture.widthPx) * picture.heightPx)
    throw std::runtime_error("the picture has no pixels to encode");
  PngImage png;
  png.image.width = static_cast<png_uint_32>(picture.widthPx);
  png.image.height = static_cast<png_uint_32>(picture.heightPx);
  png.image.format = kArgbWords;
  return encode(png.image, picture.argb.data());
}

std::vector<std::uint8_t> encodePng(const Image& image) {
  if (image.width <= 0 || image.height <= 0)
    throw std::runtime_error("the image has no pixels to write");
  std::vector<std::uint8_t> rgb(image.px.size() * 3);
  for (std::size_t i = 0; i < image.px.size(); ++i) {
    const std::uint32_t px = image.px[i];
    rgb[i * 3] = static_cast<std::uint8_t>(px >> 16);
    rgb[i * 3 + 1] = static_cast<std::uint8_t>(px >> 8);
    rgb[i * 3 + 2] = static_cast<std::uint8_t>(px);
  }
  PngImage png;
  png.image.width = static_cast<png_uint_32>(image.width);
  png.image.height = static_cast<png_uint_32>(image.height);
  png.image.format = PNG_FORMAT_RGB;
  return encode(png.image, rgb.data());
}

}  // namespace zolb::platform
