// zolb form: controls composed at their places over the form's back colour, trace lines per
// control, and the form written back by --save.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "apps/zolb_runner.h"
#include "zolb/platform/pictures.h"

namespace zolb::testing {
namespace {

// Two buttons on a small form: the second overlaps the first and has the focus.
constexpr const char* kForm = R"({
  "format": 1, "width": 160, "height": 70, "backColor": 255,
  "ambientFont": {"name": "MS Sans Serif", "size": 8.25},
  "controls": [
    {"class": "MarvoltButton3", "name": "btnA", "left": 10, "top": 10, "width": 75, "height": 23,
     "properties": {"format": 1, "class": "MarvoltButton3",
                    "values": [{"key": "Caption", "type": "String", "value": "A"}]}},
    {"class": "MarvoltButton3", "name": "btnB", "left": 60, "top": 20, "width": 90, "height": 40,
     "properties": {"format": 1, "class": "MarvoltButton3",
                    "values": [{"key": "Caption", "type": "String", "value": "&B"}]},
     "events": ["GotFocus"]}
  ]})";

// gtest builds a new FormCommand for every test, so each test has its own dir, and SetUp has put
// the two-button form.json into it before the test body runs.
class FormCommand : public ::testing::Test {
 protected:
  void SetUp() override { dir.write("form.json", kForm); }

  // The button rendered alone from the stored set the form gives it.
  Picture alone(const std::string& caption, std::int32_t w, std::int32_t h,
                std::vector<std::string> extra = {}) {
    // The file names carry the caption, so the two calls in one test write alone-A.json and
    // alone-&B.json, each with its image beside it, and neither overwrites the other.
    const std::string set = "alone-" + caption + ".json";
    // The caption is pasted into the JSON text as it is, so this helper holds only for captions
    // with no quote or backslash, such as "A" and "&B".
    dir.write(set, R"({"format": 1, "class": "MarvoltButton3", "values": [
        {"key": "Caption", "type": "String", "value": ")" + caption + "\"}]}");
    // The size string joins width and height with an x, so 75 and 23 give "75x23", the size the
    // form gives btnA.
    std::vector<std::string> args{"render", "MarvoltButton3", "--size",
                                  std::to_string(w) + "x" + std::to_string(h), "--load",
                                  dir.path(set), "--out", dir.path(set + ".png")};
    // Extra arguments go after --out; for btnB the test passes --do GotFocus so that the lone
    // image shows the focused state the form gives btnB.
    args.insert(args.end(), extra.begin(), extra.end());
    const RunResult r = runZolb(args);
    // EXPECT rather than ASSERT, since gtest's ASSERT macros can only be used in functions
    // returning void; on failure the picture load below still runs.
    EXPECT_EQ(r.status, 0) << r.err;
    return platform::loadPicture(dir.path(set + ".png"));
  }

  ScratchDir dir;
};

TEST_F(FormCommand, ComposesEachControlAtItsPlaceLaterOnesAbove) {
  // Without --trace nothing goes to standard output, which the next check relies on.
  const RunResult r = runZolb({"form", dir.path("form.json"), "--out", dir.path("form.png")});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  const Picture form = platform::loadPicture(dir.path("form.png"));
  ASSERT_EQ(form->widthPx, 160);
  ASSERT_EQ(form->heightPx, 70);
  const Picture a = alone("A", 75, 23);
  const Picture b = alone("&B", 90, 40, {"--do", "GotFocus"});
  // Every pixel of the form is compared, so a control drawn one pixel off or a stray mark on the
  // background fails and reports its coordinates.
  for (std::int32_t y = 0; y < 70; ++y) {
    for (std::int32_t x = 0; x < 160; ++x) {
      std::uint32_t expected = 0xFFFF0000u;  // the back colour 255 is red
      // The checks run in control order and the second overwrites the first, so btnB wins where
      // the rectangles overlap, x 60 to 84 and y 20 to 32: pixel (70,25) must equal b->at(10,5).
      if (x >= 10 && x < 85 && y >= 10 && y < 33) expected = a->at(x - 10, y - 10);
      // btnB spans 60 to 149 across and 20 to 59 down, inside the 160 by 70 form.
      if (x >= 60 && x < 150 && y >= 20 && y < 60) expected = b->at(x - 60, y - 20);
      ASSERT_EQ(form->at(x, y), expected) << "at " << x << "," << y;
    }
  }
}

TEST_F(FormCommand, TraceLinesNameTheirControl) {
  const RunResult r = runZolb({"form", dir.path("form.json"), "--trace"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto lines = r.outLines();
  // Guards the loop below, which would pass without checking anything on empty output.
  ASSERT_FALSE(lines.empty());
  bool seenB = false;
  for (const std::string& line : lines) {
    // Every trace line must carry a control's name; once a btnB line has appeared, any later btnA
    // line fails, so the output is grouped in control order.
    const bool isA = line.starts_with("btnA: "), isB = line.starts_with("btnB: ");
    EXPECT_TRUE(isA || isB) << line;
    EXPECT_FALSE(isA && seenB) << "btnA's lines come before btnB's: " << line;
    seenB = seenB || isB;
  }
  EXPECT_NE(std::find(lines.begin(), lines.end(), "btnB: changed Caption"), lines.end());
}

TEST_F(FormCommand, SaveWritesTheFormBackSoItLoadsTheSame) {
  ASSERT_EQ(runZolb({"form", dir.path("form.json"), "--out", dir.path("first.png"), "--save",
                     dir.path("saved.json")}).status, 0);
  const auto saved = nlohmann::json::parse(dir.read("saved.json"));
  EXPECT_EQ(saved["width"], 160);
  EXPECT_EQ(saved["backColor"], 255);
  ASSERT_EQ(saved["controls"].size(), 2u);
  EXPECT_EQ(saved["controls"][1]["name"], "btnB");
  EXPECT_EQ(saved["controls"][1]["left"], 60);
  EXPECT_EQ(saved["controls"][1]["events"], nlohmann::json::array({"GotFocus"}));
  EXPECT_EQ(saved["controls"][1]["properties"]["class"], "MarvoltButton3");

  // The second run reads the file the first run wrote and saves again, so both the picture and the
  // saved JSON must reach a fixed point.
  const RunResult again = runZolb({"form", dir.path("saved.json"), "--out", dir.path("second.png"),
                                   "--save", dir.path("resaved.json")});
  ASSERT_EQ(again.status, 0) << again.err;
  // The PNG files are compared byte for byte, not pixel by pixel.
  EXPECT_EQ(dir.read("second.png"), dir.read("first.png"));
  EXPECT_EQ(dir.read("resaved.json"), dir.read("saved.json"));
}

// The project's main job: the gallery renders at its size, with no handler reporting an error.
TEST(FormGallery, TheExampleGalleryRenders) {
  const ScratchDir dir;
  // ZOLB_SOURCE_DIR points into the source tree, so the test reads the example kept there rather
  // than a copy.
  const std::string path = std::string(ZOLB_SOURCE_DIR) + "/examples/gallery.form.json";
  const RunResult r = runZolb({"form", path, "--trace", "--out", dir.path("gallery.png")});
  ASSERT_EQ(r.status, 0) << r.err;
  // A handler error shows in trace lines as ": error ", so every line is scanned for it.
  for (const std::string& line : r.outLines())
    EXPECT_EQ(line.find(": error "), std::string::npos) << line;
  std::ifstream in(path);
  const auto doc = nlohmann::json::parse(in);
  const Picture gallery = platform::loadPicture(dir.path("gallery.png"));
  // The expected size comes from the example's own width and height, so resizing the example needs
  // no change here.
  EXPECT_EQ(gallery->widthPx, doc["width"]);
  EXPECT_EQ(gallery->heightPx, doc["height"]);
}

}  // namespace
}  // namespace zolb::testing
