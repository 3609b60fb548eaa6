// The progress bar's page: unchecked number fields, Wert applied before Max.
#include <gtest/gtest.h>

#include "page_fakes.h"
#include "zolb/pages/pages.h"

namespace zolb {
namespace {

using testing_pages::FakeControl;
using testing_pages::RecordingPageSite;

// Seeds only the first control, leaves the second at its type defaults, shows the page and clears
// the log so each test sees only what its own steps record.
class ProgressbarPage : public testing::Test {
 protected:
  ProgressbarPage() {
    first.with("Wert", 30).with("Max", 100).with("BarUsePicture", true).with("BarBorderStyle", 5)
        .with("BarBreite", 2).with("BarColor", 4);
    site.selection = {&first, &second};
    page = createPage("PPMvPrgBarAllgemein", site);
    page->Initialize();
    page->SelectionChanged();
    site.log.clear();
  }

  FakeControl first{marvoltProgressbar3Info()};
  FakeControl second{marvoltProgressbar3Info()};
  RecordingPageSite site;
  std::unique_ptr<PropertyPage> page;
};

TEST_F(ProgressbarPage, ShowsTheBarAndAppliesWertBeforeMax) {
  EXPECT_EQ(page->element("txtWert").text, "30");
  EXPECT_EQ(page->element("txtMax").text, "100");
  EXPECT_EQ(page->element("chkUsePicture").value, 1);
  EXPECT_EQ(page->element("cmbBarStyle").entries.back(), "5 - Vista Style");
  EXPECT_EQ(page->element("cmbBarStyle").entries[2], "2 - Erhöht");
  EXPECT_EQ(page->element("cmbBarBreite").entries.back(), "5 - Komplett ausgefüllt");
  EXPECT_EQ(page->element("cmbBarColor").entries.front(), "0 - Farbverlauf Grün (default)");
  EXPECT_EQ(page->element("cmbBarColor").listIndex, 4);

  page->userSetText("txtWert", "150");
  page->userSetText("txtMax", "200");
  page->userChoose("cmbBarBreite", 5);
  // Each of the three edits raises the changed flag once, and valid numbers bring no message.
  EXPECT_EQ(site.count("changed-flag True"), 3u);
  EXPECT_TRUE(site.messages().empty());
  page->ApplyChanges();
  // The first control receives every property with Wert before Max: Wert 150 is written while Max
  // still holds 100, and Max 200 follows.
  EXPECT_EQ(first.writes, (std::vector<std::string>{"BarUsePicture", "Wert", "Max",
                                                    "BarBorderStyle", "BarBreite", "BarColor"}));
  EXPECT_EQ(first.longOf("Wert"), 150);
  EXPECT_EQ(first.longOf("Max"), 200);
  // The second control gets only the three list properties, set from what the page shows:
  // BarBorderStyle 5 comes from the first control, BarBreite 5 from the user's choice.
  EXPECT_EQ(second.writes,
            (std::vector<std::string>{"BarBorderStyle", "BarBreite", "BarColor"}));
  EXPECT_EQ(second.longOf("BarBreite"), 5);
  EXPECT_EQ(second.longOf("BarBorderStyle"), 5);
}

TEST_F(ProgressbarPage, ATextThatIsNoNumberStopsApplyAfterWhatWentBefore) {
  page->userSetText("txtMax", "viel");
  page->userCheck("chkUsePicture", 0);
  try {
    page->ApplyChanges();
    FAIL() << "no error";
  } catch (const ConversionError& e) {
    EXPECT_NE(std::string(e.what()).find("Max"), std::string::npos) << e.what();
  }
  // Writes stop at the failing Max: BarUsePicture and Wert stay written, and the second control
  // gets nothing.
  EXPECT_EQ(first.writes, (std::vector<std::string>{"BarUsePicture", "Wert"}));
  EXPECT_FALSE(first.getProperty("BarUsePicture").toBoolean());
  EXPECT_TRUE(second.writes.empty());
}

TEST_F(ProgressbarPage, NumberTextsFollowTheDecimalSeparator) {
  site.separator = ',';
  // With ',' as separator, "12,5" reads as 12.5.
  page->userSetText("txtWert", "12,5");
  page->ApplyChanges();
  EXPECT_EQ(first.longOf("Wert"), 12);  // the property rounds half to even
  site.separator = '.';
  // The field still holds "12,5"; with '.' as separator the same text is no number, so the
  // separator is read when applying.
  EXPECT_THROW(page->ApplyChanges(), ConversionError);
}

}  // namespace
}  // namespace zolb
