// The raster baseline (one full-surface 32-bit fill, the memory bound of any redraw) at every
// measured size, and the vertical gradient of the XP body at the push button's sizes.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cwchar>

#include "bench_sizes.h"
#include "zolb/platform/raster_surface.h"

namespace zolb::bench {
namespace {

// The C library's wide-character fill: it picks the widest stores (or the string-store
// instruction) the processor has at run time, so it runs at the memory's speed, several times
// faster than std::fill built for the oldest 64-bit processors.
void fill(benchmark::State& state, Size size) {
  static_assert(sizeof(wchar_t) == sizeof(std::uint32_t), "a pixel is filled as a wchar_t");
  platform::Image image(size.width, size.height);
  std::uint32_t colour = 0xFF000000u;
  for (auto _ : state) {
    std::wmemset(reinterpret_cast<wchar_t*>(image.px.data()), static_cast<wchar_t>(++colour),
                 image.px.size());
    benchmark::DoNotOptimize(image.px.data());
    benchmark::ClobberMemory();
  }
}

void verticalGradient(benchmark::State& state, Size size) {
  platform::RasterSurface surface(size.width, size.height, nullptr, ScaleMode::Pixels);
  std::array<TriVertex, 2> v{};
  v[0].red = v[0].green = v[0].blue = 0xFF00;
  v[1] = {size.width, size.height, 0xC600, 0xC500, 0xD700, 0};
  const std::array<GradientRect, 1> rect{{{0, 1}}};
  for (auto _ : state) {
    surface.gradientFill(v, rect, GRADIENT_FILL_RECT_V);
    benchmark::DoNotOptimize(surface.image().px.data());
    benchmark::ClobberMemory();
  }
}

const bool registered = [] {
  for (const Size size : allSizes())
    benchmark::RegisterBenchmark(("Baseline/Fill/" + sizeName(size)).c_str(), fill, size)
        ->MeasureProcessCPUTime();
  for (const Size size : scaledSizes(designSize("MarvoltButton3")))
    benchmark::RegisterBenchmark(("Gradient/Vertical/" + sizeName(size)).c_str(),
                                 verticalGradient, size)
        ->MeasureProcessCPUTime();
  return true;
}();

}  // namespace
}  // namespace zolb::bench
