#include <gtest/gtest.h>

#include <cstdint>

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
      {"&\xC0\x80", "\xC0\x80", "\xC0\x80"},  // so does an overlong one
      // Every letter with a simple lower-case mapping is lowered, whatever its script.
      {"&Датei", "Д", "д"},
      {"&Σ", "Σ", "σ"},
      {"ΑΒ&Γ", "Γ", "γ"},
      {"&\xC7\x85", "\xC7\x85", "\xC7\x86"},  // the title-case letter Dž becomes dž
      {"&\xF0\x90\x90\x80", "\xF0\x90\x90\x80", "\xF0\x90\x90\xA8"},  // Deseret, 4 bytes
      // The mapping is one character to one: "İ" becomes "i", not "i" and a combining dot,
      // and "ß" (lower case already, upper case "SS") stays.
      {"&İ", "İ", "i"},
      {"&ß", "ß", "ß"},
      {"&1", "1", "1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetAccessKey(c.caption, AccessKeyCase::AsWritten), c.asWritten) << c.caption;
    EXPECT_EQ(GetAccessKey(c.caption, AccessKeyCase::Lower), c.lower) << c.caption;
  }
}

TEST(AccessKeysHold, MatchesACharacterInLowerCase) {
  struct Case {
    const char* keys;
    char32_t character;
    bool held;
  };
  const Case cases[] = {
      {"b", U'B', true},      {"b", U'b', true},      {"B", U'b', true},
      {"д", U'Д', true},      {"Д", U'д', true},      {"σ", U'Σ', true},
      {"ab", U'B', true},     {"", U'a', false},      {"b", U'c', false},
      {"i", U'İ', true},      {"ü", U'Ü', true},      {"\xC3", U'\xC3', false},
      {"a", char32_t{0x110061}, false},  // beyond Unicode: no key at all
  };
  for (const auto& c : cases)
    EXPECT_EQ(accessKeysHold(c.keys, c.character), c.held)
        << c.keys << " " << static_cast<std::uint32_t>(c.character);
}

}  // namespace
}  // namespace zolb
