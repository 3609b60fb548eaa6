// The codes a host reports with mouse and key events: mouse buttons, shift flags and key codes.
// Every host maps its window system's input to these, and the controls compare with them.
#pragma once

#include <cstdint>

namespace zolb {

// Mouse buttons: MouseDown and MouseUp carry the one button that changed, MouseMove every
// button held.
constexpr std::int32_t kLeftButton = 1;
constexpr std::int32_t kRightButton = 2;
constexpr std::int32_t kMiddleButton = 4;

// Shift flags of mouse and key events, combined by or.
constexpr std::int32_t kShiftMask = 1;
constexpr std::int32_t kCtrlMask = 2;
constexpr std::int32_t kAltMask = 4;

// Key codes of KeyDown and KeyUp. A letter key reports the code of its upper-case letter
// ('A' to 'Z', 65 to 90) and a digit key its digit ('0' to '9', 48 to 57), whatever the shift
// state.
constexpr std::int32_t kKeyBack = 8;
constexpr std::int32_t kKeyTab = 9;
constexpr std::int32_t kKeyEnter = 13;
constexpr std::int32_t kKeyShift = 16;
constexpr std::int32_t kKeyCtrl = 17;
constexpr std::int32_t kKeyAlt = 18;
constexpr std::int32_t kKeyEscape = 27;
constexpr std::int32_t kKeySpace = 32;
constexpr std::int32_t kKeyLeft = 37;
constexpr std::int32_t kKeyUp = 38;
constexpr std::int32_t kKeyRight = 39;
constexpr std::int32_t kKeyDown = 40;

}  // namespace zolb
