#include "text_utf8.h"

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

char32_t Utf8Reader::nextSequence() {
  const auto lead = static_cast<std::uint8_t>(text_[pos_]);
  const int len = sequenceLength(lead);
  auto skipContinuations = [&] {
    while (pos_ < text_.size() && isContinuation(static_cast<std::uint8_t>(text_[pos_]))) ++pos_;
  };
  if (len == 0 || pos_ + len > text_.size()) {
    ++pos_;
    // A truncated sequence is replaced once; its continuation bytes go with it.
    if (len != 0) skipContinuations();
    return kReplacementChar;
  }
  char32_t cp = lead & (0xFF >> (len + 1));
  bool ok = true;
  for (int k = 1; k < len; ++k) {
    const auto b = static_cast<std::uint8_t>(text_[pos_ + k]);
    if (!isContinuation(b)) {
      ok = false;
      break;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  const bool overlong = (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
  const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
  if (!ok || overlong || surrogate || cp > 0x10FFFF) {
    ++pos_;
    skipContinuations();
    return kReplacementChar;
  }
  pos_ += len;
  return cp;
}

}  // namespace zolb::platform
