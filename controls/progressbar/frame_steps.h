// The drawn frames of the bar and the lines that repair its right edge after the fill, as
// tables of steps in the order they are drawn.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "zolb/foundation/types.h"

namespace zolb::progressbar {

// A coordinate given from the near edge (column or row 0) or from the far one (W or H).
struct Coord {
  std::int32_t offset = 0;
  bool fromFar = false;
  constexpr Coord(std::int32_t nearOffset) : offset(nearOffset) {}  // NOLINT: plain numbers
  constexpr Coord(std::int32_t farOffset, bool far) : offset(farOffset), fromFar(far) {}
};
// W + offset for columns, H + offset for rows.
constexpr Coord W(std::int32_t offset) { return Coord(offset, true); }
constexpr Coord H(std::int32_t offset) { return Coord(offset, true); }

// Where a step takes its colour from: the fixed colour of the row, the property `BackColor`
// (the colour behind the rounded XP corners) or the property `BarBorderColor`.
enum class Ink { Fixed, BackColor, BorderColor };

struct FrameStep {
  enum class Kind { Pixel, Line };
  Kind kind = Kind::Pixel;
  Coord x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  OLE_COLOR colour = 0;
  Ink ink = Ink::Fixed;
};

constexpr FrameStep pixel(Coord x, Coord y, OLE_COLOR c) {
  return {FrameStep::Kind::Pixel, x, y, 0, 0, c, Ink::Fixed};
}
constexpr FrameStep pixel(Coord x, Coord y, Ink ink) {
  return {FrameStep::Kind::Pixel, x, y, 0, 0, 0, ink};
}
constexpr FrameStep line(Coord x1, Coord y1, Coord x2, Coord y2, OLE_COLOR c) {
  return {FrameStep::Kind::Line, x1, y1, x2, y2, c, Ink::Fixed};
}
constexpr FrameStep line(Coord x1, Coord y1, Coord x2, Coord y2, Ink ink) {
  return {FrameStep::Kind::Line, x1, y1, x2, y2, 0, ink};
}

constexpr Ink S = Ink::BackColor;

// The XP frame, drawn over the cleared surface: rounded corners showing `BackColor`, a dark
// outline and light inner lines.
inline constexpr std::array kFrameXP{
    pixel(0, 0, S),
    pixel(1, 0, 0xCFCECF),
    pixel(2, 0, 0xACAAAB),
    pixel(0, 1, 0xCFCECF),
    pixel(0, 2, 0xACAAAB),
    pixel(1, 1, 0x909293),
    pixel(1, 2, 0xBEBEBE),
    pixel(2, 1, 0xBEBEBE),
    line(3, 0, W(-3), 0, 0x898989),
    line(2, 1, W(-2), 1, 0xBEBEBE),
    line(3, 2, W(-2), 2, 0xD7D7D7),
    line(3, H(-1), W(-2), H(-1), 0x898989),
    line(3, H(-2), W(-2), H(-2), 0xEFEFEF),
    line(0, 2, 0, H(-3), 0x898989),
    line(1, 3, 1, H(-2), 0xD7D7D7),
    line(W(-1), 2, W(-1), H(-2), 0x898989),
    line(W(-2), 3, W(-2), H(-3), 0xD7D7D7),
    pixel(W(-3), 0, 0x898989),
    pixel(W(-2), 0, 0x898989),
    pixel(W(-1), 0, S),
    pixel(W(-3), 1, 0xBEBEBE),
    pixel(W(-2), 1, 0x898989),
    pixel(W(-1), 1, 0xBEBEBE),
    pixel(W(-1), 2, 0x818181),
    pixel(W(-2), 2, 0xCFCECF),
    pixel(0, H(-3), 0xACAAAB),
    pixel(0, H(-2), 0xCFCECF),
    pixel(0, H(-1), S),
    pixel(1, H(-3), 0xBEBEBE),
    pixel(1, H(-2), 0xACAAAB),
    pixel(1, H(-1), 0xCFCECF),
    pixel(2, H(-2), 0xEFEFEF),
    pixel(2, H(-1), 0x949595),
    pixel(W(-3), H(-1), 0x8F8F90),
    pixel(W(-2), H(-1), 0xCFCECF),
    pixel(W(-1), H(-1), S),
    pixel(W(-3), H(-2), 0xEFEFEF),
    pixel(W(-2), H(-2), 0x8F8F90),
    pixel(W(-1), H(-2), 0xCFCECF),
    pixel(W(-2), H(-3), 0xD7D7D7),
    pixel(W(-1), H(-3), 0x8F8F90),
};

// The sunken frame. Its second and third lines lie just outside the surface and leave no
// trace; they are kept because they are part of the frame as drawn.
inline constexpr std::array kFrameVertieft{
    line(0, 0, W(0), 0, 0xA19D9D),
    line(0, H(0), W(0), H(0), 0xFFFFFF),
    line(W(0), 0, W(0), H(1), 0xFFFFFF),
    line(0, 0, 0, H(0), 0xA19D9D),
    line(1, 1, W(-1), 1, 0x000000),
    line(1, 1, 1, H(-1), 0x000000),
    line(1, H(-1), W(-1), H(-1), 0xE3DFE0),
    line(W(-1), 1, W(-1), H(0), 0xE3DFE0),
};

// The raised frame.
inline constexpr std::array kFrameErhoeht{
    line(0, 0, 0, H(0), 0xFFFFFF),
    line(0, 0, W(0), 0, 0xFFFFFF),
    line(0, H(-1), W(-1), H(-1), 0x000000),
    line(W(-1), 0, W(-1), H(0), 0x000000),
    line(1, H(-2), W(-1), H(-2), 0xA19D9D),
    line(W(-2), 1, W(-2), H(-2), 0xA19D9D),
    line(1, 1, W(-2), 1, 0xE3DFE0),
    line(1, 1, 1, H(-2), 0xE3DFE0),
};

// The fill may run past the frame on the right (the last segment reaches beyond its start by
// its width, and `Wert` may exceed `Max`); each style repaints its three rightmost columns.
inline constexpr std::array kRightEdgeXP{
    line(W(-1), 2, W(-1), H(-2), 0x898989),
    line(W(-2), 3, W(-2), H(-3), 0xD7D7D7),
    line(W(-3), 3, W(-3), H(-2), 0xFFFFFF),
};
inline constexpr std::array kRightEdgeVertieft{
    line(W(-2), 2, W(-2), H(-2), 0xFFFFFF),
    line(W(-3), 2, W(-3), H(-2), 0xFFFFFF),
    line(W(-1), 0, W(-1), H(0), 0xFFFFFF),
    line(W(-2), 2, W(-2), H(-1), 0xE3DFE0),
    pixel(W(-1), 0, 0xA19D9D),
};
inline constexpr std::array kRightEdgeErhoeht{
    line(W(-2), 2, W(-2), H(-2), 0xA19D9D),
    line(W(-3), 2, W(-3), H(-2), 0xFFFFFF),
    line(W(-1), 0, W(-1), H(0), 0x000000),
};
inline constexpr std::array kRightEdgeFest{
    line(W(-2), 1, W(-2), H(-1), 0xFFFFFF),
    line(W(-3), 1, W(-3), H(-1), 0xFFFFFF),
    line(W(-1), 1, W(-1), H(0), Ink::BorderColor),
};
inline constexpr std::array kRightEdgeKein{
    line(W(-1), 0, W(-1), H(0), 0xFFFFFF),
    line(W(-2), 0, W(-2), H(0), 0xFFFFFF),
    line(W(-3), 0, W(-3), H(0), 0xFFFFFF),
};

}  // namespace zolb::progressbar
