// The headless host's side of a property page: the selected controls, the changed flag, message
// boxes, the system's decimal separator and the About dialogs, with a trace of what the page
// asked for.
#pragma once

#include <string>
#include <vector>

#include "headless/host.h"
#include "zolb/pages/page_site.h"

namespace zolb::headless {

class PageHost final : public PageSite {
 public:
  explicit PageHost(Host& host) : host_(host) {}

  // Adds a control of the host to the selection (the first added is item 0).
  void select(HostedControl& control) { selection_.push_back(&control); }
  const std::vector<HostedControl*>& selection() const { return selection_; }

  // The system's decimal separator: '.' unless set; ',' is the other one a system uses.
  void setDecimalSeparator(char separator) { separator_ = separator; }
  bool changed() const { return changed_; }

  // "changed-flag True", "message TITLE: TEXT" and "dialog NAME", in the order they happened.
  const std::vector<std::string>& trace() const { return trace_; }
  void clearTrace() { trace_.clear(); }

  std::size_t selectedCount() override { return selection_.size(); }
  Control& selectedControl(std::size_t index) override;
  void setChanged(bool changed) override;
  void messageBox(std::string_view text, MessageBoxIcon icon, std::string_view title) override;
  char decimalSeparator() override { return separator_; }
  // Shows the About dialog of the host (made on first use); throws HostError for another kind
  // of dialog or a name no dialog has.
  void showModalDialog(DialogKind kind, std::string_view name) override;

 private:
  Host& host_;
  std::vector<HostedControl*> selection_;
  std::vector<std::string> trace_;
  char separator_ = '.';
  bool changed_ = false;
};

}  // namespace zolb::headless
