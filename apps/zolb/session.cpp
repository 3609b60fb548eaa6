/*
 * Connects the commands to the headless host. deliverEvent and collectProperties each run one host
 * action and then call TracePrinter::flush, so the host's trace lines appear in order with the
 * command's own output. checkEvent parses an event string and checks it against the class before
 * anything runs. readFile reads a whole file. Failures the user can cause are reported as
 * UsageError.
 */
#include "session.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "core/host_event.h"
#include "usage_error.h"
#include "zolb/foundation/errors.h"

namespace zolb::cli {

void TracePrinter::flush() {
  if (enabled_)
    for (const std::string& text : host_.trace()) std::cout << text << "\n";
  // The trace is cleared even when printing is off, so it does not keep growing and a later flush
  // never prints lines that were already shown.
  host_.clearTrace();
}

void checkEvent(const ClassInfo& info, std::string_view event) {
  host::HostEvent parsed;
  try {
    parsed = host::parseHostEvent(event);
  } catch (const std::invalid_argument& e) {
    // The host's message names the event and what is wrong with it.
    throw UsageError(e.what());
  }
  // Only events that are methods are looked up in the class; any other kind passes once it parses.
  if (host::isMethod(parsed.kind) && info.find(host::eventName(parsed.kind)) == nullptr)
    throw UsageError("unknown event \"" + std::string(event) + "\": " + std::string(info.name) +
                     " has no method " + std::string(host::eventName(parsed.kind)));
}

void deliverEvent(headless::HostedControl& hosted, std::string_view event, TracePrinter& trace) {
  hosted.deliver(event);
  trace.flush();
}

host::PropertyStore collectProperties(headless::HostedControl& hosted, Font ambientFont,
                                      TracePrinter& trace) {
  host::PropertyStore store(std::string(hosted.control().classInfo().name),
                            std::move(ambientFont));
  const bool complete = hosted.writeProperties(store);
  // The flush comes before the completeness check, so lines the host traced while writing are
  // still printed when the set is refused.
  trace.flush();
  if (!complete)
    throw UsageError("not saved: WriteProperties of " + std::string(hosted.name()) +
                     " reported an error");
  return store;
}

std::string readFile(const std::string& path) {
  std::error_code ec;
  // A directory gets its own message. With the error_code overload a failing check does not throw,
  // and the open below reports the problem instead.
  if (std::filesystem::is_directory(path, ec))
    throw UsageError("cannot read \"" + path + "\": it is a directory");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw UsageError("cannot read \"" + path + "\": " + std::strerror(errno));
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) throw UsageError("cannot read \"" + path + "\": read error");
  return content.str();
}

}  // namespace zolb::cli
