// The host's property store as a control sees it while reading or writing its stored set.
#pragma once

#include <string_view>

#include "zolb/foundation/variant.h"

namespace zolb {

class PropertyBag {
 public:
  virtual ~PropertyBag() = default;
  // Returns the stored value of key converted to the type of defaultValue (as the host's
  // conversion rules convert: "5" to a Long), or defaultValue when the key is absent. A value
  // that cannot be converted throws ConversionError with a message naming the key; other
  // failures throw HostError.
  virtual Variant read(std::string_view key, const Variant& defaultValue) = 0;
  // Stores value under key. The store leaves out a value equal to defaultValue. Throws
  // HostError on failure.
  virtual void write(std::string_view key, const Variant& value, const Variant& defaultValue) = 0;
};

}  // namespace zolb
