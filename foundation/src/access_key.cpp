#include "zolb/foundation/access_key.h"

#include <cstddef>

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

// Lower-cases ASCII letters and the Latin-1 letters (two-byte UTF-8 sequences C3 80..C3 9E,
// without the multiplication sign), which covers the captions of this library's users.
std::string lowerChar(std::string_view ch) {
  std::string out(ch);
  if (out.size() == 1 && out[0] >= 'A' && out[0] <= 'Z') {
    out[0] = static_cast<char>(out[0] - 'A' + 'a');
  } else if (out.size() == 2 && static_cast<unsigned char>(out[0]) == 0xC3) {
    const auto c = static_cast<unsigned char>(out[1]);
    if (c >= 0x80 && c <= 0x9E && c != 0x97) out[1] = static_cast<char>(c + 0x20);
  }
  return out;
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

}  // namespace zolb
