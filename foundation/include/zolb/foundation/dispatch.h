// Property access by name for a control class: a table from each property of the member table
// to the control's own getter and setter.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "zolb/foundation/errors.h"
#include "zolb/foundation/members.h"
#include "zolb/foundation/variant.h"

namespace zolb {

template <typename C>
struct PropertyEntry {
  std::string_view name;
  Variant (*get)(C&);
  // Receives the value already converted to the property's declared type.
  void (*set)(C&, const Variant&);
};

template <typename C>
class PropertyDispatch {
 public:
  PropertyDispatch(const ClassInfo& info, std::initializer_list<PropertyEntry<C>> entries)
      : info_(info), entries_(entries) {}

  Variant get(C& control, std::string_view name) const { return entry(name).get(control); }

  void set(C& control, std::string_view name, const Variant& value) const {
    const auto& e = entry(name);
    e.set(control, value.convertTo(info_.find(name)->type));
  }

 private:
  const PropertyEntry<C>& entry(std::string_view name) const {
    for (const auto& e : entries_)
      if (e.name == name) return e;
    throw UnknownMemberError(std::string(info_.name) + " has no property \"" +
                             std::string(name) + "\"");
  }

  const ClassInfo& info_;
  std::vector<PropertyEntry<C>> entries_;
};

}  // namespace zolb
