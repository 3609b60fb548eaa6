/*
 * Tests the about dialogs through AboutDialogs, with a RecordingServices host that logs each
 * pointer change and address open as a string and can be told to throw HostError. dialog() creates
 * a dialog without loading it, so it holds only its design texts. showModal() loads it, which
 * rebuilds caption, title, version line and the CR LF history, and closes it again. The
 * parameterised suite checks each control class's dialog texts. The other tests check single
 * history lines character for character, the version formatting, the element layout, the link
 * clicks with their pointer changes and failure handling, and OK unloading.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zolb/about/about_dialogs.h"
#include "zolb/foundation/errors.h"

namespace zolb {
namespace {

// Records what a dialog asks of its host; can be told to fail.
class RecordingServices : public AboutServices {
 public:
  // The call is logged before the throw, so a refused pointer still appears in calls; it throws
  // only when the value equals failPointer, and the default -1 matches neither 11 nor 0, the
  // values the tests see.
  void setScreenMousePointer(std::int32_t pointer) override {
    calls.push_back("pointer " + std::to_string(pointer));
    if (failPointer == pointer) throw HostError("pointer refused");
  }
  // The address is logged before the throw, so a failed open is still recorded in calls.
  void openAddress(std::string_view address) override {
    calls.push_back("open " + std::string(address));
    if (failOpen) throw HostError("no handler");
  }

  // Every host request in the order made, as "pointer N" or "open ADDRESS"; the tests compare the
  // whole vector, so any extra or missing call fails them.
  std::vector<std::string> calls;
  bool failOpen = false;
  std::int32_t failPointer = -1;
};

// Splits at each CR LF, so n breaks give n+1 pieces and a text ending in CR LF ends with an empty
// piece: "\r\nA\r\n" gives "", "A", "". A lone LF stays inside its piece, where the caller looks
// for it.
std::vector<std::string> splitCrLf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // The search resumes two characters past each break, so "\r\n\r\n" gives three empty pieces.
  for (std::size_t pos; (pos = text.find("\r\n", start)) != std::string::npos; start = pos + 2)
    lines.push_back(text.substr(start, pos - start));
  lines.push_back(text.substr(start));  // what follows the last line break
  return lines;
}

// One case per control class; lastLine is the last line before the final CR LF, and an empty
// lastLine means the history ends with two breaks in a row.
struct DialogCase {
  const char* className;
  const char* dialog;
  const char* caption;
  const char* title;
  // Number of CR LF pairs in the history, which is one fewer than the pieces splitCrLf returns.
  std::size_t historyLines;
  const char* secondLine;
  const char* lastLine;
};

class AboutDialogTexts : public testing::TestWithParam<DialogCase> {};

TEST_P(AboutDialogTexts, LoadShowsCaptionTitleVersionAndHistory) {
  const DialogCase& c = GetParam();
  RecordingServices services;
  // With {1, 0, 3} the loaded version line reads "Version: 1.00.03", minor and revision padded to
  // two digits.
  AboutDialogs dialogs(services, LibraryVersion{1, 0, 3});
  // The class name must map to this dialog name before the dialog is shown by it.
  ASSERT_EQ(aboutDialogOf(c.className), c.dialog);
  AboutDialog* d = dialogs.showModal(c.dialog);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->caption(), c.caption);
  EXPECT_EQ(d->title(), c.title);
  EXPECT_EQ(d->versionLine(), "Version: 1.00.03");

  // Every line is followed by CR LF, the first line is empty, and no bare line feed occurs.
  const std::string& h = d->history();
  // At least one CR LF must be there before the two-character substr calls at both ends.
  ASSERT_GE(h.size(), 2u);
  EXPECT_EQ(h.substr(0, 2), "\r\n");
  EXPECT_EQ(h.substr(h.size() - 2), "\r\n");
  const auto lines = splitCrLf(h);
  // historyLines breaks plus the empty rest after the final one.
  ASSERT_EQ(lines.size(), c.historyLines + 1);
  EXPECT_EQ(lines.back(), "");
  for (const auto& line : lines) EXPECT_EQ(line.find('\n'), std::string::npos) << line;
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], c.secondLine);
  EXPECT_EQ(lines[c.historyLines - 1], c.lastLine);
  // Loading and showing a dialog asks nothing of the host.
  EXPECT_TRUE(services.calls.empty());
}

// The UpDown case keeps "Info zu" in its title and second line, like its caption; the Progress Bar
// case spells "Progress-Bar" in its history and ends on a text line instead of an empty one. Each
// test is named after its class.
INSTANTIATE_TEST_SUITE_P(
    EveryDialog, AboutDialogTexts,
    testing::Values(
        DialogCase{"MarvoltButton3", "frmAbout", "Info zu ZOLB - Marvolt Button",
                   "ZOLB - Marvolt Button", 37, " ZOLB - Marvolt Button für", ""},
        DialogCase{"SwitchingButton3", "frmAboutSW", "Info zu ZOLB - Marvolt Switching Button",
                   "ZOLB - Marvolt Switching Button", 43, " ZOLB - Marvolt Switching Button für",
                   ""},
        DialogCase{"MarvoltCheckbox3", "frmAboutC", "Info zu ZOLB - Marvolt Checkbox",
                   "ZOLB - Marvolt Checkbox", 43, " ZOLB - Marvolt Checkbox für", ""},
        DialogCase{"MarvoltUpDownControl3", "frmAboutUD", "Info zu ZOLB - Marvolt UpDown Control",
                   "Info zu ZOLB - Marvolt UpDown Control", 33,
                   " Info zu ZOLB - Marvolt UpDown Control für", ""},
        DialogCase{"MarvoltProgressbar3", "frmAboutBar", "Info zu ZOLB - Marvolt Progress Bar",
                   "ZOLB - Marvolt Progress Bar", 33, " ZOLB - Marvolt Progress-Bar für",
                   "    - Eigene Farbauswahl"}),
    [](const auto& info) { return std::string(info.param.className); });

// Indices are pieces from splitCrLf, 0 being the empty first line; the expected strings pin
// blanks, quotes and non-ASCII letters exactly.
TEST(AboutHistory, KeepsTheLinesCharacterForCharacter) {
  RecordingServices services;
  AboutDialogs dialogs(services);
  const auto button = splitCrLf(dialogs.showModal("frmAbout")->history());
  EXPECT_EQ(button[2], " Microsoft Access © ab Version 97 & VB 6.0");
  EXPECT_EQ(button[20], "  * Ausrichtung des Textes ");  // trailing blank kept
  EXPECT_EQ(button[33], "    das Ereignis \"MouseEnter\" ausgelößt ");
  EXPECT_EQ(button[35], "    das Ereignis \"MouseLeave\" ausgelößt ");
  const auto toggle = splitCrLf(dialogs.showModal("frmAboutSW")->history());
  EXPECT_EQ(toggle[2], " Microsoft Access © ab Version 97  & VB 6.0");  // two blanks
  EXPECT_EQ(toggle[15], "    - True  (Ja)");
  const auto bar = splitCrLf(dialogs.showModal("frmAboutBar")->history());
  EXPECT_EQ(bar[14], "    - Erhöht");
}

// Minor and revision are padded to at least two digits but never cut, so 123 stays "123"; major is
// not padded.
TEST(AboutVersionLine, PadsMinorAndRevisionToTwoDigits) {
  EXPECT_EQ(versionLine({1, 0, 3}), "Version: 1.00.03");
  EXPECT_EQ(versionLine({1, 0, 12}), "Version: 1.00.12");
  EXPECT_EQ(versionLine({1, 0, 10}), "Version: 1.00.10");
  EXPECT_EQ(versionLine({2, 15, 0}), "Version: 2.15.00");
  EXPECT_EQ(versionLine({1, 123, 9}), "Version: 1.123.09");
  // The library's own version equals the {1, 0, 3} the parameterised suite passes explicitly.
  const LibraryVersion v = libraryVersion();
  EXPECT_EQ(v.major, 1);
  EXPECT_EQ(v.minor, 0);
  EXPECT_EQ(v.revision, 3);
}

// dialog() creates on first call and returns the same pointer later; showModal() reuses that
// instance.
TEST(AboutDialogs, CreateOnFirstUseReuseAndRebuildOnLoad) {
  RecordingServices services;
  AboutDialogs dialogs(services, LibraryVersion{1, 0, 12});
  AboutDialog* first = dialogs.dialog("frmAboutC");
  ASSERT_NE(first, nullptr);
  // Created but not loaded: the design's texts.
  EXPECT_FALSE(first->loaded());
  // Before loading, the version label holds the design text, unrelated to the {1, 0, 12} given
  // above.
  EXPECT_EQ(first->versionLine(), "Version: 1.02");
  EXPECT_EQ(first->history(), "");

  EXPECT_EQ(dialogs.showModal("frmAboutC"), first);
  EXPECT_EQ(dialogs.dialog("frmAboutC"), first);
  // showModal() has now built the line from {1, 0, 12}.
  EXPECT_EQ(first->versionLine(), "Version: 1.00.12");
  const std::string history = first->history();
  EXPECT_EQ(dialogs.showModal("frmAboutC"), first);
  EXPECT_EQ(first->history(), history);  // rebuilt, not appended to
  EXPECT_FALSE(first->loaded());          // a headless show closes at once

  // Each dialog name has its own instance.
  EXPECT_NE(dialogs.dialog("frmAbout"), first);
  // Unknown or empty names give nullptr from both calls, and an unknown class maps to "".
  EXPECT_EQ(dialogs.dialog("frmNone"), nullptr);
  EXPECT_EQ(dialogs.showModal(""), nullptr);
  EXPECT_EQ(aboutDialogOf("NoSuchClass"), "");
  // A dialog name maps to itself.
  EXPECT_EQ(aboutDialogOf("frmAboutUD"), "frmAboutUD");
  EXPECT_EQ(aboutDialogNames(),
            (std::vector<std::string_view>{"frmAbout", "frmAboutSW", "frmAboutC", "frmAboutUD",
                                           "frmAboutBar"}));
}

// Elements are checked in the order elements() returns them; Line1's height of 0 makes it a
// horizontal line.
TEST(AboutDialogLayout, ElementsStandWhereTheDesignPutsThem) {
  RecordingServices services;
  AboutDialogs dialogs(services);
  AboutDialog& d = *dialogs.showModal("frmAboutUD");
  struct Expected {
    const char* name;
    DialogElementKind kind;
    std::int32_t left, top, width, height;
  };
  const Expected expected[] = {
      {"lblTitle", DialogElementKind::Label, 120, 120, 3885, 360},
      {"lblVersion", DialogElementKind::Label, 120, 480, 3765, 225},
      {"Picture2", DialogElementKind::PictureBox, 5160, 120, 495, 495},
      {"txtHistorie", DialogElementKind::TextBox, 120, 840, 5535, 2295},
      {"Picture1", DialogElementKind::PictureBox, 120, 3360, 1095, 255},
      {"Label5", DialogElementKind::Label, 120, 3600, 2655, 255},
      {"lblDescription", DialogElementKind::Label, 3600, 3600, 2085, 210},
      {"Line1", DialogElementKind::Line, 90, 3885, 5564, 0},
      {"Label1", DialogElementKind::Label, 120, 4080, 2055, 255},
      {"Label2", DialogElementKind::LinkLabel, 2280, 4080, 1935, 255},
      {"Label4", DialogElementKind::Label, 120, 4320, 2055, 255},
      {"Label3", DialogElementKind::LinkLabel, 2280, 4320, 1935, 255},
      {"Label6", DialogElementKind::Label, 120, 4560, 2055, 255},
      {"Label7", DialogElementKind::LinkLabel, 2280, 4560, 1935, 255},
      {"cmdOK", DialogElementKind::CommandButton, 4440, 4440, 1260, 345},
  };
  // The counts must match before the loop indexes both arrays.
  ASSERT_EQ(d.elements().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const DialogElement& e = d.elements()[i];
    EXPECT_EQ(e.name, expected[i].name);
    EXPECT_EQ(e.kind, expected[i].kind) << e.name;
    EXPECT_EQ(e.left, expected[i].left) << e.name;
    EXPECT_EQ(e.top, expected[i].top) << e.name;
    EXPECT_EQ(e.width, expected[i].width) << e.name;
    EXPECT_EQ(e.height, expected[i].height) << e.name;
  }
  EXPECT_EQ(d.element("Label1").text, "Verbesserungvorschläge an:");
  EXPECT_EQ(d.element("Label4").text, "Homepage:");
  EXPECT_EQ(d.element("Label6").text, "Support Newsgroup:");
  EXPECT_EQ(d.element("cmdOK").text, "OK");
  EXPECT_EQ(d.element("Line1").foreColor, RGB(128, 128, 128));
  // All three link labels share one fore colour, given as a raw OLE_COLOR value.
  for (const char* link : {"Label2", "Label3", "Label7"})
    EXPECT_EQ(d.element(link).foreColor, OLE_COLOR{0xC00000}) << link;
  const FontDesc& title = *d.element("lblTitle").font;
  EXPECT_EQ(title.name, "Tahoma");
  EXPECT_FLOAT_EQ(title.size, 11.25f);
  EXPECT_TRUE(title.bold);
  EXPECT_EQ(d.element("lblVersion").font->name, "Tahoma");
  EXPECT_FLOAT_EQ(d.element("lblVersion").font->size, 8.25f);
  EXPECT_EQ(d.element("txtHistorie").font->name, "Courier");
  EXPECT_FLOAT_EQ(d.element("txtHistorie").font->size, 9.75f);
  EXPECT_EQ(d.element("txtHistorie").backColor, RGB(255, 255, 255));
  // Picture sizes are in pixels and do not follow the element sizes above.
  EXPECT_EQ(d.element("Picture2").picture->widthPx, 32);
  EXPECT_EQ(d.element("Picture1").picture->widthPx, 72);
  EXPECT_EQ(d.element("Picture1").picture->heightPx, 16);
  EXPECT_EQ(d.icon()->widthPx, 16);
  // An unknown name throws instead of returning a default element.
  EXPECT_THROW(d.element("Label99"), std::out_of_range);
}

// Each click sets pointer 11, opens that label's address, then sets pointer 0, with no other host
// call between.
TEST(AboutLinks, EachLabelOpensItsAddressBetweenHourglassAndDefaultPointer) {
  RecordingServices services;
  AboutDialogs dialogs(services);
  AboutDialog& d = *dialogs.showModal("frmAboutBar");
  d.click("Label2");
  d.click("Label3");
  d.click("Label7");
  const std::string mail = d.element("Label2").text;
  // The mail link opens its shown text with the mailto: scheme in front.
  EXPECT_EQ(d.element("Label2").address, "mailto:" + mail);
  EXPECT_EQ(d.element("Label3").address.rfind("https://", 0), 0u);
  // The news label shows a different text than the address it opens.
  EXPECT_EQ(d.element("Label7").address.rfind("news:", 0), 0u);
  EXPECT_NE(d.element("Label7").address, d.element("Label7").text);
  EXPECT_EQ(services.calls,
            (std::vector<std::string>{"pointer 11", "open " + d.element("Label2").address,
                                      "pointer 0", "pointer 11",
                                      "open " + d.element("Label3").address, "pointer 0",
                                      "pointer 11", "open " + d.element("Label7").address,
                                      "pointer 0"}));
  // Every link address contains "zolb".
  for (const char* link : {"Label2", "Label3", "Label7"})
    EXPECT_NE(d.element(link).address.find("zolb"), std::string::npos) << link;
}

TEST(AboutLinks, AFailingOpenIsIgnoredAndLeavesNoHourglass) {
  RecordingServices services;
  AboutDialogs dialogs(services);
  AboutDialog& d = *dialogs.showModal("frmAbout");
  // From here on every open throws.
  services.failOpen = true;
  // click() absorbs the HostError, and the pointer is still reset to 0 after the failed open.
  EXPECT_NO_THROW(d.click("Label3"));
  EXPECT_EQ(services.calls, (std::vector<std::string>{
                                "pointer 11", "open " + d.element("Label3").address, "pointer 0"}));
  // URLGoTo itself reports the failure to its caller.
  services.calls.clear();
  // URLGoTo() lets the error out, but only after resetting the pointer to 0.
  EXPECT_THROW(d.URLGoTo("https://x.example.org/"), HostError);
  EXPECT_EQ(services.calls.back(), "pointer 0");

  services.failOpen = false;
  // Refusing pointer 11 stops the click after its first call: neither the open nor the reset to 0
  // follows, and the error does not escape click().
  services.failPointer = 11;
  services.calls.clear();
  EXPECT_NO_THROW(d.click("Label2"));
  EXPECT_EQ(services.calls, (std::vector<std::string>{"pointer 11"}));
}

// load() loads a dialog without showModal(); clicks on non-link elements make no host calls and
// leave it loaded until cmdOK.
TEST(AboutDialogClicks, OkUnloadsAndOtherElementsDoNothing) {
  RecordingServices services;
  AboutDialogs dialogs(services);
  AboutDialog& d = *dialogs.dialog("frmAboutSW");
  d.load();
  d.click("Label1");
  d.click("txtHistorie");
  EXPECT_TRUE(d.loaded());
  d.click("cmdOK");
  EXPECT_FALSE(d.loaded());
  EXPECT_TRUE(services.calls.empty());
}

}  // namespace
}  // namespace zolb
