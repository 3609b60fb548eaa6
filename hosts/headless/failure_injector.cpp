#include <algorithm>
#include <stdexcept>
#include <string>

#include "headless/host.h"
#include "zolb/foundation/errors.h"

namespace zolb::headless {

void FailureInjector::failNth(std::string_view operation, std::int64_t n) {
  if (n < 1)
    throw std::invalid_argument("the failing call of \"" + std::string(operation) +
                                "\" must be 1 or later, not " + std::to_string(n));
  Counter& counted = counter(operation);
  // A call number beyond the 64-bit range is never reached, and neither is the largest one.
  const std::int64_t failing =
      n > Counter::kNever - counted.calls_ ? Counter::kNever : counted.calls_ + n;
  counted.failingCalls_.push_back(failing);
  counted.failsAt_ = std::min(counted.failsAt_, failing);
}

void FailureInjector::failAlways(std::string_view operation) {
  Counter& counted = counter(operation);
  counted.always_ = true;
  counted.failsAt_ = std::min(counted.failsAt_, counted.calls_ + 1);
}

void FailureInjector::clear() {
  for (auto& [name, counted] : counters_) {
    counted.calls_ = 0;
    counted.failsAt_ = Counter::kNever;
    counted.always_ = false;
    counted.failingCalls_.clear();
  }
}

FailureInjector::Counter& FailureInjector::counter(std::string_view operation) {
  auto found = counters_.find(operation);
  if (found == counters_.end()) {
    found = counters_.emplace(std::string(operation), Counter{}).first;
    found->second.name_ = found->first;
  }
  return found->second;
}

void FailureInjector::check(std::string_view operation) { check(counter(operation)); }

void FailureInjector::applyRules(Counter& operation) {
  // Every rule of the operation counts the call, so two failNth rules fail two distinct calls
  // and two that name the same call fail it once.
  auto& failing = operation.failingCalls_;
  const auto reached = std::remove(failing.begin(), failing.end(), operation.calls_);
  const bool fail = operation.always_ || reached != failing.end();
  failing.erase(reached, failing.end());
  operation.failsAt_ = operation.always_ ? operation.calls_ + 1 : Counter::kNever;
  for (const std::int64_t call : failing) operation.failsAt_ = std::min(operation.failsAt_, call);
  if (fail) throw HostError("injected failure of " + std::string(operation.name_));
}

std::int64_t FailureInjector::calls(std::string_view operation) const {
  const auto found = counters_.find(operation);
  return found == counters_.end() ? 0 : found->second.calls_;
}

}  // namespace zolb::headless
