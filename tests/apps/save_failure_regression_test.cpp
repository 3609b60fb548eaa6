// A save that fails part-way (here: the file size limit of the process, which makes a write
// fail with EFBIG) leaves the earlier file exactly as it was and no partial file beside it,
// for a stored set and for a form alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/zolb_runner.h"
#include "support/file_size_limit.h"

namespace zolb::testing {
namespace {

TEST(SaveFailure, AFailedSaveKeepsTheEarlierFileAndLeavesNothingElse) {
  const ScratchDir dir;
  const std::string earlier = "the earlier contents";
  dir.write("set.json", earlier);
  // The 3000-character caption makes the saved form larger than the 1024-byte limit set below.
  dir.write("form.json", R"({"format": 1, "width": 90, "height": 30, "controls": [
      {"class": "MarvoltButton3", "name": "b", "left": 0, "top": 0, "width": 75, "height": 23,
       "properties": {"format": 1, "class": "MarvoltButton3", "values": [
         {"key": "Caption", "type": "String", "value": ")" + std::string(3000, 'x') + R"("}]}}]})");
  // This file already exists, so a failed form save must leave its earlier contents in place.
  dir.write("saved-form.json", earlier);
  // This snapshot of the sorted names is compared at the end, so any staged file left beside a
  // target would show up.
  const std::vector<std::string> before = dir.files();

  RunResult render, form;
  {
    // The limit is scoped to this block, so the checks below read the files without it.
    const FileSizeLimit limit(1024);
    render = runZolb({"render", "MarvoltButton3", "--set", "Caption=" + std::string(3000, 'y'),
                      "--save", dir.path("set.json")});
    form = runZolb({"form", dir.path("form.json"), "--save", dir.path("saved-form.json")});
  }
  // Each run must fail with status 2 and write exactly one line of error output.
  for (const RunResult* r : {&render, &form}) {
    EXPECT_EQ(r->status, 2) << r->err;
    EXPECT_EQ(r->errLines().size(), 1u) << r->err;
  }
  EXPECT_EQ(dir.read("set.json"), earlier);
  EXPECT_EQ(dir.read("saved-form.json"), earlier);
  EXPECT_EQ(dir.files(), before);
}

TEST(SaveFailure, AFailedSaveWritesNoImageEither) {
  const ScratchDir dir;
  RunResult r;
  {
    const FileSizeLimit limit(1024);
    // Both an image and a set are requested. The empty folder afterwards shows that the image is
    // not written either when the save fails.
    r = runZolb({"render", "MarvoltButton3", "--size", "20x20", "--set",
                 "Caption=" + std::string(3000, 'y'), "--out", dir.path("o.png"), "--save",
                 dir.path("set.json")});
  }
  EXPECT_EQ(r.status, 2) << r.err;
  EXPECT_EQ(dir.files(), std::vector<std::string>{});
}

TEST(SaveFailure, FilesKeptBesideTheTargetsAreNotTouched) {
  const ScratchDir dir;
  dir.write("form.json", R"({"format": 1, "width": 20, "height": 20, "controls": []})");
  // These names are each target's name plus ".zolb-part". A successful run must neither overwrite
  // nor remove them.
  dir.write("saved.json.zolb-part", "the user's own file");
  dir.write("o.png.zolb-part", "another file of the user's");
  const RunResult r = runZolb({"form", dir.path("form.json"), "--save", dir.path("saved.json"),
                               "--out", dir.path("o.png")});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(dir.read("saved.json.zolb-part"), "the user's own file");
  EXPECT_EQ(dir.read("o.png.zolb-part"), "another file of the user's");
  // files() is sorted, so the expected list is given in sorted order.
  EXPECT_EQ(dir.files(), (std::vector<std::string>{"form.json", "o.png", "o.png.zolb-part",
                                                   "saved.json", "saved.json.zolb-part"}));
}

}  // namespace
}  // namespace zolb::testing
