// Reading UTF-8 text for measuring and drawing.
#pragma once

#include <cstdint>
#include <string_view>

namespace zolb::platform {

// The replacement character that stands for each malformed byte sequence.
constexpr char32_t kReplacementChar = 0xFFFD;

// Reads UTF-8 one code point at a time, so that a long text costs no copy and reading can stop
// where drawing does. Malformed input (a stray continuation byte, a truncated or overlong
// sequence, a surrogate, a value beyond U+10FFFF) gives one U+FFFD per offending byte sequence
// and reading goes on with the next byte, so any byte string is accepted. CR and LF are never
// part of a malformed sequence, so a text read line by line gives the same characters as the
// text read whole.
class Utf8Reader {
 public:
  explicit Utf8Reader(std::string_view utf8) : text_(utf8) {}
  bool done() const { return pos_ >= text_.size(); }
  // The next character; only when not done().
  char32_t next() {
    const auto lead = static_cast<std::uint8_t>(text_[pos_]);
    if (lead < 0x80) {
      ++pos_;
      return lead;
    }
    return nextSequence();
  }

 private:
  char32_t nextSequence();

  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace zolb::platform
