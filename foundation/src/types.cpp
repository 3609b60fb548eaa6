#include "zolb/foundation/types.h"

#include <cmath>
#include <limits>

namespace zolb {

bool tryRoundHalfEven(double v, std::int32_t& out) {
  if (std::isnan(v)) return false;
  const double r = std::nearbyint(v);  // the default rounding mode rounds ties to even
  if (r < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
      r > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
    return false;
  out = static_cast<std::int32_t>(r);
  return true;
}

bool fitsSingle(double v) {
  // 2^128 - 2^103 is the midpoint between the largest Single and the next power of two, where
  // rounding to the nearest (ties to even) goes to infinity.
  static const double kOverflow = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
  return !std::isfinite(v) || std::fabs(v) < kOverflow;
}

std::int32_t roundHalfEven(double v) {
  std::int32_t out = 0;
  if (tryRoundHalfEven(v, out)) return out;
  if (std::isnan(v)) return 0;
  return v < 0 ? std::numeric_limits<std::int32_t>::min() : std::numeric_limits<std::int32_t>::max();
}

Picture makePicture(PictureData::Kind kind, std::int32_t widthPx, std::int32_t heightPx,
                    std::vector<std::uint32_t> argb) {
  auto p = std::make_shared<PictureData>();
  p->kind = kind;
  p->widthPx = widthPx;
  p->heightPx = heightPx;
  p->widthHimetric = roundHalfEven(widthPx * 2540.0 / 96.0);
  p->heightHimetric = roundHalfEven(heightPx * 2540.0 / 96.0);
  p->argb = std::move(argb);
  return p;
}

}  // namespace zolb
