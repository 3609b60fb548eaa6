// The host's property store as a control sees it while reading or writing its stored set.
#pragma once

#include <string_view>

#include "zolb/foundation/variant.h"

namespace zolb {

class PropertyBag {
 public:
  virtual ~PropertyBag() = default;
  // Returns the stored value of key, or defaultValue when the key is absent. The stored value
  // comes back in the type it was stored with; the caller converts it (Variant::to...), which
  // fails with ConversionError for a value of the wrong type. Throws HostError on failure.
  virtual Variant read(std::string_view key, const Variant& defaultValue) = 0;
  // Stores value under key. The store leaves out a value equal to defaultValue. Throws
  // HostError on failure.
  virtual void write(std::string_view key, const Variant& value, const Variant& defaultValue) = 0;
};

}  // namespace zolb
