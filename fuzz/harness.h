// What every fuzz target shares: the control classes, value makers driven by the fuzzer's
// bytes, and the checks that must hold after every step.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "headless/host.h"
#include "zolb/foundation/errors.h"
#include "zolb/foundation/variant.h"

namespace zolb::fuzz {

// The five classes of the library, in a fixed order so a byte can pick one.
std::string_view pickClass(FuzzedDataProvider& in);

// A surface size within the host's limits. Most sizes are small, as controls are; one in
// thirty-two is a thin strip up to the largest side, so that the cost of drawing beyond
// the visible pixels shows up, while the area stays small enough for the fuzzer to run fast.
struct Size {
  std::int32_t w = 0, h = 0;
};
Size pickSize(FuzzedDataProvider& in);
// The size the control's surface has now (the progress bar's Vista look changes its height).
Size surfaceSize(headless::HostedControl& control);

// Any value the host can pass to a property: every type, the extreme and special numbers
// (NaN, infinities, the 32-bit limits), long and invalid UTF-8 texts, odd fonts and pictures.
Variant pickValue(FuzzedDataProvider& in);

// The property that chooses a class's look: BarBorderStyle for the progress bar, BtnStyle for
// the other four.
std::string_view lookProperty(std::string_view className);
// A look code: mostly one around the codes the classes draw (one past each end of the bar's
// and of the buttons' lists included), sometimes any 32-bit value.
std::int32_t pickLook(FuzzedDataProvider& in);

// A host event in its command-line form, with coordinates and codes from the whole range.
// Keys and access-key presses favour Enter, Space and the letters of the control's access
// keys, which click the control.
struct Event {
  std::string text;
  std::string_view name;  // the event's name, without "self:" and arguments
};
Event pickEvent(FuzzedDataProvider& in, std::string_view accessKeys);

// A short description of a value for the step trace: its type and, for texts, pictures and
// fonts, their size.
std::string describe(const Variant& value);
// Whether ZOLB_FUZZ_TRACE is set: the targets then print each step on standard error, to
// replay a finding step by step.
bool tracing();

// Aborts with a message when a check fails; the fuzzer reports it as a crash.
[[noreturn]] void fail(std::string_view what);

// Sets or gets a property named in the class's member table. The errors a control reports to
// its host (HostError, ConversionError among them) are expected. An UnknownMemberError is a
// finding: the name came from the class's own table, so the class fails to dispatch a member
// it declares.
void setMember(Control& control, std::string_view name, const Variant& value);
void getMember(Control& control, std::string_view name);

// Delivers a host event. A malformed coordinate is refused as a whole (std::invalid_argument)
// and a method event names a method the class may lack; a class that declares the method must
// run it, and one that lacks it must refuse it with UnknownMemberError. Errors of the control's
// handlers are the host's to trace, so anything else escaping is a finding.
void deliverEvent(headless::HostedControl& control, const Event& event);

// The checks after every step on a control: its surface is the size the host made it, and the
// flags a redraw clears are clear (a keyboard click is released after one pass in the looks
// that release it).
void checkControl(headless::HostedControl& control, Size made);

}  // namespace zolb::fuzz
