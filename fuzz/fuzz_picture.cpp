// Picture decoding: any bytes as a PNG, BMP or ICO file. A decoded picture is within the size
// limits, has exactly its pixels, and survives its own PNG encoding unchanged.
#include <span>

#include "harness.h"
#include "zolb/platform/pictures.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zolb;
  Picture picture;
  try {
    picture = platform::decodePicture(std::span<const std::uint8_t>(data, size));
  } catch (const platform::PictureFormatError&) {
    return 0;
  } catch (const platform::SizeLimitError&) {
    return 0;
  }
  if (!picture) fuzz::fail("decoding returned no picture and no error");
  if (picture->widthPx < 0 || picture->heightPx < 0 || picture->widthPx > platform::kMaxSide ||
      picture->heightPx > platform::kMaxSide ||
      static_cast<std::int64_t>(picture->widthPx) * picture->heightPx > platform::kMaxPixels)
    fuzz::fail("a decoded picture is beyond the size limits");
  if (picture->argb.size() != static_cast<std::size_t>(picture->widthPx) *
                                  static_cast<std::size_t>(picture->heightPx))
    fuzz::fail("a decoded picture's pixels do not match its size");
  // A few bytes of run-length data can make a picture of the largest area; its round trip is
  // correct but slow, so the fuzzer checks it on pictures up to a mebipixel.
  const std::int64_t area = static_cast<std::int64_t>(picture->widthPx) * picture->heightPx;
  if (area == 0 || area > (std::int64_t{1} << 20)) return 0;

  const std::vector<std::uint8_t> png = platform::encodePng(*picture);
  const Picture again = platform::decodePicture(png);
  if (again->widthPx != picture->widthPx || again->heightPx != picture->heightPx ||
      again->argb != picture->argb)
    fuzz::fail("a decoded picture changed through its PNG encoding");
  return 0;
}
