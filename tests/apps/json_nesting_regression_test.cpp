// A document nested 100,000 levels deep once crashed zolb with a stack overflow while an error
// message printed the value. Wherever a form or stored set is read, such a document is refused
// with one line naming the limit, and nothing is written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/zolb_runner.h"

namespace zolb::testing {
namespace {

TEST(DeepNesting, IsRefusedWithOneLineByEveryReader) {
  const ScratchDir dir;
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  dir.write("form.json", "{\"format\": 1, \"width\": " + deep + ", \"height\": 10}");
  dir.write("set.json", "{\"format\": 1, \"class\": \"MarvoltButton3\", \"values\": [{\"key\": "
                        "\"Caption\", \"type\": \"Boolean\", \"value\": " + deep + "}]}");
  const std::vector<std::string> before = dir.files();

  const std::vector<std::string> runs[] = {
      {"form", dir.path("form.json"), "--out", dir.path("o.png"), "--save", dir.path("s.json")},
      {"render", "MarvoltButton3", "--load", dir.path("set.json"), "--out", dir.path("o.png")},
      {"page", "PPMvBtnAllgemein", "--select", dir.path("set.json"), "--show", "--save",
       dir.path("")},
  };
  for (const auto& args : runs) {
    const RunResult r = runZolb(args);
    EXPECT_EQ(r.status, 2) << args[0] << ": " << r.err;
    ASSERT_EQ(r.errLines().size(), 1u) << args[0] << ": " << r.err;
    EXPECT_NE(r.err.find("nested more than 64 levels"), std::string::npos) << r.err;
  }
  EXPECT_EQ(dir.files(), before);
}

}  // namespace
}  // namespace zolb::testing
