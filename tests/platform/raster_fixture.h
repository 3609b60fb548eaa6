// Helpers for exact pixel tests of the software surface: a surface in pixels with fixed text
// metrics, and the image written as rows of characters through a legend of colours.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/fixed_text.h"
#include "zolb/platform/raster_surface.h"

namespace zolb::testing {

inline platform::RasterSurface pixelSurface(std::int32_t w, std::int32_t h) {
  return platform::RasterSurface(w, h, std::make_shared<FixedTextEngine>(), ScaleMode::Pixels);
}

// One string per row; each pixel is the legend's character for its colour (0x00BBGGRR), '.'
// for white unless the legend says otherwise, and '?' for any other colour.
inline std::vector<std::string> picture(const platform::Image& img,
                                        std::map<OLE_COLOR, char> legend = {}) {
  legend.emplace(0xFFFFFF, '.');
  std::vector<std::string> rows;
  for (std::int32_t y = 0; y < img.height; ++y) {
    std::string row;
    for (std::int32_t x = 0; x < img.width; ++x) {
      const auto it = legend.find(platform::toRgb(img.at(x, y)));
      row += it == legend.end() ? '?' : it->second;
    }
    rows.push_back(row);
  }
  return rows;
}

inline std::vector<std::string> picture(const platform::RasterSurface& s,
                                        std::map<OLE_COLOR, char> legend = {}) {
  return picture(s.image(), std::move(legend));
}

// A deterministic sequence of numbers in [lo, hi], the same on every machine.
class Sequence {
 public:
  explicit Sequence(std::uint64_t seed) : state_(seed) {}
  std::int64_t next(std::int64_t lo, std::int64_t hi) {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return lo + static_cast<std::int64_t>((state_ >> 33) % static_cast<std::uint64_t>(hi - lo + 1));
  }

 private:
  std::uint64_t state_;
};

}  // namespace zolb::testing
