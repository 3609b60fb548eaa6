#include <gtest/gtest.h>

#include "zolb/foundation/access_key.h"

namespace zolb {
namespace {

struct AccessKeyCase_ {
  const char* caption;
  const char* asWritten;
  const char* lower;
};

TEST(GetAccessKey, FindsTheMarkedCharacterInEveryCase) {
  const AccessKeyCase_ cases[] = {
      {"&Button", "B", "b"},
      {"Button", "", ""},
      {"A&b&c", "c", "c"},
      {"Ende&", "", ""},
      {"&&", "", ""},
      {"&Save && E&xit", "x", "x"},
      {"&Save && Exit", "", ""},
      {"", "", ""},
      {"&X&", "", ""},         // a trailing single "&" replaces the earlier key
      {"&&&Q", "Q", "q"},      // the rest after a pair is scanned anew
      {"&Übel", "Ü", "ü"},     // a two-byte character is one character
      {"x&\xE2\x82\xAC", "\xE2\x82\xAC", "\xE2\x82\xAC"},  // three bytes, no case
      {"&\xC3", "\xC3", "\xC3"},  // a truncated sequence stays as it is
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetAccessKey(c.caption, AccessKeyCase::AsWritten), c.asWritten) << c.caption;
    EXPECT_EQ(GetAccessKey(c.caption, AccessKeyCase::Lower), c.lower) << c.caption;
  }
}

}  // namespace
}  // namespace zolb
