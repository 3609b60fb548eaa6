// The pages on the library's own controls in the headless host, and the About dialogs the
// controls and the info pages open there.
#include <gtest/gtest.h>

#include <algorithm>

#include "headless/host.h"
#include "headless/page_host.h"
#include "zolb/pages/pages.h"

namespace zolb {
namespace {

// Runs the real controls in the headless host. The page site wraps that host, and pages read and
// write through it.
class LibraryControls : public testing::Test {
 protected:
  // Names each new control after the number of controls already there, "0" then "1", and gives it
  // its class's design size. It then runs initProperties and a Resize, as the host does for a
  // placed control.
  headless::HostedControl& place(std::string_view className) {
    const ClassInfo& info = *findClass(className);
    auto& hosted = host.create(className, std::to_string(host.controls().size()),
                               info.designWidthPx, info.designHeightPx);
    hosted.initProperties();
    hosted.deliver("Resize");
    return hosted;
  }
  std::unique_ptr<PropertyPage> show(std::string_view pageName) {
    auto page = createPage(pageName, site);
    page->Initialize();
    page->SelectionChanged();
    return page;
  }
  static Variant get(headless::HostedControl& c, std::string_view name) {
    return c.control().getProperty(name);
  }

  headless::Host host;
  // Declared after host, so host is constructed first and is ready when the site takes it.
  headless::PageHost site{host};
};

// A new button has the caption "&Button". The caption goes only to the first selected button,
// while AlignmentPicture reaches both.
TEST_F(LibraryControls, ButtonPageOnTwoButtons) {
  auto& a = place("MarvoltButton3");
  auto& b = place("MarvoltButton3");
  b.control().setProperty("Caption", "&Zwei");
  site.select(a);
  site.select(b);
  auto page = show("PPMvBtnAllgemein");
  EXPECT_EQ(page->element("txtCaption").text, "&Button");
  EXPECT_EQ(page->element("cmbFocusRahmen").listIndex, 0);  // a new button has no focus frame
  page->userSetText("txtCaption", "&Los");
  page->userChoose("cmbAusrichtungBild", 3);
  page->ApplyChanges();
  EXPECT_EQ(get(a, "Caption").toText(), "&Los");
  // Zugriffstaste follows the applied caption, here the letter after the ampersand in "&Los".
  EXPECT_EQ(get(a, "Zugriffstaste").toText(), "L");
  EXPECT_EQ(get(b, "Caption").toText(), "&Zwei");
  EXPECT_EQ(get(a, "AlignmentPicture").toLong(), 3);
  EXPECT_EQ(get(b, "AlignmentPicture").toLong(), 3);
  EXPECT_TRUE(site.changed());
}

// On real toggle buttons, both captions go to the first control only, while BtnStyle reaches both.
TEST_F(LibraryControls, SwitchingPageWithTheSameCaptionForBothValues) {
  auto& a = place("SwitchingButton3");
  auto& b = place("SwitchingButton3");
  site.select(a);
  site.select(b);
  auto page = show("PPSWBtnAllgemein");
  page->userSetText("txtCaptionTrue", "Licht");
  page->userSetText("txtCaptionFalse", "Licht");
  page->userChoose("cmbBtnStyle", 1);
  page->ApplyChanges();
  EXPECT_EQ(get(a, "CaptionTrue").toText(), "Licht");
  EXPECT_EQ(get(a, "CaptionFalse").toText(), "Licht");
  EXPECT_NE(get(b, "CaptionTrue").toText(), "Licht");
  EXPECT_EQ(get(a, "BtnStyle").toLong(), 1);
  EXPECT_EQ(get(b, "BtnStyle").toLong(), 1);
}

// A stored 13 selects index 0, and the box still shows the first control's UserGroesse as "40".
// Choosing the user entry and typing 0 then writes 40 and 0.0 to both boxes. The second keeps its
// own CaptionFalse, "False".
TEST_F(LibraryControls, CheckboxPageOnTwoCheckBoxes) {
  auto& a = place("MarvoltCheckbox3");
  auto& b = place("MarvoltCheckbox3");
  a.control().setProperty("ChkboxGroesse", 13);
  site.select(a);
  site.select(b);
  auto page = show("PPMVChkbAllgemein");
  EXPECT_EQ(page->element("cmbChkGroesse").listIndex, 0);
  EXPECT_EQ(page->element("txtUserGroesse").text, "40");
  page->userChoose("cmbChkGroesse", 7);
  page->userSetText("txtUserGroesse", "0");
  page->userSetText("txtCaptionFalse", "Aus");
  page->ApplyChanges();
  for (auto* c : {&a, &b}) {
    EXPECT_EQ(get(*c, "ChkboxGroesse").toLong(), 40);
    EXPECT_EQ(get(*c, "UserGroesse").toSingle(), 0.0f);
  }
  EXPECT_EQ(get(a, "CaptionFalse").toText(), "Aus");
  EXPECT_EQ(get(b, "CaptionFalse").toText(), "False");
}

// With ',' as separator, "-3,5" is cleaned to the whole number -4 without a message. "abc" falls
// back to "1" and logs the numbers-only message exactly once.
TEST_F(LibraryControls, UpDownPageCleansNumbersAndAppliesThem) {
  auto& a = place("MarvoltUpDownControl3");
  auto& b = place("MarvoltUpDownControl3");
  site.select(a);
  site.select(b);
  site.setDecimalSeparator(',');
  auto page = show("PPMvUpDownAllgemein");
  EXPECT_EQ(page->element("txtMax").text, "100");
  EXPECT_EQ(page->element("cmbOrientierung").listIndex, 1);
  page->userSetText("txtMin", "-3,5");
  EXPECT_EQ(page->element("txtMin").text, "-4");
  page->userSetText("txtSchritt", "abc");
  EXPECT_EQ(page->element("txtSchritt").text, "1");
  EXPECT_EQ(std::count(site.trace().begin(), site.trace().end(),
                       "message Marvolt Up/Down Control: Bitte geben Sie nur Zahlen ein ohne Komma"),
            1);
  page->userSetText("txtWert", "-2");
  page->userCheck("chkUserBild", 1);
  page->userChoose("cmbOrientierung", 0);
  page->ApplyChanges();
  // Number boxes are written to the first control only, so b keeps Min 0. The check box and the
  // orientation list reach both.
  EXPECT_EQ(get(a, "Min").toLong(), -4);
  EXPECT_EQ(get(a, "Wert").toLong(), -2);
  EXPECT_EQ(get(b, "Min").toLong(), 0);
  for (auto* c : {&a, &b}) {
    EXPECT_TRUE(get(*c, "UserPicture").toBoolean());
    EXPECT_EQ(get(*c, "Orientation").toLong(), 0);
  }
}

// Wert 150 is applied and kept together with Max 200, matching the test's name: Wert before Max.
TEST_F(LibraryControls, ProgressbarPageAppliesWertBeforeMax) {
  auto& bar = place("MarvoltProgressbar3");
  site.select(bar);
  auto page = show("PPMvPrgBarAllgemein");
  EXPECT_EQ(page->element("txtWert").text, "50");
  page->userSetText("txtWert", "150");
  page->userSetText("txtMax", "200");
  page->ApplyChanges();
  EXPECT_EQ(get(bar, "Wert").toLong(), 150);
  EXPECT_EQ(get(bar, "Max").toLong(), 200);

  // A maximum below the minimum stores the minimum.
  bar.control().setProperty("Min", 10);
  page->userSetText("txtMax", "4");
  page->ApplyChanges();
  EXPECT_EQ(get(bar, "Max").toLong(), 10);
}

// Reading the dialog before any use and again after ShowAboutBox gives two different version
// lines. Opening the box logs one "dialog frmAbout" line.
TEST_F(LibraryControls, AboutDialogsAreMadeOnFirstUseAndReused) {
  auto& button = place("MarvoltButton3");
  EXPECT_EQ(host.dialogs().about().dialog("frmAbout")->versionLine(), "Version: 1.02");
  host.clearTrace();
  button.deliver("ShowAboutBox");
  AboutDialog* dialog = host.dialogs().about().dialog("frmAbout");
  EXPECT_EQ(dialog->versionLine(), "Version: 1.00.03");
  EXPECT_EQ(host.trace(), (std::vector<std::string>{"dialog frmAbout"}));

  // The info page opens the same dialog object of the same host.
  auto page = createPage("PPMvBtn", site);
  page->userClick("btnInfo");
  EXPECT_EQ(host.dialogs().about().dialog("frmAbout"), dialog);
  EXPECT_EQ(site.trace(), (std::vector<std::string>{"dialog frmAbout"}));

  // A link click shows the hourglass and restores the default pointer.
  dialog->load();
  // A target without a scheme opens nothing. The screen pointer still ends at 0, the default.
  dialog->URLGoTo("no-scheme-so-nothing-is-opened");
  EXPECT_EQ(host.screenMousePointer(), 0);
}

}  // namespace
}  // namespace zolb
