#include "text_utf8.h"

#include <cstdint>

namespace zolb::platform {

namespace {

// Length of the sequence a lead byte starts, 0 for a byte that cannot start one.
int sequenceLength(std::uint8_t lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool isContinuation(std::uint8_t b) { return (b & 0xC0) == 0x80; }

}  // namespace

std::u32string decodeUtf8(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<std::uint8_t>(utf8[i]);
    const int len = sequenceLength(lead);
    if (len == 1) {
      out.push_back(lead);
      ++i;
      continue;
    }
    if (len == 0 || i + len > utf8.size()) {
      out.push_back(kReplacementChar);
      ++i;
      // A truncated sequence is replaced once; its continuation bytes go with it.
      while (len != 0 && i < utf8.size() && isContinuation(static_cast<std::uint8_t>(utf8[i]))) ++i;
      continue;
    }
    char32_t cp = lead & (0xFF >> (len + 1));
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      const auto b = static_cast<std::uint8_t>(utf8[i + k]);
      if (!isContinuation(b)) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (b & 0x3F);
    }
    const bool overlong = (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
    const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    if (!ok || overlong || surrogate || cp > 0x10FFFF) {
      out.push_back(kReplacementChar);
      ++i;
      while (i < utf8.size() && isContinuation(static_cast<std::uint8_t>(utf8[i]))) ++i;
      continue;
    }
    out.push_back(cp);
    i += len;
  }
  return out;
}

}  // namespace zolb::platform
