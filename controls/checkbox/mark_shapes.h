// The six marks as fixed line and pixel lists in box coordinates (n: pixels, h: from S/2,
// s: from S). The two painters share every mark but the tick.
#pragma once

#include <array>

#include "checkbox/box_geometry.h"

namespace zolb::checkbox {

// Tick of the XP and Normal looks: the long stroke ends 2 pixels inside the box.
constexpr std::array<LineSpec, 6> kTickUpTo16{{
    {h(-1), s(-3), s(-2), n(4)},
    {h(-1), s(-4), s(-2), n(3)},
    {h(-1), s(-5), s(-2), n(2)},
    {n(3), h(-1), h(1), s(-3)},
    {n(3), h(0), h(0), s(-3)},
    {n(3), h(1), h(-1), s(-3)},
}};
constexpr std::array<LineSpec, 8> kTickOver16{{
    {h(-1), s(-3), s(-2), n(4)},
    {h(-1), s(-4), s(-2), n(3)},
    {h(-1), s(-5), s(-2), n(2)},
    {h(-1), s(-6), s(-3), n(2)},
    {n(3), h(-2), h(1), s(-4)},
    {n(3), h(-1), h(1), s(-3)},
    {n(3), h(0), h(0), s(-3)},
    {n(3), h(1), h(-1), s(-3)},
}};

// Tick of the Vista look: bolder, its short stroke ending at the bottom row S-2.
constexpr std::array<LineSpec, 7> kVistaTickUpTo16{{
    {h(-1), s(-2), s(-3), n(2)},
    {h(0), s(-2), s(-2), n(2)},
    {h(1), s(-2), s(-2), n(3)},
    {n(3), h(0), h(1), s(-2)},
    {n(3), h(1), h(0), s(-2)},
    {n(2), h(1), h(-1), s(-2)},
    {n(4), h(0), h(0), s(-4)},
}};
constexpr std::array<LineSpec, 8> kVistaTickOver16{{
    {h(-1), s(-2), s(-3), n(2)},
    {h(0), s(-2), s(-2), n(2)},
    {h(1), s(-2), s(-2), n(3)},
    {h(2), s(-2), s(-1), n(4)},
    {n(3), h(0), h(1), s(-2)},
    {n(3), h(1), h(0), s(-2)},
    {n(2), h(1), h(-1), s(-2)},
    {n(4), h(0), h(0), s(-4)},
}};

constexpr std::array<LineSpec, 6> kCross{{
    {n(3), n(3), s(-2), s(-2)},
    {n(3), n(4), s(-3), s(-2)},
    {n(4), n(3), s(-2), s(-3)},
    {n(3), s(-3), s(-2), n(2)},
    {n(4), s(-3), s(-2), n(3)},
    {n(3), s(-4), s(-3), n(2)},
}};

// The plus: three horizontal lines, then three vertical ones. The minus is its first half.
constexpr std::array<LineSpec, 6> kPlus{{
    {n(3), h(0), s(-2), h(0)},
    {n(3), h(-1), s(-2), h(-1)},
    {n(3), h(1), s(-2), h(1)},
    {h(0), n(3), h(0), s(-2)},
    {h(-1), n(3), h(-1), s(-2)},
    {h(1), n(3), h(1), s(-2)},
}};
constexpr std::size_t kMinusLines = 3;

// The exclamation mark's dot, pixel by pixel: two rows up to S 16, three rows above.
constexpr std::array<PointSpec, 9> kExclamationDot{{
    {h(-1), s(-3)}, {h(1), s(-3)}, {h(0), s(-3)},
    {h(-1), s(-4)}, {h(1), s(-4)}, {h(0), s(-4)},
    {h(-1), s(-5)}, {h(1), s(-5)}, {h(0), s(-5)},
}};

}  // namespace zolb::checkbox
