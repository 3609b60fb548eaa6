// PPSWBtnAllgemein: the toggle button's general page, with one caption per value.
#include "button_lists.h"
#include "page_makers.h"

namespace zolb {
namespace {

std::vector<PageElement> design() {
  // The two caption boxes and the check box carry tab indices 0 to 2. The labels and the note have
  // none, so the constructor's sort places them after the tabbed elements.
  std::vector<PageElement> e{
      textBox("txtCaptionTrue", {120, 1920, 2940, 330}, 0),
      textBox("txtCaptionFalse", {120, 2640, 2940, 330}, 1),
      checkBox("chkEnabled", "Enabled", {120, 3120, 2700, 285}, 2),
      sameCaptionNote("Label5"),
      label("lblCaptionTrue", "Caption (Beschriftung) für True (Ja):", {120, 1680, 2820, 240}),
      label("lblCaptionFalse", "Caption (Beschriftung) für False (Nein):",
            {120, 2400, 2940, 240}),
  };
  for (PageElement& list : buttonListElements(3)) e.push_back(std::move(list));
  return e;
}

class PPSWBtnAllgemein final : public ButtonListsPage {
 public:
  explicit PPSWBtnAllgemein(PageSite& site)
      : ButtonListsPage(site, "PPSWBtnAllgemein", "Allgemein", 5925, 3495, design()) {}

  void SelectionChanged() override {
    readCheck(el("chkEnabled"), "Enabled");
    readText(el("txtCaptionFalse"), "CaptionFalse");
    readText(el("txtCaptionTrue"), "CaptionTrue");
    fillButtonLists();
    markChanged();
  }

  // The check box and both captions go to the first selected control only. writeButtonLists
  // handles the lists.
  void ApplyChanges() override {
    writeCheck(first(), "Enabled", el("chkEnabled"));
    writeText(first(), "CaptionFalse", el("txtCaptionFalse"));
    writeText(first(), "CaptionTrue", el("txtCaptionTrue"));
    writeButtonLists();
  }
};

}  // namespace

// The general table in pages.cpp lists this maker under the name PPSWBtnAllgemein.
std::unique_ptr<PropertyPage> makeSwitchingPage(PageSite& site) {
  return std::make_unique<PPSWBtnAllgemein>(site);
}

}  // namespace zolb
