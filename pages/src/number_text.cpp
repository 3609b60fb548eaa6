/*
 * Converts between text box text and numbers. parseNumber trims blanks and checks the shape while
 * copying into a neutral form with '.' as the separator, and std::from_chars then reads that form.
 * numberFromText turns the parsed double back into shortest text for a property and throws
 * ConversionError when parsing fails. displayText and wholeNumberText go the other way, from a
 * value to the text shown.
 */
#include "number_text.h"

#include <charconv>
#include <cmath>

#include "zolb/foundation/errors.h"

namespace zolb {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<double> parseNumber(std::string_view text, char decimalSeparator) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);

  // Copy into the neutral form while checking the shape.
  std::string neutral;
  neutral.reserve(text.size());
  std::size_t i = 0;
  // A leading '+' is checked and then dropped, because std::from_chars does not accept it.
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    if (text[i] == '-') neutral += '-';
    ++i;
  }
  std::size_t digits = 0;
  bool separatorSeen = false;
  for (; i < text.size(); ++i) {
    if (isDigit(text[i])) {
      neutral += text[i];
      ++digits;
    } else if (text[i] == decimalSeparator && !separatorSeen) {
      neutral += '.';
      separatorSeen = true;
    } else {
      break;
    }
  }
  // One digit on either side is enough, so ",5" and "5," parse, while "," or "-" alone do not.
  if (digits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    neutral += 'e';
    ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) neutral += text[i++];
    std::size_t exponentDigits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i, ++exponentDigits) neutral += text[i];
    // An 'e' with no digits after it, such as "1e" or "1e+", is refused.
    if (exponentDigits == 0) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;

  double value = 0;
  const auto [end, ec] = std::from_chars(neutral.data(), neutral.data() + neutral.size(), value);
  // An exponent past the double range, such as "1e999", fails in from_chars or the isfinite check
  // and gives no number.
  if (ec != std::errc() || end != neutral.data() + neutral.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::string displayText(const Variant& value, char decimalSeparator) {
  std::string text = value.toText();
  // Only a Single has its '.' replaced, while other types keep the text from toText.
  if (value.type() == VarType::Single)
    for (char& c : text)
      if (c == '.') c = decimalSeparator;
  return text;
}

std::string wholeNumberText(double value) {
  // Adding zero turns a negative zero into zero, so "-0.2" does not leave "-0".
  const double whole = std::floor(value) + 0.0;
  // The buffer is large enough for the fixed form of the largest double, which has 309 whole
  // digits.
  char buf[400];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, whole, std::chars_format::fixed);
  return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

Variant numberFromText(std::string_view elementName, std::string_view text,
                       char decimalSeparator) {
  const std::optional<double> number = parseNumber(text, decimalSeparator);
  if (!number)
    throw ConversionError("type mismatch: the text \"" + std::string(text) + "\" of " +
                          std::string(elementName) + " is not a number");
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, *number);
  // The shortest form that reads back to the same double is used, so "2,5" with ',' is handed over
  // as "2.5". If to_chars fails, the text is empty.
  return std::string(buf, ec == std::errc() ? end : buf);
}

}  // namespace zolb
