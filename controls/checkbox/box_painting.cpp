/*
 * Each drawing step of the check box runs inside skipOnFailure, so a failing surface call is
 * dropped and the next step still runs. drawLine and drawPixel turn Coord values into pixels for
 * the given box size, drawLines repeats drawLine over a table, and cornerGradient builds four
 * coloured vertices and two triangles for one gradient fill.
 */
#include "checkbox/box_painting.h"

#include <algorithm>
#include <array>
#include <limits>

#include "zolb/foundation/errors.h"
#include "zolb/foundation/gradient.h"

namespace zolb::checkbox {
namespace {

// The value is clamped to the int32 range rather than narrowed, so a last of 2^31 becomes
// 2147483647 instead of wrapping to a negative coordinate.
std::int32_t vertexCoord(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

TriVertex vertex(std::int64_t x, std::int64_t y, OLE_COLOR c) {
  return {vertexCoord(x),
          vertexCoord(y),
          ToColor16(static_cast<std::uint8_t>(redOf(c))),
          ToColor16(static_cast<std::uint8_t>(greenOf(c))),
          ToColor16(static_cast<std::uint8_t>(blueOf(c))),
          0};
}

}  // namespace

void drawLine(Surface& surface, float boxSize, const LineSpec& l, OLE_COLOR colour) {
  skipOnFailure([&] {
    surface.line(l.x1.at(boxSize), l.y1.at(boxSize), l.x2.at(boxSize), l.y2.at(boxSize),
                 colour);
  });
}

void drawLines(Surface& surface, float boxSize, std::span<const LineSpec> lines,
               OLE_COLOR colour) {
  for (const LineSpec& l : lines) drawLine(surface, boxSize, l, colour);
}

void drawPixel(Surface& surface, float boxSize, const PointSpec& p, OLE_COLOR colour) {
  skipOnFailure([&] { surface.pset(p.x.at(boxSize), p.y.at(boxSize), colour); });
}

void cornerGradient(Surface& surface, std::int64_t first, std::int64_t last,
                    const CornerColours& c) {
  const std::array<TriVertex, 4> corners{
      vertex(first, first, c.topLeft), vertex(last, first, c.topRight),
      vertex(last, last, c.bottomRight), vertex(first, last, c.bottomLeft)};
  // Both triangles share vertices 0 and 2, the top-left to bottom-right diagonal, so together they
  // cover the whole square with no gap along it.
  const std::array<GradientTriangle, 2> triangles{{{0, 1, 2}, {0, 2, 3}}};
  skipOnFailure([&] { surface.gradientFill(corners, triangles); });
}

}  // namespace zolb::checkbox
