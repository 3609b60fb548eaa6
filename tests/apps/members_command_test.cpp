// zolb members CLASS and zolb --version, end to end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/zolb_runner.h"

namespace zolb::testing {
namespace {

// The five classes that DefaultsAgreeWithRenderGetForEveryProperty walks, running members and then
// render for each.
const char* const kClasses[] = {"MarvoltButton3", "SwitchingButton3", "MarvoltCheckbox3",
                                "MarvoltUpDownControl3", "MarvoltProgressbar3"};

// Returns standard output even after a failed check, so the callers' find calls then fail and
// print that output.
std::string members(const std::string& className) {
  const RunResult r = runZolb({"members", className});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  return r.out;
}

TEST(VersionOption, PrintsTheVersionLineOfTheAboutDialogs) {
  const RunResult r = runZolb({"--version"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "Version: 1.00.03\n");
  const RunResult about = runZolb({"about", "MarvoltCheckbox3"});
  ASSERT_EQ(about.status, 0) << about.err;
  // outLines().at(2) throws if about prints fewer than three lines; the version line loses its
  // trailing newline, so "Version: 1.00.03\n" must appear as "version: Version: 1.00.03".
  EXPECT_EQ(about.outLines().at(2), "version: " + r.out.substr(0, r.out.size() - 1));
}

TEST(MembersCommand, PrintsThePushButtonsInterface) {
  const std::string out = members("MarvoltButton3");
  // find('\n') + 1 keeps the newline in the first line; with no newline at all, npos + 1 wraps to
  // 0, the substring is empty and the check fails.
  EXPECT_EQ(out.substr(0, out.find('\n') + 1), "property Picture Picture default=Nothing stored\n");
  // An enumeration's members follow its property, spelled as the type has them.
  EXPECT_NE(out.find("property Caption String default=\"&Button\" stored\n"
                     "property Alignment axBtnAlignment default=1 stored\n"
                     "  btn_Links = 0\n"
                     "  btn_Zentriert = 1\n"
                     "  btn_rechts = 2\n"
                     "property BtnStyle axBtnStyle default=0 stored\n"),
            std::string::npos)
      << out;
  // The font defaults come from the ambient font, and the hidden access key from the caption.
  EXPECT_NE(out.find("property Font Font default=Font MS Sans Serif,8.25 stored\n"
                     "property Zugriffstaste String default=\"B\" stored\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("property FontSize Single default=8.25 stored\n"), std::string::npos);
  const std::string tail =
      "property FontName String default=\"MS Sans Serif\" stored\n"
      "method ShowAboutBox\n"
      "event MouseEnter()\n"
      "event MouseLeave()\n"
      "event Click()\n"
      "event DblClick()\n"
      "event RClick(ByRef Button As Long, ByRef ButtonX As Long, ByRef ButtonY As Long)\n";
  // Guards the subtraction below: a shorter output would wrap the size_t, and substr would then
  // throw out_of_range.
  ASSERT_GE(out.size(), tail.size());
  // The tail must end the output, so RClick is the last member and nothing follows it.
  EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
}

TEST(MembersCommand, ShowsTheDefaultsEnumerationsAndEndOfEachClass) {
  struct Case {
    const char* className;
    const char* excerpt;
  };
  // A class may appear more than once; each case runs members afresh and looks for its excerpt
  // anywhere in the output.
  const Case cases[] = {
      {"MarvoltCheckbox3",
       "property ChkboxGroesse axSChkGroesse default=12 stored\n  cb_Normal = 12\n  cb_Chkbox1 = 16\n"},
      {"MarvoltCheckbox3", "property UserGroesse Single default=40 stored\n"},
      {"MarvoltCheckbox3", "event Click()\nevent MouseEnter()\n"},
      {"SwitchingButton3", "property BackColorTrue Colour default=15921906 stored\n"},
      {"MarvoltUpDownControl3",
       "property Orientation axUpDownOrientation default=1 stored\n"
       "  ud_Orientation_Vertikal = 0\n  ud_Orientation_Horizontal = 1\n"
       "property Max Long default=100 stored\n"},
      {"MarvoltProgressbar3",
       "property BarBorderStyle axPrgBorderStyle default=0 stored\n"
       "  pb_XPStyle = 0\n  pb_Vertieft = 1\n  pb_Erh\xC3\xB6ht = 2\n"},
      {"MarvoltProgressbar3", "property BarPicture Picture default=Nothing stored\n"
                              "method ShowAboutBox\nmethod InitProgressmeter\n"},
  };
  for (const Case& c : cases) {
    const std::string out = members(c.className);
    EXPECT_NE(out.find(c.excerpt), std::string::npos) << c.className << ":\n" << out;
  }
  // The bar raises no events, so its methods end the list.
  EXPECT_EQ(members("MarvoltProgressbar3").find("event "), std::string::npos);
}

// Every default reads as --get prints the property of a new control, in member-table order.
TEST(MembersCommand, DefaultsAgreeWithRenderGetForEveryProperty) {
  for (const char* className : kClasses) {
    std::vector<std::string> names, defaults;
    for (const std::string& line : runZolb({"members", className}).outLines()) {
      // rfind with position 0 tests only for the "property " prefix, so enumeration entries,
      // methods and events are skipped.
      if (line.rfind("property ", 0) != 0) continue;
      // "property " is nine characters, so the name starts at 9 and ends at the next space: for
      // "property FontSize Single default=8.25 stored" the name is "FontSize".
      const std::size_t nameEnd = line.find(' ', 9);
      // " default=" is also nine characters, so valueStart lands on the first character of the
      // default value.
      const std::size_t valueStart = line.find(" default=") + 9;
      names.push_back(line.substr(9, nameEnd - 9));
      // The value runs up to the last space, dropping " stored" but keeping inner spaces, so "Font
      // MS Sans Serif,8.25" stays whole; the FontSize line becomes "FontSize = 8.25".
      defaults.push_back(names.back() + " = " +
                         line.substr(valueStart, line.rfind(' ') - valueStart));
    }
    // Without this check, an output with no property lines would compare two empty lists and pass.
    ASSERT_FALSE(names.empty()) << className;
    std::vector<std::string> args{"render", className};
    // There is one --get per property in member-table order, so the printed lines must match both
    // the values and their order.
    for (const std::string& name : names) args.insert(args.end(), {"--get", name});
    const RunResult r = runZolb(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.outLines(), defaults) << className;
  }
}

TEST(MembersCommand, RefusesAMissingOrUnknownClassAndExtraArguments) {
  // The cases are a missing class, an unknown class, a page name, an option in the class slot, and
  // an extra argument after a valid class.
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"members"}, {"members", "MarvoltSlider3"}, {"members", "PPMvBtnAllgemein"},
           {"members", "--trace"}, {"members", "MarvoltButton3", "extra"}}) {
    const RunResult r = runZolb(args);
    EXPECT_EQ(r.status, 2) << args.back();
    EXPECT_EQ(r.out, "") << args.back();
    ASSERT_EQ(r.errLines().size(), 1u) << args.back();
    // The single error line must begin with "zolb members: ".
    EXPECT_EQ(r.errLines()[0].rfind("zolb members: ", 0), 0u) << r.err;
  }
  EXPECT_NE(runZolb({"members", "MarvoltSlider3"}).err.find("unknown class \"MarvoltSlider3\""),
            std::string::npos);
}

}  // namespace
}  // namespace zolb::testing
