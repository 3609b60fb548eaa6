/*
 * Decides whether a point lies over the control and captures or releases the mouse to match,
 * unless a button is held. A failed size query counts as outside.
 */
#include "zolb/foundation/hover.h"

#include "zolb/foundation/errors.h"
#include "zolb/foundation/site.h"

namespace zolb {

void TrackHover(Site& site, float x, float y, bool pressed, bool& hovering) {
  bool inside = false;
  skipOnFailure([&] {
    const float w = site.surface().scaleWidth();
    const float h = site.surface().scaleHeight();
    inside = x >= 0 && y >= 0 && x <= w && y <= h;
  });
  if (inside) {
    if (!pressed) skipOnFailure([&] { site.setCapture(); });
    hovering = true;
  } else {
    if (!pressed) skipOnFailure([&] { site.releaseCapture(); });
    hovering = false;
  }
}

}  // namespace zolb
