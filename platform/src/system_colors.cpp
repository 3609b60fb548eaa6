#include "zolb/platform/system_colors.h"

#include <array>

namespace zolb::platform {
namespace {

// The blue desktop scheme the looks imitate, indexed by system colour number. Index 25 is not
// used by the system and resolves to black like any other unknown index.
constexpr std::array<OLE_COLOR, 31> kPalette = {
    RGB(0xD4, 0xD0, 0xC8),  // 0 scroll bar
    RGB(0x00, 0x4E, 0x98),  // 1 desktop
    RGB(0x00, 0x54, 0xE3),  // 2 active caption
    RGB(0x7A, 0x96, 0xDF),  // 3 inactive caption
    RGB(0xFF, 0xFF, 0xFF),  // 4 menu
    RGB(0xFF, 0xFF, 0xFF),  // 5 window
    RGB(0x00, 0x00, 0x00),  // 6 window frame
    RGB(0x00, 0x00, 0x00),  // 7 menu text
    RGB(0x00, 0x00, 0x00),  // 8 window text
    RGB(0xFF, 0xFF, 0xFF),  // 9 caption text
    RGB(0xD4, 0xD0, 0xC8),  // 10 active border
    RGB(0xD4, 0xD0, 0xC8),  // 11 inactive border
    RGB(0x80, 0x80, 0x80),  // 12 application workspace
    RGB(0x31, 0x6A, 0xC5),  // 13 highlight
    RGB(0xFF, 0xFF, 0xFF),  // 14 highlight text
    RGB(0xEC, 0xE9, 0xD8),  // 15 button face
    RGB(0xAC, 0xA8, 0x99),  // 16 button shadow
    RGB(0xAC, 0xA8, 0x99),  // 17 grey text
    RGB(0x00, 0x00, 0x00),  // 18 button text
    RGB(0xD8, 0xE4, 0xF8),  // 19 inactive caption text
    RGB(0xFF, 0xFF, 0xFF),  // 20 button highlight
    RGB(0x71, 0x6F, 0x64),  // 21 dark 3D shadow
    RGB(0xF1, 0xEF, 0xE2),  // 22 3D light
    RGB(0x00, 0x00, 0x00),  // 23 tooltip text
    RGB(0xFF, 0xFF, 0xE1),  // 24 tooltip background
    RGB(0x00, 0x00, 0x00),  // 25 unused
    RGB(0x00, 0x00, 0x80),  // 26 hot-tracked item
    RGB(0x3D, 0x95, 0xFF),  // 27 active caption gradient
    RGB(0x9D, 0xB9, 0xEB),  // 28 inactive caption gradient
    RGB(0x31, 0x6A, 0xC5),  // 29 menu highlight
    RGB(0xEC, 0xE9, 0xD8),  // 30 menu bar
};

}  // namespace

OLE_COLOR resolveColor(OLE_COLOR c) {
  if (!isSystemColor(c)) return c & 0x00FFFFFFu;
  const OLE_COLOR index = c & 0x7FFFFFFFu;
  return index < kPalette.size() ? kPalette[index] : 0;
}

}  // namespace zolb::platform
