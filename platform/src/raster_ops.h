// The drawing primitives of the software surface, in device pixels on an image. Every routine
// clips before it loops, so its cost follows the visible pixels whatever the coordinates.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

#include "zolb/foundation/surface.h"
#include "zolb/foundation/types.h"
#include "zolb/platform/image.h"

namespace zolb::platform::raster {

// The visible part of the rectangle with corners (x0, y0) and (x1, y1), both included, in any
// order. The corners are whole pixel numbers held in doubles (they may lie far outside the
// image); NaN gives an empty rectangle.
PixelRect clipRect(const Image& img, double x0, double y0, double x1, double y1);

// Fills n pixels from p, n >= 16, with the widest stores the processor has: 64-byte stores
// where it has them (chosen once, at the first call), else sixteen bytes at a time up to
// kLibraryFillRun pixels and the C library's wide-character fill beyond, which picks its
// stores at run time too. This code is otherwise built for the oldest 64-bit processors, whose
// widest stores are 16 bytes; a row filled 64 bytes at a time costs about half as much.
// fillWideRows fills n pixels on each of rows rows from first, each row stride pixels after
// the one before, choosing the stores once for all of them; row i takes colours[i * colourStep]
// (a colour step of 0 gives every row the first colour).
constexpr std::int64_t kWideFillRun = 16;
constexpr std::int64_t kLibraryFillRun = 64;
void fillWideRows(std::uint32_t* first, std::size_t stride, std::int64_t rows, std::int64_t n,
                  const std::uint32_t* colours, std::size_t colourStep);
inline void fillWide(std::uint32_t* p, std::int64_t n, std::uint32_t px) {
  fillWideRows(p, 0, 1, n, &px, 0);
}

// Fills n pixels (n >= 1) on each of rows rows from first, each row stride pixels after the one
// before, with a pattern that is the same on every row: pixel i of row r takes colours[r] where
// mask[i] has every bit set, and where mask[i] is 0 the gap colour or, without one, keeps its
// value. The stores are chosen once, as for fillWideRows, and each writes a vector of pixels,
// so the rows are written at about the speed of a plain fill.
void fillPatternRows(std::uint32_t* first, std::size_t stride, std::int64_t rows, std::int64_t n,
                     const std::uint32_t* mask, const std::uint32_t* colours,
                     std::optional<std::uint32_t> gap);

// Stores four pixels from p.
inline void fillFour(std::uint32_t* p, std::uint32_t px) {
  const std::uint32_t four[4] = {px, px, px, px};
  std::memcpy(p, four, sizeof four);
}

// Fills n pixels from p. Runs of fewer than four pixels, as on the sides of a frame, are stored
// one by one; runs of up to kWideFillRun pixels with up to four stores of four pixels, the last
// ending at the run's end (overlapping the ones before), which saves a call on the short runs
// of bars and frames; longer runs go to fillWide.
inline void fillPixels(std::uint32_t* p, std::int64_t n, std::uint32_t px) {
  if (n < 4) {
    for (std::int64_t i = 0; i < n; ++i) p[i] = px;
    return;
  }
  if (n >= kWideFillRun) {
    fillWide(p, n, px);
    return;
  }
  for (std::int64_t i = 0; i < n - 4; i += 4) fillFour(p + i, px);
  fillFour(p + n - 4, px);
}

// Copies n pixels from src to dst (not overlapping). Short runs, as on the rows of a box's
// corner gradient, are copied four pixels at a time, the last four ending at the run's end,
// without a call; long ones by the C library.
inline void copyPixels(std::uint32_t* dst, const std::uint32_t* src, std::int64_t n) {
  if (n < 4) {
    for (std::int64_t i = 0; i < n; ++i) dst[i] = src[i];
  } else if (n <= kWideFillRun) {
    for (std::int64_t i = 0; i < n - 4; i += 4) std::memcpy(dst + i, src + i, 16);
    std::memcpy(dst + n - 4, src + n - 4, 16);
  } else {
    std::memcpy(dst, src, static_cast<std::size_t>(n) * sizeof *dst);
  }
}

// Fills columns x0..x1 of row y, both included, clipped to the image.
inline void fillRow(Image& img, std::int64_t y, std::int64_t x0, std::int64_t x1,
                    std::uint32_t px) {
  if (y < 0 || y >= img.height) return;
  x0 = std::max<std::int64_t>(x0, 0);
  x1 = std::min<std::int64_t>(x1, img.width - 1);
  if (x0 > x1) return;
  fillPixels(img.row(static_cast<std::int32_t>(y)) + x0, x1 - x0 + 1, px);
}

// Fills rows y0..y1 of column x, both included, clipped to the image.
inline void fillColumn(Image& img, std::int64_t x, std::int64_t y0, std::int64_t y1,
                       std::uint32_t px) {
  if (x < 0 || x >= img.width) return;
  y0 = std::max<std::int64_t>(y0, 0);
  y1 = std::min<std::int64_t>(y1, img.height - 1);
  for (std::int64_t y = y0; y <= y1; ++y) img.row(static_cast<std::int32_t>(y))[x] = px;
}

// Fills columns [from, to) of rows [first, end), row y in colourOf(y). The way to fill the
// columns is chosen once for all rows: a single column is stored a pixel per row, runs of 2 or
// 3 pixels (the sides of boxes and frames) pixel by pixel, runs of 4 to 12 pixels (the
// segments of a bar) with two or three stores of four pixels each, the last ending at the
// run's end, runs of 13 to 15 by fillPixels and longer ones by fillWideRows.
template <typename ColourOf>
void fillRows(Image& img, std::int32_t first, std::int32_t end, std::int32_t from,
              std::int32_t to, ColourOf colourOf) {
  const std::int32_t n = to - from;
  if (first >= end || n <= 0) return;
  // The image's size and pixels are read once: the stores below could otherwise be taken to
  // change them.
  std::uint32_t* const pixels = img.px.data();
  const std::size_t stride = static_cast<std::size_t>(img.width);
  auto at = [&](std::int32_t y) { return pixels + static_cast<std::size_t>(y) * stride + from; };
  if (n == 1) {
    // A frame's or a focus line's column: one store per row, stepping down by the stride.
    std::uint32_t* p = at(first);
    for (std::int32_t y = first; y < end; ++y, p += stride) *p = colourOf(y);
  } else if (n < 4) {
    for (std::int32_t y = first; y < end; ++y) {
      std::uint32_t* p = at(y);
      const std::uint32_t px = colourOf(y);
      for (std::int32_t i = 0; i < n; ++i) p[i] = px;
    }
  } else if (n <= 12) {
    for (std::int32_t y = first; y < end; ++y) {
      std::uint32_t* p = at(y);
      const std::uint32_t px = colourOf(y);
      fillFour(p, px);
      if (n > 8) fillFour(p + 4, px);
      fillFour(p + n - 4, px);
    }
  } else if (n < kWideFillRun) {
    for (std::int32_t y = first; y < end; ++y) fillPixels(at(y), n, colourOf(y));
  } else {
    // The colours are gathered a block of rows at a time, so that the stores are chosen once
    // per block rather than on every row.
    constexpr std::int32_t kBlock = 64;
    std::uint32_t colours[kBlock];
    for (std::int32_t y = first; y < end; y += kBlock) {
      const std::int32_t rows = std::min(end - y, kBlock);
      for (std::int32_t i = 0; i < rows; ++i) colours[i] = colourOf(y + i);
      fillWideRows(at(y), stride, rows, n, colours, 1);
    }
  }
}

// Fills a clipped rectangle. Wide rectangles choose their stores once for all rows, and those
// as wide as the image are one run, as their rows follow one another.
inline void fill(Image& img, const PixelRect& r, std::uint32_t px) {
  const std::int64_t n = r.right - r.left, rows = r.bottom - r.top;
  if (n >= kWideFillRun && rows > 0) {
    const std::size_t stride = static_cast<std::size_t>(img.width);
    std::uint32_t* const first = img.px.data() + static_cast<std::size_t>(r.top) * stride + r.left;
    if (n == img.width) fillWide(first, n * rows, px);
    else fillWideRows(first, stride, rows, n, &px, 0);
    return;
  }
  fillRows(img, r.top, r.bottom, r.left, r.right, [px](std::int32_t) { return px; });
}

// Fills every pixel of the image that lies in none of the holes (clipped rectangles, at most
// kMaxHoles of them) and is none of the points (on the image, any number), leaving those as
// they are; scratch is working storage for their pixels.
constexpr std::size_t kMaxHoles = 16;
void fillAround(Image& img, std::span<const PixelRect> holes, std::span<const PixelPoint> points,
                std::uint32_t px, std::vector<std::uint32_t>& scratch);

// The line from (x1, y1) to (x2, y2), whole pixel numbers held in doubles: the start pixel and
// every pixel before the end pixel, one per column when the line is flatter than the diagonal
// and one per row otherwise; where the line passes exactly between two pixels, the upper (or
// left) one. Only the visible part is walked, and it has exactly the pixels the whole line
// would have there. Non-finite coordinates draw nothing.
void drawLine(Image& img, double x1, double y1, double x2, double y2, std::uint32_t px);

// The circle round the pixel (cx, cy) with a whole radius r (doubles holding whole numbers):
// the disc is every pixel whose distance from the centre is below r + 0.5, that is
// dx^2 + dy^2 <= r^2 + r, so it spans 2r + 1 pixels across and r = 0 is the centre pixel
// alone. The outline is every pixel of the disc with a horizontal or vertical neighbour outside
// it; the rest of the disc is filled with fill when one is given. A negative or non-finite
// radius, or a non-finite centre, draws nothing.
void drawCircle(Image& img, double cx, double cy, double r, std::uint32_t outline,
                std::optional<std::uint32_t> fill);

// The three-dimensional edge of the system's edge call, resolved through the system palette.
void drawEdge(Image& img, const Rect& rect, std::uint32_t edge, std::uint32_t flags);

// Inverts the pixels with (x + y) even on the one-pixel border inside rect.
void invertFocusRect(Image& img, const Rect& rect);

// The system's gradient call. Throws HostError for a vertex index out of range or an unknown
// mode, before anything is drawn.
// The pixels that a rectangle of a rectangle gradient between the two vertices paints, every
// one of them opaque.
PixelRect gradientArea(const Image& img, const TriVertex& a, const TriVertex& b);
void gradientRects(Image& img, std::span<const TriVertex> vertices,
                   std::span<const GradientRect> rects, std::uint32_t mode);
void gradientTriangles(Image& img, std::span<const TriVertex> vertices,
                       std::span<const GradientTriangle> triangles);

// Two triangles that split an axis-aligned rectangle along a diagonal, with one colour along
// its top side and one along its bottom side, paint a band of vertical gradient: the rows from
// top.y up to bottom.y, columns from top.x up to bottom.x, each row in one colour. bandOf gives
// the band's top-left and bottom-right vertices, or nothing when the pair is not such a band
// (the indices must be within vertices).
struct Band {
  TriVertex top, bottom;
};
std::optional<Band> bandOf(std::span<const TriVertex> vertices, const GradientTriangle& t,
                           const GradientTriangle& u);

// A run of count copies of one band (count >= 1), copy k moved k * pitch pixels along the row
// (pitch > 0), as a bar's segments are. bandRunArea is the part of the image between the first
// copy's left side and the last one's right side, on the band's rows. paintBandRun paints the
// copies within area (on the band's rows, within the image), as painting them one by one paints
// them; with a gap colour, the pixels of area between and beside the copies are painted in it
// too, so that area is painted opaque, and area may then reach beyond the run on either side.
// scratch is working storage.
PixelRect bandRunArea(const Image& img, const Band& band, std::int64_t pitch, std::int64_t count);
void paintBandRun(Image& img, const Band& band, std::int64_t pitch, std::int64_t count,
                  const PixelRect& area, std::optional<std::uint32_t> gap,
                  std::vector<std::uint32_t>& scratch);

}  // namespace zolb::platform::raster
