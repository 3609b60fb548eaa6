// The host events in their command-line form ("MouseDown:1,0,5,5", "self:Click", ...), parsed
// into what the host delivers.
#pragma once

#include <cstdint>
#include <string_view>

namespace zolb::host {

struct HostEvent {
  enum class Kind {
    GotFocus, LostFocus, Resize, Click, DblClick,
    MouseDown, MouseMove, MouseUp, KeyDown, KeyUp, AccessKeyPress, Tab,
    InitProgressmeter, ShowAboutBox,
    LeftClick, RightClick, DoubleClick,
  };
  Kind kind = Kind::Click;
  bool self = false;          // written "self:EVENT": to the control itself
  std::int32_t button = 0;    // mouse events
  std::int32_t shift = 0;     // mouse and key events
  std::int32_t code = 0;      // KeyDown/KeyUp key code, AccessKeyPress character code
  float x = 0, y = 0;         // mouse events and the click shorthands, pixels
};

// The event's name as written ("MouseDown", "ShowAboutBox", ...).
std::string_view eventName(HostEvent::Kind kind);
// Whether the event calls a method of the control rather than handing it a host event.
bool isMethod(HostEvent::Kind kind);

// Throws std::invalid_argument with a message naming the event and what is wrong with it.
HostEvent parseHostEvent(std::string_view text);

}  // namespace zolb::host
