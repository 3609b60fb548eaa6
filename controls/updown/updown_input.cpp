// The events of the inner buttons passed on to the host, the steps their clicks make, and the
// control's own key and resize handlers.
#include <cstdint>
#include <limits>

#include "updown/marvolt_updown_control3.h"
#include "zolb/foundation/errors.h"
#include "zolb/foundation/keys.h"

namespace zolb {
namespace {

// The sum or difference of two Longs as a Long; one beyond the 32-bit range is the host's
// overflow error.
std::int32_t checkedLong(std::int64_t v) {
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
    throw HostError("overflow");
  return static_cast<std::int32_t>(v);
}

}  // namespace

void MarvoltUpDownControl3::relay(std::string_view event, std::span<std::int32_t> byRefArgs,
                                  Step onClick) {
  if (!enabled_) return;
  if (event == "MouseEnter" || event == "MouseLeave")
    site_.raiseEvent(event);
  else if (event == "Click")
    (this->*onClick)();
  else if (event == "RClick")
    // Passed on by reference: what the host's handler leaves goes back to the inner button.
    site_.raiseEvent("RClick", byRefArgs);
}

// A step that would pass the limit is not taken at all, yet the event follows every click. A
// step whose result leaves the 32-bit range fails before anything changes.
void MarvoltUpDownControl3::StepDown() {
  if (!enabled_) return;
  std::int32_t v = wert_;
  const std::int32_t lower = checkedLong(std::int64_t{v} - increment_);
  if (lower >= min_) v = lower;
  setWert(v);
  site_.raiseEvent("DownClick");
}

void MarvoltUpDownControl3::StepUp() {
  if (!enabled_) return;
  std::int32_t v = wert_;
  const std::int32_t higher = checkedLong(std::int64_t{v} + increment_);
  if (higher <= max_) v = higher;
  setWert(v);
  site_.raiseEvent("UpClick");
}

void MarvoltUpDownControl3::KeyDown(std::int32_t keyCode, std::int32_t /*shift*/) {
  if (keyCode != kKeySpace && keyCode != kKeyEnter) return;
  if (site_.focusedEmbeddedControl() == MarvoltButton1)
    StepDown();
  else
    StepUp();
}

void MarvoltUpDownControl3::Resize() { ArrangeButtons(); }

}  // namespace zolb
