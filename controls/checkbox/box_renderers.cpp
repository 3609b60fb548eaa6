// The ten box renderers: interiors, frames and borders of the box in the three looks. The box
// stands at the top-left corner and spans the columns and rows 0 to S.
#include <array>

#include "checkbox/box_painting.h"
#include "checkbox/marvolt_checkbox3.h"
#include "zolb/foundation/errors.h"

namespace zolb {
namespace {

using namespace checkbox;

struct ColouredLine {
  LineSpec line;
  OLE_COLOR colour;
};

// The flat look's sunken edge, drawn over the interior.
constexpr std::array<ColouredLine, 8> kNormalEdge{{
    {{n(0), n(0), s(0), n(0)}, kDisabledGrey},
    {{n(0), s(0), s(0), s(0)}, kWhite},
    {{s(0), n(0), s(0), s(1)}, kWhite},
    {{n(0), n(0), n(0), s(0)}, kDisabledGrey},
    {{n(1), n(1), s(-1), n(1)}, kBlack},
    {{n(1), n(1), n(1), s(-1)}, kBlack},
    {{n(1), s(-1), s(-1), s(-1)}, kNormalGrey},
    {{s(-1), n(1), s(-1), s(0)}, kNormalGrey},
}};

// The one-pixel border of the XP look, also drawn by both disabled boxes in their own colour.
constexpr std::array<LineSpec, 4> kBorder{{
    {n(0), n(0), s(0), n(0)},
    {n(0), s(0), s(1), s(0)},
    {n(0), n(0), n(0), s(0)},
    {s(0), n(0), s(0), s(0)},
}};

// The three rings of a Vista frame, side by side (top, bottom, left, right), each side from the
// outer ring inwards, with the ring colour each line takes.
struct RingLine {
  LineSpec line;
  OLE_COLOR RingColours::*colour;
};
constexpr std::array<RingLine, 12> kVistaRings{{
    {{n(0), n(0), s(0), n(0)}, &RingColours::outer},
    {{n(1), n(1), s(-1), n(1)}, &RingColours::middle},
    {{n(2), n(2), s(-2), n(2)}, &RingColours::innerTop},
    {{n(0), s(0), s(1), s(0)}, &RingColours::outer},
    {{n(1), s(-1), s(0), s(-1)}, &RingColours::middle},
    {{n(2), s(-2), s(-1), s(-2)}, &RingColours::innerBottom},
    {{n(0), n(0), n(0), s(0)}, &RingColours::outer},
    {{n(1), n(1), n(1), s(-1)}, &RingColours::middle},
    {{n(2), n(2), n(2), s(-1)}, &RingColours::innerLeft},
    {{s(0), n(0), s(0), s(0)}, &RingColours::outer},
    {{s(-1), n(1), s(-1), s(-1)}, &RingColours::middle},
    {{s(-2), n(2), s(-2), s(-2)}, &RingColours::innerRight},
}};

void drawVistaRings(Surface& surface, float size, const RingColours& colours) {
  for (const RingLine& r : kVistaRings) drawLine(surface, size, r.line, colours.*r.colour);
}

}  // namespace

void MarvoltCheckbox3::DrawBoxNormal(bool grey) {
  const float S = static_cast<float>(BoxSize());
  skipOnFailure([&] { surface_.filledBox(2, 2, S - 2, S - 2, grey ? kNormalGrey : kWhite); });
  for (const ColouredLine& l : kNormalEdge) drawLine(surface_, S, l.line, l.colour);
}

void MarvoltCheckbox3::FillBoxXP(bool pressed) {
  cornerGradient(surface_, 0, BoxSize(), pressed ? kXPPressedFill : kXPIdleFill);
}

void MarvoltCheckbox3::FillBoxVista(bool highlight) {
  cornerGradient(surface_, 0, BoxSize(), highlight ? kVistaHighlightFill : kVistaIdleFill);
}

void MarvoltCheckbox3::DrawFrameXPNormal() { cornerGradient(surface_, 0, BoxSize(), kXPIdleFill); }

// An orange band around a nearly white inner square, which sits 3 pixels from the top-left
// corner and 2 from the bottom-right one.
void MarvoltCheckbox3::DrawFrameXPHover() {
  const std::int64_t S = BoxSize();
  cornerGradient(surface_, 0, S, kXPHoverBand);
  cornerGradient(surface_, 3, S - 2, kXPHoverInner);
}

void MarvoltCheckbox3::DrawBorderXP() {
  drawLines(surface_, static_cast<float>(BoxSize()), kBorder, kXPBorder);
}

void MarvoltCheckbox3::DrawBoxXPDisabled() {
  const float S = static_cast<float>(BoxSize());
  skipOnFailure([&] { surface_.filledBox(0, 0, S, S, kWhite); });
  drawLines(surface_, S, kBorder, kDisabledGrey);
  if (steuerelementinhalt_) DrawSymbol();
}

void MarvoltCheckbox3::DrawBoxVistaDisabled() {
  const float S = static_cast<float>(BoxSize());
  skipOnFailure([&] { surface_.filledBox(0, 0, S, S, kVistaDisabledFill); });
  drawLines(surface_, S, kBorder, kVistaDisabledBorder);
  if (steuerelementinhalt_) DrawSymbolVista();
}

void MarvoltCheckbox3::DrawFrameVista() {
  drawVistaRings(surface_, static_cast<float>(BoxSize()), kVistaFrame);
}

void MarvoltCheckbox3::DrawFrameVistaHover() {
  drawVistaRings(surface_, static_cast<float>(BoxSize()), kVistaHoverFrame);
}

}  // namespace zolb
