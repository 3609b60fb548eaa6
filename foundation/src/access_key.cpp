#include "zolb/foundation/access_key.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstddef>
#include <cstdint>

namespace zolb {
namespace {

// Length of the UTF-8 sequence that starts at s[i]; a stray continuation byte counts alone so
// that malformed text is still scanned one byte at a time.
std::size_t charLength(std::string_view s, std::size_t i) {
  const auto b = static_cast<unsigned char>(s[i]);
  std::size_t n = 1;
  if (b >= 0xF0) n = 4;
  else if (b >= 0xE0) n = 3;
  else if (b >= 0xC0) n = 2;
  return i + n <= s.size() ? n : s.size() - i;
}

// The code point of one character, or a negative value when its bytes are not well-formed
// UTF-8 (a truncated or overlong sequence, a surrogate).
UChar32 decode(std::string_view ch) {
  std::int32_t at = 0;
  UChar32 c = 0;
  U8_NEXT(reinterpret_cast<const std::uint8_t*>(ch.data()), at,
          static_cast<std::int32_t>(ch.size()), c);
  return at == static_cast<std::int32_t>(ch.size()) ? c : -1;
}

// The simple (one-to-one) lower-case mapping of Unicode, so that the key stays one character:
// "İ" becomes "i", not "i" with a combining dot. Malformed bytes are kept as they are.
std::string lowerChar(std::string_view ch) {
  const UChar32 c = decode(ch);
  if (c < 0) return std::string(ch);
  const UChar32 lower = u_tolower(c);
  if (lower == c) return std::string(ch);
  // A mapping always yields a valid code point, which fits in the four bytes reserved.
  char out[U8_MAX_LENGTH];
  std::int32_t length = 0;
  U8_APPEND_UNSAFE(reinterpret_cast<std::uint8_t*>(out), length, lower);
  return std::string(out, static_cast<std::size_t>(length));
}

}  // namespace

std::string GetAccessKey(std::string_view s, AccessKeyCase keyCase) {
  // The scan is iterative: a "&&" pair restarts it on the rest of the caption, which is what a
  // recursive call on that rest returns at once.
  std::string result;
  std::size_t i = 0;
  while (i < s.size()) {
    if (s[i] != '&') {
      i += charLength(s, i);
      continue;
    }
    if (i + 1 < s.size() && s[i + 1] == '&') {
      result.clear();
      s = s.substr(i + 2);
      i = 0;
      continue;
    }
    if (i + 1 < s.size()) {
      const std::string_view next = s.substr(i + 1, charLength(s, i + 1));
      result = keyCase == AccessKeyCase::Lower ? lowerChar(next) : std::string(next);
    } else {
      result.clear();  // a single "&" at the end marks the empty string
    }
    i += 1;
  }
  return result;
}

bool accessKeysHold(std::string_view keys, char32_t character) {
  if (character > 0x10FFFF) return false;
  const UChar32 wanted = u_tolower(static_cast<UChar32>(character));
  for (std::size_t i = 0; i < keys.size();) {
    const std::size_t n = charLength(keys, i);
    const UChar32 c = decode(keys.substr(i, n));
    if (c >= 0 && u_tolower(c) == wanted) return true;
    i += n;
  }
  return false;
}

}  // namespace zolb
