#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <optional>
#include <vector>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define ZOLB_FILL_AVX512 1
#endif

#include "raster_ops.h"

namespace zolb::platform::raster {
namespace {

// The fill for processors without 64-byte stores.
void fillPortable(std::uint32_t* p, std::int64_t n, std::uint32_t px) {
  static_assert(sizeof(wchar_t) == sizeof(std::uint32_t), "a pixel is filled as a wchar_t");
  if (n >= kLibraryFillRun) {
    std::wmemset(reinterpret_cast<wchar_t*>(p), static_cast<wchar_t>(px),
                 static_cast<std::size_t>(n));
    return;
  }
  std::int64_t i = 0;
  for (; i + 16 <= n; i += 16) {
    fillFour(p + i, px);
    fillFour(p + i + 4, px);
    fillFour(p + i + 8, px);
    fillFour(p + i + 12, px);
  }
  for (; i < n - 4; i += 4) fillFour(p + i, px);
  fillFour(p + n - 4, px);
}

#ifdef ZOLB_FILL_AVX512
// Sixteen pixels per store: the first and last stores of a row may straddle cache lines, the
// ones between are aligned to them, as a store across two lines costs two. n >= 16.
__attribute__((target("avx512f"))) void fillAvx512(std::uint32_t* first, std::size_t stride,
                                                   std::int64_t rows, std::int64_t n,
                                                   const std::uint32_t* colours,
                                                   std::size_t colourStep) {
  for (std::uint32_t* p = first; rows > 0; --rows, p += stride, colours += colourStep) {
    const __m512i v = _mm512_set1_epi32(static_cast<int>(*colours));
    std::uint32_t* const end = p + n;
    _mm512_storeu_si512(p, v);
    auto* line = reinterpret_cast<std::uint32_t*>(
        (reinterpret_cast<std::uintptr_t>(p) + 64) & ~std::uintptr_t{63});
    for (; line + 16 <= end; line += 16) _mm512_store_si512(line, v);
    _mm512_storeu_si512(end - 16, v);
  }
}
#endif

void fillPortableRows(std::uint32_t* first, std::size_t stride, std::int64_t rows,
                      std::int64_t n, const std::uint32_t* colours, std::size_t colourStep) {
  for (std::uint32_t* p = first; rows > 0; --rows, p += stride, colours += colourStep)
    fillPortable(p, n, *colours);
}

// The pattern fill with vectors of V: one store of a vector's width at the row's start and one
// at its end, and aligned ones between, each the blend of the colour and the gap colour (or,
// with keepGaps, the pixels there) by the mask. Blending a pixel again gives the same pixel,
// so the stores may overlap. With keepGaps the row's first and last vectors are blended before
// anything of the row is stored and stored last: read after an overlapping store, a vector
// would wait until that store reached the cache, twice per row. Inlined into each caller, so
// that it uses the vectors the caller is built for.
template <typename V, bool keepGaps>
[[gnu::always_inline]] inline void patternRows(std::uint32_t* first, std::size_t stride,
                                               std::int64_t rows, std::int64_t n,
                                               const std::uint32_t* mask,
                                               const std::uint32_t* colours, std::uint32_t gap) {
  constexpr std::int64_t kLanes = sizeof(V) / sizeof(std::uint32_t);
  const V gapv = V{} + gap;
  for (std::uint32_t* p = first; rows > 0; --rows, p += stride, ++colours) {
    if (n < kLanes) {
      for (std::int64_t i = 0; i < n; ++i)
        if (mask[i]) p[i] = *colours;
        else if (!keepGaps) p[i] = gap;
      continue;
    }
    const V colour = V{} + *colours;
    // The vectors are passed by reference, as a vector wider than the baseline's may not be
    // passed by value to or from a function not built for it.
    auto blend = [&](std::int64_t i, V& out) {
      V m, under = gapv;
      std::memcpy(&m, mask + i, sizeof m);
      if (keepGaps) std::memcpy(&under, p + i, sizeof under);
      out = (m & colour) | (~m & under);
    };
    auto put = [&](std::int64_t i, const V& out) { std::memcpy(p + i, &out, sizeof out); };
    V head, tail, out;
    blend(0, head);
    blend(n - kLanes, tail);
    const auto misalignment = reinterpret_cast<std::uintptr_t>(p) % sizeof(V);
    std::int64_t i = misalignment == 0
                         ? kLanes
                         : static_cast<std::int64_t>((sizeof(V) - misalignment) / sizeof *p);
    for (; i + kLanes <= n; i += kLanes) {
      blend(i, out);
      put(i, out);
    }
    put(0, head);
    put(n - kLanes, tail);
  }
}

using Vector4 = std::uint32_t __attribute__((vector_size(16)));

template <bool keepGaps>
void patternPortable(std::uint32_t* first, std::size_t stride, std::int64_t rows,
                     std::int64_t n, const std::uint32_t* mask, const std::uint32_t* colours,
                     std::uint32_t gap) {
  patternRows<Vector4, keepGaps>(first, stride, rows, n, mask, colours, gap);
}

#ifdef ZOLB_FILL_AVX512
// Processors without 64-byte stores mostly have 32-byte ones, which the C library's fill uses
// too; a pattern written 16 bytes at a time would cost them about twice the fill.
using Vector8 = std::uint32_t __attribute__((vector_size(32)));

template <bool keepGaps>
__attribute__((target("avx2"))) void patternAvx2(std::uint32_t* first, std::size_t stride,
                                                 std::int64_t rows, std::int64_t n,
                                                 const std::uint32_t* mask,
                                                 const std::uint32_t* colours, std::uint32_t gap) {
  patternRows<Vector8, keepGaps>(first, stride, rows, n, mask, colours, gap);
}

using Vector16 = std::uint32_t __attribute__((vector_size(64)));

template <bool keepGaps>
__attribute__((target("avx512f"))) void patternAvx512(std::uint32_t* first, std::size_t stride,
                                                      std::int64_t rows, std::int64_t n,
                                                      const std::uint32_t* mask,
                                                      const std::uint32_t* colours,
                                                      std::uint32_t gap) {
  patternRows<Vector16, keepGaps>(first, stride, rows, n, mask, colours, gap);
}
#endif

using WideFill = void (*)(std::uint32_t*, std::size_t, std::int64_t, std::int64_t,
                          const std::uint32_t*, std::size_t);
using PatternFill = void (*)(std::uint32_t*, std::size_t, std::int64_t, std::int64_t,
                             const std::uint32_t*, const std::uint32_t*, std::uint32_t);

#ifdef ZOLB_FILL_AVX512
bool hasAvx512() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx512f");
}
bool hasAvx2() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
}
#endif

WideFill chooseWideFill() {
#ifdef ZOLB_FILL_AVX512
  if (hasAvx512()) return fillAvx512;
#endif
  return fillPortableRows;
}

template <bool keepGaps>
PatternFill choosePatternFill() {
#ifdef ZOLB_FILL_AVX512
  if (hasAvx512()) return patternAvx512<keepGaps>;
  if (hasAvx2()) return patternAvx2<keepGaps>;
#endif
  return patternPortable<keepGaps>;
}

}  // namespace

void fillWideRows(std::uint32_t* first, std::size_t stride, std::int64_t rows, std::int64_t n,
                  const std::uint32_t* colours, std::size_t colourStep) {
  static const WideFill wideFill = chooseWideFill();
  wideFill(first, stride, rows, n, colours, colourStep);
}

void fillPatternRows(std::uint32_t* first, std::size_t stride, std::int64_t rows, std::int64_t n,
                     const std::uint32_t* mask, const std::uint32_t* colours,
                     std::optional<std::uint32_t> gap) {
  static const PatternFill withGaps = choosePatternFill<false>();
  static const PatternFill keepingGaps = choosePatternFill<true>();
  (gap ? withGaps : keepingGaps)(first, stride, rows, n, mask, colours, gap.value_or(0));
}

PixelRect clipRect(const Image& img, double x0, double y0, double x1, double y1) {
  if (std::isnan(x0) || std::isnan(y0) || std::isnan(x1) || std::isnan(y1)) return {};
  // Clamping to one pixel beyond the image keeps the values small without moving any visible
  // edge; infinities clamp the same way.
  auto clamp = [](double v, std::int32_t size) {
    return static_cast<std::int32_t>(std::clamp(v, -1.0, static_cast<double>(size)));
  };
  return {std::max(clamp(std::min(x0, x1), img.width), 0),
          std::max(clamp(std::min(y0, y1), img.height), 0),
          std::min(clamp(std::max(x0, x1), img.width), img.width - 1) + 1,
          std::min(clamp(std::max(y0, y1), img.height), img.height - 1) + 1};
}

namespace {

// Sorts the few values of a hole list; insertion sort costs least at these sizes.
template <typename T>
void sortFew(T* first, T* last) {
  if (first == last) return;
  for (T* i = first + 1; i < last; ++i) {
    const T value = *i;
    T* j = i;
    for (; j > first && value < *(j - 1); --j) *j = *(j - 1);
    *j = value;
  }
}

// Fills every pixel outside the holes, row band by row band: within a band between the holes'
// top and bottom rows the same holes cross every row, so the gaps between them are found once
// per band and filled as rectangles.
void fillBetween(Image& img, std::span<const PixelRect> holes, std::uint32_t px) {
  if (holes.empty()) {
    fillPixels(img.px.data(), static_cast<std::int64_t>(img.px.size()), px);
    return;
  }
  std::array<std::int32_t, 2 * kMaxHoles + 2> cuts;
  std::size_t cutCount = 0;
  cuts[cutCount++] = 0;
  cuts[cutCount++] = img.height;
  for (const PixelRect& h : holes) {
    cuts[cutCount++] = h.top;
    cuts[cutCount++] = h.bottom;
  }
  sortFew(cuts.data(), cuts.data() + cutCount);
  std::array<std::pair<std::int32_t, std::int32_t>, kMaxHoles> spans;
  for (std::size_t c = 0; c + 1 < cutCount; ++c) {
    const std::int32_t top = cuts[c], bottom = cuts[c + 1];
    if (top >= bottom) continue;
    std::size_t spanCount = 0;
    for (const PixelRect& h : holes)
      if (h.top <= top && h.bottom >= bottom) spans[spanCount++] = {h.left, h.right};
    sortFew(spans.data(), spans.data() + spanCount);
    // The gaps between the holes are the same on every row of the band; a band whose holes
    // meet end to end (a frame's lines beside a body) has none.
    std::int32_t x = 0;
    for (std::size_t i = 0; i < spanCount; ++i) {
      if (spans[i].first > x) fill(img, {x, top, spans[i].first, bottom}, px);
      x = std::max(x, spans[i].second);
    }
    if (x < img.width) fill(img, {x, top, img.width, bottom}, px);
  }
}

}  // namespace

void fillAround(Image& img, std::span<const PixelRect> holes, std::span<const PixelPoint> points,
                std::uint32_t px, std::vector<std::uint32_t>& scratch) {
  // Walking round a hole costs some work on each of its rows and bands; the pixels of a hole
  // of a few pixels (a point) are cheaper to keep aside, write over and put back.
  constexpr std::int64_t kMaxKept = 16;
  std::array<PixelRect, kMaxHoles> kept, walked;
  std::size_t keptCount = 0, walkedCount = 0;
  std::size_t keptPixels = 0;
  for (const PixelRect& h : holes) {
    if (h.empty()) continue;
    const std::int64_t area = std::int64_t{h.right - h.left} * (h.bottom - h.top);
    if (area > kMaxKept) {
      walked[walkedCount++] = h;
    } else {
      kept[keptCount++] = h;
      keptPixels += static_cast<std::size_t>(area);
    }
  }
  // A hole one pixel wide copies one pixel per row without a call.
  auto copyRows = [&img](const PixelRect& h, auto&& copyRow) {
    for (std::int32_t y = h.top; y < h.bottom; ++y) copyRow(img.row(y) + h.left, h.right - h.left);
  };
  scratch.resize(keptPixels + points.size());
  std::uint32_t* to = scratch.data();
  for (const PixelPoint& p : points) *to++ = img.row(p.y)[p.x];
  for (const PixelRect& h : std::span(kept).first(keptCount))
    copyRows(h, [&to](const std::uint32_t* p, std::int32_t n) {
      if (n == 1) *to = *p;
      else std::copy(p, p + n, to);
      to += n;
    });
  fillBetween(img, std::span(walked).first(walkedCount), px);
  const std::uint32_t* from = scratch.data();
  for (const PixelPoint& p : points) img.row(p.y)[p.x] = *from++;
  for (const PixelRect& h : std::span(kept).first(keptCount))
    copyRows(h, [&from](std::uint32_t* p, std::int32_t n) {
      if (n == 1) *p = *from;
      else std::copy(from, from + n, p);
      from += n;
    });
}

}  // namespace zolb::platform::raster
