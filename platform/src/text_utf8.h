// Decoding UTF-8 text for measuring and drawing.
#pragma once

#include <string>
#include <string_view>

namespace zolb::platform {

// The replacement character that stands for each malformed byte sequence.
constexpr char32_t kReplacementChar = 0xFFFD;

// Decodes UTF-8 into code points. Malformed input (a stray continuation byte, a truncated or
// overlong sequence, a surrogate, a value beyond U+10FFFF) gives one U+FFFD per offending
// byte sequence and decoding goes on with the next byte, so any byte string is accepted.
std::u32string decodeUtf8(std::string_view utf8);

}  // namespace zolb::platform
