// Outputs are written all or nothing: when one target cannot be replaced (here it is a folder),
// the others keep their earlier content. Once the stored set was put in place before the image
// failed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "apps/zolb_runner.h"

namespace zolb::testing {
namespace {

TEST(Outputs, AFolderInTheWayOfOneOutputLeavesTheOthersAsTheyWere) {
  const ScratchDir dir;
  dir.write("form.json", R"({"format": 1, "width": 90, "height": 30, "controls": [
      {"class": "MarvoltButton3", "name": "b", "left": 0, "top": 0, "width": 75, "height": 23}]})");
  dir.write("saved.json", "earlier");
  std::filesystem::create_directory(dir.path("out.png"));
  const std::vector<std::string> before = dir.files();

  const std::vector<std::string> runs[] = {
      {"render", "MarvoltButton3", "--out", dir.path("out.png"), "--save", dir.path("saved.json")},
      {"form", dir.path("form.json"), "--save", dir.path("saved.json"), "--out",
       dir.path("out.png")},
  };
  for (const auto& args : runs) {
    const RunResult r = runZolb(args);
    EXPECT_EQ(r.status, 2) << args[0] << ": " << r.err;
    ASSERT_EQ(r.errLines().size(), 1u) << r.err;
    EXPECT_NE(r.err.find("out.png"), std::string::npos) << r.err;
    EXPECT_EQ(dir.read("saved.json"), "earlier") << args[0];
    EXPECT_EQ(dir.files(), before) << args[0];
  }
}

TEST(Outputs, PageSavesAreAllOrNothingToo) {
  const ScratchDir dir, out;
  dir.write("b.set", R"({"format": 1, "class": "MarvoltButton3", "values": []})");
  out.write("0.set", "earlier");
  std::filesystem::create_directory(out.path("1.set"));
  const RunResult r = runZolb({"page", "PPMvBtnAllgemein", "--select", dir.path("b.set"),
                               "--select", dir.path("b.set"), "--show", "--save", out.path("")});
  EXPECT_EQ(r.status, 2) << r.err;
  EXPECT_NE(r.err.find("1.set"), std::string::npos) << r.err;
  EXPECT_EQ(out.read("0.set"), "earlier");
  EXPECT_EQ(out.files(), (std::vector<std::string>{"0.set", "1.set"}));
}

}  // namespace
}  // namespace zolb::testing
