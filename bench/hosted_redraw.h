// Registers "Redraw/<Class>/<Look>/<State>/<W>x<H>" benchmarks: each builds a control in the
// headless host as a form does (InitProperties, Resize), brings it into one look and state with
// property sets and host events, and then times what the host does to make it redraw, together
// with reading the pixels afterwards, as presenting them does.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "headless/host.h"
#include "zolb/foundation/variant.h"

namespace zolb::bench {

// One setting step: a property set through the control's own setter, or a host event in the
// command-line form ("GotFocus", "MouseMove:0,0,5,5", ...).
struct Step {
  enum class Kind { Set, Deliver } kind;
  std::string name;
  Variant value;
};
inline Step set(std::string name, Variant value) {
  return {Step::Kind::Set, std::move(name), std::move(value)};
}
inline Step deliver(std::string event) { return {Step::Kind::Deliver, std::move(event), {}}; }

// What the host does in one timed iteration, given the iteration's number (from 0), so that a
// trigger can alternate between events.
using Trigger = std::function<void(headless::HostedControl&, std::int64_t iteration)>;

// The trigger most setters give: the property is set to the value it already has, so every
// iteration redraws the same image through the setter's full path (store, notify, redraw).
Trigger resetProperty(std::string name);
// The events are delivered in turn, one per iteration, starting again after the last.
Trigger deliverInTurn(std::vector<std::string> events);

struct RedrawCase {
  std::string look;
  std::string state;
  std::vector<Step> setup;
  Trigger trigger;
};

// Registers one benchmark per case and size of the class (its design size scaled by
// kScales). A class the library does not have yet is skipped at run time with a message, so
// it appears as soon as the registry knows it.
void registerRedraws(std::string_view className, std::vector<RedrawCase> cases);

}  // namespace zolb::bench
