// The fixed colours of the check box's boxes, frames and marks.
#pragma once

#include "zolb/foundation/types.h"

namespace zolb::checkbox {

// The four vertex colours of a box gradient: top-left, top-right, bottom-right, bottom-left.
struct CornerColours {
  OLE_COLOR topLeft, topRight, bottomRight, bottomLeft;
};

constexpr OLE_COLOR kWhite = RGB(255, 255, 255);
constexpr OLE_COLOR kBlack = RGB(0, 0, 0);
// The grey of disabled captions, disabled marks and the flat look's outer shadow.
constexpr OLE_COLOR kDisabledGrey = RGB(157, 157, 161);  // 0xA19D9D
// The flat look's grey interior and inner highlight.
constexpr OLE_COLOR kNormalGrey = RGB(224, 223, 227);  // 0xE3DFE0

// XP look.
constexpr CornerColours kXPPressedFill{RGB(176, 176, 167), RGB(215, 213, 200),
                                       RGB(241, 239, 223), RGB(215, 213, 200)};
constexpr CornerColours kXPIdleFill{RGB(220, 220, 215), RGB(241, 241, 239), kWhite,
                                    RGB(215, 213, 200)};
constexpr CornerColours kXPHoverBand{RGB(255, 240, 207), RGB(251, 202, 106),
                                     RGB(248, 179, 48), RGB(251, 200, 99)};
constexpr CornerColours kXPHoverInner{RGB(247, 247, 245), RGB(248, 248, 247),
                                      RGB(244, 244, 243), RGB(248, 248, 247)};
constexpr OLE_COLOR kXPBorder = RGB(28, 81, 128);  // 0x80511C

// Vista look.
constexpr CornerColours kVistaHighlightFill{RGB(177, 223, 253), RGB(187, 229, 253), kWhite,
                                            RGB(199, 235, 253)};
constexpr CornerColours kVistaIdleFill{RGB(233, 233, 233), RGB(219, 221, 223), kWhite,
                                       RGB(233, 233, 233)};
constexpr OLE_COLOR kVistaDisabledFill = RGB(245, 245, 245);
constexpr OLE_COLOR kVistaDisabledBorder = RGB(177, 177, 177);

// The three rings of a Vista frame; only the inner ring differs by side.
struct RingColours {
  OLE_COLOR outer, middle, innerTop, innerBottom, innerLeft, innerRight;
};
constexpr RingColours kVistaFrame{RGB(142, 143, 143), kWhite,
                                  RGB(174, 179, 185), RGB(219, 219, 220),
                                  RGB(178, 183, 188), RGB(212, 213, 214)};
constexpr RingColours kVistaHoverFrame{RGB(85, 134, 163),  RGB(222, 249, 250),
                                       RGB(121, 198, 249), RGB(177, 225, 251),
                                       RGB(121, 198, 249), RGB(163, 219, 250)};

}  // namespace zolb::checkbox
