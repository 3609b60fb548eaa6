// What the render and form commands share: printing the host's trace as it grows, checking and
// delivering host events, collecting a stored set, and reading the user's files.
#pragma once

#include <string>
#include <string_view>

#include "core/property_store.h"
#include "headless/host.h"
#include "zolb/foundation/members.h"

namespace zolb::cli {

// Prints the host's trace lines (when tracing is on) in the order they happened, interleaved
// with what the command prints itself.
class TracePrinter {
 public:
  TracePrinter(headless::Host& host, bool enabled) : host_(host), enabled_(enabled) {}
  // Prints the lines the host recorded since the last call.
  void flush();

 private:
  headless::Host& host_;
  bool enabled_;
};

// Checks an EVENT of the command line against its forms and the methods of the class, so that
// a mistake is reported before anything runs. Throws UsageError.
void checkEvent(const ClassInfo& info, std::string_view event);

// Delivers one host event in its command-line form; an error of the handler is traced by the
// host, which carries on.
void deliverEvent(headless::HostedControl& hosted, std::string_view event, TracePrinter& trace);

// WriteProperties into a new stored set. A control that reports an error while writing would
// leave an incomplete set, so that is refused (UsageError) rather than saved.
host::PropertyStore collectProperties(headless::HostedControl& hosted, Font ambientFont,
                                      TracePrinter& trace);

// The whole content of a file; UsageError naming the file when it cannot be read.
std::string readFile(const std::string& path);

}  // namespace zolb::cli
