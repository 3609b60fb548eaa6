// The system colour palette the library resolves system colours (0x80000000 + n) through.
#pragma once

#include "zolb/foundation/types.h"

namespace zolb::platform {

// Resolves a colour to RGB (0x00BBGGRR): RGB colours unchanged (their top byte ignored),
// system colours through the palette; an unknown system index resolves to black.
OLE_COLOR resolveColor(OLE_COLOR c);

}  // namespace zolb::platform
