/*
 * Converts bytes to and from base64 text in the standard alphabet with '=' padding. A decoding
 * table built at compile time maps each character to its 6-bit value, or to -1 for any other
 * character. Encoding packs each three bytes into 24 bits and writes four characters. Decoding
 * reverses this and refuses text of the wrong length, with a foreign character, or with nonzero
 * leftover bits.
 */
#include "core/base64.h"

#include <array>

namespace zolb::host {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Every byte outside the alphabet, '=' included, stays -1, so a '=' anywhere but the counted
// padding makes decoding fail.
constexpr std::array<std::int8_t, 256> makeValues() {
  std::array<std::int8_t, 256> values{};
  values.fill(-1);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i)
    values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
  return values;
}
constexpr auto kValues = makeValues();

}  // namespace

std::string encodeBase64(std::span<const std::uint8_t> data) {
  std::string out;
  // Each group of three bytes, or a final part of one, takes four characters: 5 bytes reserve (7 /
  // 3) * 4 = 8.
  out.reserve((data.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= data.size(); i += 3) {
    const std::uint32_t v = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  const std::size_t rest = data.size() - i;
  if (rest > 0) {
    // One or two bytes are left. For the single byte 0xFF, v = 0xFF0000 gives digits 63 and 48,
    // written "/w==".
    const std::uint32_t v = (data[i] << 16) | (rest == 2 ? data[i + 1] << 8 : 0);
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::optional<std::vector<std::uint8_t>> decodeBase64(std::string_view text) {
  // Empty text passes every check and decodes to no bytes.
  if (text.size() % 4 != 0) return std::nullopt;
  std::size_t padding = 0;
  if (!text.empty() && text.back() == '=') ++padding;
  if (text.size() >= 2 && text[text.size() - 2] == '=') ++padding;
  std::vector<std::uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    const std::size_t digits = last ? 4 - padding : 4;
    std::uint32_t v = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      // Digits past the padding count as zero, so v still lines up its bytes at bits 16 and 8.
      std::int8_t d = 0;
      if (k < digits) {
        d = kValues[static_cast<unsigned char>(text[i + k])];
        if (d < 0) return std::nullopt;
      }
      v = (v << 6) | static_cast<std::uint32_t>(d);
    }
    // Bits below the last whole byte must be zero, so every data has exactly one spelling.
    if ((digits == 2 && (v & 0xFFFF) != 0) || (digits == 3 && (v & 0xFF) != 0))
      return std::nullopt;
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    if (digits >= 3) out.push_back(static_cast<std::uint8_t>(v >> 8));
    if (digits == 4) out.push_back(static_cast<std::uint8_t>(v));
  }
  return out;
}

}  // namespace zolb::host
