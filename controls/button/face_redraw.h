// The frame of every redraw of a button face, shared by the push button and the toggle button:
// the surface set to pixels and cleared, the picture measured, the look BtnStyle chooses drawn
// by the control's own routine, and the surface shown.
#pragma once

#include <cstdint>
#include <functional>

#include "zolb/foundation/site.h"
#include "zolb/foundation/surface.h"
#include "zolb/foundation/types.h"

namespace zolb::button {

// The control's routines for its three looks.
struct FaceLooks {
  std::function<void(Surface&)> xp;
  std::function<void(Surface&)> vista;
  std::function<void(Surface&)> normal;
};

// The picture's width in pixels, unrounded, and 0 without a picture.
float pictureWidthPx(Surface& surface, const Picture& picture);

// One redraw pass. measure runs once the surface is cleared; then the look of btnStyle (an
// axBtnStyle or axSWBtnStyle value) is drawn, the flat Normal look for every value that names
// neither the XP nor the Vista look. A redraw
// never reports a failure: without a surface it draws nothing, and every other failing step,
// the measuring included, is skipped.
void redrawFace(Site& site, std::int32_t btnStyle, const std::function<void(Surface&)>& measure,
                const FaceLooks& looks);

}  // namespace zolb::button
