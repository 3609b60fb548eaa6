// The vertical body gradient of the XP look and the colour-component conversion every gradient
// of the library uses.
#pragma once

#include <cstdint>

namespace zolb {

class Surface;

// An 8-bit colour component as the 16-bit component of the gradient call (component * 256).
constexpr std::uint16_t ToColor16(std::uint8_t component) {
  return static_cast<std::uint16_t>(component << 8);
}

// Paints the whole surface with a vertical gradient between (red, green, blue) and white: the
// colour at the top when topIsColour, else at the bottom. Each step stands alone and a failing
// step is skipped; nothing is reported.
void DrawGradient(Surface& surface, float red, float green, float blue, bool topIsColour);

}  // namespace zolb
