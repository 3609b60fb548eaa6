// Hover tracking with mouse capture, shared by the push button, the toggle button and the check
// box.
#pragma once

namespace zolb {

class Site;

// Sets hovering from whether (x, y) lies inside the surface, both bounds inclusive. While not
// pressed, takes the mouse capture inside and releases it outside, so the control keeps
// receiving moves until the pointer has left. Failing steps are skipped: a size that cannot be
// read counts as outside, a failing capture call is ignored.
void TrackHover(Site& site, float x, float y, bool pressed, bool& hovering);

}  // namespace zolb
