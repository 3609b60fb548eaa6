// The info pages and the page list of each control.
#include <gtest/gtest.h>

#include <set>

#include "page_fakes.h"
#include "zolb/pages/page_list.h"
#include "zolb/pages/pages.h"

namespace zolb {
namespace {

using testing_pages::RecordingPageSite;

// propertyPages maps a class name to its ordered page names, and an unknown class gets an empty
// list.
TEST(PageLists, EachControlNamesItsPagesInOrder) {
  using V = std::vector<std::string_view>;
  EXPECT_EQ(propertyPages("MarvoltButton3"),
            (V{"PPMvBtn", "PPMvBtnAllgemein", "StandardFont", "StandardColor", "StandardPicture"}));
  EXPECT_EQ(propertyPages("SwitchingButton3"),
            (V{"PSwBtn", "PPSWBtnAllgemein", "StandardFont", "StandardColor", "StandardPicture"}));
  EXPECT_EQ(propertyPages("MarvoltCheckbox3"),
            (V{"PMvChkb", "PPMVChkbAllgemein", "StandardFont", "StandardColor"}));
  EXPECT_EQ(propertyPages("MarvoltUpDownControl3"),
            (V{"PPMvUpDown", "PPMvUpDownAllgemein", "StandardColor", "StandardPicture"}));
  EXPECT_EQ(propertyPages("MarvoltProgressbar3"),
            (V{"PPMvPrgBar", "PPMvPrgBarAllgemein", "StandardColor", "StandardPicture"}));
  EXPECT_TRUE(propertyPages("Unknown").empty());

  // Every page a control names, except the host's own, is one the library can create.
  RecordingPageSite site;
  std::size_t own = 0;
  for (const ClassInfo* info : allClasses())
    for (std::string_view name : propertyPages(info->name)) {
      // rfind with start position 0 matches only at the beginning, so this skips names that start
      // with "Standard". createPage returns nullptr for such names.
      if (name.rfind("Standard", 0) == 0) continue;
      auto page = createPage(name, site);
      ASSERT_NE(page, nullptr) << name;
      EXPECT_EQ(page->name(), name);
      ++own;
    }
  // The number of non-Standard names across all classes equals the library's page count.
  EXPECT_EQ(own, pageNames().size());
  EXPECT_EQ(createPage("StandardFont", site), nullptr);
}

// One info page: its name, its size, and the dialog name its Info button logs.
struct InfoCase {
  const char* page;
  std::int32_t width, height;
  const char* dialog;
};

class InfoPages : public testing::TestWithParam<InfoCase> {};

TEST_P(InfoPages, InfoButtonOpensTheControlsAboutDialog) {
  const InfoCase& c = GetParam();
  RecordingPageSite site;
  auto page = createPage(c.page, site);
  // The picture's pixel size is the page size divided by 15. For example, 5925 by 3495 gives 395
  // by 233.
  EXPECT_EQ(page->tabCaption(), "Copyright / Info");
  EXPECT_EQ(page->width(), c.width);
  EXPECT_EQ(page->height(), c.height);
  const PageElement& button = page->element("btnInfo");
  EXPECT_EQ(button.caption, "Info");
  EXPECT_EQ(button.place.width, 4575);
  EXPECT_EQ(button.place.height, 375);
  EXPECT_GE(button.place.left, 600);
  EXPECT_LE(button.place.left, 720);
  EXPECT_GE(button.place.top, 2280);
  EXPECT_LE(button.place.top, 2520);
  const PageElement& picture = page->element("Picture1");
  EXPECT_EQ(picture.place.width, c.width);
  EXPECT_EQ(picture.picture->widthPx, c.width / 15);
  EXPECT_EQ(picture.picture->heightPx, c.height / 15);

  // Nothing to read or write, with or without a selection.
  page->Initialize();
  page->SelectionChanged();
  page->ApplyChanges();
  EXPECT_TRUE(site.log.empty());
  // Each click opens the dialog again, so two clicks log two identical lines.
  page->userClick("btnInfo");
  page->userClick("btnInfo");
  EXPECT_EQ(site.log, (std::vector<std::string>{std::string("dialog ") + c.dialog,
                                                std::string("dialog ") + c.dialog}));
}

// The last argument names each instance after its page, so a failure names the page.
INSTANTIATE_TEST_SUITE_P(EveryInfoPage, InfoPages,
                         testing::Values(InfoCase{"PPMvBtn", 5925, 3495, "frmAbout"},
                                         InfoCase{"PSwBtn", 5925, 3495, "frmAboutSW"},
                                         InfoCase{"PMvChkb", 5925, 3495, "frmAboutC"},
                                         InfoCase{"PPMvUpDown", 5970, 3510, "frmAboutUD"},
                                         InfoCase{"PPMvPrgBar", 5775, 3225, "frmAboutBar"}),
                         [](const auto& info) { return std::string(info.param.page); });

// Checks every page: element names are unique, and elements with a tabIndex of 0 or more run 0, 1,
// 2 in element order, while negative ones are skipped. Each element fits inside the page, and each
// page has at least one tab stop.
TEST(PageElements, TabOrderRunsWithoutGapsAndNamesAreUnique) {
  RecordingPageSite site;
  for (std::string_view name : pageNames()) {
    auto page = createPage(name, site);
    std::set<std::string_view> names;
    std::int32_t nextTab = 0;
    for (const PageElement& e : page->elements()) {
      EXPECT_TRUE(names.insert(e.name).second) << name << " " << e.name;
      if (e.tabIndex >= 0) {
        EXPECT_EQ(e.tabIndex, nextTab++) << name << " " << e.name;
      }
      EXPECT_LE(e.place.left + e.place.width, page->width()) << name << " " << e.name;
      EXPECT_LE(e.place.top + e.place.height, page->height()) << name << " " << e.name;
    }
    EXPECT_GT(nextTab, 0) << name;
  }
}

// Each refusal throws invalid_argument before anything is logged. The page was never shown, so its
// style list has no entries to choose from yet.
TEST(PageElements, UserActionsRefuseWhatTheElementCannotTake) {
  RecordingPageSite site;
  auto page = createPage("PPMvBtnAllgemein", site);
  EXPECT_THROW(page->userSetText("chkEnabled", "x"), std::invalid_argument);
  EXPECT_THROW(page->userSetText("txtNothing", "x"), std::invalid_argument);
  EXPECT_THROW(page->userCheck("chkEnabled", 2), std::invalid_argument);
  EXPECT_THROW(page->userChoose("cmbBtnStyle", 0), std::invalid_argument);  // not filled yet
  EXPECT_THROW(page->userClick("txtCaption"), std::invalid_argument);
  EXPECT_TRUE(site.log.empty());
}

// Each character and each backspace is one keystroke with its own flag, so "Grö\bü" gives 5. The
// backspace removes all of "ö", even though it takes two bytes in UTF-8.
TEST(PageElements, TypingAddsAndDeletesWholeCharacters) {
  RecordingPageSite site;
  auto page = createPage("PPMvBtnAllgemein", site);
  page->userType("txtCaption", "Grö\bü");
  EXPECT_EQ(page->element("txtCaption").text, "Grü");
  EXPECT_EQ(site.count("changed-flag True"), 5u);
  // Three backspaces empty "Grü" and add 3 flags for 8 in all. The fourth deletes nothing and logs
  // nothing.
  page->userType("txtCaption", "\b\b\b\b");  // the last backspace finds nothing to delete
  EXPECT_EQ(page->element("txtCaption").text, "");
  EXPECT_EQ(site.count("changed-flag True"), 8u);
}

}  // namespace
}  // namespace zolb
