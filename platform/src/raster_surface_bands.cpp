// The bands of vertical gradient that the surface holds back, and how it paints them.
#include "zolb/platform/raster_surface.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <span>

#include "raster_ops.h"

namespace zolb::platform {

namespace {

// Sixteen bytes compared or moved in one step.
using Bytes16 = std::uint64_t __attribute__((vector_size(16)));

// Whether the triangles are a run's, byte for byte.
bool sameTriangles(const std::array<GradientTriangle, 2>& a,
                   std::span<const GradientTriangle> b) {
  static_assert(sizeof a == 24);
  Bytes16 first, second;
  std::uint64_t rest, otherRest;
  std::memcpy(&first, a.data(), 16);
  std::memcpy(&second, b.data(), 16);
  std::memcpy(&rest, reinterpret_cast<const unsigned char*>(a.data()) + 16, 8);
  std::memcpy(&otherRest, reinterpret_cast<const unsigned char*>(b.data()) + 16, 8);
  const Bytes16 mismatch = first ^ second;
  return (mismatch[0] | mismatch[1] | (rest ^ otherRest)) == 0;
}

// Whether the vertices are those of next, byte for byte, a vertex at a time.
[[gnu::always_inline]] inline bool sameVertices(const TriVertex* next,
                                                std::span<const TriVertex> vertices) {
  static_assert(sizeof(TriVertex) == sizeof(Bytes16));
  Bytes16 mismatch{};
  auto compare = [&](std::size_t i) {
    Bytes16 a, b;
    std::memcpy(&a, next + i, sizeof a);
    std::memcpy(&b, vertices.data() + i, sizeof b);
    mismatch |= a ^ b;
  };
  // A bar's four vertices compare in a fixed number of steps.
  if (vertices.size() == 4)
    for (std::size_t i = 0; i < 4; ++i) compare(i);
  else
    for (std::size_t i = 0; i < vertices.size(); ++i) compare(i);
  return (mismatch[0] | mismatch[1]) == 0;
}

// Whether every vertex of next is the one of last moved dx along the row, all else equal.
bool movedBy(const TriVertex* last, std::span<const TriVertex> next, std::int64_t dx) {
  static_assert(offsetof(TriVertex, y) == 4 && offsetof(TriVertex, red) == 8);
  bool moved = true;
  for (std::size_t i = 0; i < next.size(); ++i)
    moved &= std::int64_t{next[i].x} - last[i].x == dx &&
             std::memcmp(&next[i].y, &last[i].y, sizeof(TriVertex) - offsetof(TriVertex, y)) == 0;
  return moved;
}

bool overlap(const PixelRect& a, const PixelRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

bool RasterSurface::holdBand(std::span<const TriVertex> vertices,
                             std::span<const GradientTriangle> triangles) {
  if (triangles.size() != 2 || vertices.size() > BandRun::kMaxVertices) return false;
  // A bar gives its runs their next copies in turn, so the run after the one extended last is
  // tried first, in a few steps: the call must be exactly the one that paints its next copy.
  if (nextRun_ < runCount_) {
    BandRun& run = runs_[nextRun_];
    // Room is given by the second copy, so a run with room has at least two.
    if (run.room > 0 && run.vertexCount == vertices.size() &&
        sameTriangles(run.triangles, triangles) && sameVertices(run.next.data(), vertices)) {
      ++run.count;
      --run.room;
      run.moveNext();
      if (++nextRun_ == runCount_) nextRun_ = 0;
      return true;
    }
  }
  const std::size_t n = vertices.size();
  for (const GradientTriangle& t : triangles)
    if (t.v1 >= n || t.v2 >= n || t.v3 >= n) return false;  // refused by the general routine
  // A triangle with its vertices on one row paints no row: a bar's band of no height, which
  // a low bar draws on every segment.
  auto flat = [&](const GradientTriangle& t) {
    return vertices[t.v1].y == vertices[t.v2].y && vertices[t.v2].y == vertices[t.v3].y;
  };
  if (flat(triangles[0]) && flat(triangles[1])) return true;
  return holdBandSlowly(vertices, triangles);
}

bool RasterSurface::holdBandSlowly(std::span<const TriVertex> vertices,
                                   std::span<const GradientTriangle> triangles) {
  const std::size_t n = vertices.size();

  // The next copy of a held band: the same call moved further along the row by the run's
  // pitch.
  const std::size_t start = nextRun_ < runCount_ ? nextRun_ : 0;
  for (std::size_t k = 0; k < runCount_; ++k) {
    const std::size_t i = start + k < runCount_ ? start + k : start + k - runCount_;
    BandRun& run = runs_[i];
    if (run.vertexCount != n || !sameTriangles(run.triangles, triangles)) continue;
    if (run.count == 1) {
      // The second copy sets the pitch, and with it the room for more.
      const std::int64_t dx = std::int64_t{vertices[0].x} - run.next[0].x;
      if (dx <= 0 || !movedBy(run.next.data(), vertices, dx)) continue;
      run.pitch = dx;
      std::int64_t right = std::numeric_limits<std::int32_t>::min();
      for (const TriVertex& v : vertices) right = std::max<std::int64_t>(right, v.x);
      run.room = (std::int64_t{std::numeric_limits<std::int32_t>::max()} - right) / dx;
    } else if (run.room == 0 || !sameVertices(run.next.data(), vertices)) {
      continue;
    } else {
      --run.room;
    }
    ++run.count;
    std::copy(vertices.begin(), vertices.end(), run.next.begin());
    run.moveNext();
    nextRun_ = i + 1 == runCount_ ? 0 : i + 1;
    return true;
  }

  // A new run, painted after those held on the same rows.
  const auto band = raster::bandOf(vertices, triangles[0], triangles[1]);
  if (!band) return false;
  const bool sharesRows = std::any_of(runs_.begin(), runs_.begin() + runCount_,
                                      [&](const BandRun& run) {
                                        return run.top.y < band->bottom.y &&
                                               band->top.y < run.bottom.y;
                                      });
  if (sharesRows || runCount_ == kMaxBandRuns) paintBandRuns();
  BandRun& run = runs_[runCount_++];
  run.top = band->top;
  run.bottom = band->bottom;
  run.pitch = 0;
  run.count = 1;
  run.room = 0;
  run.triangles = {triangles[0], triangles[1]};
  run.vertexCount = n;
  std::copy(vertices.begin(), vertices.end(), run.next.begin());
  return true;
}

void RasterSurface::widenToNeighbours(PixelRect& r) const {
  std::int32_t left = 0, right = image_.width;
  auto bound = [&](std::int32_t from, std::int32_t to, std::int32_t top, std::int32_t bottom) {
    if (top >= r.bottom || bottom <= r.top) return;
    if (to <= r.left) left = std::max(left, to);
    else if (from >= r.right) right = std::min(right, from);
  };
  for (const PixelRect& h : std::span(holes_).first(holeCount_))
    bound(h.left, h.right, h.top, h.bottom);
  for (const PixelPoint& p : std::span(points_).first(pointCount_))
    bound(p.x, p.x + 1, p.y, p.y + 1);
  r.left = left;
  r.right = right;
}

void RasterSurface::paintBandRuns() const {
  const std::size_t count = runCount_;
  runCount_ = 0;  // the fill written below must not paint them again
  for (const BandRun& run : std::span(runs_).first(count)) {
    const raster::Band band{run.top, run.bottom};
    PixelRect area = raster::bandRunArea(image_, band, run.pitch, run.count);
    if (area.empty()) continue;
    // Over a pending fill, the run's columns up to the first hole in its way are written whole,
    // the gaps in the fill's colour, and become a hole; a hole painted earlier keeps its pixels
    // in the gaps, so the columns from there on are painted over the written fill.
    if (pendingFill_ && keepsHoles() && holeCount_ < kMaxFillHoles) {
      std::int32_t cut = area.right;
      for (const PixelRect& h : std::span(holes_).first(holeCount_))
        if (overlap(h, area)) cut = std::min(cut, std::max(h.left, area.left));
      for (const PixelPoint& p : std::span(points_).first(pointCount_))
        if (overlap({p.x, p.y, p.x + 1, p.y + 1}, area))
          cut = std::min(cut, std::max(p.x, area.left));
      if (cut > area.left) {
        PixelRect opaque = area;
        opaque.right = cut;
        // With nothing in its way, the run takes the fill beside it on its rows too, up to the
        // nearest hole or point on either side, so that those rows are written in one pass.
        if (cut == area.right) widenToNeighbours(opaque);
        raster::paintBandRun(image_, band, run.pitch, run.count, opaque, *pendingFill_,
                             bandScratch_);
        if (opaque.covers(image_)) {
          pendingFill_.reset();
          dropHoles();
        } else {
          holes_[holeCount_++] = opaque;
        }
        area.left = cut;
      }
    }
    if (area.empty()) continue;
    settle();
    raster::paintBandRun(image_, band, run.pitch, run.count, area, std::nullopt, bandScratch_);
  }
}

}  // namespace zolb::platform
