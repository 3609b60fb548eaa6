// A property page as a model: its elements, the host's notifications, and what the user does
// to its elements. Every change of an element fires the element's notification, whether the
// user or the page's own code made it, as the host's page elements do.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "zolb/pages/page_element.h"
#include "zolb/pages/page_site.h"

namespace zolb {

class PropertyPage {
 public:
  virtual ~PropertyPage() = default;
  PropertyPage(const PropertyPage&) = delete;
  PropertyPage& operator=(const PropertyPage&) = delete;

  std::string_view name() const { return name_; }
  std::string_view tabCaption() const { return tabCaption_; }
  std::int32_t width() const { return width_; }    // twips
  std::int32_t height() const { return height_; }  // twips

  const std::vector<PageElement>& elements() const { return elements_; }
  // Throws std::invalid_argument for a name the page does not have.
  const PageElement& element(std::string_view name) const;

  // The host's notifications. None of them catches an error: a property that refuses a value
  // ends the notification and the error travels to the host.
  virtual void Initialize() {}
  virtual void SelectionChanged() {}
  virtual void ApplyChanges() {}

  // What the user does. Each throws std::invalid_argument when the element cannot take the
  // action (another kind, hidden, an entry or value the element does not have).
  // Replaces the whole text of a text box at once.
  void userSetText(std::string_view element, std::string text);
  // Types characters at the end of a text box's text, one change at a time; a backspace
  // ('\b') deletes the last character.
  void userType(std::string_view element, std::string_view keys);
  // Clicks a check box into the value 0 or 1 (nothing happens when it has it already).
  void userCheck(std::string_view element, std::int32_t value);
  // Selects a list entry; the list reports the click even for the entry already selected.
  void userChoose(std::string_view element, std::int32_t index);
  // Clicks a command button.
  void userClick(std::string_view element);

 protected:
  PropertyPage(PageSite& site, std::string_view name, std::string_view tabCaption,
               std::int32_t width, std::int32_t height, std::vector<PageElement> elements);

  PageSite& site() { return site_; }
  PageElement& el(std::string_view name);

  // Element changes made by the page's code. A text box reports a change and a check box or
  // list a click only when the new state differs from the old one. Out-of-range values throw
  // HostError, as the host's elements refuse them.
  void setText(PageElement& e, std::string text);
  void setValue(PageElement& e, std::int32_t value);
  void setListIndex(PageElement& e, std::int32_t index);
  void addEntry(PageElement& e, std::string entry);
  void setVisible(PageElement& e, bool visible);

  // Sets the page's changed flag.
  void markChanged() { site_.setChanged(true); }

  // Element notifications: a text box's change; a click on a check box, list or button.
  virtual void onChange(PageElement& /*e*/) {}
  virtual void onClick(PageElement& /*e*/) {}

 private:
  PageElement& userElement(std::string_view name, ElementKind kind);

  PageSite& site_;
  std::string_view name_;
  std::string_view tabCaption_;
  std::int32_t width_;
  std::int32_t height_;
  std::vector<PageElement> elements_;
};

}  // namespace zolb
