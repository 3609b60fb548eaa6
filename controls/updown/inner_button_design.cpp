#include "updown/inner_button_design.h"

#include <string>

#include "zolb/foundation/errors.h"

namespace zolb::updown {

Variant InnerButtonDesign::read(std::string_view key, const Variant& defaultValue) {
  if (key == "Caption") return Variant(std::string()).convertTo(defaultValue.type());
  // Each load gets its own font object, as each control of a designed form has its own.
  if (key == "Font") return makeFont(FontDesc{"MS Sans Serif", 8.25f});
  return defaultValue;
}

void InnerButtonDesign::write(std::string_view key, const Variant& /*value*/,
                              const Variant& /*defaultValue*/) {
  throw HostError("the designed layout of the inner buttons cannot store \"" + std::string(key) +
                  "\"");
}

}  // namespace zolb::updown
