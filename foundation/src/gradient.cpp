#include "zolb/foundation/gradient.h"

#include <array>
#include <cmath>

#include "zolb/foundation/errors.h"
#include "zolb/foundation/surface.h"
#include "zolb/foundation/types.h"

namespace zolb {
namespace {

// Converts a component argument to the 16-bit vertex value; a component outside 0..255 cannot
// become a byte and leaves the vertex component at 0.
void setComponent(std::uint16_t& out, float component) {
  const std::int32_t byte = roundHalfEven(component);
  if (std::isnan(component) || byte < 0 || byte > 255) return;
  out = ToColor16(static_cast<std::uint8_t>(byte));
}

}  // namespace

void DrawGradient(Surface& surface, float red, float green, float blue, bool topIsColour) {
  std::array<TriVertex, 2> v{};
  skipOnFailure([&] {
    std::int32_t w = 0, h = 0;
    if (!tryRoundHalfEven(surface.scaleWidth(), w) || !tryRoundHalfEven(surface.scaleHeight(), h))
      throw HostError("overflow");
    v[1].x = w;
    v[1].y = h;
  });
  TriVertex& colour = topIsColour ? v[0] : v[1];
  TriVertex& white = topIsColour ? v[1] : v[0];
  setComponent(colour.red, red);
  setComponent(colour.green, green);
  setComponent(colour.blue, blue);
  white.red = white.green = white.blue = ToColor16(255);
  const std::array<GradientRect, 1> rect{{{0, 1}}};
  skipOnFailure([&] { surface.gradientFill(v, rect, GRADIENT_FILL_RECT_V); });
}

}  // namespace zolb
