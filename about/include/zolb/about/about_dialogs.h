// The About dialogs of one host: each is created on first use and reused afterwards.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "zolb/about/about_dialog.h"

namespace zolb {

// The About dialog names, in the order of the control classes: "frmAbout", "frmAboutSW",
// "frmAboutC", "frmAboutUD", "frmAboutBar".
std::vector<std::string_view> aboutDialogNames();

// The About dialog of a control class ("MarvoltButton3" gives "frmAbout"); a dialog's own name
// gives itself, so a control may ask for its dialog either way. Empty for any other name.
std::string_view aboutDialogOf(std::string_view className);

class AboutDialogs {
 public:
  explicit AboutDialogs(AboutServices& services, LibraryVersion version = libraryVersion());

  // The dialog of that name, created on first use; nullptr for a name no dialog has.
  AboutDialog* dialog(std::string_view name);

  // Shows a dialog modally the way a host without a screen does: it is loaded (its texts
  // built anew) and closed at once. Returns nullptr for an unknown name.
  AboutDialog* showModal(std::string_view name);

 private:
  AboutServices& services_;
  LibraryVersion version_;
  std::vector<std::unique_ptr<AboutDialog>> dialogs_;
};

}  // namespace zolb
