// PPMvBtnAllgemein: the push button's general page.
#include "button_lists.h"
#include "page_makers.h"

namespace zolb {
namespace {

// The text box and check box hold tab places 0 and 1, so the four shared lists start at tab 2 and
// end at tab 5.
std::vector<PageElement> design() {
  std::vector<PageElement> e{
      textBox("txtCaption", {120, 480, 2940, 330}, 0),
      checkBox("chkEnabled", "Enabled", {120, 1200, 2700, 285}, 1),
      label("lblCaption", "Caption (Beschriftung):", {120, 240, 2940, 240}),
  };
  // The shared lists and their labels follow this page's own three elements in the element order.
  for (PageElement& list : buttonListElements(2)) e.push_back(std::move(list));
  return e;
}

class PPMvBtnAllgemein final : public ButtonListsPage {
 public:
  explicit PPMvBtnAllgemein(PageSite& site)
      : ButtonListsPage(site, "PPMvBtnAllgemein", "Allgemein", 5925, 3495, design()) {}

  // The check box and caption are read again on every selection change, but the four lists are
  // filled and selected only the first time.
  void SelectionChanged() override {
    readCheck(el("chkEnabled"), "Enabled");
    readText(el("txtCaption"), "Caption");
    fillButtonLists();
    markChanged();
  }

  // Enabled and Caption go to the first selected control only, while the four list indexes go to
  // every selected control.
  void ApplyChanges() override {
    writeCheck(first(), "Enabled", el("chkEnabled"));
    writeText(first(), "Caption", el("txtCaption"));
    writeButtonLists();
  }
};

}  // namespace

std::unique_ptr<PropertyPage> makeButtonPage(PageSite& site) {
  return std::make_unique<PPMvBtnAllgemein>(site);
}

}  // namespace zolb
