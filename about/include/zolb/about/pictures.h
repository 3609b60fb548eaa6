// The built-in pictures of the About dialogs and the info pages, drawn from fixed data.
#pragma once

#include <cstdint>

#include "zolb/foundation/types.h"

namespace zolb {

// The dialogs' 16 x 16 window icon.
Picture aboutIcon();
// The 32 x 32 picture at the dialog's top right.
Picture aboutLogo();
// The 72 x 16 picture above the maker's name.
Picture aboutBanner();
// The 32 x 32 pointing hand shown over link labels.
Picture linkCursor();
// The picture that fills an info page of w x h pixels. Sides are clamped to 1..1024.
Picture infoPagePicture(std::int32_t widthPx, std::int32_t heightPx);

}  // namespace zolb
