// PPMvPrgBarAllgemein: the progress bar's general page. Its number fields are not checked.
#include "general_page.h"
#include "page_makers.h"

namespace zolb {
namespace {

// The last number of each box is its tab index, 0 to 5. The PropertyPage constructor sorts by it,
// so the boxes come first and the untabbed labels follow in the order listed here.
std::vector<PageElement> design() {
  return {
      textBox("txtWert", {120, 480, 2175, 285}, 0),
      textBox("txtMax", {120, 1200, 2175, 285}, 1),
      checkBox("chkUsePicture", "Verwende Bar Picture", {120, 1920, 2175, 375}, 2),
      comboBox("cmbBarStyle", {2880, 480, 2775, 315}, 3),
      comboBox("cmbBarBreite", {2880, 1200, 2775, 315}, 4),
      comboBox("cmbBarColor", {2880, 1920, 2775, 315}, 5),
      label("lblWert", "Wert:", {120, 240, 2175, 255}),
      label("lblMax", "Max:", {120, 960, 2175, 255}),
      label("Label1", "Bar Border Style:", {2880, 240, 2775, 255}),
      label("Label2", "Bar Breite:", {2880, 960, 2775, 255}),
      label("Label3", "Bar Color:", {2880, 1680, 2775, 255}),
  };
}

class PPMvPrgBarAllgemein final : public GeneralPage {
 public:
  explicit PPMvPrgBarAllgemein(PageSite& site)
      : GeneralPage(site, "PPMvPrgBarAllgemein", "Allgemein", 5775, 2520, design()) {}

  void SelectionChanged() override {
    readCheck(el("chkUsePicture"), "BarUsePicture");
    readText(el("txtWert"), "Wert");
    readText(el("txtMax"), "Max");
    // The three lists are filled, and their selection read, only while the style list is still
    // unfilled. The style list alone stands for all three.
    if (listsUnfilled(el("cmbBarStyle"))) {
      fillAndSelect(el("cmbBarStyle"), kBarStyleEntries, "BarBorderStyle");
      fillAndSelect(el("cmbBarBreite"), kBarWidthEntries, "BarBreite");
      fillAndSelect(el("cmbBarColor"), kBarColorEntries, "BarColor");
    }
    markChanged();
  }

  // Wert goes before Max, so a value above the old maximum is stored as it is.
  void ApplyChanges() override {
    // The check box and both numbers go to the first selected control only. The three lists are
    // written to every selected control.
    writeCheck(first(), "BarUsePicture", el("chkUsePicture"));
    writeNumber(first(), "Wert", el("txtWert"));
    writeNumber(first(), "Max", el("txtMax"));
    for (std::size_t i = 0; i < selectedCount(); ++i) {
      Control& c = selected(i);
      writeList(c, "BarBorderStyle", el("cmbBarStyle"));
      writeList(c, "BarBreite", el("cmbBarBreite"));
      writeList(c, "BarColor", el("cmbBarColor"));
    }
  }
};

}  // namespace

// The general table in pages.cpp lists this maker under the name PPMvPrgBarAllgemein.
std::unique_ptr<PropertyPage> makeProgressbarPage(PageSite& site) {
  return std::make_unique<PPMvPrgBarAllgemein>(site);
}

}  // namespace zolb
