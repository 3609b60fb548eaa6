// The pattern every general page follows, shown on the push button's and the toggle button's
// pages with two selected controls.
#include <gtest/gtest.h>

#include "page_fakes.h"
#include "zolb/pages/pages.h"

namespace zolb {
namespace {

using testing_pages::FakeControl;
using testing_pages::RecordingPageSite;

// The two buttons differ in caption, Enabled and BtnStyle. Only the first holds the alignment and
// focus frame values. The page is already initialized when each test starts.
class ButtonPage : public testing::Test {
 protected:
  ButtonPage() {
    // AbstandRahmen 8 is the focus list's last entry, index 8, and AlignmentPicture 3 is index 3.
    // Every list here selects the index equal to the stored value.
    first.with("Caption", "&OK").with("Enabled", true).with("BtnStyle", 2)
        .with("Alignment", 0).with("AlignmentPicture", 3).with("AbstandRahmen", 8);
    second.with("Caption", "&Cancel").with("Enabled", false).with("BtnStyle", 1);
    site.selection = {&first, &second};
    page = createPage("PPMvBtnAllgemein", site);
    page->Initialize();
  }

  FakeControl first{marvoltButton3Info()};
  FakeControl second{marvoltButton3Info()};
  RecordingPageSite site;
  std::unique_ptr<PropertyPage> page;
};

// SelectionChanged reads only the first selected control and writes nothing into it. The focus
// list has 9 entries, from "0 - ohne" to "8 - 8 Pixel".
TEST_F(ButtonPage, SelectionChangedReadsTheFirstControlAndFillsTheListsOnce) {
  page->SelectionChanged();
  EXPECT_EQ(page->element("txtCaption").text, "&OK");
  EXPECT_EQ(page->element("chkEnabled").value, 1);
  EXPECT_EQ(page->element("cmbBtnStyle").entries,
            (std::vector<std::string>{"0 - XP Style (default)", "1 - Normal", "2 - Vista Style"}));
  EXPECT_EQ(page->element("cmbAusrichtung").entries,
            (std::vector<std::string>{"0 - Links", "1 - Zentriert (default)", "2 - Rechts"}));
  EXPECT_EQ(page->element("cmbAusrichtungBild").entries,
            (std::vector<std::string>{"0 - Oben (default)", "1 - Unten", "2 - Rechts",
                                      "3 - Links"}));
  const auto& focus = page->element("cmbFocusRahmen").entries;
  ASSERT_EQ(focus.size(), 9u);
  EXPECT_EQ(focus[0], "0 - ohne");
  EXPECT_EQ(focus[1], "1 - mittig (default)");
  EXPECT_EQ(focus[8], "8 - 8 Pixel");
  EXPECT_EQ(page->element("cmbBtnStyle").listIndex, 2);
  EXPECT_EQ(page->element("cmbAusrichtung").listIndex, 0);
  EXPECT_EQ(page->element("cmbAusrichtungBild").listIndex, 3);
  EXPECT_EQ(page->element("cmbFocusRahmen").listIndex, 8);
  EXPECT_EQ(site.log.back(), "changed-flag True");
  EXPECT_TRUE(first.writes.empty());

  // A new selection refreshes the text and check boxes but leaves the lists alone.
  site.selection = {&second, &first};
  // The second call refreshes the caption and check box from the new first control, "&Cancel" and
  // 0. BtnStyle keeps index 2 and its 3 entries, because lists are filled and selected only once.
  page->SelectionChanged();
  EXPECT_EQ(page->element("txtCaption").text, "&Cancel");
  EXPECT_EQ(page->element("chkEnabled").value, 0);
  EXPECT_EQ(page->element("cmbBtnStyle").listIndex, 2);
  EXPECT_EQ(page->element("cmbBtnStyle").entries.size(), 3u);
  // Applying now writes the lists as they stand into the new selection.
  page->ApplyChanges();
  EXPECT_EQ(second.longOf("BtnStyle"), 2);
  EXPECT_EQ(second.longOf("AbstandRahmen"), 8);
  EXPECT_EQ(second.textOf("Caption"), "&Cancel");
}

// Texts and check boxes are written only to the first control. The second keeps "&Cancel" and its
// own false Enabled, while every list value goes to both.
TEST_F(ButtonPage, ApplyWritesTextsToTheFirstControlAndListsToAll) {
  page->SelectionChanged();
  page->userSetText("txtCaption", "&Neu");
  page->userCheck("chkEnabled", 0);
  page->userChoose("cmbBtnStyle", 1);
  page->userChoose("cmbAusrichtung", 2);
  page->ApplyChanges();

  EXPECT_EQ(first.textOf("Caption"), "&Neu");
  EXPECT_FALSE(first.getProperty("Enabled").toBoolean());
  EXPECT_EQ(second.textOf("Caption"), "&Cancel");
  EXPECT_FALSE(second.getProperty("Enabled").toBoolean());
  for (FakeControl* c : {&first, &second}) {
    EXPECT_EQ(c->longOf("BtnStyle"), 1);
    EXPECT_EQ(c->longOf("Alignment"), 2);
    EXPECT_EQ(c->longOf("AlignmentPicture"), 3);
    EXPECT_EQ(c->longOf("AbstandRahmen"), 8);
  }
  // The first control's write order: Enabled, then the texts, then the four lists. The second
  // control gets only the list part.
  EXPECT_EQ(first.writes, (std::vector<std::string>{"Enabled", "Caption", "BtnStyle", "Alignment",
                                                    "AlignmentPicture", "AbstandRahmen"}));
  EXPECT_EQ(second.writes,
            (std::vector<std::string>{"BtnStyle", "Alignment", "AlignmentPicture",
                                      "AbstandRahmen"}));
}

// Counts one flag per user event: "x" gives 1, the keys y, z and backspace give 3, the first
// uncheck gives 1, the repeat gives none, and re-choosing index 2 gives 1, for 6 in all. The text
// ends as "xy".
TEST_F(ButtonPage, EveryEditSetsTheChangedFlag) {
  page->SelectionChanged();
  site.log.clear();
  page->userSetText("txtCaption", "x");
  page->userType("txtCaption", "yz\b");
  page->userCheck("chkEnabled", 0);
  page->userCheck("chkEnabled", 0);  // already clear: no click
  page->userChoose("cmbBtnStyle", 2);  // the entry already selected still reports its click
  EXPECT_EQ(site.count("changed-flag True"), 6u);
  EXPECT_EQ(page->element("txtCaption").text, "xy");
}

// Applying without edits writes every value back to the first control unchanged.
TEST_F(ButtonPage, ApplyingWithoutEditsWritesEveryValueBackUnchanged) {
  page->SelectionChanged();
  page->ApplyChanges();
  EXPECT_EQ(first.textOf("Caption"), "&OK");
  EXPECT_TRUE(first.getProperty("Enabled").toBoolean());
  EXPECT_EQ(first.longOf("BtnStyle"), 2);
  EXPECT_EQ(first.longOf("AlignmentPicture"), 3);
  // The lists come from the first control, so the second takes its values.
  EXPECT_EQ(second.longOf("BtnStyle"), 2);
  // Enabled is never written to the second control, so it keeps its own false.
  EXPECT_FALSE(second.getProperty("Enabled").toBoolean());
}

// A page over a copy of the first control's values counts the changed flags of a SelectionChanged
// that succeeds. Setting AbstandRahmen to 9, which has no entry in the 0 to 8 focus list, then
// makes the fixture page fail.
TEST_F(ButtonPage, AValueOutsideItsListStopsSelectionChanged) {
  RecordingPageSite normalSite;
  FakeControl normal{marvoltButton3Info()};
  normal.values = first.values;
  normalSite.selection = {&normal};
  createPage("PPMvBtnAllgemein", normalSite)->SelectionChanged();

  first.with("AbstandRahmen", 9);
  EXPECT_THROW(page->SelectionChanged(), HostError);
  // The lists before it are filled and selected; the focus list is filled but shows nothing,
  // and neither its click nor the final changed flag happened.
  EXPECT_EQ(page->element("cmbAusrichtungBild").listIndex, 3);
  EXPECT_EQ(page->element("cmbFocusRahmen").entries.size(), 9u);
  EXPECT_EQ(page->element("cmbFocusRahmen").listIndex, -1);
  // The failing run logs 2 changed flags fewer than the baseline: the focus list's click and the
  // final flag.
  EXPECT_EQ(site.count("changed-flag True") + 2, normalSite.count("changed-flag True"));

  // The lists count as filled now; applying writes the missing selection as -1.
  page->SelectionChanged();
  EXPECT_EQ(page->element("cmbFocusRahmen").listIndex, -1);
  page->ApplyChanges();
  EXPECT_EQ(second.longOf("AbstandRahmen"), -1);
}

// The second control refuses Alignment. The HostError carries the property name, and the second
// control has received only BtnStyle, which was written before it.
TEST_F(ButtonPage, ASetterThatFailsEndsApplyChangesAndNamesTheProperty) {
  page->SelectionChanged();
  second.refused = "Alignment";
  try {
    page->ApplyChanges();
    FAIL() << "no error";
  } catch (const HostError& e) {
    EXPECT_STREQ(e.what(), "Alignment: refused");
  }
  EXPECT_EQ(second.writes, (std::vector<std::string>{"BtnStyle"}));
}

TEST_F(ButtonPage, AGetterThatFailsEndsSelectionChangedAndNamesTheProperty) {
  // Only one property is unreadable per pass. In the second pass Enabled can be read again, so the
  // error must come from BtnStyle.
  for (const char* property : {"Enabled", "BtnStyle"}) {
    first.unreadable = property;
    try {
      page->SelectionChanged();
      FAIL() << "no error";
    } catch (const HostError& e) {
      EXPECT_EQ(std::string(e.what()), std::string(property) + ": unreadable");
    }
  }
}

// The toggle button's page has two caption boxes, both read from and written to the first control
// only. Its Label5 is drawn bold.
TEST(SwitchingPage, TwoCaptionsGoToTheFirstControlInTheirOrder) {
  FakeControl first{switchingButton3Info()}, second{switchingButton3Info()};
  first.with("CaptionTrue", "An").with("CaptionFalse", "Aus").with("Enabled", true);
  RecordingPageSite site;
  site.selection = {&first, &second};
  auto page = createPage("PPSWBtnAllgemein", site);
  page->SelectionChanged();
  EXPECT_EQ(page->element("txtCaptionTrue").text, "An");
  EXPECT_EQ(page->element("txtCaptionFalse").text, "Aus");
  EXPECT_EQ(page->element("cmbFocusRahmen").entries.size(), 9u);
  EXPECT_TRUE(page->element("Label5").font->bold);

  // The same text in both boxes gives a caption that does not follow the value.
  page->userSetText("txtCaptionTrue", "Licht");
  page->userSetText("txtCaptionFalse", "Licht");
  page->userChoose("cmbAusrichtungBild", 2);
  page->ApplyChanges();
  // CaptionFalse is written before CaptionTrue, as on the check box page. The lists follow for
  // both controls.
  EXPECT_EQ(first.writes,
            (std::vector<std::string>{"Enabled", "CaptionFalse", "CaptionTrue", "BtnStyle",
                                      "Alignment", "AlignmentPicture", "AbstandRahmen"}));
  EXPECT_EQ(first.textOf("CaptionTrue"), "Licht");
  EXPECT_EQ(first.textOf("CaptionFalse"), "Licht");
  EXPECT_EQ(second.textOf("CaptionTrue"), "");
  EXPECT_EQ(second.longOf("AlignmentPicture"), 2);
}

// With nothing selected, SelectionChanged passes on the host's HostError before it logs anything.
TEST(GeneralPages, SelectionChangedWithoutASelectionReportsTheHostsError) {
  RecordingPageSite site;
  auto page = createPage("PPMvPrgBarAllgemein", site);
  EXPECT_THROW(page->SelectionChanged(), HostError);
  EXPECT_TRUE(site.log.empty());
}

}  // namespace
}  // namespace zolb
