// The built-in 2 x 15 pixel bitmaps of the Vista look: fill strips, end caps and the
// background strip, built from the colour profiles of vista_bitmaps.cpp.
#pragma once

#include "zolb/foundation/types.h"

namespace zolb::progressbar {

// The colour versions of the track: off (the empty bar) and the five gradient schemes in the
// order of `BarColor` 0..4.
enum class Track { Off, Green, Blue, Red, Silver, Gold };

// Each returns the same shared picture on every call.
Picture FillStripBitmap(Track track);  // not for Track::Off: the empty bar has no fill strip
Picture LeftCapBitmap(Track track);
Picture RightCapBitmap(Track track);
Picture BackgroundBitmap();

}  // namespace zolb::progressbar
