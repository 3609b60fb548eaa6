/*
 * Converts command-line text to Variants by property type, and Variants back to text for --get.
 * parseValue switches on the member's type and hands the text to per-type parsers, which share
 * parseDecimal and parseHex. Every malformed input ends in malformed(), a UsageError that names
 * the text, the type and the property. formatValue first converts the value to the property's
 * type, then prints it; fonts go through fontText, which writes the same NAME,SIZE,attributes
 * syntax that parseFont reads.
 */
#include "values.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <nlohmann/json.hpp>

#include "usage_error.h"
#include "zolb/foundation/errors.h"
#include "zolb/platform/pictures.h"

namespace zolb::cli {
namespace {

// Compares byte by byte with ASCII case folding. The cast to unsigned char keeps bytes above 127
// from reaching tolower as negative values, which is undefined.
bool equalsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// A decimal number with an optional sign, fraction and exponent, or the special values nan
// and inf(inity) that a Single can hold. Returns false for anything else.
bool parseDecimal(std::string_view text, double& out) {
  std::string_view body = text;
  // from_chars does not accept a leading '+', so one '+' is stripped here: "+1.5" parses as "1.5".
  // A second one, as in "++1", is refused.
  if (!body.empty() && body.front() == '+') body.remove_prefix(1);
  if (body.empty() || body.front() == '+') return false;
  auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), out);
  // The whole text must be consumed, so "1.5x" stops at 'x' and is refused. A value out of double
  // range gives an error code and is refused too.
  return ec == std::errc() && end == body.data() + body.size();
}

// "0x" followed by one to eight hex digits: a 32-bit pattern, so 0xFFFFFFFF is -1 to a Long
// and 0x8000000F a system colour.
bool parseHex(std::string_view text, std::uint32_t& out) {
  // A length of 3 to 10 means one to eight digits after "0x", so the result always fits 32 bits.
  // from_chars refuses a sign for an unsigned type, so "0x-1" fails.
  if (text.size() < 3 || text.size() > 10 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X'))
    return false;
  auto digits = text.substr(2);
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out, 16);
  return ec == std::errc() && end == digits.data() + digits.size();
}

[[noreturn]] void malformed(const MemberInfo& property, std::string_view text,
                            std::string_view expected) {
  throw UsageError("malformed value \"" + std::string(text) + "\" for " +
                   std::string(typeName(property.type)) + " property " +
                   std::string(property.name) + ": expected " + std::string(expected));
}

// An integer of the command line as a double: decimal, 0x hex, or a decimal fraction (which
// the host's conversion rounds half to even). The caller checks the range.
bool parseInteger(std::string_view text, double& out, bool& hex, std::uint32_t& bits) {
  hex = parseHex(text, bits);
  if (hex) return true;
  // Hex is tried first and leaves out unset. isfinite refuses the nan and inf that parseDecimal
  // accepts, because no integer can hold them.
  return parseDecimal(text, out) && std::isfinite(out);
}

std::int32_t parseLong(const MemberInfo& property, std::string_view text) {
  double d = 0;
  bool hex = false;
  std::uint32_t bits = 0;
  if (!parseInteger(text, d, hex, bits)) malformed(property, text, "a decimal or 0x hex integer");
  // Hex text is taken as a bit pattern: 0xFFFFFFFF becomes -1.
  if (hex) return static_cast<std::int32_t>(bits);
  std::int32_t value = 0;
  if (!tryRoundHalfEven(d, value)) malformed(property, text, "a number within 32 bits");
  return value;
}

OLE_COLOR parseColour(const MemberInfo& property, std::string_view text) {
  double d = 0;
  bool hex = false;
  std::uint32_t bits = 0;
  if (!parseInteger(text, d, hex, bits)) malformed(property, text, "a decimal or 0x hex colour");
  if (hex) return bits;
  // nearbyint rounds in the current rounding mode, which by default sends halves to even: 2.5
  // becomes 2.
  d = std::nearbyint(d);
  // A colour is a Long to the host; its unsigned spelling (as --get prints it) is taken too.
  if (d < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
      d > static_cast<double>(std::numeric_limits<std::uint32_t>::max()))
    malformed(property, text, "a colour within 32 bits");
  // The accepted range is -2147483648 through 4294967295. A negative value takes its
  // two's-complement bits, so -1 gives the same colour as 4294967295.
  return d < 0 ? static_cast<OLE_COLOR>(static_cast<std::int32_t>(d)) : static_cast<OLE_COLOR>(d);
}

bool parseSingle(std::string_view text, float& out) {
  double d = 0;
  std::uint32_t bits = 0;
  if (parseHex(text, bits)) {
    // Unlike Long, hex is converted by value here, not reinterpreted: "0x10" gives 16.0f.
    out = static_cast<float>(bits);
    return true;
  }
  if (!parseDecimal(text, d)) return false;
  if (!fitsSingle(d)) return false;
  out = static_cast<float>(d);
  return true;
}

Picture parsePicture(const MemberInfo& property, std::string_view text) {
  if (text.empty() || text.front() != '@')
    malformed(property, text, "@PATH of a picture file, or @ alone for none");
  const std::string path(text.substr(1));
  // "@" alone yields a null Picture, which formatValue prints as Nothing.
  if (path.empty()) return nullptr;
  try {
    return platform::loadPicture(path);
  } catch (const std::bad_alloc&) {
    throw;  // a resource failure, not a bad picture: the command ends with "out of memory"
  } catch (const std::exception& e) {
    throw UsageError("cannot load picture \"" + path + "\" for " + std::string(property.name) +
                     ": " + e.what());
  }
}

}  // namespace

Font parseFont(std::string_view text) {
  std::vector<std::string_view> parts;
  // Splits at every comma and keeps empty parts. "Arial,,bold" gives an empty size, which fails,
  // and "Arial,10," gives an empty attribute, which is unknown. A name cannot contain a comma.
  for (std::size_t start = 0;;) {
    const std::size_t comma = text.find(',', start);
    parts.push_back(text.substr(start, comma == std::string_view::npos ? comma : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  // Returns the error rather than throwing it, so each check reads as throw bad(...).
  const auto bad = [&](std::string_view why) -> UsageError {
    return UsageError("malformed font \"" + std::string(text) + "\": " + std::string(why));
  };
  if (parts.size() < 2) throw bad("expected NAME,SIZE[,bold][,italic][,underline][,strikethru]");
  FontDesc font;
  font.name = std::string(parts[0]);
  // The size goes through parseSingle, so "0x10" is accepted as 16.
  if (!parseSingle(parts[1], font.size)) throw bad("the size is not a number");
  for (std::size_t i = 2; i < parts.size(); ++i) {
    // Attributes are case-sensitive. A repeated attribute only sets its flag again.
    if (parts[i] == "bold") font.bold = true;
    else if (parts[i] == "italic") font.italic = true;
    else if (parts[i] == "underline") font.underline = true;
    else if (parts[i] == "strikethru") font.strikethrough = true;
    else throw bad("unknown attribute \"" + std::string(parts[i]) + "\"");
  }
  return makeFont(std::move(font));
}

Variant parseValue(const MemberInfo& property, std::string_view text) {
  switch (property.type) {
    case VarType::Boolean:
      // The words ignore case, but the only numbers accepted are -1 and 0: "1" is refused.
      if (equalsNoCase(text, "True") || text == "-1") return true;
      if (equalsNoCase(text, "False") || text == "0") return false;
      // malformed never returns, so control cannot fall through into the Long case.
      malformed(property, text, "True, False, -1 or 0");
    case VarType::Long: return parseLong(property, text);
    case VarType::Colour: return Colour{parseColour(property, text)};
    case VarType::Single: {
      float value = 0;
      if (!parseSingle(text, value)) malformed(property, text, "a number within the Single range");
      return value;
    }
    case VarType::String: return std::string(text);
    case VarType::Font:
      try {
        return parseFont(text);
      } catch (const UsageError& e) {
        // parseFont's message is kept and prefixed with the property's name.
        throw UsageError(std::string(property.name) + ": " + e.what());
      }
    case VarType::Picture: return parsePicture(property, text);
    // An Empty type falls out of the switch into the "not a property" error.
    case VarType::Empty: break;
  }
  throw UsageError(std::string(property.name) + " is not a property");
}

std::string singleText(float value) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  // to_chars with no format writes the shortest form that reads back to the same float. If it
  // fails, the result is an empty string.
  return std::string(buf, ec == std::errc() ? end : buf);
}

std::string fontText(const FontDesc& font) {
  std::string text = font.name + "," + singleText(font.size);
  if (font.bold) text += ",bold";
  if (font.italic) text += ",italic";
  if (font.underline) text += ",underline";
  if (font.strikethrough) text += ",strikethru";
  return text;
}

std::string formatValue(const MemberInfo& property, const Variant& value) {
  // The conversion comes first, so each case below reads the value through the accessor of the
  // property's own type.
  const Variant v = value.convertTo(property.type);
  switch (property.type) {
    case VarType::Boolean: return v.toBoolean() ? "True" : "False";
    case VarType::Long: return std::to_string(v.toLong());
    // Colours print unsigned: a colour set as -1 prints as 4294967295, which parseColour accepts
    // again.
    case VarType::Colour: return std::to_string(v.toColour());
    case VarType::Single: return singleText(v.toSingle());
    case VarType::String:
      // Text that is not valid UTF-8 is printed with replacement characters rather than refused.
      return nlohmann::json(v.toText()).dump(-1, ' ', false,
                                             nlohmann::json::error_handler_t::replace);
    case VarType::Font: {
      const Font font = v.toFont();
      return font ? "Font " + fontText(*font) : "Nothing";
    }
    case VarType::Picture: {
      const Picture picture = v.toPicture();
      return picture ? "Picture " + std::to_string(picture->widthPx) + "x" +
                           std::to_string(picture->heightPx)
                     : "Nothing";
    }
    case VarType::Empty: break;
  }
  // An Empty type prints as an empty string.
  return {};
}

}  // namespace zolb::cli
