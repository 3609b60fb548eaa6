// What a property page asks of the host that shows it.
#pragma once

#include <cstddef>
#include <string_view>

#include "zolb/foundation/control.h"
#include "zolb/foundation/site.h"

namespace zolb {

class PageSite {
 public:
  virtual ~PageSite() = default;

  // The controls selected in the designer, item 0 first. selectedControl throws HostError for
  // an index beyond the selection.
  virtual std::size_t selectedCount() = 0;
  virtual Control& selectedControl(std::size_t index) = 0;

  // The page's changed flag, which makes the host's apply command available.
  virtual void setChanged(bool changed) = 0;

  virtual void messageBox(std::string_view text, MessageBoxIcon icon, std::string_view title) = 0;

  // The system's decimal separator, used by the pages' number rules: '.' or ','.
  virtual char decimalSeparator() = 0;

  virtual void showModalDialog(DialogKind kind, std::string_view name) = 0;
};

}  // namespace zolb
