// What every control offers its host: property access by name through its member table, its
// methods, and the host events it handles.
#pragma once

#include <cstdint>
#include <string_view>

#include "zolb/foundation/keys.h"
#include "zolb/foundation/members.h"
#include "zolb/foundation/property_bag.h"
#include "zolb/foundation/variant.h"

namespace zolb {

class Site;

class Control {
 public:
  virtual ~Control() = default;

  virtual const ClassInfo& classInfo() const = 0;

  // Property access by name, through the property's own getter and setter. The value is
  // converted to the property's type first (ConversionError when it cannot be). Unknown names
  // throw UnknownMemberError; failures of the setter travel as HostError.
  virtual Variant getProperty(std::string_view name) = 0;
  virtual void setProperty(std::string_view name, const Variant& value) = 0;
  // Calls a method without arguments (ShowAboutBox, InitProgressmeter).
  virtual void invoke(std::string_view method) = 0;

  // Host events. A control ignores those it does not handle.
  virtual void InitProperties() = 0;
  virtual void ReadProperties(PropertyBag& bag) = 0;
  virtual void WriteProperties(PropertyBag& bag) = 0;
  virtual void Resize() {}
  virtual void Click() {}
  virtual void DblClick() {}
  virtual void MouseDown(std::int32_t /*button*/, std::int32_t /*shift*/, float /*x*/,
                         float /*y*/) {}
  virtual void MouseMove(std::int32_t /*button*/, std::int32_t /*shift*/, float /*x*/,
                         float /*y*/) {}
  virtual void MouseUp(std::int32_t /*button*/, std::int32_t /*shift*/, float /*x*/,
                       float /*y*/) {}
  virtual void KeyDown(std::int32_t /*keyCode*/, std::int32_t /*shift*/) {}
  virtual void KeyUp(std::int32_t /*keyCode*/, std::int32_t /*shift*/) {}
  virtual void GotFocus() {}
  virtual void LostFocus() {}
  virtual void AccessKeyPress(std::int32_t /*charCode*/) {}
};

}  // namespace zolb
