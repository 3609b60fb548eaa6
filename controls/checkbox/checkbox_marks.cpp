// The two mark painters. DrawSymbol serves the XP and Normal looks, DrawSymbolVista the Vista
// look; they differ only in the tick. A SymbolStyle outside the six marks draws nothing.
#include <array>
#include <span>

#include "checkbox/box_painting.h"
#include "checkbox/marvolt_checkbox3.h"
#include "checkbox/mark_shapes.h"
#include "zolb/foundation/errors.h"

namespace zolb {
namespace {

using namespace checkbox;

// Paints the mark of the style for box size S in colour c, with the painter's own tick.
void paintMark(Surface& surface, std::int32_t S, axSChkSymbolStyle style, OLE_COLOR c,
               std::span<const LineSpec> tick) {
  const float size = static_cast<float>(S);
  switch (style) {
    case axSChkSymbolStyle::cb_Haken:
      drawLines(surface, size, tick, c);
      break;
    case axSChkSymbolStyle::cb_Kreuz:
      drawLines(surface, size, kCross, c);
      break;
    case axSChkSymbolStyle::cb_Punkt:
      // The fill settings stay on the surface afterwards.
      skipOnFailure([&] { surface.setFillStyle(kFillSolid); });
      skipOnFailure([&] { surface.setFillColor(c); });
      skipOnFailure([&] { surface.circle(size / 2, size / 2, size / 2 - 3, c); });
      break;
    case axSChkSymbolStyle::cb_Plus:
      drawLines(surface, size, kPlus, c);
      break;
    case axSChkSymbolStyle::cb_Minus:
      drawLines(surface, size, std::span(kPlus).first(kMinusLines), c);
      break;
    case axSChkSymbolStyle::cb_Ausrufezeichen: {
      // Size 20 alone ends its bar at S-6; above 16 every other size ends it at S-7.
      const Coord barEnd = S <= 16 ? s(-5) : S == 20 ? s(-6) : s(-7);
      const std::array<LineSpec, 3> bar{{
          {h(0), n(3), h(0), barEnd},
          {h(-1), n(3), h(-1), barEnd},
          {h(1), n(3), h(1), barEnd},
      }};
      drawLines(surface, size, bar, c);
      const std::size_t dotPixels = S <= 16 ? 6 : 9;
      for (const PointSpec& p : std::span(kExclamationDot).first(dotPixels))
        drawPixel(surface, size, p, c);
      break;
    }
    default:
      break;
  }
}

}  // namespace

OLE_COLOR MarvoltCheckbox3::SymbolDrawColor() const {
  return enabled_ ? symbolColor_ : kDisabledGrey;
}

void MarvoltCheckbox3::DrawSymbol() {
  const std::int32_t S = BoxSize();
  paintMark(surface_, S, symbolStyle_, SymbolDrawColor(),
            S <= 16 ? std::span<const LineSpec>(kTickUpTo16) : kTickOver16);
}

void MarvoltCheckbox3::DrawSymbolVista() {
  const std::int32_t S = BoxSize();
  paintMark(surface_, S, symbolStyle_, SymbolDrawColor(),
            S <= 16 ? std::span<const LineSpec>(kVistaTickUpTo16) : kVistaTickOver16);
}

}  // namespace zolb
