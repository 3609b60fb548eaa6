#include <cmath>

#include "exact_int.h"
#include "raster_ops.h"

namespace zolb::platform::raster {
namespace {

template <typename Int>
Int absolute(const Int& v) {
  return v < Int(0) ? -v : v;
}
template <typename Int>
Int larger(const Int& a, const Int& b) {
  return a < b ? b : a;
}
template <typename Int>
Int smaller(const Int& a, const Int& b) {
  return a < b ? a : b;
}

// The line walked along its major axis a (x for flat lines, y for steep ones) with the minor
// axis b. Step n (0 <= n < D, D = |a2 - a1|) lies at a = a1 + n * sign(a2 - a1), and its minor
// coordinate is b1 + e * n / D (e = b2 - b1) rounded to the nearest whole number, halves to the
// smaller one: b(n) = b1 + ceil((2 e n - D) / (2 D)). Everything follows from that formula in
// exact integers: the steps whose a lies on the image, then those whose b does (b is monotonic
// in n), then an incremental walk with the remainder of the division.
template <typename Int>
void walk(Image& img, bool flat, const Int& a1, const Int& b1, const Int& a2, const Int& b2,
          std::uint32_t px) {
  const std::int64_t aSize = flat ? img.width : img.height;
  const std::int64_t bSize = flat ? img.height : img.width;
  const bool forward = a1 < a2;
  const Int d = absolute(a2 - a1);
  const Int e = b2 - b1;
  const Int twoD = Int(2) * d, twoE = Int(2) * e, minusTwoD = -twoD;

  // A line with both ends on the image is visible from its first step to its last, with b
  // between b1 and b2: no step needs clipping, and the first one needs no division.
  const bool inside = !(a1 < Int(0)) && a1 < Int(aSize) && !(a2 < Int(0)) && a2 < Int(aSize) &&
                      !(b1 < Int(0)) && b1 < Int(bSize) && !(b2 < Int(0)) && b2 < Int(bSize);

  // The steps whose a lies in [0, aSize).
  Int first = forward ? larger(Int(0), -a1) : larger(Int(0), a1 - Int(aSize) + Int(1));
  Int end = forward ? smaller(d, Int(aSize) - a1) : smaller(d, a1 + Int(1));
  if (!(first < end)) return;

  // The steps whose b lies in [0, bSize): b(n) >= k  <=>  2 e n >= 2 D (k - b1) - D + 1, and
  // b(n) <= k  <=>  2 e n <= 2 D (k - b1) + D.
  if (e == Int(0)) {
    if (b1 < Int(0) || !(b1 < Int(bSize))) return;
    // A line along an axis is one run: every visible step in a single fill.
    const std::int64_t from = toInt64(forward ? a1 + first : a1 - first);
    const std::int64_t to = toInt64(forward ? a1 + end - Int(1) : a1 - (end - Int(1)));
    if (flat)
      fillRow(img, toInt64(b1), std::min(from, to), std::max(from, to), px);
    else
      fillColumn(img, toInt64(b1), std::min(from, to), std::max(from, to), px);
    return;
  }
  if (!inside) {
    const Int atLeastTop = twoD * (Int(0) - b1) - d + Int(1);
    const Int atMostBottom = twoD * (Int(bSize - 1) - b1) + d;
    if (Int(0) < e) {
      first = larger(first, ceilDiv(atLeastTop, twoE));
      end = smaller(end, floorDiv(atMostBottom, twoE) + Int(1));
    } else {
      first = larger(first, ceilDiv(atMostBottom, twoE));
      end = smaller(end, floorDiv(atLeastTop, twoE) + Int(1));
    }
    if (!(first < end)) return;
  }

  // b at the first visible step, and the remainder r of its division, kept in (-2D, 0]; at
  // step 0 the division of -D by 2D gives 0 with remainder -D.
  const Int numerator = twoE * first - d;
  const Int quotient = inside ? Int(0) : ceilDiv(numerator, twoD);
  Int r = numerator - quotient * twoD;
  const std::int64_t b = toInt64(b1 + quotient);
  const std::int64_t a = toInt64(forward ? a1 + first : a1 - first);
  const std::int64_t count = toInt64(end - first);
  const bool rising = Int(0) < e;

  // Every step from first to end lies on the image, so the pixels are written through a
  // pointer that moves one pixel along the major axis on each step, and one along the minor
  // axis where b changes, with no clipping per pixel.
  const std::ptrdiff_t stride = img.width;
  const std::ptrdiff_t majorStep = (forward ? 1 : -1) * (flat ? 1 : stride);
  const std::ptrdiff_t minorStep = (rising ? 1 : -1) * (flat ? stride : 1);
  std::uint32_t* p = flat ? img.row(static_cast<std::int32_t>(b)) + a
                          : img.row(static_cast<std::int32_t>(a)) + b;
  for (std::int64_t i = 0;;) {
    *p = px;
    if (++i == count) break;
    p += majorStep;
    r += twoE;
    if (rising ? Int(0) < r : !(minusTwoD < r)) {
      r += rising ? minusTwoD : twoD;
      p += minorStep;
    }
  }
}

template <typename Int>
void walkLine(Image& img, const Int& x1, const Int& y1, const Int& x2, const Int& y2,
              std::uint32_t px) {
  if (x1 == x2 && y1 == y2) return;
  // A line exactly on the diagonal has no halves to break, so either axis gives its pixels.
  if (!(absolute(x2 - x1) < absolute(y2 - y1)))
    walk(img, true, x1, y1, x2, y2, px);
  else
    walk(img, false, y1, x1, y2, x2, px);
}

}  // namespace

void drawLine(Image& img, double x1, double y1, double x2, double y2, std::uint32_t px) {
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
    return;
  if (img.width == 0 || img.height == 0) return;
  const double reach = std::max({std::fabs(x1), std::fabs(y1), std::fabs(x2), std::fabs(y2)});
  if (reach <= kSmallLimit) {
    auto n = [](double v) { return static_cast<std::int64_t>(v); };
    walkLine(img, n(x1), n(y1), n(x2), n(y2), px);
  } else if (reach <= kNarrowLimit) {
    auto n = [](double v) { return static_cast<Int128>(static_cast<std::int64_t>(v)); };
    walkLine(img, n(x1), n(y1), n(x2), n(y2), px);
  } else {
    walkLine(img, Wide::fromIntegral(x1), Wide::fromIntegral(y1), Wide::fromIntegral(x2),
             Wide::fromIntegral(y2), px);
  }
}

}  // namespace zolb::platform::raster
