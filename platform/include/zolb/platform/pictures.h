// Reading picture files and writing images.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

#include "zolb/foundation/types.h"
#include "zolb/platform/image.h"

namespace zolb::platform {

class PictureFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Decodes PNG, BMP or ICO data (an icon with its mask as alpha). Metafiles and anything else
// are refused with PictureFormatError naming the reason; pictures beyond the size limits with
// SizeLimitError.
Picture decodePicture(std::span<const std::uint8_t> data);
Picture loadPicture(const std::string& path);

// Encodes a picture as PNG with its alpha (used to embed pictures in stored sets).
std::vector<std::uint8_t> encodePng(const PictureData& picture);
// Encodes an image as an 8-bit RGB PNG. Throws std::runtime_error for an empty image.
std::vector<std::uint8_t> encodePng(const Image& image);
// Writes an image as an 8-bit RGB PNG file: to a new file beside path, renamed over it when
// complete, so a failed write leaves no half-written file. Throws std::runtime_error.
void writePng(const Image& image, const std::string& path);

}  // namespace zolb::platform
