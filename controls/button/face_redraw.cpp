/*
 * Runs one redraw pass of a button face and measures a picture in pixels. The surface is fetched,
 * switched to pixels, cleared and measured before the control's chosen look routine runs, and it
 * is refreshed last.
 */
#include "button/face_redraw.h"

#include "zolb/foundation/enums.h"
#include "zolb/foundation/errors.h"

namespace zolb::button {

float pictureWidthPx(Surface& surface, const Picture& picture) {
  // A null picture gives 0, so the layout needs no separate check.
  if (!picture) return 0.0f;
  return surface.scaleX(static_cast<float>(picture->widthHimetric), ScaleMode::Himetric,
                        ScaleMode::Pixels);
}

void redrawFace(Site& site, std::int32_t btnStyle, const std::function<void(Surface&)>& measure,
                const FaceLooks& looks) {
  Surface* surface = nullptr;
  // Fetching the surface is itself guarded; a failure leaves nullptr and ends the pass before
  // anything is drawn.
  skipOnFailure([&] { surface = &site.surface(); });
  if (surface == nullptr) return;
  Surface& s = *surface;

  skipOnFailure([&] { s.setScaleMode(ScaleMode::Pixels); });
  skipOnFailure([&] { s.cls(); });
  skipOnFailure([&] { measure(s); });
  // The toggle's axSWBtnStyle has the same values.
  switch (static_cast<axBtnStyle>(btnStyle)) {
    case axBtnStyle::btn_XPStyle: looks.xp(s); break;
    case axBtnStyle::btn_VistaStyle: looks.vista(s); break;
    // Any other value, including an unknown one read from a property bag, draws the Normal look.
    default: looks.normal(s); break;
  }
  skipOnFailure([&] { s.refresh(); });
}

}  // namespace zolb::button
