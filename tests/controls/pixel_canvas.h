// The expected image that the face tests of every control fill from the pixel ranges of the
// drawing tables, and its pixel-by-pixel comparison with a drawn surface. Colours are
// 0x00BBGGRR.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "zolb/foundation/types.h"
#include "zolb/platform/raster_surface.h"

namespace zolb::testing {

class Canvas {
 public:
  Canvas(std::int32_t w, std::int32_t h, OLE_COLOR fill = 0xFFFFFF)
      : w_(w), h_(h), px_(static_cast<std::size_t>(w) * h, fill) {}
  // Pixels outside the canvas are ignored, so tables may run past its edges.
  void set(std::int32_t x, std::int32_t y, OLE_COLOR c) {
    if (x >= 0 && y >= 0 && x < w_ && y < h_) px_[static_cast<std::size_t>(y) * w_ + x] = c;
  }
  // Row y, columns x1 to x2 inclusive.
  void row(std::int32_t y, std::int32_t x1, std::int32_t x2, OLE_COLOR c) {
    for (std::int32_t x = x1; x <= x2; ++x) set(x, y, c);
  }
  // Column x, rows y1 to y2 inclusive.
  void column(std::int32_t x, std::int32_t y1, std::int32_t y2, OLE_COLOR c) {
    for (std::int32_t y = y1; y <= y2; ++y) set(x, y, c);
  }
  // Every pixel of the rectangle, both corners included.
  void fill(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, OLE_COLOR c) {
    for (std::int32_t y = y1; y <= y2; ++y) row(y, x1, x2, c);
  }
  OLE_COLOR at(std::int32_t x, std::int32_t y) const {
    return px_[static_cast<std::size_t>(y) * w_ + x];
  }
  std::int32_t width() const { return w_; }
  std::int32_t height() const { return h_; }

 private:
  std::int32_t w_, h_;
  std::vector<OLE_COLOR> px_;
};

// Compares the pixels of the columns x0..x1 and rows y0..y1 and reports the first differences.
inline ::testing::AssertionResult SameRegion(const Canvas& expected,
                                             const platform::RasterSurface& actual,
                                             std::int32_t x0, std::int32_t y0, std::int32_t x1,
                                             std::int32_t y1) {
  std::string diffs;
  int count = 0;
  for (std::int32_t y = y0; y <= y1; ++y)
    for (std::int32_t x = x0; x <= x1; ++x)
      if (actual.pixel(x, y) != expected.at(x, y) && count++ < 8) {
        char buf[96];
        std::snprintf(buf, sizeof buf, " (%d,%d) expected %06X got %06X", x, y,
                      static_cast<unsigned>(expected.at(x, y)),
                      static_cast<unsigned>(actual.pixel(x, y)));
        diffs += buf;
      }
  if (count == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << count << " pixels differ:" << diffs;
}

// Compares the size and every pixel.
inline ::testing::AssertionResult SameImage(const Canvas& expected,
                                            const platform::RasterSurface& actual) {
  if (actual.widthPx() != expected.width() || actual.heightPx() != expected.height())
    return ::testing::AssertionFailure() << "size differs";
  return SameRegion(expected, actual, 0, 0, expected.width() - 1, expected.height() - 1);
}

// The edge colours of the system palette this library imitates.
constexpr OLE_COLOR kEdgeLight = RGB(241, 239, 226);
constexpr OLE_COLOR kEdgeDarkShadow = RGB(113, 111, 100);
constexpr OLE_COLOR kEdgeHighlight = RGB(255, 255, 255);
constexpr OLE_COLOR kEdgeShadow = RGB(172, 168, 153);

// The system's raised edge inside (l, t, r, b), right and bottom excluded: the flat Normal look
// of both buttons.
inline void paintRaisedEdge(Canvas& c, int l, int t, int r, int b) {
  c.row(t, l, r - 2, kEdgeLight);
  c.column(l, t, b - 2, kEdgeLight);
  c.row(b - 1, l, r - 1, kEdgeDarkShadow);
  c.column(r - 1, t, b - 1, kEdgeDarkShadow);
  c.row(t + 1, l + 1, r - 3, kEdgeHighlight);
  c.column(l + 1, t + 1, b - 3, kEdgeHighlight);
  c.row(b - 2, l + 1, r - 2, kEdgeShadow);
  c.column(r - 2, t + 1, b - 2, kEdgeShadow);
}

}  // namespace zolb::testing
