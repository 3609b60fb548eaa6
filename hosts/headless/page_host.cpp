/*
 * Answers a property page's requests for the headless host: selected controls by index, the
 * changed flag, and a trace line for each flag change, message box and About dialog shown.
 */
#include "headless/page_host.h"

#include "zolb/foundation/errors.h"

namespace zolb::headless {

Control& PageHost::selectedControl(std::size_t index) {
  // With two selected, index 2 throws "no selected control 2 (2 selected)".
  if (index >= selection_.size())
    throw HostError("no selected control " + std::to_string(index) + " (" +
                    std::to_string(selection_.size()) + " selected)");
  return selection_[index]->control();
}

void PageHost::setChanged(bool changed) {
  changed_ = changed;
  trace_.push_back(changed ? "changed-flag True" : "changed-flag False");
}

void PageHost::messageBox(std::string_view text, MessageBoxIcon, std::string_view title) {
  trace_.push_back("message " + std::string(title) + ": " + std::string(text));
}

void PageHost::showModalDialog(DialogKind kind, std::string_view name) {
  // The kind is checked before the name, so another kind fails even for a name that has a dialog.
  if (kind != DialogKind::About) throw HostError("the host shows About dialogs only");
  const std::string_view dialog = aboutDialogOf(name);
  if (dialog.empty()) throw HostError("there is no dialog \"" + std::string(name) + "\"");
  host_.dialogs().show(dialog);
  trace_.push_back("dialog " + std::string(dialog));
}

}  // namespace zolb::headless
