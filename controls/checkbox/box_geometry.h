// Coordinates inside the check box, written as the drawing tables write them: a fixed number
// of pixels, or that many pixels from the half or the whole box size S. They are evaluated in
// single precision, so an odd S gives .5 coordinates that the surface floors.
#pragma once

#include <cstdint>

namespace zolb::checkbox {

struct Coord {
  float perS = 0;   // the share of S: 0, 1/2 or 1
  float plus = 0;   // pixels added
  constexpr float at(float s) const { return perS * s + plus; }
};

// n(k) is k, h(k) is S/2 + k, s(k) is S + k.
constexpr Coord n(float k) { return {0.0f, k}; }
constexpr Coord h(float k) { return {0.5f, k}; }
constexpr Coord s(float k) { return {1.0f, k}; }

// A line from (x1, y1) to (x2, y2): start pixel drawn, end pixel not.
struct LineSpec {
  Coord x1, y1, x2, y2;
};

// A single pixel.
struct PointSpec {
  Coord x, y;
};

}  // namespace zolb::checkbox
