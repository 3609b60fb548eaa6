#include "raster_ops.h"
#include "zolb/platform/system_colors.h"

namespace zolb::platform::raster {
namespace {

constexpr OLE_COLOR kBtnFace = 0x8000000Fu;
constexpr OLE_COLOR kBtnShadow = 0x80000010u;
constexpr OLE_COLOR kBtnHighlight = 0x80000014u;
constexpr OLE_COLOR kDarkShadow = 0x80000015u;
constexpr OLE_COLOR kLight = 0x80000016u;

struct RingColours {
  OLE_COLOR topLeft, bottomRight, softTopLeft;
};

// The colours of each ring by kind. A ring asked to be both raised and sunken is drawn raised.
constexpr RingColours kRaisedOuter{kLight, kDarkShadow, kBtnHighlight};
constexpr RingColours kSunkenOuter{kBtnShadow, kBtnHighlight, kDarkShadow};
constexpr RingColours kRaisedInner{kBtnHighlight, kBtnShadow, kLight};
constexpr RingColours kSunkenInner{kDarkShadow, kLight, kBtnShadow};

const RingColours* ringColours(std::uint32_t edge, std::uint32_t raised, std::uint32_t sunken,
                               const RingColours& raisedColours,
                               const RingColours& sunkenColours) {
  if (edge & raised) return &raisedColours;
  if (edge & sunken) return &sunkenColours;
  return nullptr;
}

// One ring on the half-open rectangle (l, t, r, b). The top and left sides come first and stop
// short of the far corners when the bottom or right side is drawn, which owns them.
void drawRing(Image& img, std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b,
              std::uint32_t flags, const RingColours& colours) {
  if (r <= l || b <= t) return;
  const std::uint32_t tl = toPixel(resolveColor((flags & BF_SOFT) ? colours.softTopLeft
                                                                 : colours.topLeft));
  const std::uint32_t br = toPixel(resolveColor(colours.bottomRight));
  const std::int64_t topEnd = (flags & BF_RIGHT) ? r - 2 : r - 1;
  const std::int64_t leftEnd = (flags & BF_BOTTOM) ? b - 2 : b - 1;
  if (flags & BF_TOP) fillRow(img, t, l, topEnd, tl);
  if (flags & BF_LEFT) fillColumn(img, l, t, leftEnd, tl);
  if (flags & BF_BOTTOM) fillRow(img, b - 1, l, r - 1, br);
  if (flags & BF_RIGHT) fillColumn(img, r - 1, t, b - 1, br);
}

}  // namespace

void drawEdge(Image& img, const Rect& rect, std::uint32_t edge, std::uint32_t flags) {
  // 64-bit, so that shrinking a rectangle at the ends of the 32-bit range cannot overflow.
  std::int64_t l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
  const RingColours* outer = ringColours(edge, BDR_RAISEDOUTER, BDR_SUNKENOUTER, kRaisedOuter,
                                         kSunkenOuter);
  const RingColours* inner = ringColours(edge, BDR_RAISEDINNER, BDR_SUNKENINNER, kRaisedInner,
                                         kSunkenInner);
  // The inner ring stands one pixel inside the outer one, also when there is no outer ring.
  if (outer) drawRing(img, l, t, r, b, flags, *outer);
  if (inner) drawRing(img, l + 1, t + 1, r - 1, b - 1, flags, *inner);
  if (flags & BF_MIDDLE) {
    // The middle is what the rings of the drawn sides leave.
    const std::int64_t width = inner ? 2 : (outer ? 1 : 0);
    if (flags & BF_LEFT) l += width;
    if (flags & BF_TOP) t += width;
    if (flags & BF_RIGHT) r -= width;
    if (flags & BF_BOTTOM) b -= width;
    // Clipped in 64 bits, so that the sides fit the image's 32-bit rectangle.
    const PixelRect middle{
        static_cast<std::int32_t>(std::clamp<std::int64_t>(l, 0, img.width)),
        static_cast<std::int32_t>(std::clamp<std::int64_t>(t, 0, img.height)),
        static_cast<std::int32_t>(std::clamp<std::int64_t>(r, 0, img.width)),
        static_cast<std::int32_t>(std::clamp<std::int64_t>(b, 0, img.height))};
    if (!middle.empty()) fill(img, middle, toPixel(resolveColor(kBtnFace)));
  }
}

}  // namespace zolb::platform::raster
