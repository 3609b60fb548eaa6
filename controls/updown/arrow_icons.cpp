#include "updown/arrow_icons.h"

#include <cstdint>
#include <vector>

namespace zolb::updown {
namespace {

constexpr std::int32_t kIconSide = 9;

// An opaque ARGB pixel of an RGB colour (0x00BBGGRR).
std::uint32_t opaque(OLE_COLOR c) {
  return 0xFF000000u | (redOf(c) << 16) | (greenOf(c) << 8) | blueOf(c);
}

// An icon of the shape in the palette: every letter opaque, every '.' fully transparent.
Picture makeIcon(const ArrowShape& shape, const ArrowPalette& palette) {
  std::vector<std::uint32_t> argb;
  argb.reserve(kIconSide * kIconSide);
  for (const std::string_view row : shape)
    for (const char cell : row)
      argb.push_back(cell == 'D'   ? opaque(palette.body)
                     : cell == 'm' ? opaque(palette.edge)
                                   : 0u);
  return makePicture(PictureData::Kind::Icon, kIconSide, kIconSide, std::move(argb));
}

}  // namespace

const ArrowIcons& builtInArrowIcons() {
  static const ArrowIcons icons{
      makeIcon(kLeftArrow, kDarkArrow),  makeIcon(kRightArrow, kDarkArrow),
      makeIcon(kUpArrow, kDarkArrow),    makeIcon(kDownArrow, kDarkArrow),
      makeIcon(kLeftArrow, kGreyArrow),  makeIcon(kRightArrow, kGreyArrow),
      makeIcon(kUpArrow, kGreyArrow),    makeIcon(kDownArrow, kGreyArrow),
  };
  return icons;
}

}  // namespace zolb::updown
