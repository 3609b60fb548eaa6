/*
 * Builds page elements by kind and carries values between the elements and the selected controls'
 * properties. Each element builder fills a default PageElement with a name, kind, place and tab
 * index, and adds a caption for the kinds that show one. Reads always take the first selected
 * control, while each write goes to the control the caller passes. Every property access runs
 * through naming, so a ConversionError or HostError that reaches the host starts with the
 * property's name.
 */
#include "general_page.h"

#include <string>

#include "number_text.h"
#include "zolb/foundation/errors.h"

namespace zolb {
namespace {

PageElement element(std::string_view name, ElementKind kind, Place place, std::int32_t tab) {
  PageElement e;
  e.name = name;
  e.kind = kind;
  e.place = place;
  e.tabIndex = tab;
  return e;
}

// Runs an access to a property and puts the property's name in front of any error it reports,
// keeping the error's kind.
template <typename F>
auto naming(std::string_view property, F&& access) {
  // Only ConversionError and HostError are caught and thrown again as a new error of the same
  // class, with a message like "Enabled: " followed by the old message; any other exception passes
  // unchanged.
  try {
    return access();
  } catch (const ConversionError& e) {
    throw ConversionError(std::string(property) + ": " + e.what());
  } catch (const HostError& e) {
    throw HostError(std::string(property) + ": " + e.what());
  }
}

}  // namespace

PageElement textBox(std::string_view name, Place place, std::int32_t tab) {
  return element(name, ElementKind::TextBox, place, tab);
}

PageElement checkBox(std::string_view name, std::string_view caption, Place place,
                     std::int32_t tab) {
  PageElement e = element(name, ElementKind::CheckBox, place, tab);
  e.caption = caption;
  return e;
}

PageElement comboBox(std::string_view name, Place place, std::int32_t tab) {
  return element(name, ElementKind::ComboBox, place, tab);
}

PageElement label(std::string_view name, std::string_view caption, Place place) {
  // Labels get the tab index -1, which none of the focusable builders is given by the pages.
  PageElement e = element(name, ElementKind::Label, place, -1);
  e.caption = caption;
  return e;
}

PageElement commandButton(std::string_view name, std::string_view caption, Place place,
                          std::int32_t tab) {
  PageElement e = element(name, ElementKind::CommandButton, place, tab);
  e.caption = caption;
  return e;
}

PageElement sameCaptionNote(std::string_view name) {
  PageElement e = label(name,
                        "Für die selbe Beschriftung (gedrückt und ungedrückter Zustand) geben Sie "
                        "in beide Captionfelder die identische Beschriftung ein",
                        {120, 240, 3135, 975});
  FontDesc bold;
  bold.name = "MS Sans Serif";
  bold.size = 8.25f;
  bold.bold = true;
  e.font = bold;
  return e;
}

Variant GeneralPage::read(Control& c, std::string_view property) {
  return naming(property, [&] { return c.getProperty(property); });
}

void GeneralPage::write(Control& c, std::string_view property, const Variant& value) {
  naming(property, [&] { c.setProperty(property, value); });
}

// The value is read first, then converted, so that each error is named once.
void GeneralPage::readCheck(PageElement& box, std::string_view property) {
  const Variant value = read(first(), property);
  // Only the lowest bit decides: a value of 3 or -1 ticks the box, while 2 or 0 leaves it clear.
  setValue(box, naming(property, [&] { return value.toLong(); }) & 1);
}

void GeneralPage::readText(PageElement& box, std::string_view property) {
  setText(box, displayText(read(first(), property), site().decimalSeparator()));
}

void GeneralPage::fill(PageElement& list, std::span<const ListEntry> entries) {
  // Each entry's text is its number glued to its label, so {1, " - Normal"} becomes "1 - Normal".
  // Entries are added in span order, so an entry's position is its list index.
  for (const ListEntry& entry : entries)
    addEntry(list, std::to_string(entry.number) + std::string(entry.label));
}

void GeneralPage::fillAndSelect(PageElement& list, std::span<const ListEntry> entries,
                                std::string_view property) {
  fill(list, entries);
  const Variant value = read(first(), property);
  // The property's number is used as the list index as it stands, so it matches the list only
  // where entries are numbered by position.
  setListIndex(list, naming(property, [&] { return value.toLong(); }));
}

void GeneralPage::writeCheck(Control& c, std::string_view property, const PageElement& box) {
  // Any value other than 1 writes False, not just 0.
  write(c, property, box.value == 1);
}

void GeneralPage::writeText(Control& c, std::string_view property, const PageElement& box) {
  write(c, property, box.text);
}

void GeneralPage::writeNumber(Control& c, std::string_view property, const PageElement& box) {
  const char separator = site().decimalSeparator();
  // The whole conversion runs inside naming, so a non-number text throws a ConversionError that
  // names both the property and the element.
  naming(property, [&] { c.setProperty(property, numberFromText(box.name, box.text, separator)); });
}

void GeneralPage::writeList(Control& c, std::string_view property, const PageElement& list) {
  // The list position is written, not the entry's number, and the two agree only for lists
  // numbered from 0 in order.
  write(c, property, list.listIndex);
}

}  // namespace zolb
