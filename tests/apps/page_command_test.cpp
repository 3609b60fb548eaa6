// zolb page PAGE [steps], end to end with the library's own controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "apps/zolb_runner.h"
#include "core/property_store.h"

namespace zolb::testing {
namespace {

// Matches whole lines only, so a line with extra text after the expected one does not count.
bool has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The fallback is returned without calling read when the stored set has no such key, so a property
// that was never written reads as the given default.
Variant stored(const std::string& path, std::string_view key, const Variant& otherwise) {
  host::PropertyStore store = host::PropertyStore::load(path);
  return store.has(key) ? store.read(key, otherwise) : otherwise;
}

// dir holds the inputs made by makeSet, while out is only ever given to --save, so out.files()
// lists exactly what a page run wrote.
class PageCommand : public ::testing::Test {
 protected:
  // A stored set written by the command itself.
  std::string makeSet(const std::string& name, const std::string& className,
                      const std::vector<std::string>& sets) {
    // Each NAME=VALUE becomes its own --set before --save, so the stored set holds the values as
    // the render command sets them.
    std::vector<std::string> args{"render", className};
    for (const auto& s : sets) args.insert(args.end(), {"--set", s});
    args.insert(args.end(), {"--save", dir.path(name)});
    const RunResult r = runZolb(args);
    EXPECT_EQ(r.status, 0) << r.err;
    // The path is returned even when the run failed; that failure shows only through the EXPECT
    // above.
    return dir.path(name);
  }

  ScratchDir dir;
  ScratchDir out;
};

TEST_F(PageCommand, ButtonPageAppliesTextsToTheFirstAndListsToAll) {
  const std::string a = makeSet("a.set", "MarvoltButton3", {"Caption=&Eins", "AbstandRahmen=3"});
  const std::string b = makeSet("b.set", "MarvoltButton3", {"Caption=&Zwei"});
  // Step order matters: the page is shown after both selects, then edited, applied and printed,
  // then saved into out as one file per selected set.
  const RunResult r = runZolb({"page", "PPMvBtnAllgemein", "--select", a, "--select", b, "--show",
                               "--text", "txtCaption=Neu", "--choose", "cmbBtnStyle=2",
                               "--check", "chkEnabled=0", "--apply", "--print", "--save",
                               out.path("")});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto lines = r.outLines();
  EXPECT_TRUE(has(lines, "element txtCaption TextBox visible=True text=\"Neu\""));
  EXPECT_TRUE(has(lines, "element chkEnabled CheckBox visible=True value=0 caption=\"Enabled\""));
  EXPECT_TRUE(has(lines, "element cmbBtnStyle ComboBox visible=True index=2 entries=[\"0 - XP "
                         "Style (default)\", \"1 - Normal\", \"2 - Vista Style\"]"));
  EXPECT_TRUE(has(lines, "element Label1 Label visible=True caption=\"Button Style:\""));
  // Saved sets are named by their position in the selection: 0.set for a and 1.set for b.
  EXPECT_EQ(out.files(), (std::vector<std::string>{"0.set", "1.set"}));
  EXPECT_EQ(stored(out.path("0.set"), "Caption", "&Button").toText(), "Neu");
  // The text and the check box reach only 0.set; 1.set keeps its own Caption "&Zwei" and Enabled
  // True.
  EXPECT_FALSE(stored(out.path("0.set"), "Enabled", true).toBoolean());
  EXPECT_EQ(stored(out.path("1.set"), "Caption", "&Button").toText(), "&Zwei");
  EXPECT_TRUE(stored(out.path("1.set"), "Enabled", true).toBoolean());
  // BtnStyle from the combo, and AbstandRahmen, which was set only in a.set, end as 2 and 3 in
  // both files.
  for (const char* f : {"0.set", "1.set"}) {
    EXPECT_EQ(stored(out.path(f), "BtnStyle", 0).toLong(), 2) << f;
    EXPECT_EQ(stored(out.path(f), "AbstandRahmen", 1).toLong(), 3) << f;
  }
}

TEST_F(PageCommand, TraceShowsTheChangedFlagMessagesAndErrors) {
  const std::string c = makeSet("c.set", "MarvoltCheckbox3", {"ChkboxGroesse=40"});
  // ChkboxGroesse 40 makes txtUserGroesse visible; the odd value 41 is refused with a message, and
  // the box goes back to "40".
  const RunResult r = runZolb({"page", "PPMVChkbAllgemein", "--trace", "--select", c, "--show",
                               "--text", "txtUserGroesse=41", "--print"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto lines = r.outLines();
  EXPECT_TRUE(has(lines, "changed-flag True"));
  EXPECT_TRUE(has(lines, "message Marvolt Checkbox: Die Userdefinierte Grösse muss eine gerade "
                         "Zahl sein."));
  EXPECT_TRUE(has(lines, "element txtUserGroesse TextBox visible=True text=\"40\""));
  EXPECT_TRUE(has(lines, "element lblUserGroesse Label visible=True caption=\"UserGroesse:\""));

  // A value outside a list stops SelectionChanged; the host reports it and carries on.
  const std::string b = makeSet("b.set", "MarvoltButton3", {"AbstandRahmen=9"});
  // AbstandRahmen 9 is not an entry of cmbFocusRahmen, so SelectionChanged reports an error and
  // leaves the combo at index -1, yet the run exits 0.
  const RunResult e = runZolb({"page", "PPMvBtnAllgemein", "--select", b, "--trace", "--show",
                               "--print"});
  ASSERT_EQ(e.status, 0) << e.err;
  bool errorLine = false;
  for (const auto& line : e.outLines())
    errorLine = errorLine || line.rfind("error SelectionChanged: cmbFocusRahmen", 0) == 0;
  EXPECT_TRUE(errorLine) << e.out;
  EXPECT_NE(e.out.find("element cmbFocusRahmen ComboBox visible=True index=-1"),
            std::string::npos);

  // Without --trace the same run prints only what --print asks for.
  const RunResult quiet = runZolb({"page", "PPMvBtnAllgemein", "--select", b, "--show"});
  // Status 0 and empty output: without --trace, the SelectionChanged error does not show at all.
  EXPECT_EQ(quiet.status, 0);
  EXPECT_EQ(quiet.out, "");
}

TEST_F(PageCommand, TheDecimalSeparatorGovernsNumberTexts) {
  const std::string p = makeSet("p.set", "MarvoltProgressbar3", {});
  const RunResult r = runZolb({"page", "PPMvPrgBarAllgemein", "--select", p, "--show",
                               "--decimal-separator", ",", "--text", "txtWert=12,5", "--text",
                               "txtMax=150", "--apply", "--save", out.path("")});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(stored(out.path("0.set"), "Wert", 0).toLong(), 12);
  EXPECT_EQ(stored(out.path("0.set"), "Max", 100).toLong(), 150);

  // With the point, "12,5" is no number: ApplyChanges stops at Wert.
  const RunResult e = runZolb({"page", "PPMvPrgBarAllgemein", "--select", p, "--trace", "--show",
                               "--text", "txtWert=12,5", "--apply"});
  ASSERT_EQ(e.status, 0) << e.err;
  // ApplyChanges fails at Wert, but the run still exits 0; the error line names the property and
  // the type mismatch.
  EXPECT_NE(e.out.find("error ApplyChanges: Wert: type mismatch"), std::string::npos) << e.out;
}

TEST_F(PageCommand, UpDownNumberFieldsAreCleanedAsTheyChange) {
  const std::string u = makeSet("u.set", "MarvoltUpDownControl3", {"Max=50"});
  // "-3,5" must end as "-4", an empty Max as "100" even though the set held 50, and a lone "-"
  // stays as it is; the comma input brings the message checked below.
  const RunResult r = runZolb({"page", "PPMvUpDownAllgemein", "--select", u, "--trace", "--show",
                               "--decimal-separator", ",", "--text", "txtMin=-3,5", "--text",
                               "txtMax=", "--text", "txtWert=-", "--print"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto lines = r.outLines();
  EXPECT_TRUE(has(lines, "element txtMin TextBox visible=True text=\"-4\""));
  EXPECT_TRUE(has(lines, "element txtMax TextBox visible=True text=\"100\""));
  EXPECT_TRUE(has(lines, "element txtWert TextBox visible=True text=\"-\""));
  EXPECT_TRUE(has(lines, "message Marvolt Up/Down Control: Bitte geben Sie nur Zahlen ein ohne "
                         "Komma"));
}

TEST_F(PageCommand, TypingGoesKeyByKey) {
  const std::string c = makeSet("c.set", "MarvoltCheckbox3", {"ChkboxGroesse=40"});
  const RunResult r = runZolb({"page", "PPMVChkbAllgemein", "--select", c, "--trace", "--show",
                               "--type", "txtUserGroesse=4\\b\\b", "--print"});
  ASSERT_EQ(r.status, 0) << r.err;
  // "404" passes, "40" passes, "4" is refused and reset to "40".
  const auto lines = r.outLines();
  // There is exactly one message line, because only the last key leaves a refused value.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.rfind("message ", 0) == 0; }),
            1);
  EXPECT_TRUE(has(lines, "element txtUserGroesse TextBox visible=True text=\"40\""));
}

TEST_F(PageCommand, InfoPageOpensTheAboutDialog) {
  // There is no --select here: the info page is shown, and its Info button opens the about dialog.
  const RunResult r = runZolb({"page", "PPMvPrgBar", "--trace", "--show", "--click", "btnInfo",
                               "--print"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto lines = r.outLines();
  EXPECT_TRUE(has(lines, "dialog frmAboutBar"));
  EXPECT_TRUE(has(lines, "element btnInfo CommandButton visible=True caption=\"Info\""));
  // The picture element reports its pixel size, 385 by 215.
  EXPECT_TRUE(has(lines, "element Picture1 PictureBox visible=True picture=385x215"));
}

// Each refusal case holds a label that names the generated test, the page command's arguments, and
// text that the single error line must contain.
struct PageError {
  const char* label;
  std::vector<std::string> args;  // "{SET}" is a button's stored set, "{CHK}" a check box's
  const char* mentions;
};

// Deriving from PageCommand gives each parameterised case the fixture's dir, out and makeSet.
class PageCommandErrors : public PageCommand, public ::testing::WithParamInterface<PageError> {};

TEST_P(PageCommandErrors, OneLineOnStandardErrorAndNothingWritten) {
  // Both sets are made for every case, whether its arguments use them or not.
  const std::string set = makeSet("b.set", "MarvoltButton3", {});
  const std::string chk = makeSet("c.set", "MarvoltCheckbox3", {});
  // A stored set cut off in the middle of its JSON, used by the BrokenSet case.
  dir.write("broken.set", "{\"format\": 1, \"class\": ");
  std::vector<std::string> args;
  // The loop variable is a copy, so substituting paths leaves the parameter unchanged for the
  // message check below.
  for (std::string a : GetParam().args) {
    if (a == "{SET}") a = set;
    if (a == "{CHK}") a = chk;
    if (a == "{BROKEN}") a = dir.path("broken.set");
    args.push_back(a);
  }
  // --save into out is added to every case, so any file written before the refusal would show in
  // out.files().
  args.insert(args.end(), {"--save", out.path("")});
  const RunResult r = runZolb(args);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  ASSERT_EQ(r.errLines().size(), 1u) << r.err;
  EXPECT_NE(r.err.find(GetParam().mentions), std::string::npos) << r.err;
  // out must hold nothing at all, not even the first of several saved sets.
  EXPECT_TRUE(out.files().empty());
}

// Each label becomes the suffix of its test's name, so labels must be unique and made only of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PageCommandErrors,
    ::testing::Values(
        PageError{"UnknownPage", {"page", "PPMvSliderAllgemein"}, "PPMvSliderAllgemein"},
        PageError{"UnknownOption", {"page", "PPMvBtn", "--shout"}, "--shout"},
        PageError{"UnknownElement", {"page", "PPMvBtnAllgemein", "--text", "txtTitle=x"},
                  "txtTitle"},
        PageError{"WrongKind", {"page", "PPMvBtnAllgemein", "--check", "txtCaption=1"},
                  "txtCaption"},
        PageError{"BadCheckValue", {"page", "PPMvBtnAllgemein", "--check", "chkEnabled=2"},
                  "chkEnabled"},
        PageError{"BadSeparator", {"page", "PPMvBtnAllgemein", "--decimal-separator", ";"},
                  "\";\""},
        PageError{"OtherClassesSet", {"page", "PPMvBtnAllgemein", "--select", "{CHK}"},
                  "MarvoltCheckbox3"},
        PageError{"BrokenSet", {"page", "PPMvBtnAllgemein", "--select", "{BROKEN}"}, "broken.set"},
        PageError{"MissingSet", {"page", "PPMvBtnAllgemein", "--select", "/nonexistent.set"},
                  "/nonexistent.set"},
        PageError{"BeforeShow", {"page", "PPMvBtnAllgemein", "--select", "{SET}", "--text",
                                 "txtCaption=x"},
                  "--show"},
        // Applying a page that is not shown would write its empty elements over the selection.
        PageError{"ApplyBeforeShow", {"page", "PPMvBtnAllgemein", "--select", "{SET}", "--apply"},
                  "--apply: the page is not shown yet"},
        PageError{"NoSuchEntry", {"page", "PPMvBtnAllgemein", "--select", "{SET}", "--show",
                                  "--apply", "--choose", "cmbBtnStyle=3"},
                  "cmbBtnStyle"},
        PageError{"HiddenElement", {"page", "PPMVChkbAllgemein", "--select", "{CHK}", "--show",
                                    "--text", "txtUserGroesse=44"},
                  "hidden"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace zolb::testing
