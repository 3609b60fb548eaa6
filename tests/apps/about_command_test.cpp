// zolb about CLASS, end to end.
#include <gtest/gtest.h>

#include <string>

#include "apps/zolb_runner.h"

namespace zolb::testing {
namespace {

// Counts non-overlapping occurrences of what, resuming right after each match.
std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t pos = 0; (pos = text.find(what, pos)) != std::string::npos; pos += what.size())
    ++n;
  return n;
}

// The command prints caption, title and version as LF-ended lines, then "history:" and the history
// raw with its CR LF breaks, then one "link NAME: ... -> ADDRESS" line per link label.
TEST(AboutCommand, PrintsTheLoadedDialogWithItsCrLfHistory) {
  const RunResult r = runZolb({"about", "MarvoltButton3"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const std::string head =
      "caption: Info zu ZOLB - Marvolt Button\n"
      "title: ZOLB - Marvolt Button\n"
      "version: Version: 1.00.03\n"
      "history:\n"
      "\r\n"
      " ZOLB - Marvolt Button für\r\n"
      " Microsoft Access © ab Version 97 & VB 6.0\r\n";
  EXPECT_EQ(r.out.substr(0, head.size()), head);
  // 37 is the button history's line count from the dialog tests, so nothing else in the output
  // ends in CR LF.
  EXPECT_EQ(count(r.out, "\r\n"), 37u);
  // The history's final empty line is followed directly by the first link line.
  EXPECT_NE(r.out.find("    das Ereignis \"MouseLeave\" ausgelößt \r\n\r\nlink Label2: "),
            std::string::npos);
  const auto lines = r.outLines();
  ASSERT_GE(lines.size(), 3u);
  // The last three output lines are the links, in the order Label2, Label3, Label7.
  EXPECT_EQ(lines[lines.size() - 3].rfind("link Label2: ", 0), 0u);
  EXPECT_NE(lines[lines.size() - 3].find(" -> mailto:"), std::string::npos);
  EXPECT_EQ(lines[lines.size() - 2].rfind("link Label3: ", 0), 0u);
  EXPECT_NE(lines[lines.size() - 2].find(" -> https://"), std::string::npos);
  EXPECT_EQ(lines[lines.size() - 1].rfind("link Label7: ", 0), 0u);
  EXPECT_NE(lines[lines.size() - 1].find(" -> news:"), std::string::npos);
}

TEST(AboutCommand, TheUpDownTitleRepeatsItsCaption) {
  const RunResult r = runZolb({"about", "MarvoltUpDownControl3"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.outLines()[1], "title: Info zu ZOLB - Marvolt UpDown Control");
  // 33 CR LF pairs, as in the UpDown dialog's history.
  EXPECT_EQ(count(r.out, "\r\n"), 33u);
}

// A missing class, an unknown class, a dialog name given as a class and an extra argument each
// exit with 2, one error line and empty standard output.
TEST(AboutCommand, RefusesAnUnknownClassOrExtraArguments) {
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"about"}, {"about", "MarvoltSlider3"}, {"about", "frmAbout"},
           {"about", "MarvoltButton3", "--trace"}}) {
    const RunResult r = runZolb(args);
    EXPECT_EQ(r.status, 2) << args.back();
    EXPECT_EQ(r.out, "") << args.back();
    EXPECT_EQ(r.errLines().size(), 1u) << args.back();
  }
}

}  // namespace
}  // namespace zolb::testing
