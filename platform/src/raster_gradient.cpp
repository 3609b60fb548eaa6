#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "exact_int.h"
#include "raster_ops.h"
#include "zolb/foundation/errors.h"

namespace zolb::platform::raster {
namespace {

// The 16-bit channels of a vertex, red first.
std::array<std::int64_t, 3> channels(const TriVertex& v) { return {v.red, v.green, v.blue}; }

std::uint32_t pixelOf(const std::array<std::int64_t, 3>& c8) {
  return 0xFF000000u | static_cast<std::uint32_t>(c8[0] << 16 | c8[1] << 8 | c8[2]);
}

// The colour at position pos of len between two vertices:
// ((from * (len - pos) + to * pos) / len) / 256 per channel, in integers.
std::uint32_t blendAt(const TriVertex& from, const TriVertex& to, std::int64_t pos,
                      std::int64_t len) {
  const auto a = channels(from), b = channels(to);
  std::array<std::int64_t, 3> c8{};
  for (int i = 0; i < 3; ++i) c8[i] = ((a[i] * (len - pos) + b[i] * pos) / len) / 256;
  return pixelOf(c8);
}

// The colour channels of a vertex as one number, read with the alpha that follows them and
// masked off, so that two colours compare in one step.
static_assert(offsetof(TriVertex, y) == 4 && offsetof(TriVertex, red) == 8 &&
              offsetof(TriVertex, alpha) == 14 && sizeof(TriVertex) == 16);
std::uint64_t colourKey(const TriVertex& p) {
  std::uint64_t c = 0;
  std::memcpy(&c, reinterpret_cast<const unsigned char*>(&p) + offsetof(TriVertex, red), 8);
  return c & 0xFFFF'FFFF'FFFFu;
}

void checkIndex(std::span<const TriVertex> vertices, std::uint32_t index) {
  if (index >= vertices.size()) throw HostError("GradientFill: vertex index out of range");
}

// The floor quotient and remainder of a / d (d > 0); a zero numerator, as on every vertical
// edge and flat colour, costs no division.
template <typename Int>
std::pair<Int, Int> floorDivRem(Int a, Int d) {
  if (a == 0) return {0, 0};
  const Int q = floorDiv(a, d);
  return {q, a - q * d};
}

// A quotient num / d (d > 0) walked in fixed steps: num grows by a fixed amount per step, and
// the floor quotient and its remainder are kept so that no step divides. The growth's own
// quotient stepQ and remainder stepR (0 <= stepR < d) are found once.
template <typename Int>
struct Walk {
  Int d = 1, q = 0, rem = 0, stepQ = 0, stepR = 0;

  Walk() = default;
  Walk(Int num, Int divisor, std::pair<Int, Int> growth) : d(divisor) {
    std::tie(q, rem) = floorDivRem(num, d);
    std::tie(stepQ, stepR) = growth;
  }
  Walk(Int num, Int divisor, Int growth) : Walk(num, divisor, floorDivRem(growth, divisor)) {}
  // The quotient with C truncation, as the system's formulas divide.
  Int truncated() const { return (q < 0 && rem != 0) ? q + 1 : q; }
  // The 8-bit component of a 16-bit channel: the truncated quotient divided by 256, within
  // 0..255 for the pixels that the edges' rounding puts just outside the triangle.
  std::int64_t component() const {
    const Int t = truncated();
    return t < 0 ? 0 : static_cast<std::int64_t>(std::min<Int>(t >> 8, 255));
  }
  void step() {
    q += stepQ;
    rem += stepR;
    if (rem >= d) {
      rem -= d;
      ++q;
    }
  }
};

// The colours of rows [first, end) of a rectangle that changes colour from row to row, from
// the upper vertex's y to the lower one's: (from * (len - pos) + to * pos) / len per channel,
// walked down the rows so that no row divides.
void computeRowColours(const TriVertex& top, const TriVertex& bottom, std::int64_t first,
                       std::int64_t end, std::vector<std::uint32_t>& out) {
  const std::int64_t len = std::int64_t{bottom.y} - top.y;
  const auto from = channels(top), to = channels(bottom);
  std::array<Walk<std::int64_t>, 3> ch{};
  for (int i = 0; i < 3; ++i)
    ch[i] = Walk<std::int64_t>(from[i] * len + (to[i] - from[i]) * (first - top.y), len,
                               to[i] - from[i]);
  out.clear();
  for (std::int64_t y = first; y < end; ++y) {
    out.push_back(pixelOf({ch[0].component(), ch[1].component(), ch[2].component()}));
    for (auto& c : ch) c.step();
  }
}

// The row colours depend only on the two vertices' rows and colours and on the visible rows,
// and a bar's segments repeat the same few bands across the bar, so the last few results are
// kept (one store per thread, bounded by the visible rows).
std::span<const std::uint32_t> rowColours(const TriVertex& top, const TriVertex& bottom,
                                          std::int64_t first, std::int64_t end) {
  struct Entry {
    std::int64_t topY = 0, bottomY = 0, first = 0, end = 0;
    std::uint64_t topColour = 0, bottomColour = 0;
    std::vector<std::uint32_t> colours;
  };
  thread_local std::array<Entry, 4> entries;
  thread_local std::size_t next = 0;
  const std::uint64_t topColour = colourKey(top), bottomColour = colourKey(bottom);
  // Each entry is compared in one step, without a branch per field.
  for (const Entry& e : entries)
    if ((static_cast<std::uint64_t>((e.topY ^ top.y) | (e.bottomY ^ bottom.y) |
                                    (e.first ^ first) | (e.end ^ end)) |
         (e.topColour ^ topColour) | (e.bottomColour ^ bottomColour)) == 0 &&
        !e.colours.empty())
      return e.colours;
  Entry& e = entries[next];
  next = (next + 1) % entries.size();
  e.topY = top.y;
  e.bottomY = bottom.y;
  e.topColour = topColour;
  e.bottomColour = bottomColour;
  e.first = first;
  e.end = end;
  computeRowColours(top, bottom, first, end, e.colours);
  return e.colours;
}

// Fills columns [left, right) of rows [first, end), both on the image, row y in
// colours[y - first]. The row colours are captured by value: the rows are stored through
// memcpy, which may write anywhere, and captured references would be read again on every row.
void fillColourRows(Image& img, std::int64_t first, std::int64_t end, std::int64_t left,
                    std::int64_t right, std::span<const std::uint32_t> colours) {
  const std::int32_t top = static_cast<std::int32_t>(first);
  fillRows(img, top, static_cast<std::int32_t>(end), static_cast<std::int32_t>(left),
           static_cast<std::int32_t>(right), [row = colours.data(), top](std::int32_t y) {
             return row[static_cast<std::size_t>(y - top)];
           });
}

// One rectangle with the colour changing from row to row: x in [min x, max x), y from the upper
// vertex's y up to, not including, the lower one's, each vertex keeping its colour.
void verticalRect(Image& img, const TriVertex& a, const TriVertex& b) {
  const TriVertex& top = a.y <= b.y ? a : b;
  const TriVertex& bottom = a.y <= b.y ? b : a;
  const std::int64_t left = std::max(std::min(a.x, b.x), 0);
  const std::int64_t right = std::min(std::max(a.x, b.x), img.width);
  const std::int64_t first = std::max<std::int64_t>(top.y, 0);
  const std::int64_t end = std::min<std::int64_t>(bottom.y, img.height);
  if (first >= end || left >= right) return;
  fillColourRows(img, first, end, left, right, rowColours(top, bottom, first, end));
}

// The same with the colour changing from column to column: one row of colours is computed
// and copied to every row.
void horizontalRect(Image& img, const TriVertex& a, const TriVertex& b) {
  const TriVertex& left = a.x <= b.x ? a : b;
  const TriVertex& right = a.x <= b.x ? b : a;
  const std::int64_t len = std::int64_t{right.x} - left.x;
  const std::int64_t first = std::max<std::int64_t>(left.x, 0);
  const std::int64_t end = std::min<std::int64_t>(right.x, img.width);
  const std::int64_t top = std::max<std::int64_t>(std::min(a.y, b.y), 0);
  const std::int64_t bottom = std::min<std::int64_t>(std::max(a.y, b.y), img.height);
  if (first >= end || top >= bottom) return;
  std::vector<std::uint32_t> colours(static_cast<std::size_t>(end - first));
  for (std::int64_t x = first; x < end; ++x)
    colours[x - first] = blendAt(left, right, x - left.x, len);
  for (std::int64_t y = top; y < bottom; ++y)
    std::copy(colours.begin(), colours.end(), img.row(static_cast<std::int32_t>(y)) + first);
}

// Vertices within this many pixels of the origin keep every product of the triangle setup
// below 2^62, so the triangle is set up in 64-bit integers; farther ones use 128 bits.
constexpr std::int64_t kNarrowTriangle = std::int64_t{1} << 20;

// x of the edge from p to q (p above q, p.y < q.y) from row y on, one row per step, by the
// system's formula with C truncation: q.x + (y - q.y) * dx / dy when the edge leans right,
// p.x + (y - p.y) * dx / dy otherwise. Walking keeps the divisions out of the rows.
template <typename Int>
struct EdgeWalk {
  Int base;
  Walk<Int> offset;

  EdgeWalk(const TriVertex& p, const TriVertex& q, std::int64_t y)
      : base(q.x > p.x ? q.x : p.x),
        offset((Int{y} - (q.x > p.x ? q.y : p.y)) * (Int{q.x} - p.x), Int{q.y} - p.y,
               Int{q.x} - p.x) {}
  Int x() const { return base + offset.truncated(); }
  void step() { offset.step(); }
};

// The three vertices ordered by y, those with equal y keeping their order.
std::array<TriVertex, 3> byRow(std::array<TriVertex, 3> v) {
  if (v[1].y < v[0].y) std::swap(v[0], v[1]);
  if (v[2].y < v[1].y) {
    std::swap(v[1], v[2]);
    if (v[1].y < v[0].y) std::swap(v[0], v[1]);
  }
  return v;
}

// One triangle: rows from the top vertex's y up to, not including, the bottom one's; on each
// row the span between the long edge v0-v2 and the edge v0-v1 (above v1) or v1-v2 (from v1
// on), right end excluded; the colour by barycentric weights of the pixel, in integers.
// A row span a triangle painted: columns [lo, hi) of row y.
struct Span {
  std::int32_t y, lo, hi;
};

template <typename Int>
void triangle(Image& img, const std::array<TriVertex, 3>& v, std::vector<Span>& painted) {
  const Int x0 = v[0].x, y0 = v[0].y, x1 = v[1].x, y1 = v[1].y, x2 = v[2].x, y2 = v[2].y;
  const Int det = (y2 - y1) * (x2 - x0) - (x2 - x1) * (y2 - y0);
  if (det == 0) return;
  const Int sign = det < 0 ? -1 : 1;
  const Int d = sign * det;
  const auto c0 = channels(v[0]), c1 = channels(v[1]), c2 = channels(v[2]);
  // c0 w0 + c1 w1 + c2 w2 with w2 = det - w0 - w1 grows by inc per pixel to the right.
  std::array<Int, 3> inc{};
  for (int i = 0; i < 3; ++i)
    inc[i] = sign * ((c0[i] - c2[i]) * (y1 - y2) + (c1[i] - c2[i]) * (y2 - y0));
  // Where no channel changes along a row (the two vertices of one side share a colour, as in
  // a vertical band), every pixel of a row has one colour.
  const bool constantRows = inc[0] == 0 && inc[1] == 0 && inc[2] == 0;

  const std::int64_t first = std::max<std::int64_t>(v[0].y, 0);
  const std::int64_t end = std::min<std::int64_t>(v[2].y, img.height);
  if (first >= end) return;
  // Constant rows: the colour at x2 on row y, sign * (c2 det + (c0 - c2) w0 + (c1 - c2) w1)
  // with the weights at x = x2, walked down the rows. Otherwise the growth per pixel, divided
  // once for all rows.
  std::array<Walk<Int>, 3> rowColour{};
  std::array<std::pair<Int, Int>, 3> pixelGrowth{};
  for (int i = 0; i < 3; ++i) {
    if (constantRows) {
      const Int num = c2[i] * det - (c0[i] - c2[i]) * (x1 - x2) * (Int{first} - y2) -
                      (c1[i] - c2[i]) * (x2 - x0) * (Int{first} - y2);
      const Int growth = -(c0[i] - c2[i]) * (x1 - x2) - (c1[i] - c2[i]) * (x2 - x0);
      rowColour[i] = Walk<Int>(sign * num, d, sign * growth);
    } else {
      pixelGrowth[i] = floorDivRem(inc[i], d);
    }
  }

  EdgeWalk<Int> longEdge(v[0], v[2], first);
  // The short side: the edge v0-v1 above v1, the edge v1-v2 from v1 on; a side without rows
  // gets the other edge at once.
  const bool upperRows = first < v[1].y;
  EdgeWalk<Int> shortEdge = upperRows ? EdgeWalk<Int>(v[0], v[1], first)
                                      : EdgeWalk<Int>(v[1], v[2], first);
  for (std::int64_t y = first; y < end; ++y) {
    if (upperRows && y == v[1].y) shortEdge = EdgeWalk<Int>(v[1], v[2], y);
    const Int xa = longEdge.x(), xb = shortEdge.x();
    longEdge.step();
    shortEdge.step();
    const Int lo = std::max<Int>(std::min(xa, xb), 0);
    const Int hi = std::min<Int>(std::max(xa, xb), img.width);
    std::uint32_t* row = img.row(static_cast<std::int32_t>(y));
    if (lo < hi)
      painted.push_back({static_cast<std::int32_t>(y), static_cast<std::int32_t>(lo),
                         static_cast<std::int32_t>(hi)});
    if (constantRows) {
      if (lo < hi)
        fillPixels(row + static_cast<std::int64_t>(lo), static_cast<std::int64_t>(hi - lo),
                   pixelOf({rowColour[0].component(), rowColour[1].component(),
                            rowColour[2].component()}));
      for (auto& c : rowColour) c.step();
      continue;
    }
    if (lo >= hi) continue;
    const Int w0 = (y1 - y2) * (lo - x2) - (x1 - x2) * (y - y2);
    const Int w1 = (y2 - y0) * (lo - x2) - (x2 - x0) * (y - y2);
    auto channel = [&](int i) {
      const Int num = c2[i] * det + (c0[i] - c2[i]) * w0 + (c1[i] - c2[i]) * w1;
      return Walk<Int>(sign * num, d, pixelGrowth[i]);
    };
    std::array<Walk<Int>, 3> ch{channel(0), channel(1), channel(2)};
    for (Int x = lo; x < hi; ++x) {
      row[static_cast<std::int64_t>(x)] =
          pixelOf({ch[0].component(), ch[1].component(), ch[2].component()});
      for (auto& c : ch) c.step();
    }
  }
}

// One triangle, its painted spans added to spans.
void triangle(Image& img, const std::array<TriVertex, 3>& vertices, std::vector<Span>& spans) {
  const std::array<TriVertex, 3> v = byRow(vertices);
  // A triangle paints the rows from its top vertex's to its bottom one's; without any on the
  // image (a flat band of a bar that has no rows) there is nothing to work out.
  if (std::max(v[0].y, 0) >= std::min(v[2].y, img.height)) return;
  const bool narrow = std::all_of(v.begin(), v.end(), [](const TriVertex& p) {
    return std::abs(std::int64_t{p.x}) <= kNarrowTriangle &&
           std::abs(std::int64_t{p.y}) <= kNarrowTriangle;
  });
  if (narrow)
    triangle<std::int64_t>(img, v, spans);
  else
    triangle<Int128>(img, v, spans);
}

// The pixels a call of triangles painted on an image of one size, as row spans that neither
// overlap nor touch, in row order. Controls make the same calls on every redraw (a box's corner
// gradient, often twice in one, and up to three gradients in a hovered box), so the last eight
// calls are kept (one store per thread) and drawn again by copying their pixels instead of
// working out each one; a rectangle split in two triangles then copies one span per row. Only
// calls of up to kMaxKeptPixels visible pixels are kept, which bounds the kept pixels at half a
// megabyte, and calls with a band pair are not kept, as bands are painted row by row anyway.
struct PaintedCall {
  std::vector<TriVertex> v;  // the vertices of the call's triangles, three each, in order
  std::int32_t width = -1, height = -1;
  std::vector<Span> spans;
  std::vector<std::uint32_t> pixels;
};
constexpr std::size_t kMaxKeptPixels = std::size_t{1} << 14;

bool sameVertex(const TriVertex& a, const TriVertex& b) {
  return a.x == b.x && a.y == b.y && a.red == b.red && a.green == b.green && a.blue == b.blue;
}

// Whether the kept call is this one, on an image of this size.
bool isCall(const PaintedCall& k, const Image& img, std::span<const TriVertex> vertices,
            std::span<const GradientTriangle> triangles) {
  if (k.width != img.width || k.height != img.height || k.v.size() != 3 * triangles.size())
    return false;
  const TriVertex* kept = k.v.data();
  for (const GradientTriangle& t : triangles) {
    if (!sameVertex(kept[0], vertices[t.v1]) || !sameVertex(kept[1], vertices[t.v2]) ||
        !sameVertex(kept[2], vertices[t.v3]))
      return false;
    kept += 3;
  }
  return true;
}

// Sorts the spans by row and joins those on one row that overlap or touch.
void joinSpans(std::vector<Span>& spans) {
  std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) {
    return std::tie(a.y, a.lo) < std::tie(b.y, b.lo);
  });
  std::size_t out = 0;
  for (const Span& span : spans) {
    if (out > 0 && spans[out - 1].y == span.y && span.lo <= spans[out - 1].hi)
      spans[out - 1].hi = std::max(spans[out - 1].hi, span.hi);
    else
      spans[out++] = span;
  }
  spans.resize(out);
}

}  // namespace

// Two triangles that split an axis-aligned rectangle along one diagonal, with one colour
// along its top side and one along its bottom side, as in a band of vertical gradient: the
// rectangle's top and bottom vertices. Both triangles then fill, row by row, the spans from
// their vertical side to the same diagonal edge, which together are the rectangle's row, and
// both give a row the exact interpolation of the two colours; so the pair paints what the
// rectangle gradient paints, with one colour and one fill per row.
std::optional<Band> bandOf(std::span<const TriVertex> vertices, const GradientTriangle& t,
                           const GradientTriangle& u) {
  const TriVertex* v[6] = {&vertices[t.v1], &vertices[t.v2], &vertices[t.v3],
                           &vertices[u.v1], &vertices[u.v2], &vertices[u.v3]};
  // Two corners of the first triangle on one row share its side's colour. A box's corner
  // gradient, with a colour of its own in every corner, fails here at once.
  const auto sameRowOtherColour = [](const TriVertex& a, const TriVertex& b) {
    return a.y == b.y && colourKey(a) != colourKey(b);
  };
  if (sameRowOtherColour(*v[0], *v[1]) || sameRowOtherColour(*v[0], *v[2]) ||
      sameRowOtherColour(*v[1], *v[2]))
    return std::nullopt;
  // Three different corners of a rectangle span it, so the first triangle gives the rectangle
  // and the second must keep to its corners.
  const std::int32_t minX = std::min(std::min(v[0]->x, v[1]->x), v[2]->x);
  const std::int32_t maxX = std::max(std::max(v[0]->x, v[1]->x), v[2]->x);
  const std::int32_t minY = std::min(std::min(v[0]->y, v[1]->y), v[2]->y);
  const std::int32_t maxY = std::max(std::max(v[0]->y, v[1]->y), v[2]->y);
  if (minX == maxX || minY == maxY) return std::nullopt;
  // A vertex as two numbers, its position (x and y read together) and its colour.
  struct Key {
    std::uint64_t position, colour;
  };
  auto key = [](const TriVertex& p) {
    Key k{0, colourKey(p)};
    std::memcpy(&k.position, &p, sizeof k.position);
    return k;
  };
  // The first triangle has a corner on each side.
  const TriVertex& top = *(v[0]->y == minY ? v[0] : v[1]->y == minY ? v[1] : v[2]);
  const TriVertex& bottom = *(v[0]->y == maxY ? v[0] : v[1]->y == maxY ? v[1] : v[2]);
  // The four corners, numbered 0..3 (right adds 1, bottom 2), each with its side's colour.
  std::array<Key, 4> corner{};
  for (unsigned c = 0; c < 4; ++c) {
    TriVertex p = (c & 2u) ? bottom : top;
    p.x = (c & 1u) ? maxX : minX;
    p.y = (c & 2u) ? maxY : minY;
    corner[c] = key(p);
  }
  // Each vertex must be the corner its position names; the corners of each triangle are
  // collected as bits. Checked without branching, as a bar's segments pass every check.
  std::uint64_t mismatch = 0;
  unsigned corners[2] = {0, 0};
  for (int i = 0; i < 6; ++i) {
    const unsigned c = unsigned{v[i]->x == maxX} + 2 * unsigned{v[i]->y == maxY};
    const Key k = key(*v[i]);
    mismatch |= (k.position ^ corner[c].position) | (k.colour ^ corner[c].colour);
    corners[i / 3] |= 1u << c;
  }
  // Each triangle has three different corners, so it misses exactly one; the two share a
  // diagonal when the corners they miss are opposite ones (corner numbers differ in both bits).
  const unsigned missing0 = ~corners[0] & 0xFu, missing1 = ~corners[1] & 0xFu;
  if (mismatch != 0 || missing0 == 0 || (missing0 & (missing0 - 1)) != 0 || missing1 == 0 ||
      (missing1 & (missing1 - 1)) != 0 ||
      (std::countr_zero(missing0) ^ std::countr_zero(missing1)) != 3)
    return std::nullopt;
  TriVertex a = top, b = bottom;
  a.x = minX;
  b.x = maxX;
  return Band{a, b};
}

PixelRect gradientArea(const Image& img, const TriVertex& a, const TriVertex& b) {
  return {std::max(std::min(a.x, b.x), 0), std::max(std::min(a.y, b.y), 0),
          std::min(std::max(a.x, b.x), img.width), std::min(std::max(a.y, b.y), img.height)};
}

void gradientRects(Image& img, std::span<const TriVertex> vertices,
                   std::span<const GradientRect> rects, std::uint32_t mode) {
  if (mode != GRADIENT_FILL_RECT_H && mode != GRADIENT_FILL_RECT_V)
    throw HostError("GradientFill: rectangles need a rectangle mode");
  for (const GradientRect& r : rects) {
    checkIndex(vertices, r.upperLeft);
    checkIndex(vertices, r.lowerRight);
  }
  for (const GradientRect& r : rects) {
    if (mode == GRADIENT_FILL_RECT_V)
      verticalRect(img, vertices[r.upperLeft], vertices[r.lowerRight]);
    else
      horizontalRect(img, vertices[r.upperLeft], vertices[r.lowerRight]);
  }
}

void gradientTriangles(Image& img, std::span<const TriVertex> vertices,
                       std::span<const GradientTriangle> triangles) {
  for (const GradientTriangle& t : triangles) {
    checkIndex(vertices, t.v1);
    checkIndex(vertices, t.v2);
    checkIndex(vertices, t.v3);
  }
  thread_local std::array<PaintedCall, 8> kept;
  thread_local std::size_t next = 0;
  for (const PaintedCall& k : kept) {
    if (!isCall(k, img, vertices, triangles)) continue;
    const std::uint32_t* from = k.pixels.data();
    for (const Span& span : k.spans) {
      copyPixels(img.row(span.y) + span.lo, from, span.hi - span.lo);
      from += span.hi - span.lo;
    }
    return;
  }

  PaintedCall& k = kept[next];
  next = (next + 1) % kept.size();
  k.width = -1;  // not kept unless it is small enough and has no band
  k.spans.clear();
  bool hasBand = false;
  for (std::size_t i = 0; i < triangles.size(); ++i) {
    const GradientTriangle& t = triangles[i];
    if (i + 1 < triangles.size()) {
      if (const auto band = bandOf(vertices, t, triangles[i + 1])) {
        verticalRect(img, band->top, band->bottom);
        hasBand = true;
        ++i;
        continue;
      }
    }
    triangle(img, {vertices[t.v1], vertices[t.v2], vertices[t.v3]}, k.spans);
  }
  if (hasBand) return;
  joinSpans(k.spans);
  std::size_t count = 0;
  for (const Span& span : k.spans) count += static_cast<std::size_t>(span.hi - span.lo);
  if (count > kMaxKeptPixels) return;
  k.pixels.clear();
  for (const Span& span : k.spans)
    k.pixels.insert(k.pixels.end(), img.row(span.y) + span.lo, img.row(span.y) + span.hi);
  k.v.clear();
  for (const GradientTriangle& t : triangles)
    k.v.insert(k.v.end(), {vertices[t.v1], vertices[t.v2], vertices[t.v3]});
  k.width = img.width;
  k.height = img.height;
}

PixelRect bandRunArea(const Image& img, const Band& band, std::int64_t pitch,
                      std::int64_t count) {
  // The last copy's x is that of a vertex a caller gave, so it is within the 32-bit range.
  const std::int64_t lastRight = std::int64_t{band.bottom.x} + (count - 1) * pitch;
  return {static_cast<std::int32_t>(std::max<std::int64_t>(band.top.x, 0)),
          std::max(band.top.y, 0),
          static_cast<std::int32_t>(std::min<std::int64_t>(lastRight, img.width)),
          std::min(band.bottom.y, img.height)};
}

void paintBandRun(Image& img, const Band& band, std::int64_t pitch, std::int64_t count,
                  const PixelRect& area, std::optional<std::uint32_t> gap,
                  std::vector<std::uint32_t>& scratch) {
  if (area.empty()) return;
  const std::span<const std::uint32_t> colours =
      rowColours(band.top, band.bottom, std::max(band.top.y, 0),
                 std::min(band.bottom.y, img.height));
  const std::span<const std::uint32_t> rows =
      colours.subspan(static_cast<std::size_t>(area.top - std::max(band.top.y, 0)),
                      static_cast<std::size_t>(area.bottom - area.top));
  const std::int64_t width = std::int64_t{band.bottom.x} - band.top.x;
  const std::int64_t n = area.right - area.left;
  // Copies that touch or overlap paint every column between the first and the last.
  const bool solid = count == 1 || width >= pitch;
  // Area may reach beyond the run on either side, to be painted in the gap colour: lead
  // columns before the first copy, and the columns from runEnd on after the last one.
  const std::int64_t lastRight = std::int64_t{band.bottom.x} + (count - 1) * pitch;
  const std::int64_t lead = std::clamp<std::int64_t>(std::int64_t{band.top.x} - area.left, 0, n);
  const std::int64_t runEnd = std::clamp<std::int64_t>(lastRight - area.left, lead, n);
  if (solid && lead == 0 && runEnd == n) {
    fillColourRows(img, area.top, area.bottom, area.left, area.right, rows);
    return;
  }
  // The copies and gaps make the same pattern on every row: worked out once as a mask over
  // area's columns, then every row is written whole. The mask's first period is worked out
  // pixel by pixel and then copied along, doubling; the bands of a bar share one mask, which
  // is kept in scratch after the geometry it was made for.
  const std::int64_t phase = solid ? 0 : (area.left + lead - std::int64_t{band.top.x}) % pitch;
  // The mask starts at the same place within a 64-byte block as the first row does, so that
  // the row's aligned stores read the mask aligned too: a read that straddles two blocks costs
  // about twice as much.
  std::uint32_t* const firstRow = img.row(area.top) + area.left;
  constexpr std::int64_t kBlock = 64 / sizeof(std::uint32_t);
  const std::int64_t rowPlace = static_cast<std::int64_t>(
      reinterpret_cast<std::uintptr_t>(firstRow) % 64 / sizeof(std::uint32_t));
  const std::int64_t made[8] = {pitch, phase, width, n, rowPlace, lead, runEnd, solid};
  std::array<std::uint32_t, 2 * std::size(made)> key;
  std::memcpy(key.data(), made, sizeof made);
  const std::size_t total = key.size() + kBlock + static_cast<std::size_t>(n);
  auto maskStart = [&] {
    std::uint32_t* const after = scratch.data() + key.size();
    const std::int64_t place = static_cast<std::int64_t>(
        reinterpret_cast<std::uintptr_t>(after) % 64 / sizeof(std::uint32_t));
    return after + (rowPlace - place + kBlock) % kBlock;
  };
  if (scratch.size() != total || !std::equal(key.begin(), key.end(), scratch.begin())) {
    scratch.resize(total);
    std::copy(key.begin(), key.end(), scratch.begin());
    std::uint32_t* const mask = maskStart();
    constexpr std::uint32_t kCopy = ~std::uint32_t{0};
    std::fill(mask, mask + lead, 0);
    std::fill(mask + runEnd, mask + n, 0);
    std::uint32_t* const run = mask + lead;
    const std::int64_t m = runEnd - lead;
    if (solid) {
      std::fill(run, run + m, kCopy);
    } else {
      const std::int64_t first = std::min(m, pitch);
      for (std::int64_t i = 0, p = phase; i < first; ++i, p = p + 1 == pitch ? 0 : p + 1)
        run[i] = p < width ? kCopy : 0;
      for (std::int64_t done = first; done < m; done *= 2)
        std::copy_n(run, std::min(done, m - done), run + done);
    }
  }
  fillPatternRows(firstRow, static_cast<std::size_t>(img.width), area.bottom - area.top, n,
                  maskStart(), rows.data(), gap);
}

}  // namespace zolb::platform::raster
