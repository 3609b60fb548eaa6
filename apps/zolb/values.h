// The value syntax of the command line: reading VALUE of --set by the property's type, the
// FONT of --ambient-font and Font=, and printing values for --get.
#pragma once

#include <string>
#include <string_view>

#include "zolb/foundation/members.h"
#include "zolb/foundation/types.h"
#include "zolb/foundation/variant.h"

namespace zolb::cli {

// Reads VALUE for a property of the given member. Pictures are loaded from "@PATH" ("@" alone
// is Nothing). Throws UsageError naming the property for a malformed value or an unreadable
// picture.
Variant parseValue(const MemberInfo& property, std::string_view text);

// Reads "NAME,SIZE[,bold][,italic][,underline][,strikethru]". Throws UsageError.
Font parseFont(std::string_view text);

// "NAME,SIZE" followed by ",bold" ",italic" ",underline" ",strikethru" for each attribute set.
std::string fontText(const FontDesc& font);

// A Single in its shortest round-trip decimal form.
std::string singleText(float value);

// The value as --get prints it for a property of the member's type.
std::string formatValue(const MemberInfo& property, const Variant& value);

}  // namespace zolb::cli
