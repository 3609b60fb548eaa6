// The entries of the pages' drop-down lists: each reads its number followed by its label.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace zolb {

// The list text is the number followed by the label. For most tables the number is the entry's
// position, but for the box size it is a pixel count.
struct ListEntry {
  std::int32_t number;
  std::string_view label;
};

// The declarations are grouped by the lists of the buttons, the check box, the up/down control and
// the progress bar.
extern const std::span<const ListEntry> kBtnStyleEntries;
extern const std::span<const ListEntry> kAlignmentEntries;
extern const std::span<const ListEntry> kPictureAlignmentEntries;
extern const std::span<const ListEntry> kFocusDistanceEntries;

extern const std::span<const ListEntry> kCheckboxFocusEntries;
extern const std::span<const ListEntry> kSymbolStyleEntries;
extern const std::span<const ListEntry> kBoxSizeEntries;

extern const std::span<const ListEntry> kUpDownStyleEntries;
extern const std::span<const ListEntry> kOrientationEntries;
extern const std::span<const ListEntry> kUpDownFocusEntries;

extern const std::span<const ListEntry> kBarStyleEntries;
extern const std::span<const ListEntry> kBarWidthEntries;
extern const std::span<const ListEntry> kBarColorEntries;

}  // namespace zolb
