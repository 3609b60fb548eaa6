// A document nested tens of thousands of levels deep once overflowed the stack while an error
// message printed the value. Such documents are now refused while they are read, and messages
// show any value in a few words.
#include <gtest/gtest.h>

#include <string>

#include "core/form_document.h"
#include "core/json_text.h"
#include "core/property_store.h"

namespace zolb::host_test {
namespace {

using host::Json;

// Puts `levels` opening brackets, then `inner`, then as many closing brackets. For example,
// nested(2, "1") is "[[1]]" and nested(3) is "[[[]]]", an empty array three levels deep.
std::string nested(int levels, const std::string& inner = "") {
  return std::string(levels, '[') + inner + std::string(levels, ']');
}

// Runs `read` and returns the message of the Error it throws, or "no error" if it returns
// normally. An exception of any other type is not caught here, so it fails the test.
template <typename Error, typename Read>
std::string errorOf(Read read) {
  try {
    read();
  } catch (const Error& e) {
    return e.what();
  }
  return "no error";
}

TEST(JsonNesting, DocumentsDeeperThanTheLimitAreRefusedNamingIt) {
  // A document exactly kMaxJsonDepth deep is read, and one level deeper is refused. The third
  // check shows the enclosing object counts as a level too.
  EXPECT_NO_THROW(host::parseJsonText(nested(host::kMaxJsonDepth)));
  EXPECT_THROW(host::parseJsonText(nested(host::kMaxJsonDepth + 1)),
               host::JsonTextError);
  EXPECT_THROW(host::parseJsonText("{\"a\": " + nested(host::kMaxJsonDepth) + "}"),
               host::JsonTextError);

  // 100000 levels is far past the limit. Both readers must refuse it while parsing, and their
  // messages must name the limit of 64 levels.
  const std::string deep = nested(100000);
  const std::string form = errorOf<host::FormFormatError>([&] {
    host::parseForm("{\"format\": 1, \"width\": " + deep + ", \"height\": 10}");
  });
  const std::string set = errorOf<host::StoreFormatError>([&] {
    host::PropertyStore::fromJson(
        "{\"format\": 1, \"class\": \"X\", \"values\": [{\"key\": \"A\", \"type\": \"Long\", "
        "\"value\": " + deep + "}]}",
        {});
  });
  for (const std::string& message : {form, set})
    EXPECT_NE(message.find("nested more than 64 levels"), std::string::npos) << message;
}

TEST(JsonNesting, MessagesShowAValueInAFewWords) {
  // 60 levels stays under the limit, so parsing succeeds and the width check itself fails. Its
  // message must name the value's kind, and the 100-character bound shows the whole array was not
  // printed.
  const std::string deep = nested(60, "1");
  const std::string form = errorOf<host::FormFormatError>([&] {
    host::parseForm("{\"format\": 1, \"width\": " + deep + ", \"height\": 10}");
  });
  EXPECT_NE(form.find("form.width: an integer from"), std::string::npos) << form;
  EXPECT_NE(form.find("not an array"), std::string::npos) << form;
  EXPECT_LT(form.size(), 100u) << form;

  const std::string set = errorOf<host::StoreFormatError>([&] {
    host::PropertyStore::fromJson("{\"format\": {\"v\": " + deep + "}, \"class\": \"X\"}", {});
  });
  EXPECT_NE(set.find("format an object is not supported"), std::string::npos) << set;
}

TEST(JsonNesting, DescribedValues) {
  const std::string x32(32, 'x');
  // A 40-character text is shown whole, while a longer one is cut to its first 32 bytes with "..."
  // after the quote. Arrays and objects are named only by their kind.
  const std::pair<Json, std::string> cases[] = {
      {Json(5), "5"},
      {Json(-1.5), "-1.5"},
      {Json(true), "true"},
      {Json(nullptr), "null"},
      {Json("short"), "\"short\""},
      {Json(std::string(40, 'y')), "\"" + std::string(40, 'y') + "\""},
      {Json(x32 + "tail of a long text"), "\"" + x32 + "\"..."},
      // A two-byte character across the cut is left out whole.
      {Json(x32.substr(1) + "\xC3\xA9" + "tail of a long text"), "\"" + x32.substr(1) + "\"..."},
      {Json::array({1, 2}), "an array"},
      {Json::object({{"a", 1}}), "an object"},
  };
  for (const auto& [value, shown] : cases) EXPECT_EQ(host::describeJson(value), shown);
}

}  // namespace
}  // namespace zolb::host_test
