// Opening an address with the desktop's registered handler.
#pragma once

#include <string_view>

namespace zolb::platform {

// Whether the address may be handed to the opener: http, https, mailto or news, not starting
// with "-", valid UTF-8 without control characters (C0, DEL or C1).
bool isOpenableAddress(std::string_view address);

// Starts the desktop's opener for the address through an argument vector (never a shell) and
// does not wait for it. Returns false when the address is refused or the opener cannot start.
bool openAddress(std::string_view address);

}  // namespace zolb::platform
