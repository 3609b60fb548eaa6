/*
 * Holds a page's elements in tab order and changes their state in two ways. The set functions,
 * used by page code, store a value and raise onChange or onClick only when it differs. The user
 * functions act like a person on the page: they first check that the named element has the
 * expected kind and is visible, then raise the same events. A missing element, wrong kind, hidden
 * element or out-of-range user input throws std::invalid_argument, while bad values from page code
 * throw HostError.
 */
#include "zolb/pages/property_page.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "zolb/foundation/errors.h"

namespace zolb {
namespace {

constexpr char kBackspace = '\b';

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The length of the UTF-8 character that starts at s[0] (1 for a stray byte).
std::size_t characterLength(std::string_view s) {
  std::size_t n = 1;
  while (n < s.size() && isContinuationByte(s[n])) ++n;
  return n;
}

// Drops trailing continuation bytes and then the byte before them, so one whole UTF-8 character
// goes. On empty text nothing happens.
void deleteLastCharacter(std::string& text) {
  while (!text.empty() && isContinuationByte(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace

std::string_view kindName(ElementKind kind) {
  switch (kind) {
    case ElementKind::Label: return "Label";
    case ElementKind::TextBox: return "TextBox";
    case ElementKind::CheckBox: return "CheckBox";
    case ElementKind::ComboBox: return "ComboBox";
    case ElementKind::CommandButton: return "CommandButton";
    case ElementKind::PictureBox: return "PictureBox";
  }
  return "?";
}

PropertyPage::PropertyPage(PageSite& site, std::string_view name, std::string_view tabCaption,
                           std::int32_t width, std::int32_t height,
                           std::vector<PageElement> elements)
    : site_(site),
      name_(name),
      tabCaption_(tabCaption),
      width_(width),
      height_(height),
      elements_(std::move(elements)) {
  // Elements in the tab order first, then those outside it (labels, pictures) as designed.
  std::stable_sort(elements_.begin(), elements_.end(), [](const auto& a, const auto& b) {
    const bool aTabbed = a.tabIndex >= 0, bTabbed = b.tabIndex >= 0;
    if (aTabbed != bTabbed) return aTabbed;
    // Between two untabbed elements this is always false, so stable_sort keeps them in their
    // designed order.
    return aTabbed && a.tabIndex < b.tabIndex;
  });
}

const PageElement& PropertyPage::element(std::string_view name) const {
  for (const auto& e : elements_)
    if (e.name == name) return e;
  throw std::invalid_argument(std::string(name_) + " has no element \"" + std::string(name) +
                              "\"");
}

PageElement& PropertyPage::el(std::string_view name) {
  // Reuses the lookup in element(). The const_cast only undoes the std::as_const, since elements_
  // is reached through a non-const this.
  return const_cast<PageElement&>(std::as_const(*this).element(name));
}

void PropertyPage::setText(PageElement& e, std::string text) {
  // Equal text raises no onChange. This is what ends a handler that rewrites the text: its own
  // setText finds nothing new.
  if (e.text == text) return;
  e.text = std::move(text);
  onChange(e);
}

void PropertyPage::setValue(PageElement& e, std::int32_t value) {
  // Accepts 0 to 2, wider than userCheck's 0 or 1, so page code may also store 2.
  if (value < 0 || value > 2)
    throw HostError(std::string(e.name) + ": invalid property value " + std::to_string(value));
  if (e.value == value) return;
  e.value = value;
  onClick(e);
}

void PropertyPage::setListIndex(PageElement& e, std::int32_t index) {
  // -1 clears the selection, and an index equal to the entry count is refused. With no entries,
  // only -1 passes.
  if (index < -1 || index >= static_cast<std::int32_t>(e.entries.size()))
    throw HostError(std::string(e.name) + ": invalid property value " + std::to_string(index) +
                    " (the list has " + std::to_string(e.entries.size()) + " entries)");
  if (e.listIndex == index) return;
  e.listIndex = index;
  onClick(e);
}

// Raises no event and leaves listIndex unchanged.
void PropertyPage::addEntry(PageElement& e, std::string entry) {
  e.entries.push_back(std::move(entry));
}

void PropertyPage::setVisible(PageElement& e, bool visible) { e.visible = visible; }

PageElement& PropertyPage::userElement(std::string_view name, ElementKind kind) {
  PageElement& e = el(name);
  if (e.kind != kind)
    throw std::invalid_argument(std::string(name) + " is a " + std::string(kindName(e.kind)) +
                                ", not a " + std::string(kindName(kind)));
  if (!e.visible) throw std::invalid_argument(std::string(name) + " is hidden");
  return e;
}

void PropertyPage::userSetText(std::string_view element, std::string text) {
  setText(userElement(element, ElementKind::TextBox), std::move(text));
}

// Each UTF-8 character is a separate setText, so onChange runs per keystroke. Each step starts
// from e.text afresh, so a handler's rewrite is what the next key builds on. For example, "12\b3"
// passes through "1", "12", "1" and "13". A backspace on empty text changes nothing and raises no
// onChange.
void PropertyPage::userType(std::string_view element, std::string_view keys) {
  PageElement& e = userElement(element, ElementKind::TextBox);
  while (!keys.empty()) {
    const std::size_t n = characterLength(keys);
    std::string text = e.text;
    if (keys.front() == kBackspace)
      deleteLastCharacter(text);
    else
      text.append(keys.substr(0, n));
    keys.remove_prefix(n);
    setText(e, std::move(text));
  }
}

void PropertyPage::userCheck(std::string_view element, std::int32_t value) {
  PageElement& e = userElement(element, ElementKind::CheckBox);
  if (value != 0 && value != 1)
    throw std::invalid_argument(std::string(element) + " takes 0 or 1, not " +
                                std::to_string(value));
  setValue(e, value);
}

void PropertyPage::userChoose(std::string_view element, std::int32_t index) {
  PageElement& e = userElement(element, ElementKind::ComboBox);
  if (index < 0 || index >= static_cast<std::int32_t>(e.entries.size()))
    throw std::invalid_argument(std::string(element) + " has no entry " + std::to_string(index) +
                                " (it has " + std::to_string(e.entries.size()) + ")");
  // Picking the entry already selected still raises onClick, as a repeated pick by a person would.
  // setListIndex would skip it.
  if (e.listIndex == index)
    onClick(e);
  else
    setListIndex(e, index);
}

void PropertyPage::userClick(std::string_view element) {
  onClick(userElement(element, ElementKind::CommandButton));
}

}  // namespace zolb
