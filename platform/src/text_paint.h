// Painting text in one colour inside a clip: glyph coverage, rules and the spans and pixels of
// captions laid out before.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "pixel_blend.h"
#include "text_runs.h"
#include "zolb/platform/image.h"
#include "zolb/platform/text.h"

namespace zolb::platform {

// The area drawing may touch, half-open, in 64-bit so no rectangle arithmetic overflows.
struct Clip {
  std::int64_t left, top, right, bottom;
  bool empty() const { return left >= right || top >= bottom; }
};

class Painter {
 public:
  Painter(Image& image, const Clip& clip, std::uint32_t pixel)
      : image_(image), clip_(clip), pixel_(pixel) {}

  // Blends the glyph's coverage in the text colour over the image, inside the clip only.
  void glyph(const GlyphBitmap& g, std::int64_t penX, std::int64_t cellTop) {
    const std::int64_t gx = penX + g.left;
    const std::int64_t gy = cellTop + g.top;
    const std::int64_t x0 = std::max(gx, clip_.left);
    const std::int64_t x1 = std::min(gx + g.width, clip_.right);
    const std::int64_t y0 = std::max(gy, clip_.top);
    const std::int64_t y1 = std::min(gy + g.height, clip_.bottom);
    for (std::int64_t y = y0; y < y1; ++y) {
      const std::uint8_t* cov = g.coverage.data() + (y - gy) * g.width;
      std::uint32_t* row = image_.row(static_cast<std::int32_t>(y));
      for (std::int64_t x = x0; x < x1; ++x) {
        const std::uint8_t a = cov[x - gx];
        if (a != 0) row[x] = blend(row[x], a);
      }
    }
  }

  bool contains(std::int64_t left, std::int64_t top, std::int64_t right,
                std::int64_t bottom) const {
    return left >= clip_.left && top >= clip_.top && right <= clip_.right &&
           bottom <= clip_.bottom;
  }

  // Opaque pixels at offsets from (x, y) in the image, all inside the clip (the caller has
  // made sure).
  void unclippedPixels(std::span<const std::int32_t> offsets, std::int64_t x, std::int64_t y) {
    // A local copy of the pixel, which the stores cannot change, stays in a register. The
    // line's start itself may lie outside the image, so it is kept as an index, not a pointer.
    const std::uint32_t pixel = pixel_;
    std::uint32_t* const px = image_.px.data();
    const std::int64_t origin = y * image_.width + x;
    for (const std::int32_t offset : offsets) px[origin + offset] = pixel;
  }

  // Spans placed at (x, y) that all lie inside the clip (the caller has made sure): each is
  // found by its offset in the image and written without any test but its coverage.
  void unclippedSpans(std::span<const RunSpan> spans, std::int64_t x, std::int64_t y) {
    const std::uint32_t pixel = pixel_;
    std::uint32_t* const px = image_.px.data();
    const std::int64_t stride = image_.width;
    const std::int64_t origin = y * stride + x;
    for (const RunSpan& s : spans) {
      std::uint32_t* p = px + (origin + s.y * stride + s.x0);
      std::uint32_t* const end = p + (s.x1 - s.x0);
      if (s.alpha == 255) {
        while (p < end) *p++ = pixel;
      } else {
        for (; p < end; ++p) *p = blend(*p, s.alpha);
      }
    }
  }

  // The pixels from x0 to x1 (excluded) on row y at coverage a: a rule, or a run of a glyph's
  // row laid out before.
  void span(std::int64_t x0, std::int64_t x1, std::int64_t y, std::uint32_t a) {
    if (y < clip_.top || y >= clip_.bottom) return;
    x0 = std::max(x0, clip_.left);
    x1 = std::min(x1, clip_.right);
    std::uint32_t* row = image_.row(static_cast<std::int32_t>(y));
    if (a == 255) {
      for (std::int64_t x = x0; x < x1; ++x) row[x] = pixel_;
    } else {
      for (std::int64_t x = x0; x < x1; ++x) row[x] = blend(row[x], a);
    }
  }

 private:
  std::uint32_t blend(std::uint32_t dst, std::uint32_t a) const {
    return a == 255 ? pixel_ : blendChannels(dst, pixel_, a);
  }

  Image& image_;
  Clip clip_;
  std::uint32_t pixel_;
};

}  // namespace zolb::platform
