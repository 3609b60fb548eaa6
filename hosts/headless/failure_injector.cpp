#include <stdexcept>
#include <string>

#include "headless/host.h"
#include "zolb/foundation/errors.h"

namespace zolb::headless {

void FailureInjector::failNth(std::string_view operation, std::int64_t n) {
  if (n < 1)
    throw std::invalid_argument("the failing call of \"" + std::string(operation) +
                                "\" must be 1 or later, not " + std::to_string(n));
  rules_.push_back({std::string(operation), n});
}

void FailureInjector::failAlways(std::string_view operation) {
  rules_.push_back({std::string(operation), -1});
}

void FailureInjector::clear() {
  rules_.clear();
  for (auto& entry : calls_) entry.second = 0;
}

FailureInjector::Counter& FailureInjector::counter(std::string_view operation) {
  auto counted = calls_.find(operation);
  if (counted == calls_.end()) counted = calls_.emplace(std::string(operation), 0).first;
  return *counted;
}

void FailureInjector::check(std::string_view operation) { check(counter(operation)); }

void FailureInjector::applyRules(std::string_view operation) {
  // Every rule of the operation counts the call, so two failNth rules fail two distinct calls.
  bool fail = false;
  for (auto rule = rules_.begin(); rule != rules_.end();) {
    if (rule->operation != operation) {
      ++rule;
      continue;
    }
    if (rule->remaining < 0) {
      fail = true;
      ++rule;
    } else if (--rule->remaining == 0) {
      fail = true;
      rule = rules_.erase(rule);
    } else {
      ++rule;
    }
  }
  if (fail) throw HostError("injected failure of " + std::string(operation));
}

std::int64_t FailureInjector::calls(std::string_view operation) const {
  const auto counted = calls_.find(operation);
  return counted == calls_.end() ? 0 : counted->second;
}

}  // namespace zolb::headless
