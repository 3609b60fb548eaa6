#include "button/xp_face.h"

#include <array>

#include "zolb/foundation/gradient.h"

namespace zolb::button {
namespace {

constexpr OLE_COLOR kWhite = RGB(255, 255, 255);

struct Segment {
  Point from;
  Point to;
};

// The pressed overlay: four white lines.
constexpr std::array<Segment, 4> kPressedLines{{
    {{far(2), 2}, {far(2), far(3)}},
    {{1, 1}, {1, far(3)}},
    {{3, 1}, {far(3), 1}},
    {{3, far(2)}, {far(3), far(2)}},
}};

// The hover and focus overlays share eight lines and differ in their colours.
struct OverlayLine {
  Segment segment;
  OLE_COLOR hover;
  OLE_COLOR focus;
};
constexpr std::array<OverlayLine, 8> kOverlayLines{{
    {{{2, 1}, {far(3), 1}}, RGB(255, 240, 207), RGB(206, 231, 255)},
    {{{1, 2}, {far(1), 2}}, RGB(253, 216, 137), RGB(188, 212, 246)},
    {{{1, 3}, {1, far(1)}}, RGB(252, 202, 105), RGB(160, 190, 236)},
    {{{2, 3}, {2, far(3)}}, RGB(253, 216, 137), RGB(255, 255, 255)},
    {{{far(2), 2}, {far(2), far(3)}}, RGB(252, 202, 105), RGB(160, 190, 236)},
    {{{far(3), 3}, {far(3), far(2)}}, RGB(252, 202, 105), RGB(255, 255, 255)},
    {{{1, far(2)}, {far(1), far(2)}}, RGB(229, 151, 0), RGB(105, 130, 238)},
    {{{1, far(3)}, {far(1), far(3)}}, RGB(248, 179, 48), RGB(137, 173, 228)},
}};
// The hover overlay darkens the two lower inner corners afterwards.
constexpr OLE_COLOR kHoverCorner = RGB(132, 134, 113);
constexpr std::array<Point, 2> kHoverCornerPixels{{{1, far(2)}, {far(2), far(2)}}};

// The frame: its line colour, four corner shades, and the outer corner pixels (S).
enum class Shade { S, A, B, C, D, Frame };
constexpr OLE_COLOR shadeColour(Shade s) {
  switch (s) {
    case Shade::A: return RGB(104, 137, 161);
    case Shade::B: return RGB(34, 84, 130);
    case Shade::C: return RGB(85, 125, 162);
    case Shade::D: return RGB(192, 207, 221);
    default: return RGB(0, 60, 116);
  }
}

// A frame step is a pixel when it has no end point, else a line.
struct FrameStep {
  Point at;
  Shade shade;
  bool isLine = false;
  Point to{0, 0};
};
constexpr FrameStep pixel(Point at, Shade s) { return {at, s}; }
constexpr FrameStep line(Point from, Point to) { return {from, Shade::Frame, true, to}; }

// In drawing order: the top-left corner comes before the lines, so (0, 2) ends in the frame
// colour while its mirror (0, H-3), set after the lines, ends in B.
constexpr std::array<FrameStep, 35> kFrame{{
    pixel({0, 0}, Shade::S),
    pixel({1, 0}, Shade::A),
    pixel({2, 0}, Shade::B),
    pixel({0, 1}, Shade::A),
    pixel({0, 2}, Shade::B),
    pixel({1, 1}, Shade::C),
    pixel({1, 2}, Shade::D),
    pixel({2, 1}, Shade::D),
    line({3, 0}, {far(3), 0}),
    line({3, far(1)}, {far(2), far(1)}),
    line({0, 2}, {0, far(3)}),
    line({far(1), 2}, {far(1), far(2)}),
    pixel({far(3), 0}, Shade::B),
    pixel({far(2), 0}, Shade::A),
    pixel({far(1), 0}, Shade::S),
    pixel({far(3), 1}, Shade::D),
    pixel({far(2), 1}, Shade::C),
    pixel({far(1), 1}, Shade::A),
    pixel({far(3), 2}, Shade::D),
    pixel({0, far(3)}, Shade::B),
    pixel({0, far(2)}, Shade::A),
    pixel({0, far(1)}, Shade::S),
    pixel({1, far(3)}, Shade::D),
    pixel({1, far(2)}, Shade::C),
    pixel({1, far(1)}, Shade::A),
    pixel({2, far(2)}, Shade::D),
    pixel({2, far(1)}, Shade::B),
    pixel({far(3), far(1)}, Shade::B),
    pixel({far(2), far(1)}, Shade::A),
    pixel({far(1), far(1)}, Shade::S),
    pixel({far(3), far(2)}, Shade::D),
    pixel({far(2), far(2)}, Shade::C),
    pixel({far(1), far(2)}, Shade::A),
    pixel({far(2), far(3)}, Shade::D),
    pixel({far(1), far(3)}, Shade::B),
}};

}  // namespace

void DrawXPPressedBody(Surface& surface) { DrawGradient(surface, 172, 171, 189, true); }

void DrawXPBody(Surface& surface) { DrawGradient(surface, 198, 197, 215, false); }

void DrawXPPressed(Surface& surface) {
  for (const auto& l : kPressedLines) drawLine(surface, l.from, l.to, kWhite);
}

void DrawXPHover(Surface& surface) {
  for (const auto& l : kOverlayLines) drawLine(surface, l.segment.from, l.segment.to, l.hover);
  for (const auto& p : kHoverCornerPixels) drawPixel(surface, p, kHoverCorner);
}

void DrawXPFocus(Surface& surface) {
  for (const auto& l : kOverlayLines) drawLine(surface, l.segment.from, l.segment.to, l.focus);
}

void DrawXPFrame(Surface& surface, const CornerColour& outerCorner) {
  for (const auto& step : kFrame) {
    if (step.isLine)
      drawLine(surface, step.at, step.to, shadeColour(Shade::Frame));
    else if (step.shade == Shade::S)
      drawPixel(surface, step.at, outerCorner);
    else
      drawPixel(surface, step.at, shadeColour(step.shade));
  }
}

}  // namespace zolb::button
