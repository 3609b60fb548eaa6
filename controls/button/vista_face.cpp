/*
 * Draws the four Vista faces (disabled, normal, pressed, hover) and the focus glow from one pixel
 * template. Each face is a VistaColours record. drawVistaFace paints two fills split at the middle
 * row, the outer border and inner lines on every side, the four outer corner pixels in the
 * caller's colour, the nineteen-pixel corner set, and, for the pressed and hover faces, eight
 * diagonal pixels. Where steps share pixels the later one wins, so the order inside drawVistaFace
 * decides the final colours. The glow is drawn separately, over a finished face.
 */
#include "button/vista_face.h"

#include <array>
#include <optional>

namespace zolb::button {
namespace {

// The inner lines of the disabled, normal and hover faces.
constexpr OLE_COLOR kWhite = RGB(255, 255, 255);

// The colours of one face. A face without fills leaves the surface colour inside its border; a
// face without diagonals leaves the inner lines at the eight diagonal pixels.
struct VistaColours {
  // Without fills, the disabled face shows the surface colour drawVistaLook set before drawing it.
  std::optional<OLE_COLOR> upperFill;
  std::optional<OLE_COLOR> lowerFill;
  OLE_COLOR border;
  OLE_COLOR innerTop;
  OLE_COLOR innerBottom;
  OLE_COLOR innerSide;  // left and right
  OLE_COLOR corner;     // the corner set K
  // In the order of kDiagonals.
  std::optional<std::array<OLE_COLOR, 8>> diagonals;
  // The pressed face starts its left border and inner left line one row higher.
  bool leftSideFromRowOne = false;
};

// These four pixels take the caller's colour, not the face's.
constexpr std::array<Point, 4> kOuterCorners{{{0, 0}, {far(1), 0}, {0, far(1)}, {far(1), far(1)}}};

// Five pixels at the top-left and at each bottom corner, four at the top-right, nineteen in all.
// They are painted after the lines, so they overwrite any line pixel they share, such as {0,2} on
// the left border.
constexpr std::array<Point, 19> kCornerSet{{
    {1, 0}, {2, 0}, {0, 1}, {0, 2}, {1, 1},
    {far(3), 0}, {far(2), 0}, {far(2), 1}, {far(1), 1},
    {0, far(3)}, {0, far(2)}, {1, far(2)}, {1, far(1)}, {2, far(1)},
    {far(3), far(1)}, {far(2), far(1)}, {far(2), far(2)}, {far(1), far(2)}, {far(1), far(3)},
}};

// Each corner has two, just inside the corner set; they are painted last of all.
constexpr std::array<Point, 8> kDiagonals{{
    {1, 2}, {2, 1}, {far(3), 1}, {far(2), 2},
    {1, far(3)}, {2, far(2)}, {far(3), far(2)}, {far(2), far(3)},
}};

// The pressed face's inner lines; its diagonals reuse these three colours.
constexpr OLE_COLOR kPressedTop = RGB(158, 176, 186);
constexpr OLE_COLOR kPressedBottom = RGB(104, 179, 219);
constexpr OLE_COLOR kPressedSide = RGB(154, 186, 203);
constexpr OLE_COLOR kHoverDiagonal = RGB(223, 235, 243);

// Border and corner share one grey; there are no fills and no diagonals.
constexpr VistaColours kDisabled{
    std::nullopt, std::nullopt, RGB(173, 178, 181), kWhite, kWhite, kWhite, RGB(173, 178, 181),
    std::nullopt};
constexpr VistaColours kNormal{
    RGB(239, 239, 239), RGB(221, 221, 221), RGB(112, 112, 112), kWhite, kWhite, kWhite,
    RGB(144, 144, 144), std::nullopt};
// The corner set uses the border colour, and the left side starts one row higher.
constexpr VistaColours kPressed{
    RGB(225, 242, 251), RGB(127, 194, 229), RGB(44, 98, 139), kPressedTop, kPressedBottom,
    kPressedSide, RGB(44, 98, 139),
    std::array<OLE_COLOR, 8>{kPressedSide, kPressedTop, kPressedTop, kPressedSide,
                             kPressedBottom, kPressedSide, kPressedBottom, kPressedSide},
    true};
// All eight diagonals share the single light blue.
constexpr VistaColours kHover{
    RGB(232, 246, 253), RGB(178, 224, 249), RGB(60, 127, 177), kWhite, kWhite, kWhite,
    RGB(102, 147, 181),
    std::array<OLE_COLOR, 8>{kHoverDiagonal, kHoverDiagonal, kHoverDiagonal, kHoverDiagonal,
                             kHoverDiagonal, kHoverDiagonal, kHoverDiagonal, kHoverDiagonal}};

void drawFilledBox(Surface& surface, Point from, Point to, OLE_COLOR colour) {
  // The lambda receives the width and height, against which both points are resolved.
  faceStep(surface, [&](float w, float h) {
    surface.filledBox(from.x.at(w), from.y.at(h), to.x.at(w), to.y.at(h), colour);
  });
}

// The face template, in its thirteen steps.
void drawVistaFace(Surface& surface, const VistaColours& c, const CornerColour& outerCorner) {
  if (c.upperFill) drawFilledBox(surface, {2, 2}, {far(3), middle()}, *c.upperFill);
  // The lower box paints the middle row again, so the lower fill owns it.
  if (c.lowerFill) drawFilledBox(surface, {2, middle()}, {far(3), far(3)}, *c.lowerFill);
  const int sideTop = c.leftSideFromRowOne ? 1 : 2;
  // The border lines start three pixels in from each end and the inner lines two, leaving the
  // corners to the pixel sets below.
  drawLine(surface, {3, 0}, {far(3), 0}, c.border);
  drawLine(surface, {2, 1}, {far(2), 1}, c.innerTop);
  drawLine(surface, {3, far(1)}, {far(2), far(1)}, c.border);
  drawLine(surface, {2, far(2)}, {far(2), far(2)}, c.innerBottom);
  drawLine(surface, {0, sideTop}, {0, far(3)}, c.border);
  drawLine(surface, {1, sideTop}, {1, far(2)}, c.innerSide);
  drawLine(surface, {far(1), 2}, {far(1), far(2)}, c.border);
  drawLine(surface, {far(2), 2}, {far(2), far(2)}, c.innerSide);
  // Outer corners, then the corner set, then diagonals: each pass may overwrite the one before it.
  for (const auto& p : kOuterCorners) drawPixel(surface, p, outerCorner);
  for (const auto& p : kCornerSet) drawPixel(surface, p, c.corner);
  if (c.diagonals)
    for (std::size_t i = 0; i < kDiagonals.size(); ++i)
      drawPixel(surface, kDiagonals[i], (*c.diagonals)[i]);
}

// The focus glow alternates between two cyans.
constexpr OLE_COLOR kGlow1 = RGB(34, 207, 253);
constexpr OLE_COLOR kGlow2 = RGB(140, 230, 254);
struct GlowLine {
  Point from;
  Point to;
  OLE_COLOR colour;
};
// Two lines per side: the outer one in kGlow1, the inner one in kGlow2. Later lines overwrite
// earlier ones. For example, pixel {1,2} gets kGlow2 from the second top line and then kGlow1 from
// the left line.
constexpr std::array<GlowLine, 8> kGlow{{
    {{2, 1}, {far(2), 1}, kGlow1},
    {{1, 2}, {far(1), 2}, kGlow2},
    {{1, 2}, {1, far(1)}, kGlow1},
    {{2, 3}, {2, far(2)}, kGlow2},
    {{far(2), 2}, {far(2), far(3)}, kGlow1},
    {{far(3), 3}, {far(3), far(2)}, kGlow2},
    {{1, far(2)}, {far(1), far(2)}, kGlow1},
    {{1, far(3)}, {far(1), far(3)}, kGlow2},
}};

}  // namespace

void DrawVistaDisabled(Surface& surface, const CornerColour& outerCorner) {
  drawVistaFace(surface, kDisabled, outerCorner);
}

void DrawVistaNormal(Surface& surface, const CornerColour& outerCorner) {
  drawVistaFace(surface, kNormal, outerCorner);
}

void DrawVistaPressed(Surface& surface, const CornerColour& outerCorner) {
  drawVistaFace(surface, kPressed, outerCorner);
}

void DrawVistaHover(Surface& surface, const CornerColour& outerCorner) {
  drawVistaFace(surface, kHover, outerCorner);
}

// Only lines, no fills and no outer corners, so it must follow one of the face routines that paint
// the body.
void DrawVistaFocus(Surface& surface) {
  for (const auto& l : kGlow) drawLine(surface, l.from, l.to, l.colour);
}

}  // namespace zolb::button
