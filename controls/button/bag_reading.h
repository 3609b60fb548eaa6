// Reading one key of a stored set as its property's type, with the value a missing key reads
// as. The push button and the toggle button read their sets through these.
#pragma once

#include <cstdint>

#include "zolb/foundation/property_bag.h"
#include "zolb/foundation/types.h"

namespace zolb::button {

template <typename E>
E readEnum(PropertyBag& bag, const char* key, std::int32_t fallback) {
  return static_cast<E>(bag.read(key, fallback).toLong());
}

inline bool readBool(PropertyBag& bag, const char* key, bool fallback) {
  return bag.read(key, fallback).toBoolean();
}

inline OLE_COLOR readColour(PropertyBag& bag, const char* key, OLE_COLOR fallback) {
  return bag.read(key, Colour{fallback}).toColour();
}

}  // namespace zolb::button
