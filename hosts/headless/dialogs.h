// The modal dialogs of the headless host: the About dialogs, each created on first use and
// reused, with the screen pointer and the address opener their link labels use.
#pragma once

#include <cstdint>
#include <string_view>

#include "zolb/about/about_dialogs.h"

namespace zolb::headless {

class Dialogs final : public AboutServices {
 public:
  explicit Dialogs(LibraryVersion version = libraryVersion());

  // Shows the dialog as a host without a screen does: it is loaded and closed at once. Throws
  // HostError for a name no dialog has.
  void show(std::string_view name);

  AboutDialogs& about() { return about_; }
  std::int32_t screenMousePointer() const { return pointer_; }

  void setScreenMousePointer(std::int32_t pointer) override { pointer_ = pointer; }
  // Hands the address to the desktop's opener through an argument vector, never a shell.
  void openAddress(std::string_view address) override;

 private:
  AboutDialogs about_;
  std::int32_t pointer_ = 0;
};

}  // namespace zolb::headless
