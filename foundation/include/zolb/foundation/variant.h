// A value at the host boundary: what property access by name, stored property sets and the
// command line pass around, with the host's conversion rules between the types.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "zolb/foundation/types.h"

namespace zolb {

enum class VarType { Empty, Boolean, Long, Single, Colour, String, Font, Picture };

std::string_view typeName(VarType t);

// A colour travels as its own type so that it prints unsigned and stores as a Long.
struct Colour {
  OLE_COLOR value = 0;
  friend bool operator==(Colour, Colour) = default;
};

class Variant {
 public:
  using Storage = std::variant<std::monostate, Boolean, std::int32_t, float, Colour, std::string,
                               Font, Picture>;

  Variant() = default;
  Variant(Boolean b) : v_(b) {}                      // NOLINT
  Variant(bool b) : v_(Boolean(b)) {}                // NOLINT
  Variant(std::int32_t l) : v_(l) {}                 // NOLINT
  Variant(float f) : v_(f) {}                        // NOLINT
  Variant(Colour c) : v_(c) {}                       // NOLINT
  Variant(std::string s) : v_(std::move(s)) {}       // NOLINT
  Variant(const char* s) : v_(std::string(s)) {}     // NOLINT
  Variant(Font f) : v_(std::move(f)) {}              // NOLINT
  Variant(Picture p) : v_(std::move(p)) {}           // NOLINT

  VarType type() const { return static_cast<VarType>(v_.index()); }
  const Storage& storage() const { return v_; }

  // Conversions by the host's rules. Each throws ConversionError when the value cannot be
  // converted (a text that is no number, a number outside the target's range, an object where
  // a plain value is asked for).
  Boolean toBoolean() const;
  std::int32_t toLong() const;
  float toSingle() const;
  OLE_COLOR toColour() const;
  std::string toText() const;
  Font toFont() const;        // Empty gives no font (nullptr)
  Picture toPicture() const;  // Empty gives Nothing

  // Converts to the given type; Empty stays Empty only for the object types.
  Variant convertTo(VarType t) const;

 private:
  Storage v_;
};

}  // namespace zolb
