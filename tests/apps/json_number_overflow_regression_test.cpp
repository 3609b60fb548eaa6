// A number too large for any number type in a file the command reads is a malformed file:
// one line naming the file, exit status 2 (it used to end as an internal error, status 3).
#include <gtest/gtest.h>

#include <string>

#include "apps/zolb_runner.h"

namespace zolb::testing {
namespace {

TEST(JsonNumberOverflowCommand, StoredSetAndFormAreRefusedNamingTheFile) {
  const ScratchDir dir;
  dir.write("set.json", R"({"format": 1, "class": "MarvoltButton3", "values": [
      {"key": "BtnStyle", "type": "Long", "value": 2e7777777}]})");
  dir.write("form.json", R"({"format": 1, "width": 1e999, "height": 5, "controls": []})");
  const RunResult load = runZolb({"render", "MarvoltButton3", "--load", dir.path("set.json"),
                                  "--out", dir.path("out.png")});
  const RunResult form = runZolb({"form", dir.path("form.json"), "--out", dir.path("out.png")});
  for (const RunResult* r : {&load, &form}) {
    EXPECT_EQ(r->status, 2);
    ASSERT_EQ(r->errLines().size(), 1u) << r->err;
    EXPECT_NE(r->err.find(".json"), std::string::npos) << r->err;
    EXPECT_EQ(r->out, "");
  }
  EXPECT_EQ(dir.files(), (std::vector<std::string>{"form.json", "set.json"}));
}

}  // namespace
}  // namespace zolb::testing
