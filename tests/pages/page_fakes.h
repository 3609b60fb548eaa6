// A control that keeps its properties as plain values by its class's member table, and a page
// site that records what the page asks of its host.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "zolb/foundation/control.h"
#include "zolb/foundation/errors.h"
#include "zolb/pages/page_site.h"

namespace zolb::testing_pages {

// Stores properties by name as Variants already converted to the member's declared type, and
// checks every name against the class's member table, so touching a name the class lacks fails as
// it would on a real control.
class FakeControl final : public Control {
 public:
  explicit FakeControl(const ClassInfo& info) : info_(info) {}

  const ClassInfo& classInfo() const override { return info_; }

  // The name is checked before the unreadable test, so an unknown name throws UnknownMemberError
  // even if it matches unreadable; a property never set reads as an empty Variant converted to its
  // type.
  Variant getProperty(std::string_view name) override {
    const MemberInfo& m = member(name);
    if (unreadable == name) throw HostError("unreadable");
    auto it = values.find(std::string(name));
    return it != values.end() ? it->second : Variant().convertTo(m.type);
  }
  void setProperty(std::string_view name, const Variant& value) override {
    // Checking, refusing and converting all happen before anything is stored, so a failed write
    // changes neither values nor writes.
    const MemberInfo& m = member(name);
    if (refused == name) throw HostError("refused");
    values[std::string(name)] = value.convertTo(m.type);
    writes.emplace_back(name);
  }
  void invoke(std::string_view) override {}
  void InitProperties() override {}
  void ReadProperties(PropertyBag&) override {}
  void WriteProperties(PropertyBag&) override {}

  // Sets a value without recording a write.
  FakeControl& with(std::string_view name, Variant value) {
    // Goes through member() as well, so seeding an unknown name throws instead of adding a value
    // no getter could reach.
    values[std::string(name)] = value.convertTo(member(name).type);
    return *this;
  }
  std::int32_t longOf(std::string_view name) { return getProperty(name).toLong(); }
  std::string textOf(std::string_view name) { return getProperty(name).toText(); }

  std::map<std::string, Variant> values;
  std::vector<std::string> writes;  // property names in the order they were set
  std::string refused;              // a property whose setter fails
  std::string unreadable;           // a property whose getter fails

 private:
  // Accepts only members of kind Property; a name that exists as another kind is refused like a
  // missing one.
  const MemberInfo& member(std::string_view name) {
    const MemberInfo* m = info_.find(name);
    if (!m || m->kind != MemberInfo::Kind::Property)
      throw UnknownMemberError(std::string(info_.name) + " has no property " + std::string(name));
    return *m;
  }
  // Held by reference, so the ClassInfo must outlive the control.
  const ClassInfo& info_;
};

class RecordingPageSite final : public PageSite {
 public:
  std::size_t selectedCount() override { return selection.size(); }
  Control& selectedControl(std::size_t index) override {
    // An index at or past the end throws HostError instead of reading out of range.
    if (index >= selection.size()) throw HostError("no control selected at " + std::to_string(index));
    return *selection[index];
  }
  void setChanged(bool changed) override {
    log.push_back(changed ? "changed-flag True" : "changed-flag False");
  }
  void messageBox(std::string_view text, MessageBoxIcon icon, std::string_view title) override {
    log.push_back("message " + std::string(title) + ": " + std::string(text) +
                  (icon == MessageBoxIcon::Critical ? "" : " (no error icon)"));
  }
  char decimalSeparator() override { return separator; }
  void showModalDialog(DialogKind kind, std::string_view name) override {
    log.push_back("dialog " + std::string(name) + (kind == DialogKind::About ? "" : " (not About)"));
  }

  std::size_t count(std::string_view line) const {
    std::size_t n = 0;
    for (const auto& l : log) n += l == line;
    return n;
  }
  std::vector<std::string> messages() const {
    std::vector<std::string> m;
    for (const auto& l : log)
      if (l.rfind("message ", 0) == 0) m.push_back(l);
    return m;
  }

  // Not owned: the controls must outlive the site, and index 0 is the first selected control.
  std::vector<Control*> selection;
  std::vector<std::string> log;
  char separator = '.';
};

}  // namespace zolb::testing_pages
