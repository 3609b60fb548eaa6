// Failures of host and system calls, and of conversions at the host boundary.
#pragma once

#include <stdexcept>
#include <string>

namespace zolb {

// A host container or system operation reported an error. Drawing routines catch it and skip
// the failing step; setters and most handlers let it travel to the host.
class HostError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A value could not be converted to the type asked for (the host's type mismatch), or a
// conversion overflowed. Derived from HostError because the host reports it the same way.
class ConversionError : public HostError {
 public:
  using HostError::HostError;
};

// A property, method or event name that the class does not have.
class UnknownMemberError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Runs one drawing step and skips it when a host or system operation fails, as every drawing,
// layout and hover routine of the library does.
template <typename F>
inline void skipOnFailure(F&& step) {
  try {
    step();
  } catch (const HostError&) {
  }
}

}  // namespace zolb
