// What the five general pages share: building their elements, reading the first selected
// control into them, and writing them back into one or all selected controls.
#pragma once

#include <span>
#include <string_view>

#include "list_entries.h"
#include "zolb/pages/property_page.h"

namespace zolb {

PageElement textBox(std::string_view name, Place place, std::int32_t tab);
PageElement checkBox(std::string_view name, std::string_view caption, Place place,
                     std::int32_t tab);
PageElement comboBox(std::string_view name, Place place, std::int32_t tab);
PageElement label(std::string_view name, std::string_view caption, Place place);
PageElement commandButton(std::string_view name, std::string_view caption, Place place,
                          std::int32_t tab);

// The note on the pages with two captions, in bold "MS Sans Serif" 8.25 points.
PageElement sameCaptionNote(std::string_view name);

class GeneralPage : public PropertyPage {
 protected:
  using PropertyPage::PropertyPage;

  // Every edit of an element sets the changed flag, unless a page checks it first.
  void onChange(PageElement&) override { markChanged(); }
  void onClick(PageElement&) override { markChanged(); }

  Control& first() { return site().selectedControl(0); }
  std::size_t selectedCount() { return site().selectedCount(); }
  Control& selected(std::size_t index) { return site().selectedControl(index); }

  // Reading the first selected control. A check box is ticked when the property combined
  // with 1 by a bitwise and gives 1; a text box shows the property's text.
  void readCheck(PageElement& box, std::string_view property);
  void readText(PageElement& box, std::string_view property);

  // The lists are filled on the first SelectionChanged only: until then the style list shows
  // an empty text.
  static bool listsUnfilled(const PageElement& styleList) { return styleList.listText().empty(); }
  void fill(PageElement& list, std::span<const ListEntry> entries);
  // Fills the list and selects the index the property holds in the first selected control.
  void fillAndSelect(PageElement& list, std::span<const ListEntry> entries,
                     std::string_view property);

  // Writing. A check box writes True for the value 1 and False otherwise; a text box its
  // text; a number text box its number by the page's number rules; a list its index.
  static void writeCheck(Control& c, std::string_view property, const PageElement& box);
  static void writeText(Control& c, std::string_view property, const PageElement& box);
  void writeNumber(Control& c, std::string_view property, const PageElement& box);
  static void writeList(Control& c, std::string_view property, const PageElement& list);

  // Assigns a property; an error names the property and travels on.
  static void write(Control& c, std::string_view property, const Variant& value);
  static Variant read(Control& c, std::string_view property);
};

}  // namespace zolb
