// The command's error rules: whatever the user got wrong ends with one line on standard error
// naming it, exit status 2, nothing on standard output and no output file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/zolb_runner.h"

namespace zolb::testing {
namespace {

// One bad invocation; label names the instantiated test, and mentions must appear somewhere in the
// error text.
struct ErrorCase {
  const char* label;
  std::vector<std::string> args;  // "{DIR}" stands for the scratch folder
  const char* mentions;           // what the error line names
};

// Files every case can refer to; none of them is an output.
void writeInputs(const ScratchDir& dir) {
  // Each input serves one check: malformed.json is JSON cut off, checkbox.json a valid set of
  // another class, typo.json a value with only a key, notapicture.png text under a picture name.
  dir.write("malformed.json", "{\"format\": 1, \"class\": \"MarvoltButton3\", \"values\": [");
  dir.write("checkbox.json", R"({"format": 1, "class": "MarvoltCheckbox3", "values": []})");
  dir.write("typo.json", R"({"format": 1, "class": "MarvoltButton3", "values": [{"key": "Caption"}]})");
  dir.write("notapicture.png", "plain text");
  // Each form file breaks one rule: no width, an unknown control class, a bad entry at events[1],
  // stored properties of another class than the control, a width beyond the size limit, and an
  // unknown format number.
  dir.write("form-no-width.json", R"({"format": 1, "height": 50, "controls": []})");
  dir.write("form-bad-class.json",
            R"({"format": 1, "width": 50, "height": 50, "controls": [
                {"class": "MarvoltSlider3", "name": "x", "left": 0, "top": 0, "width": 9, "height": 9}]})");
  dir.write("form-bad-event.json",
            R"({"format": 1, "width": 50, "height": 50, "controls": [
                {"class": "MarvoltButton3", "name": "b", "left": 0, "top": 0, "width": 9, "height": 9,
                 "events": ["GotFocus", "MouseDown:1"]}]})");
  dir.write("form-bad-set.json",
            R"({"format": 1, "width": 50, "height": 50, "controls": [
                {"class": "MarvoltButton3", "name": "b", "left": 0, "top": 0, "width": 9, "height": 9,
                 "properties": {"format": 1, "class": "MarvoltCheckbox3", "values": []}}]})");
  dir.write("form-huge.json", R"({"format": 1, "width": 100000, "height": 50, "controls": []})");
  dir.write("form-format2.json", R"({"format": 2, "width": 50, "height": 50})");
}

// Replaces the first "{DIR}" in each argument, so "{DIR}out.png" becomes dir.path("") followed by
// out.png; no case uses the marker twice in one argument.
std::vector<std::string> withDir(std::vector<std::string> args, const ScratchDir& dir) {
  for (std::string& a : args) {
    const auto at = a.find("{DIR}");
    if (at != std::string::npos) a.replace(at, 5, dir.path(""));
  }
  return args;
}

class CommandErrors : public ::testing::TestWithParam<ErrorCase> {};

// The file listing taken after the inputs are written must be the same after the run, so a failed
// run leaves no output file, even when --out and --save are both given.
TEST_P(CommandErrors, OneLineExitTwoNoOutputFile) {
  const ScratchDir dir;
  writeInputs(dir);
  const auto inputs = dir.files();
  const RunResult r = runZolb(withDir(GetParam().args, dir));
  EXPECT_EQ(r.status, 2);
  ASSERT_EQ(r.errLines().size(), 1u) << r.err;
  EXPECT_NE(r.err.find(GetParam().mentions), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(dir.files(), inputs) << "an output file was written";
}

// A valid render call with both outputs in the scratch folder; each case adds one bad part, so
// that part alone must cause the error. OutputTwice repeats --out.
#define RENDER "render", "MarvoltButton3", "--out", "{DIR}out.png", "--save", "{DIR}out.json"

// Numbers are range-checked: 2147483648 is one past the largest 32-bit signed value, 4294967296
// one past the largest unsigned one, and 1e39 is beyond float. Booleans reject both "yes" and "1".
// A picture file needs a leading @. A single side of 16385 is refused, and 16384x16384 is refused
// too, by its area.
INSTANTIATE_TEST_SUITE_P(
    Render, CommandErrors,
    ::testing::Values(
        ErrorCase{"UnknownClass", {"render", "MarvoltSlider3", "--out", "{DIR}o.png"}, "MarvoltSlider3"},
        ErrorCase{"MissingClass", {"render", "--out", "{DIR}o.png"}, "CLASS"},
        ErrorCase{"UnknownOption", {RENDER, "--colour", "red"}, "--colour"},
        ErrorCase{"OptionWithoutValue", {RENDER, "--set"}, "--set"},
        ErrorCase{"OutputTwice", {RENDER, "--out", "{DIR}again.png"}, "--out"},
        ErrorCase{"UnknownProperty", {RENDER, "--set", "Wert=1"}, "Wert"},
        ErrorCase{"SetWithoutEquals", {RENDER, "--set", "Caption"}, "Caption"},
        ErrorCase{"GetUnknown", {RENDER, "--get", "Value"}, "Value"},
        ErrorCase{"GetMethod", {RENDER, "--get", "ShowAboutBox"}, "ShowAboutBox"},
        ErrorCase{"BooleanWord", {RENDER, "--set", "Enabled=yes"}, "Enabled"},
        ErrorCase{"BooleanOne", {RENDER, "--set", "Enabled=1"}, "Enabled"},
        ErrorCase{"HexDigits", {RENDER, "--set", "BackColor=0xZZ"}, "BackColor"},
        ErrorCase{"HexTooLong", {RENDER, "--set", "BackColor=0x123456789"}, "BackColor"},
        ErrorCase{"ColourRange", {RENDER, "--set", "ForeColor=4294967296"}, "ForeColor"},
        ErrorCase{"LongRange", {RENDER, "--set", "BtnStyle=2147483648"}, "BtnStyle"},
        ErrorCase{"LongNotANumber", {RENDER, "--set", "BtnStyle=nan"}, "BtnStyle"},
        ErrorCase{"LongEmpty", {RENDER, "--set", "BtnStyle="}, "BtnStyle"},
        ErrorCase{"SingleRange", {RENDER, "--set", "FontSize=1e39"}, "FontSize"},
        ErrorCase{"SingleText", {RENDER, "--set", "FontSize=9pt"}, "FontSize"},
        ErrorCase{"PictureWithoutAt", {RENDER, "--set", "Picture={DIR}notapicture.png"}, "Picture"},
        ErrorCase{"PictureMissing", {RENDER, "--set", "Picture=@{DIR}missing.png"}, "missing.png"},
        ErrorCase{"PictureUnreadable", {RENDER, "--set", "Picture=@{DIR}notapicture.png"}, "notapicture.png"},
        ErrorCase{"FontWithoutSize", {RENDER, "--set", "Font=Tahoma"}, "Tahoma"},
        ErrorCase{"FontAttribute", {RENDER, "--set", "Font=Tahoma,8,heavy"}, "heavy"},
        ErrorCase{"AmbientFont", {RENDER, "--ambient-font", "Tahoma,big"}, "Tahoma,big"},
        ErrorCase{"UnknownEvent", {RENDER, "--do", "Jump"}, "Jump"},
        ErrorCase{"EventArguments", {RENDER, "--do", "MouseDown:1,0"}, "MouseDown:1,0"},
        ErrorCase{"MethodOfAnotherClass", {RENDER, "--do", "InitProgressmeter"}, "InitProgressmeter"},
        ErrorCase{"SizeSyntax", {RENDER, "--size", "75"}, "75"},
        ErrorCase{"SizeNegative", {RENDER, "--size", "-1x5"}, "-1x5"},
        ErrorCase{"SizeBeyondLimit", {RENDER, "--size", "16385x1"}, "16385x1"},
        ErrorCase{"AreaBeyondLimit", {RENDER, "--size", "16384x16384"}, "16384x16384"},
        ErrorCase{"LoadMissing", {RENDER, "--load", "{DIR}missing.json"}, "missing.json"},
        ErrorCase{"LoadFolder", {RENDER, "--load", "{DIR}"}, "directory"},
        ErrorCase{"LoadMalformed", {RENDER, "--load", "{DIR}malformed.json"}, "malformed.json"},
        ErrorCase{"LoadValueWithoutType", {RENDER, "--load", "{DIR}typo.json"}, "typo.json"},
        ErrorCase{"LoadOtherClass", {RENDER, "--load", "{DIR}checkbox.json"}, "MarvoltCheckbox3"},
        ErrorCase{"OutIntoMissingFolder",
                  {"render", "MarvoltButton3", "--out", "{DIR}no/such/folder/x.png"}, "x.png"},
        ErrorCase{"SaveIntoMissingFolder",
                  {"render", "MarvoltButton3", "--out", "{DIR}out.png", "--save",
                   "{DIR}no/such/folder/x.json"}, "x.json"}),
    [](const auto& info) { return std::string(info.param.label); });

// Form errors name the file, the missing field or the path inside the JSON, such as events[1] or
// controls[0]; --size, a render option, is refused here.
INSTANTIATE_TEST_SUITE_P(
    Form, CommandErrors,
    ::testing::Values(
        ErrorCase{"MissingFile", {"form", "{DIR}missing.json", "--out", "{DIR}o.png"}, "missing.json"},
        ErrorCase{"NotJson", {"form", "{DIR}malformed.json", "--out", "{DIR}o.png"}, "malformed.json"},
        ErrorCase{"NoWidth", {"form", "{DIR}form-no-width.json", "--out", "{DIR}o.png"}, "width"},
        ErrorCase{"UnknownClass", {"form", "{DIR}form-bad-class.json", "--out", "{DIR}o.png"}, "MarvoltSlider3"},
        ErrorCase{"MalformedEvent", {"form", "{DIR}form-bad-event.json", "--out", "{DIR}o.png"}, "events[1]"},
        ErrorCase{"StoredSetOfOtherClass", {"form", "{DIR}form-bad-set.json", "--out", "{DIR}o.png"}, "controls[0]"},
        ErrorCase{"BeyondSizeLimit", {"form", "{DIR}form-huge.json", "--out", "{DIR}o.png"}, "form-huge.json"},
        ErrorCase{"UnknownFormat", {"form", "{DIR}form-format2.json", "--out", "{DIR}o.png"}, "format"},
        ErrorCase{"UnknownOption", {"form", "{DIR}form-bad-set.json", "--size", "5x5"}, "--size"}),
    [](const auto& info) { return std::string(info.param.label); });

// An unknown subcommand is named in the error.
INSTANTIATE_TEST_SUITE_P(
    Command, CommandErrors,
    ::testing::Values(ErrorCase{"Unknown", {"draw", "MarvoltButton3"}, "draw"}),
    [](const auto& info) { return std::string(info.param.label); });

// --help prints the usage to standard output with status 0; no arguments at all print it to
// standard error with status 2.
TEST(CommandUsage, HelpOnRequestAndUsageWhenNothingIsGiven) {
  const RunResult help = runZolb({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("zolb render CLASS"), std::string::npos);
  EXPECT_NE(help.out.find("zolb form FILE"), std::string::npos);

  const RunResult none = runZolb({});
  EXPECT_EQ(none.status, 2);
  EXPECT_EQ(none.out, "");
  EXPECT_NE(none.err.find("zolb render CLASS"), std::string::npos);
}

// A run that fails on its last argument leaves the earlier out.png as it was and adds no file,
// although --out names that file.
TEST(CommandErrorsKeepFiles, AFailedRunLeavesAnEarlierOutputAsItWas) {
  const ScratchDir dir;
  dir.write("out.png", "earlier");
  const RunResult r = runZolb({"render", "MarvoltButton3", "--out", dir.path("out.png"), "--set",
                               "Caption=x", "--do", "Jump"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(dir.read("out.png"), "earlier");
  EXPECT_EQ(dir.files(), std::vector<std::string>{"out.png"});
}

}  // namespace
}  // namespace zolb::testing
