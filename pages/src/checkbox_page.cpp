// PPMVChkbAllgemein: the check box's general page, with the box size list and the checked
// user-defined size.
#include <array>
#include <cmath>
#include <optional>

#include "general_page.h"
#include "number_text.h"
#include "page_makers.h"

namespace zolb {
namespace {

constexpr std::string_view kTitle = "Marvolt Checkbox";
constexpr std::string_view kNumbersOnly = "Für die Userdefinierte Grösse sind nur Zahlen erlaubt";
constexpr std::string_view kAtLeast40 =
    "Für die Userdefinierte muss mind. eine Grösse von 40 Eingestellt werden.";
constexpr std::string_view kEvenOnly = "Die Userdefinierte Grösse muss eine gerade Zahl sein.";
constexpr std::string_view kResetSize = "40";

// ChkboxGroesse of each entry of the size list; the last one takes the user-defined size.
constexpr std::array<std::int32_t, 8> kBoxSizes = {12, 16, 20, 24, 28, 32, 36, 40};
constexpr std::int32_t kUserDefinedIndex = 7;

// Any size the list does not have shows its first entry.
std::int32_t indexOfSize(std::int32_t size) {
  for (std::size_t i = 0; i < kBoxSizes.size(); ++i)
    if (kBoxSizes[i] == size) return static_cast<std::int32_t>(i);
  return 0;
}

std::vector<PageElement> design() {
  PageElement userSizeLabel = label("lblUserGroesse", "UserGroesse:", {2160, 3120, 1140, 240});
  return {
      checkBox("chkEnabled", "Enabled", {120, 1200, 2700, 285}, 0),
      textBox("txtCaptionTrue", {120, 1920, 3060, 330}, 1),
      textBox("txtCaptionFalse", {120, 2640, 3060, 330}, 2),
      comboBox("cmbChkGroesse", {120, 3360, 1935, 315}, 3),
      textBox("txtUserGroesse", {2160, 3360, 1020, 330}, 4),
      comboBox("cmbBtnStyle", {3480, 480, 2175, 315}, 5),
      comboBox("cmbFocusRahmen", {3480, 1200, 2175, 315}, 6),
      comboBox("cmbAusrichtung", {3480, 1920, 2175, 315}, 7),
      comboBox("cmbSymbolStyle", {3480, 2640, 2175, 315}, 8),
      userSizeLabel,
      sameCaptionNote("Label5"),
      label("Label2", "Focus Rahmen:", {3480, 960, 1335, 255}),
      label("Label3", "Ausrichtung Text:", {3480, 1680, 2175, 255}),
      label("Label1", "Button Style:", {3480, 240, 1095, 255}),
      label("lblCaptionFalse", "Caption (Beschriftung) für False (Nein):",
            {120, 2400, 2940, 240}),
      label("lblCaptionTrue", "Caption (Beschriftung) für True (Ja):", {120, 1680, 2820, 240}),
      label("Label6", "Checkbox Grösse:", {120, 3120, 1335, 255}),
      label("lblSymbolStyle", "Symbol Style:", {3480, 2400, 1335, 255}),
  };
}

class PPMVChkbAllgemein final : public GeneralPage {
 public:
  explicit PPMVChkbAllgemein(PageSite& site)
      : GeneralPage(site, "PPMVChkbAllgemein", "Allgemein", 5925, 3840, design()) {}

  // The size list shows no entry yet, so the user size has nothing to belong to.
  void Initialize() override { showUserSize(false); }

  void SelectionChanged() override {
    readCheck(el("chkEnabled"), "Enabled");
    readText(el("txtCaptionFalse"), "CaptionFalse");
    readText(el("txtCaptionTrue"), "CaptionTrue");
    if (listsUnfilled(el("cmbBtnStyle"))) {
      fillAndSelect(el("cmbBtnStyle"), kBtnStyleEntries, "BtnStyle");
      fillAndSelect(el("cmbAusrichtung"), kAlignmentEntries, "Alignment");
      fillAndSelect(el("cmbFocusRahmen"), kCheckboxFocusEntries, "AbstandRahmen");
      fillAndSelect(el("cmbSymbolStyle"), kSymbolStyleEntries, "SymbolStyle");
      fill(el("cmbChkGroesse"), kBoxSizeEntries);
      setListIndex(el("cmbChkGroesse"), indexOfSize(read(first(), "ChkboxGroesse").toLong()));
      readText(el("txtUserGroesse"), "UserGroesse");
    }
    markChanged();
  }

  void ApplyChanges() override {
    writeCheck(first(), "Enabled", el("chkEnabled"));
    writeText(first(), "CaptionFalse", el("txtCaptionFalse"));
    writeText(first(), "CaptionTrue", el("txtCaptionTrue"));
    // Without a selected entry a control gets the size written for the one before it.
    std::int32_t size = 0;
    for (std::size_t i = 0; i < selectedCount(); ++i) {
      Control& c = selected(i);
      writeList(c, "BtnStyle", el("cmbBtnStyle"));
      writeList(c, "Alignment", el("cmbAusrichtung"));
      writeList(c, "AbstandRahmen", el("cmbFocusRahmen"));
      writeList(c, "SymbolStyle", el("cmbSymbolStyle"));
      const std::int32_t index = el("cmbChkGroesse").listIndex;
      if (index >= 0 && index < static_cast<std::int32_t>(kBoxSizes.size()))
        size = kBoxSizes[static_cast<std::size_t>(index)];
      write(c, "ChkboxGroesse", size);
      // Written also while a fixed size is chosen and the box is hidden.
      writeNumber(c, "UserGroesse", el("txtUserGroesse"));
    }
  }

 protected:
  void onClick(PageElement& e) override {
    if (e.name == "cmbChkGroesse") showUserSize(e.listIndex == kUserDefinedIndex);
    markChanged();
  }

  void onChange(PageElement& e) override {
    if (e.name == "txtUserGroesse")
      validateUserSize(e);
    else
      markChanged();
  }

 private:
  void showUserSize(bool visible) {
    setVisible(el("txtUserGroesse"), visible);
    setVisible(el("lblUserGroesse"), visible);
  }

  // Runs after every change of the user size's text. Resetting the text to "40" is a change of
  // its own, which passes and sets the changed flag.
  void validateUserSize(PageElement& box) {
    const std::optional<double> value = parseNumber(box.text, site().decimalSeparator());
    if (!value) return refuse(box, kNumbersOnly);
    if (*value < 40) {
      // A size of 0 stands for the default box and is let through without a word.
      if (*value == 0) return;
      return refuse(box, kAtLeast40);
    }
    const double half = *value / 2;
    if (half - std::floor(half) == 0) return markChanged();
    refuse(box, kEvenOnly);
  }

  void refuse(PageElement& box, std::string_view message) {
    site().messageBox(message, MessageBoxIcon::Critical, kTitle);
    setText(box, std::string(kResetSize));
  }
};

}  // namespace

std::unique_ptr<PropertyPage> makeCheckboxPage(PageSite& site) {
  return std::make_unique<PPMVChkbAllgemein>(site);
}

}  // namespace zolb
