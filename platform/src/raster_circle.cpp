#include <cmath>

#include "exact_int.h"
#include "raster_ops.h"

namespace zolb::platform::raster {
namespace {

// The columns of one row of the disc, clipped to [-1, width]: one column beyond each side of
// the image, so that a pixel on the image's edge can still see whether its outer neighbour
// belongs to the disc.
struct Span {
  std::int64_t lo = 0, hi = -1;
  bool empty() const { return lo > hi; }
};

template <typename Int>
class Disc {
 public:
  Disc(const Int& cx, const Int& cy, const Int& r, std::int64_t width)
      : cx_(cx), cy_(cy), limit_(r * r + r), width_(width) {}

  // Row y's columns x with (x - cx)^2 <= r^2 + r - (y - cy)^2. The set is an interval round
  // cx, so each end is found by bisection on the clipped range from the column nearest cx.
  Span row(std::int64_t y) const {
    const Int dy = Int(y) - cy_;
    const Int room = limit_ - dy * dy;
    if (room < Int(0)) return {};
    const std::int64_t nearest =
        cx_ < Int(-1) ? -1 : (Int(width_) < cx_ ? width_ : toInt64(cx_));
    auto inside = [&](std::int64_t x) {
      const Int dx = Int(x) - cx_;
      return !(room < dx * dx);
    };
    if (!inside(nearest)) return {};
    std::int64_t lo = -1, hi = nearest;  // first inside column in [lo, hi]
    while (lo < hi) {
      const std::int64_t mid = lo + (hi - lo) / 2;
      if (inside(mid)) hi = mid; else lo = mid + 1;
    }
    Span s{lo, nearest};
    lo = nearest;
    hi = width_;  // last inside column in [lo, hi]
    while (lo < hi) {
      const std::int64_t mid = hi - (hi - lo) / 2;
      if (inside(mid)) lo = mid; else hi = mid - 1;
    }
    s.hi = lo;
    return s;
  }

 private:
  Int cx_, cy_, limit_;
  std::int64_t width_;
};

template <typename Int>
void paint(Image& img, const Int& cx, const Int& cy, const Int& r, std::uint32_t outline,
           std::optional<std::uint32_t> fill) {
  if (r < Int(0)) return;
  const Int top = cy - r, bottom = cy + r;
  if (Int(img.height - 1) < top || bottom < Int(0)) return;
  const std::int64_t first = top < Int(0) ? 0 : toInt64(top);
  const std::int64_t last = Int(img.height - 1) < bottom ? img.height - 1 : toInt64(bottom);

  const Disc<Int> disc(cx, cy, r, img.width);
  Span above = disc.row(first - 1), here = disc.row(first), below = disc.row(first + 1);
  for (std::int64_t y = first; y <= last; ++y) {
    if (!here.empty()) {
      if (fill) fillRow(img, y, here.lo, here.hi, *fill);
      // Interior: the pixel, its left and right neighbours and the pixels above and below are
      // all in the disc. The outline is the rest of the row.
      Span inner{std::max({here.lo + 1, above.lo, below.lo}),
                 std::min({here.hi - 1, above.hi, below.hi})};
      if (above.empty() || below.empty() || inner.empty()) {
        fillRow(img, y, here.lo, here.hi, outline);
      } else {
        fillRow(img, y, here.lo, inner.lo - 1, outline);
        fillRow(img, y, inner.hi + 1, here.hi, outline);
      }
    }
    above = here;
    here = below;
    below = disc.row(y + 2);
  }
}

}  // namespace

void drawCircle(Image& img, double cx, double cy, double r, std::uint32_t outline,
                std::optional<std::uint32_t> fill) {
  if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(r) || r < 0) return;
  if (img.width == 0 || img.height == 0) return;
  const double reach = std::max({std::fabs(cx), std::fabs(cy), r});
  if (reach <= kNarrowLimit) {
    auto n = [](double v) { return static_cast<Int128>(static_cast<std::int64_t>(v)); };
    paint(img, n(cx), n(cy), n(r), outline, fill);
  } else {
    paint(img, Wide::fromIntegral(cx), Wide::fromIntegral(cy), Wide::fromIntegral(r), outline,
          fill);
  }
}

}  // namespace zolb::platform::raster
