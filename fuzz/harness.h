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

// Any value the host can pass to a property: every type, the extreme and special numbers
// (NaN, infinities, the 32-bit limits), long and invalid UTF-8 texts, odd fonts and pictures.
Variant pickValue(FuzzedDataProvider& in);

// A host event in its command-line form, with coordinates and codes from the whole range.
std::string pickEvent(FuzzedDataProvider& in);

// A short description of a value for the step trace: its type and, for texts, pictures and
// fonts, their size.
std::string describe(const Variant& value);
// Whether ZOLB_FUZZ_TRACE is set: the targets then print each step on standard error, to
// replay a finding step by step.
bool tracing();

// Aborts with a message when a check fails; the fuzzer reports it as a crash.
[[noreturn]] void fail(std::string_view what);

// The checks after every step on a control: its surface is the size the host made it, and the
// flags a redraw clears are clear (a keyboard click is released after one pass in the looks
// that release it).
void checkControl(headless::HostedControl& control, Size made);

// Runs one call into the control. The errors a control reports to its host (HostError and
// ConversionError) and a member the class lacks (UnknownMemberError) are expected; anything
// else escaping is a finding and aborts.
template <typename F>
void tolerateHostErrors(F&& call) {
  try {
    call();
  } catch (const HostError&) {
  } catch (const UnknownMemberError&) {
  }
}

}  // namespace zolb::fuzz
