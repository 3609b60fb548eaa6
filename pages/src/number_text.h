// The pages' number rules: how a text box's text is read as a number with the system's decimal
// separator, and how numbers are written into text boxes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "zolb/foundation/variant.h"

namespace zolb {

// Reads a number: blanks around it, an optional sign, digits with at most one decimal
// separator (and at least one digit), and an optional exponent. Anything else, an empty text
// included, and a number beyond the double range, is no number.
std::optional<double> parseNumber(std::string_view text, char decimalSeparator);

// The text a text box shows for a property's value: text as it is, numbers in decimal, a
// Single with the system's decimal separator.
std::string displayText(const Variant& value, char decimalSeparator);

// The whole part of the number rounded toward minus infinity, in decimal digits.
std::string wholeNumberText(double value);

// The number a text box holds, for a number property: converted by the page's number rules
// and handed over in the neutral form the property's own conversion reads. A text that is no
// number throws ConversionError naming the element.
Variant numberFromText(std::string_view elementName, std::string_view text,
                       char decimalSeparator);

}  // namespace zolb
