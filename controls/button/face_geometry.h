// The coordinates of the face tables: every line and pixel of a face is written as in its table,
// relative to the near edge (column 0, row 0), to the far extent (W or H) or to the middle row
// (H / 2), and resolved against the surface size read afresh for each drawing step.
#pragma once

#include <functional>

#include "zolb/foundation/errors.h"
#include "zolb/foundation/surface.h"
#include "zolb/foundation/types.h"

namespace zolb::button {

struct Coord {
  enum class From : unsigned char { Near, Far, Middle };
  From from = From::Near;
  float offset = 0;

  // A plain number is a column or row counted from the near edge.
  constexpr Coord(int n) : offset(static_cast<float>(n)) {}  // NOLINT: implicit on purpose
  constexpr Coord(From f, float o) : from(f), offset(o) {}

  // The coordinate on an axis whose extent (W or H) is given.
  constexpr float at(float extent) const {
    switch (from) {
      case From::Far: return extent + offset;
      case From::Middle: return extent / 2 + offset;
      default: return offset;
    }
  }
};

// far(2) is W - 2 on the x axis and H - 2 on the y axis.
constexpr Coord far(int n) { return {Coord::From::Far, -static_cast<float>(n)}; }
// The middle row M = H / 2, kept fractional for an odd height.
constexpr Coord middle() { return {Coord::From::Middle, 0}; }

struct Point {
  Coord x;
  Coord y;
};

// Where a face takes the colour of its four outer corner pixels from. It is asked once for each
// of those pixels, so a failing read skips only that pixel. The push button's XP frame reads the
// surface's back colour and its Vista faces read the BackColor property; the toggle button swaps
// the two sources.
using CornerColour = std::function<OLE_COLOR()>;

// The surface's current back colour, read at each call.
inline CornerColour surfaceBackColour(Surface& surface) {
  return [&surface] { return surface.backColor(); };
}

// Runs one drawing step with W and H read afresh; a failing read or drawing call skips the step.
template <typename Draw>
void faceStep(Surface& surface, Draw&& draw) {
  skipOnFailure([&] {
    const float w = surface.scaleWidth();
    const float h = surface.scaleHeight();
    draw(w, h);
  });
}

inline void drawLine(Surface& surface, Point from, Point to, OLE_COLOR colour) {
  faceStep(surface, [&](float w, float h) {
    surface.line(from.x.at(w), from.y.at(h), to.x.at(w), to.y.at(h), colour);
  });
}

inline void drawPixel(Surface& surface, Point p, OLE_COLOR colour) {
  faceStep(surface, [&](float w, float h) { surface.pset(p.x.at(w), p.y.at(h), colour); });
}

// A pixel whose colour is read when it is drawn (an outer corner pixel).
inline void drawPixel(Surface& surface, Point p, const CornerColour& colour) {
  faceStep(surface, [&](float w, float h) { surface.pset(p.x.at(w), p.y.at(h), colour()); });
}

}  // namespace zolb::button
