// One element of a property page: a label, text box, check box, drop-down list, command button
// or picture box, with its place in twips, its tab order and what it shows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zolb/foundation/types.h"

namespace zolb {

enum class ElementKind { Label, TextBox, CheckBox, ComboBox, CommandButton, PictureBox };

std::string_view kindName(ElementKind kind);

struct Place {
  std::int32_t left = 0, top = 0, width = 0, height = 0;  // twips
};

struct PageElement {
  std::string_view name;
  ElementKind kind = ElementKind::Label;
  Place place;
  std::int32_t tabIndex = -1;  // -1: not in the tab order
  std::string caption;         // labels, check boxes, command buttons
  std::string text;            // text boxes
  std::int32_t value = 0;      // check boxes: 0 clear, 1 ticked
  std::vector<std::string> entries;  // drop-down lists
  std::int32_t listIndex = -1;       // -1: no entry selected
  bool visible = true;
  std::optional<FontDesc> font;  // the page's font when absent
  Picture picture;               // picture boxes

  // What a drop-down list shows: its selected entry, or an empty text without a selection.
  std::string listText() const {
    return listIndex >= 0 && listIndex < static_cast<std::int32_t>(entries.size())
               ? entries[static_cast<std::size_t>(listIndex)]
               : std::string();
  }
};

}  // namespace zolb
