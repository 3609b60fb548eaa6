/*
 * Shows a named About dialog modally, raising HostError when no dialog has that name, and passes
 * addresses straight to the platform opener.
 */
#include "headless/dialogs.h"

#include <string>

#include "zolb/foundation/errors.h"
#include "zolb/platform/opener.h"

namespace zolb::headless {

Dialogs::Dialogs(LibraryVersion version) : about_(*this, version) {}

void Dialogs::show(std::string_view name) {
  if (!about_.showModal(name)) throw HostError("there is no dialog \"" + std::string(name) + "\"");
}

void Dialogs::openAddress(std::string_view address) { platform::openAddress(address); }

}  // namespace zolb::headless
