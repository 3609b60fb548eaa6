// A property value as an enumeration member. Every Long is taken as it is, since the setters
// refuse no value; the dispatch tables and stored-set readers of the controls convert with it.
#pragma once

#include "zolb/foundation/variant.h"

namespace zolb::button {

template <typename E>
E asEnum(const Variant& v) {
  return static_cast<E>(v.toLong());
}

}  // namespace zolb::button
