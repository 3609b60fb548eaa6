// zolb render: --get printing, the order of trace lines, and the stored set written by --save
// and read by --load.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "apps/zolb_runner.h"
#include "zolb/platform/image.h"
#include "zolb/platform/pictures.h"

namespace zolb::testing {
namespace {

// Prepends the command and class, so callers pass only the steps; a non-zero status or any text on
// standard error fails the checks.
std::vector<std::string> render(std::vector<std::string> args) {
  args.insert(args.begin(), {"render", "MarvoltButton3"});
  const RunResult r = runZolb(args);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  return r.outLines();
}

struct GetCase {
  const char* set;       // NAME=VALUE
  const char* printed;   // the --get line of NAME
};

class GetPrinting : public ::testing::TestWithParam<GetCase> {};

// The name is taken up to the first '=', so "Caption=a=b" sets Caption to "a=b" and then gets
// Caption.
TEST_P(GetPrinting, PrintsTheValueInTheFormOfItsType) {
  const std::string set = GetParam().set;
  const std::string name = set.substr(0, set.find('='));
  // Set and get run in one command, and the single output line must match exactly: BackColor=-1
  // prints as 4294967295 and 0x8000000F as 2147483663, AbstandRahmen=2.5 as 2 and 3.5 as 4, and
  // Picture=@ as Nothing.
  EXPECT_EQ(render({"--set", set, "--get", name}), std::vector<std::string>{GetParam().printed});
}

// Each case is named "Case" plus its index, since the set strings hold characters that gtest does
// not allow in test names.
INSTANTIATE_TEST_SUITE_P(
    Values, GetPrinting,
    ::testing::Values(
        GetCase{"Caption=&OK", "Caption = \"&OK\""},
        GetCase{"Caption=", "Caption = \"\""},
        GetCase{"Caption=say \"hi\"\\ Grüße", "Caption = \"say \\\"hi\\\"\\\\ Grüße\""},
        GetCase{"Caption=a=b", "Caption = \"a=b\""},
        GetCase{"BackColor=0x8000000F", "BackColor = 2147483663"},
        GetCase{"BackColor=-1", "BackColor = 4294967295"},
        GetCase{"ForeColor=4294967295", "ForeColor = 4294967295"},
        GetCase{"ForeColor=255", "ForeColor = 255"},
        GetCase{"Enabled=False", "Enabled = False"},
        GetCase{"Enabled=0", "Enabled = False"},
        GetCase{"Enabled=true", "Enabled = True"},
        GetCase{"Enabled=-1", "Enabled = True"},
        GetCase{"BtnStyle=0x2", "BtnStyle = 2"},
        GetCase{"BtnStyle=-7", "BtnStyle = -7"},
        GetCase{"AbstandRahmen=2.5", "AbstandRahmen = 2"},
        GetCase{"AbstandRahmen=3.5", "AbstandRahmen = 4"},
        GetCase{"FontSize=9.75", "FontSize = 9.75"},
        GetCase{"FontSize=0.1", "FontSize = 0.1"},
        GetCase{"FontSize=1e20", "FontSize = 1e+20"},
        GetCase{"Font=Tahoma,9.75,bold,italic", "Font = Font Tahoma,9.75,bold,italic"},
        GetCase{"Font=Courier,10,underline,strikethru", "Font = Font Courier,10,underline,strikethru"},
        GetCase{"Picture=@", "Picture = Nothing"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(RenderGet, APictureFilePrintsItsPixelSize) {
  const ScratchDir dir;
  // A 3 by 2 PNG; only its size matters here.
  platform::writePng(platform::Image(3, 2, 0xFF102030u), dir.path("p.png"));
  // One run loads the picture from the file and then clears it with an empty path after the @;
  // each --get prints the state at its own step.
  EXPECT_EQ(render({"--set", "Picture=@" + dir.path("p.png"), "--get", "Picture", "--set",
                    "Picture=@", "--get", "Picture"}),
            (std::vector<std::string>{"Picture = Picture 3x2", "Picture = Nothing"}));
}

// A new push button takes the ambient font's size and italic; its name and bold it sets itself.
TEST(RenderGet, AmbientFontReachesANewControl) {
  EXPECT_EQ(render({"--ambient-font", "Tahoma,9.75,italic", "--get", "FontSize", "--get",
                    "FontItalic", "--get", "FontName"}),
            (std::vector<std::string>{"FontSize = 9.75", "FontItalic = True",
                                      "FontName = \"MS Sans Serif\""}));
}

// Trace lines and --get lines come out in the order the steps ran.
TEST(RenderTrace, LinesInterleaveWithGetInStepOrder) {
  // There are two set-get pairs, so each "changed" line must sit just before the --get that
  // follows its set.
  std::vector<std::string> lines = render({"--trace", "--set", "ForeColor=1", "--get",
                                           "ForeColor", "--set", "ForeColor=2", "--get",
                                           "ForeColor"});
  // Other trace lines may come first; this guard keeps end() - 4 valid before only the last four
  // lines are kept.
  ASSERT_GE(lines.size(), 4u);
  lines.erase(lines.begin(), lines.end() - 4);
  EXPECT_EQ(lines, (std::vector<std::string>{"changed ForeColor", "ForeColor = 1",
                                             "changed ForeColor", "ForeColor = 2"}));
}

TEST(RenderTrace, NothingIsTracedWithoutTheOption) {
  // Without --trace, neither the set nor the click prints anything.
  EXPECT_EQ(render({"--set", "Caption=A", "--do", "LeftClick:5,5"}), std::vector<std::string>{});
}

TEST(RenderTrace, ClicksRaiseEventsToTheHost) {
  const std::vector<std::string> lines =
      render({"--trace", "--do", "LeftClick:5,5", "--do", "RightClick:6,7"});
  EXPECT_NE(std::find(lines.begin(), lines.end(), "event Click"), lines.end());
  // The right click's event line carries the step's coordinates, 6 and 7.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "event RClick 2 6 7"), lines.end());
}

// A value of the wrong type stops ReadProperties; the host traces it, naming the key, and
// carries on: the command still succeeds.
TEST(RenderTrace, AHandlerErrorIsTracedAndDoesNotFailTheCommand) {
  const ScratchDir dir;
  // FontSize holds a String where a number is expected, and it comes after a valid Caption.
  dir.write("set.json", R"({"format": 1, "class": "MarvoltButton3", "values": [
      {"key": "Caption", "type": "String", "value": "Go"},
      {"key": "FontSize", "type": "String", "value": "large"}]})");
  const RunResult r =
      runZolb({"render", "MarvoltButton3", "--trace", "--load", dir.path("set.json"),
               "--out", dir.path("o.png")});
  // The handler error leaves the exit status at 0.
  EXPECT_EQ(r.status, 0) << r.err;
  const auto lines = r.outLines();
  const auto error = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.starts_with("error ReadProperties: ") && l.find("FontSize") != std::string::npos;
  });
  EXPECT_NE(error, lines.end()) << r.out;
  // The image is the only new file next to the input, so the error did not stop the output.
  EXPECT_EQ(dir.files(), (std::vector<std::string>{"o.png", "set.json"}));
}

TEST(RenderStore, SaveWritesTheStoredSetAndLoadRestoresTheSameControl) {
  const ScratchDir dir;
  // One run saves both the image and the stored set; the next run loads that set and must
  // reproduce both.
  const RunResult saved = runZolb(
      {"render", "MarvoltButton3", "--size", "90x30", "--set", "Caption=&Save", "--set",
       "BackColor=255", "--set", "Enabled=False", "--set", "Font=Tahoma,9.75,bold",
       "--out", dir.path("a.png"), "--save", dir.path("a.json")});
  ASSERT_EQ(saved.status, 0) << saved.err;

  const auto doc = nlohmann::json::parse(dir.read("a.json"));
  EXPECT_EQ(doc["format"], 1);
  EXPECT_EQ(doc["class"], "MarvoltButton3");
  nlohmann::json byKey;
  // The values are indexed by key, so the test does not depend on the order in which the set lists
  // them.
  for (const auto& v : doc["values"]) byKey[v["key"].get<std::string>()] = v;
  EXPECT_EQ(byKey["Caption"]["value"], "&Save");
  EXPECT_EQ(byKey["BackColor"]["type"], "Long");
  EXPECT_EQ(byKey["BackColor"]["value"], 255);
  // Enabled False is stored as the number 0, just as BackColor is stored as the Long 255.
  EXPECT_EQ(byKey["Enabled"]["value"], 0);

  const RunResult loaded =
      runZolb({"render", "MarvoltButton3", "--size", "90x30", "--load", dir.path("a.json"),
               "--get", "Caption", "--get", "BackColor", "--get", "Enabled", "--get", "Font",
               "--out", dir.path("b.png"), "--save", dir.path("b.json")});
  ASSERT_EQ(loaded.status, 0) << loaded.err;
  EXPECT_EQ(loaded.outLines(),
            (std::vector<std::string>{"Caption = \"&Save\"", "BackColor = 255",
                                      "Enabled = False", "Font = Font Tahoma,9.75,bold"}));
  // The second run produces the same PNG bytes and the same stored-set bytes as the first, so
  // loading and then saving changes nothing.
  EXPECT_EQ(dir.read("b.png"), dir.read("a.png"));
  EXPECT_EQ(dir.read("b.json"), dir.read("a.json"));
}

TEST(RenderOutput, TheImageHasTheControlsSizeDesignSizeByDefault) {
  const ScratchDir dir;
  ASSERT_EQ(runZolb({"render", "MarvoltButton3", "--out", dir.path("d.png")}).status, 0);
  ASSERT_EQ(runZolb({"render", "MarvoltButton3", "--size", "1x40", "--out", dir.path("s.png")})
                .status, 0);
  const Picture design = platform::loadPicture(dir.path("d.png"));
  const Picture sized = platform::loadPicture(dir.path("s.png"));
  // With no --size, the image has the button's design size, 75 by 23.
  EXPECT_EQ(design->widthPx, 75);
  EXPECT_EQ(design->heightPx, 23);
  // --size is taken as given, even at a width of one pixel.
  EXPECT_EQ(sized->widthPx, 1);
  EXPECT_EQ(sized->heightPx, 40);
  // Only the two images exist, so render without --save writes nothing else.
  EXPECT_EQ(dir.files(), (std::vector<std::string>{"d.png", "s.png"}));
}

}  // namespace
}  // namespace zolb::testing
