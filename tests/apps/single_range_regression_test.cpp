// The command takes back every Single it prints: the largest ones print in their shortest
// form ("3.4028235e+38"), which lies just above the largest Single and used to be refused.
#include <gtest/gtest.h>

#include <string>

#include "apps/zolb_runner.h"

namespace zolb::testing {
namespace {

TEST(SingleRangeCommand, ThePrintedLargestSingleIsAcceptedAgain) {
  for (const std::string value : {"3.4028235e+38", "-3.4028235e+38"}) {
    const RunResult r = runZolb({"render", "MarvoltButton3", "--set", "FontSize=" + value,
                                 "--get", "FontSize"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "FontSize = " + value + "\n");
  }
  const RunResult beyond =
      runZolb({"render", "MarvoltButton3", "--set", "FontSize=3.4028236e+38"});
  EXPECT_EQ(beyond.status, 2);
}

TEST(SingleRangeCommand, AFormsAmbientFontTakesTheLargestSingle) {
  const ScratchDir dir;
  dir.write("form.json", R"({"format": 1, "width": 40, "height": 20,
      "ambientFont": {"name": "Tahoma", "size": 3.4028235e+38}, "controls": []})");
  const RunResult r = runZolb({"form", dir.path("form.json"), "--save", dir.path("saved.json")});
  EXPECT_EQ(r.status, 0) << r.err;
  const RunResult again = runZolb({"form", dir.path("saved.json")});
  EXPECT_EQ(again.status, 0) << again.err;
}

}  // namespace
}  // namespace zolb::testing
