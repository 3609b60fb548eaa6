// PPMvUpDownAllgemein: the up/down control's general page, whose number fields clean their
// text on every change.
#include <optional>

#include "general_page.h"
#include "number_text.h"
#include "page_makers.h"

namespace zolb {
namespace {

constexpr std::string_view kTitle = "Marvolt Up/Down Control";
constexpr std::string_view kNumbersOnly = "Bitte geben Sie nur Zahlen ein ohne Komma";
// A minus sign alone may stand while the digits are still to be typed.
constexpr std::string_view kLoneMinus = "-";

// Each number field with the text it falls back to after a refused entry.
struct NumberField {
  std::string_view element;
  std::string_view fallback;
};
constexpr NumberField kNumberFields[] = {
    {"txtMin", "0"}, {"txtMax", "100"}, {"txtSchritt", "1"}, {"txtWert", "0"}};

std::vector<PageElement> design() {
  return {
      textBox("txtMin", {120, 480, 1335, 285}, 0),
      textBox("txtMax", {120, 1200, 1335, 285}, 1),
      textBox("txtSchritt", {120, 1920, 1335, 285}, 2),
      textBox("txtWert", {120, 2640, 1335, 285}, 3),
      checkBox("chkEnabled", "Enabled", {120, 3120, 2100, 285}, 4),
      comboBox("cmbBtnStyle", {2400, 480, 3135, 315}, 5),
      comboBox("cmbOrientierung", {2400, 1200, 3135, 315}, 6),
      comboBox("cmbFocusrahmen", {2400, 1920, 3135, 315}, 7),
      checkBox("chkUserBild", "Verwende Userdefinierte Icons", {2400, 3120, 3180, 285}, 8),
      label("lblMin", "Min:", {120, 240, 1335, 255}),
      label("lblMax", "Max:", {120, 960, 1335, 255}),
      label("lblSchritt", "Schrittweite:", {120, 1680, 1335, 255}),
      label("lblWert", "Wert:", {120, 2400, 1335, 255}),
      label("Label1", "Button Style:", {2400, 240, 3135, 255}),
      label("Label2", "Orientierung der Button:", {2400, 960, 3135, 255}),
      label("Label3", "Focusrahmen:", {2400, 1680, 3135, 255}),
  };
}

class PPMvUpDownAllgemein final : public GeneralPage {
 public:
  explicit PPMvUpDownAllgemein(PageSite& site)
      : GeneralPage(site, "PPMvUpDownAllgemein", "Allgemein", 5910, 3600, design()) {}

  void SelectionChanged() override {
    readCheck(el("chkEnabled"), "Enabled");
    readCheck(el("chkUserBild"), "UserPicture");
    readText(el("txtMin"), "Min");
    readText(el("txtMax"), "Max");
    readText(el("txtSchritt"), "Increment");
    readText(el("txtWert"), "Wert");
    if (listsUnfilled(el("cmbBtnStyle"))) {
      fillAndSelect(el("cmbBtnStyle"), kUpDownStyleEntries, "BtnStyle");
      fillAndSelect(el("cmbOrientierung"), kOrientationEntries, "Orientation");
      fillAndSelect(el("cmbFocusrahmen"), kUpDownFocusEntries, "Focusrahmen");
    }
    markChanged();
  }

  void ApplyChanges() override {
    writeCheck(first(), "Enabled", el("chkEnabled"));
    writeNumber(first(), "Min", el("txtMin"));
    writeNumber(first(), "Max", el("txtMax"));
    writeNumber(first(), "Increment", el("txtSchritt"));
    writeNumber(first(), "Wert", el("txtWert"));
    // Unlike the other pages, the user-picture check box goes to every selected control.
    for (std::size_t i = 0; i < selectedCount(); ++i) {
      Control& c = selected(i);
      writeList(c, "BtnStyle", el("cmbBtnStyle"));
      writeList(c, "Orientation", el("cmbOrientierung"));
      writeCheck(c, "UserPicture", el("chkUserBild"));
      writeList(c, "Focusrahmen", el("cmbFocusrahmen"));
    }
  }

 protected:
  void onChange(PageElement& e) override {
    for (const NumberField& field : kNumberFields)
      if (field.element == e.name) return cleanNumber(e, field.fallback);
    markChanged();
  }

 private:
  // Leaves the whole part of the number, rounded down; replacing the text runs this once more,
  // which then finds nothing to clean.
  void cleanNumber(PageElement& box, std::string_view fallback) {
    if (box.text == kLoneMinus) return;
    const std::optional<double> value = parseNumber(box.text, site().decimalSeparator());
    if (!value) {
      site().messageBox(kNumbersOnly, MessageBoxIcon::Critical, kTitle);
      return setText(box, std::string(fallback));
    }
    setText(box, wholeNumberText(*value));
    markChanged();
  }
};

}  // namespace

std::unique_ptr<PropertyPage> makeUpDownPage(PageSite& site) {
  return std::make_unique<PPMvUpDownAllgemein>(site);
}

}  // namespace zolb
