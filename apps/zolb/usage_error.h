// The one kind of failure the command reports itself: something the user gave that cannot be
// used (an unknown name, a malformed value, an unreadable file, a refused size). main prints
// the message as one line on standard error and exits with status 2.
#pragma once

#include <stdexcept>
#include <string>

namespace zolb::cli {

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace zolb::cli
