// The stored set of an inner button as the up/down control's fixed layout was designed: an
// empty caption and the font "MS Sans Serif" at 8.25 points. Every other key is absent, so the
// button reads its own default for it.
#pragma once

#include <string_view>

#include "zolb/foundation/property_bag.h"

namespace zolb::updown {

class InnerButtonDesign final : public PropertyBag {
 public:
  Variant read(std::string_view key, const Variant& defaultValue) override;
  // A designed layout is only ever loaded; writing to it is refused with HostError.
  void write(std::string_view key, const Variant& value, const Variant& defaultValue) override;
};

}  // namespace zolb::updown
