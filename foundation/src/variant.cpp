/*
 * Converts Variant values between the host's types. Each to-method returns the stored value
 * directly when the type already matches. Otherwise it goes through a double from numberOf and
 * then rounds or range-checks that number, throwing ConversionError on a type mismatch or an
 * overflow. convertTo picks the method by target type and wraps the result again. Font and Picture
 * convert only from themselves or from Empty.
 */
#include "zolb/foundation/variant.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "zolb/foundation/errors.h"

namespace zolb {
namespace {

[[noreturn]] void mismatch(const Variant& v, VarType to) {
  throw ConversionError("type mismatch: cannot convert " + std::string(typeName(v.type())) +
                        " to " + std::string(typeName(to)));
}

[[noreturn]] void overflow() { throw ConversionError("overflow"); }

// Characters are cast to unsigned char because passing a negative char to isspace or tolower is
// undefined.
std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Lengths are compared first, then each byte through tolower.
bool equalsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// Parses numeric text as the host does: decimal numbers with an optional fraction and
// exponent, or hexadecimal written "0x..." or "&H...". Returns false for anything else.
bool parseNumber(std::string_view text, double& out) {
  std::string_view s = trim(text);
  if (s.empty()) return false;
  bool negative = false;
  std::string_view body = s;
  if (body.front() == '-' || body.front() == '+') {
    negative = body.front() == '-';
    body.remove_prefix(1);
  }
  // The size test demands at least one digit after the prefix. Bare "0x" falls through to the
  // decimal parse and fails there. The sign is applied after parsing, so "-&HFF" gives -255.
  // Digits beyond 64 bits make from_chars report an error, and the function returns false.
  if (body.size() > 2 && (body.substr(0, 2) == "0x" || body.substr(0, 2) == "0X" ||
                          body.substr(0, 2) == "&H" || body.substr(0, 2) == "&h")) {
    std::uint64_t v = 0;
    auto digits = body.substr(2);
    auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v, 16);
    if (ec != std::errc() || p != digits.data() + digits.size()) return false;
    out = negative ? -static_cast<double>(v) : static_cast<double>(v);
    return true;
  }
  double v = 0;
  // The whole remaining text must be consumed, so "12abc" fails instead of yielding 12.
  auto [p, ec] = std::from_chars(body.data(), body.data() + body.size(), v);
  if (ec != std::errc() || p != body.data() + body.size()) return false;
  out = negative ? -v : v;
  return true;
}

// True becomes -1, following the host's convention. A Colour is reread as a signed 32-bit value,
// so 0xFFFFFFFF gives -1. Text that does not parse, and Font or Picture, raise a mismatch that
// names the requested target type.
double numberOf(const Variant& v, VarType to) {
  const auto& s = v.storage();
  switch (v.type()) {
    case VarType::Empty: return 0;
    case VarType::Boolean: return std::get<Boolean>(s) ? -1 : 0;
    case VarType::Long: return std::get<std::int32_t>(s);
    case VarType::Single: return std::get<float>(s);
    case VarType::Colour: return static_cast<std::int32_t>(std::get<Colour>(s).value);
    case VarType::String: {
      double d = 0;
      if (!parseNumber(std::get<std::string>(s), d)) mismatch(v, to);
      return d;
    }
    default: mismatch(v, to);
  }
}

}  // namespace

std::string_view typeName(VarType t) {
  switch (t) {
    case VarType::Empty: return "Empty";
    case VarType::Boolean: return "Boolean";
    case VarType::Long: return "Long";
    case VarType::Single: return "Single";
    case VarType::Colour: return "Colour";
    case VarType::String: return "String";
    case VarType::Font: return "Font";
    case VarType::Picture: return "Picture";
  }
  return "?";
}

// Text "True" or "False", in any case and with surrounding spaces, is taken literally. Other text
// must be numeric: " 0x0 " gives false and "2.5" gives true, while "yes" is a type mismatch.
Boolean Variant::toBoolean() const {
  if (type() == VarType::String) {
    const std::string_view s = trim(std::get<std::string>(v_));
    if (equalsNoCase(s, "True")) return true;
    if (equalsNoCase(s, "False")) return false;
  }
  if (type() == VarType::Boolean) return std::get<Boolean>(v_);
  return numberOf(*this, VarType::Boolean) != 0;
}

std::int32_t Variant::toLong() const {
  if (type() == VarType::Long) return std::get<std::int32_t>(v_);
  std::int32_t out = 0;
  // Rounding is half to even, so "2.5" gives 2 and "3.5" gives 4. Anything outside the 32-bit
  // range, or NaN, overflows.
  if (!tryRoundHalfEven(numberOf(*this, VarType::Long), out)) overflow();
  return out;
}

float Variant::toSingle() const {
  if (type() == VarType::Single) return std::get<float>(v_);
  const double d = numberOf(*this, VarType::Single);
  // fitsSingle lets infinities and NaN through, and only finite values too large for a float
  // overflow.
  if (!fitsSingle(d)) overflow();
  return static_cast<float>(d);
}

OLE_COLOR Variant::toColour() const {
  if (type() == VarType::Colour) return std::get<Colour>(v_).value;
  // The number is rounded first. NaN fails both comparisons below and overflows.
  const double d = std::nearbyint(numberOf(*this, VarType::Colour));
  // Colours are Longs to the host; text may also spell the unsigned value.
  if (!(d >= static_cast<double>(std::numeric_limits<std::int32_t>::min()) &&
        d <= static_cast<double>(std::numeric_limits<std::uint32_t>::max())))
    overflow();
  // The range -2^31 to 2^32-1 is accepted. Negatives wrap, so both -1 and "4294967295" give
  // 0xFFFFFFFF.
  return d < 0 ? static_cast<OLE_COLOR>(static_cast<std::int32_t>(d)) : static_cast<OLE_COLOR>(d);
}

std::string Variant::toText() const {
  switch (type()) {
    case VarType::Empty: return {};
    case VarType::Boolean: return std::get<Boolean>(v_) ? "True" : "False";
    case VarType::Long: return std::to_string(std::get<std::int32_t>(v_));
    // Colour text is the unsigned decimal. Reading it back with toLong can therefore overflow,
    // while toColour accepts it.
    case VarType::Colour: return std::to_string(std::get<Colour>(v_).value);
    case VarType::Single: {
      char buf[64];
      // to_chars without a format writes the shortest text that reads back to the same float.
      auto [p, ec] = std::to_chars(buf, buf + sizeof buf, std::get<float>(v_));
      return std::string(buf, ec == std::errc() ? p : buf);
    }
    case VarType::String: return std::get<std::string>(v_);
    default: mismatch(*this, VarType::String);
  }
}

Font Variant::toFont() const {
  if (type() == VarType::Font) return std::get<Font>(v_);
  // Empty yields a null font handle rather than a mismatch.
  if (type() == VarType::Empty) return nullptr;
  mismatch(*this, VarType::Font);
}

Picture Variant::toPicture() const {
  if (type() == VarType::Picture) return std::get<Picture>(v_);
  if (type() == VarType::Empty) return nullptr;
  mismatch(*this, VarType::Picture);
}

// The Colour result is wrapped in Colour so the Variant keeps that type instead of becoming a
// Long.
Variant Variant::convertTo(VarType t) const {
  switch (t) {
    case VarType::Empty: return {};
    case VarType::Boolean: return toBoolean();
    case VarType::Long: return toLong();
    case VarType::Single: return toSingle();
    case VarType::Colour: return Colour{toColour()};
    case VarType::String: return toText();
    case VarType::Font: return toFont();
    case VarType::Picture: return toPicture();
  }
  return {};
}

}  // namespace zolb
