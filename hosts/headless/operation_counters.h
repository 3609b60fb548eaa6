// The call counters of a fixed list of host operations, each found by name once when the list
// is made, so that checking an operation costs no look-up by name.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "headless/host.h"

namespace zolb::headless {

// Operation is an enumeration of the list, numbered from 0 in the order of the names.
template <typename Operation, std::size_t N>
class OperationCounters {
 public:
  OperationCounters(FailureInjector& failures, const std::array<std::string_view, N>& names) {
    for (std::size_t i = 0; i < N; ++i) counters_[i] = &failures.counter(names[i]);
  }

  // Counts the operation and throws HostError when the injector is set to fail this call.
  void check(Operation operation) const {
    FailureInjector::check(*counters_[static_cast<std::size_t>(operation)]);
  }

 private:
  std::array<FailureInjector::Counter*, N> counters_;
};

}  // namespace zolb::headless
