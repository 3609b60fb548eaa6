// The eight built-in arrow icons of the up/down control: 9 x 9 pixels with a transparency mask,
// dark for an enabled control and grey for a disabled one, in the four directions.
#pragma once

#include <array>
#include <string_view>

#include "zolb/foundation/types.h"

namespace zolb::updown {

// One icon shape, rows from the top, columns from the left: '.' is transparent, 'D' the body and
// 'm' the edge.
using ArrowShape = std::array<std::string_view, 9>;

// The colours an icon's body and edge letters stand for.
struct ArrowPalette {
  OLE_COLOR body;
  OLE_COLOR edge;
};

inline constexpr ArrowShape kLeftArrow = {
    ".........", ".....mD..", "....mDD..", "...mDDD..", "..mDDDD..",
    "...mDDD..", "....mDD..", ".....mD..", ".........",
};
inline constexpr ArrowShape kRightArrow = {
    ".........", "..Dm.....", "..DDm....", "..DDDm...", "..DDDDm..",
    "..DDDm...", "..DDm....", "..Dm.....", ".........",
};
inline constexpr ArrowShape kUpArrow = {
    ".........", ".........", "....m....", "...mDm...", "..mDDDm..",
    ".mDDDDDm.", ".DDDDDDD.", ".........", ".........",
};
inline constexpr ArrowShape kDownArrow = {
    ".........", ".........", ".DDDDDDD.", ".mDDDDDm.", "..mDDDm..",
    "...mDm...", "....m....", ".........", ".........",
};

// Dark icons: RGB(38,38,38) body, RGB(128,128,128) edge. Grey icons: RGB(128,128,128) body,
// RGB(178,178,178) edge.
inline constexpr ArrowPalette kDarkArrow = {RGB(38, 38, 38), RGB(128, 128, 128)};
inline constexpr ArrowPalette kGreyArrow = {RGB(128, 128, 128), RGB(178, 178, 178)};

// The icons as the control's hidden holders keep them.
struct ArrowIcons {
  Picture Picture1;  // left, dark
  Picture Picture2;  // right, dark
  Picture Picture3;  // up, dark
  Picture Picture4;  // down, dark
  Picture Picture5;  // left, grey
  Picture Picture6;  // right, grey
  Picture Picture7;  // up, grey
  Picture Picture8;  // down, grey
};

// The eight icons, made once; they never change, so every control shares them.
const ArrowIcons& builtInArrowIcons();

}  // namespace zolb::updown
