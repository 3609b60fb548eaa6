#include "headless/dialogs.h"

#include "zolb/foundation/errors.h"
#include "zolb/platform/opener.h"

namespace zolb::headless {

Dialogs::Dialogs(TraceSink trace, LibraryVersion version)
    : trace_(std::move(trace)), about_(*this, version) {}

void Dialogs::show(std::string_view name) {
  if (!about_.showModal(name)) throw HostError("there is no dialog \"" + std::string(name) + "\"");
  if (trace_) trace_("dialog " + std::string(name));
}

void Dialogs::openAddress(std::string_view address) { platform::openAddress(address); }

}  // namespace zolb::headless
