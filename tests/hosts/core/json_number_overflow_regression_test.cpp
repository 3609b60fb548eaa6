// A number too large for any number type ("1e999") in a stored set or a form is a malformed
// document like any other: it used to escape as the JSON library's own range error.
#include <gtest/gtest.h>

#include <string>

#include "core/form_document.h"
#include "core/property_store.h"

namespace zolb::host_test {
namespace {

TEST(JsonNumberOverflow, AStoredSetWithAHugeNumberIsRefusedAsMalformed) {
  for (const char* number : {"1e999", "-2e7777777", "1" "000000000000000000000000e400"}) {
    const std::string json = std::string(R"({"format": 1, "class": "MarvoltButton3", "values": [
        {"key": "BtnStyle", "type": "Long", "value": )") + number + "}]}";
    try {
      host::PropertyStore::fromJson(json);
      ADD_FAILURE() << number << " was read";
    } catch (const host::StoreFormatError& e) {
      EXPECT_NE(std::string(e.what()).find("overflow"), std::string::npos) << e.what();
    }
  }
}

TEST(JsonNumberOverflow, AFormWithAHugeNumberIsRefusedAsMalformed) {
  EXPECT_THROW(host::parseForm(R"({"format": 1, "width": 1e999, "height": 5, "controls": []})"),
               host::FormFormatError);
}

}  // namespace
}  // namespace zolb::host_test
