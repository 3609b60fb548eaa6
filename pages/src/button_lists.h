// The four lists that the push button's and the toggle button's pages share: look, focus
// frame, text alignment and picture alignment, with the same entries on both pages.
#pragma once

#include "general_page.h"

namespace zolb {

// The four lists and their labels; the lists take the tab places from firstTab on.
inline std::vector<PageElement> buttonListElements(std::int32_t firstTab) {
  return {comboBox("cmbBtnStyle", {3480, 480, 2175, 315}, firstTab),
          comboBox("cmbFocusRahmen", {3480, 1200, 2175, 315}, firstTab + 1),
          comboBox("cmbAusrichtung", {3480, 1920, 2175, 315}, firstTab + 2),
          comboBox("cmbAusrichtungBild", {3480, 2640, 2175, 315}, firstTab + 3),
          label("Label1", "Button Style:", {3480, 240, 1095, 255}),
          label("Label2", "Focus Rahmen:", {3480, 960, 1335, 255}),
          label("Label3", "Ausrichtung Text:", {3480, 1680, 2175, 255}),
          label("Label4", "Ausrichtung Bild:", {3480, 2400, 2175, 255})};
}

class ButtonListsPage : public GeneralPage {
 protected:
  using GeneralPage::GeneralPage;

  // On the first SelectionChanged only.
  void fillButtonLists() {
    if (!listsUnfilled(el("cmbBtnStyle"))) return;
    fillAndSelect(el("cmbBtnStyle"), kBtnStyleEntries, "BtnStyle");
    fillAndSelect(el("cmbAusrichtung"), kAlignmentEntries, "Alignment");
    fillAndSelect(el("cmbAusrichtungBild"), kPictureAlignmentEntries, "AlignmentPicture");
    fillAndSelect(el("cmbFocusRahmen"), kFocusDistanceEntries, "AbstandRahmen");
  }

  void writeButtonLists() {
    for (std::size_t i = 0; i < selectedCount(); ++i) {
      Control& c = selected(i);
      writeList(c, "BtnStyle", el("cmbBtnStyle"));
      writeList(c, "Alignment", el("cmbAusrichtung"));
      writeList(c, "AlignmentPicture", el("cmbAusrichtungBild"));
      writeList(c, "AbstandRahmen", el("cmbFocusRahmen"));
    }
  }
};

}  // namespace zolb
