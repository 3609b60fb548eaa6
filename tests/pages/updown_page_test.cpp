// The up/down control's page: four number fields cleaned on every change.
#include <gtest/gtest.h>

#include "page_fakes.h"
#include "zolb/pages/pages.h"

namespace zolb {
namespace {

using testing_pages::FakeControl;
using testing_pages::RecordingPageSite;

// The line a Critical message box with the control's title leaves in the site's log.
const std::string kNumbersOnly =
    "message Marvolt Up/Down Control: Bitte geben Sie nur Zahlen ein ohne Komma";

class UpDownPage : public testing::Test {
 protected:
  // Construction stops before showing the page, so a test can set the decimal separator first and
  // then call show().
  UpDownPage() {
    first.with("Min", -5).with("Max", 50).with("Increment", 5).with("Wert", 10)
        .with("Enabled", true).with("UserPicture", false).with("Orientation", 1)
        .with("Focusrahmen", 1).with("BtnStyle", 2);
    site.selection = {&first, &second};
    page = createPage("PPMvUpDownAllgemein", site);
  }
  void show() {
    page->Initialize();
    page->SelectionChanged();
    site.log.clear();
  }

  FakeControl first{marvoltUpDownControl3Info()};
  FakeControl second{marvoltUpDownControl3Info()};
  RecordingPageSite site;
  std::unique_ptr<PropertyPage> page;
};

TEST_F(UpDownPage, ShowsTheNumbersAndTheLists) {
  show();
  EXPECT_EQ(page->element("txtMin").text, "-5");
  EXPECT_EQ(page->element("txtMax").text, "50");
  EXPECT_EQ(page->element("txtSchritt").text, "5");
  EXPECT_EQ(page->element("txtWert").text, "10");
  EXPECT_EQ(page->element("cmbBtnStyle").entries,
            (std::vector<std::string>{"0 - XP Style (default)", "1 - Normal", "2 - VistaStyle"}));
  EXPECT_EQ(page->element("cmbOrientierung").entries,
            (std::vector<std::string>{"0 - Vertikal", "1 - Horizontal"}));
  EXPECT_EQ(page->element("cmbFocusrahmen").entries,
            (std::vector<std::string>{"0 - none", "1 - default"}));
  EXPECT_EQ(page->element("cmbBtnStyle").listIndex, 2);
  EXPECT_EQ(page->element("cmbOrientierung").listIndex, 1);
  EXPECT_EQ(page->element("cmbFocusrahmen").listIndex, 1);
  EXPECT_TRUE(site.messages().empty());
}

// One text put into one field: what the field shows afterwards, whether the numbers-only message
// appears, and how often the changed flag is raised.
struct NumberCase {
  const char* field;
  const char* text;
  char separator;
  const char* finalText;
  bool message;
  // A cleaned text sets the flag twice: once for the cleaned text, once for the change that
  // needed cleaning.
  std::size_t changedFlags;
};

class NumberFields : public UpDownPage, public testing::WithParamInterface<NumberCase> {};

// A number becomes the largest whole number not above it, so "-3,5" with ',' gives -4; a text that
// is no number is replaced by the field's fallback with one message.
TEST_P(NumberFields, LeaveTheWholeNumberRoundedDown) {
  const NumberCase& c = GetParam();
  site.separator = c.separator;
  show();
  page->userSetText(c.field, c.text);
  EXPECT_EQ(page->element(c.field).text, c.finalText);
  EXPECT_EQ(site.messages(),
            c.message ? std::vector<std::string>{kNumbersOnly} : std::vector<std::string>{});
  EXPECT_EQ(site.count("changed-flag True"), c.changedFlags);
}

// Fallbacks differ per field: Min and Wert fall back to 0, Max to 100 although the control holds
// 50, Schritt to 1. " 7 " and "2.5e3" are rewritten and so flag twice; "17" stays as typed and
// flags once; "1e999" is refused like text; a lone "-" stays with no flag.
INSTANTIATE_TEST_SUITE_P(
    Inputs, NumberFields,
    testing::Values(NumberCase{"txtMin", "12.7", '.', "12", false, 2},
                    NumberCase{"txtMin", "-3,5", ',', "-4", false, 2},
                    NumberCase{"txtMin", "-3,5", '.', "0", true, 1},
                    NumberCase{"txtMin", "17", '.', "17", false, 1},
                    NumberCase{"txtWert", "12.7", ',', "0", true, 1},
                    NumberCase{"txtWert", "-0.2", '.', "-1", false, 2},
                    NumberCase{"txtWert", "0.5", '.', "0", false, 2},
                    NumberCase{"txtWert", "-0", '.', "0", false, 2},
                    NumberCase{"txtMax", "", '.', "100", true, 1},
                    NumberCase{"txtMax", " 7 ", '.', "7", false, 2},
                    NumberCase{"txtMax", "2.5e3", '.', "2500", false, 2},
                    NumberCase{"txtMax", "1e999", '.', "100", true, 1},
                    NumberCase{"txtSchritt", "abc", '.', "1", true, 1},
                    NumberCase{"txtSchritt", "--1", '.', "1", true, 1},
                    NumberCase{"txtSchritt", "-", '.', "-", false, 0}));

TEST_F(UpDownPage, TypingCleansEachKey) {
  show();
  // The minus waits for its digits; "-12." is cleaned back to "-12".
  page->userSetText("txtWert", "-");
  // Keys arrive one at a time, so "-1", "-12" and "-12." are each cleaned in turn.
  page->userType("txtWert", "12.");
  EXPECT_EQ(page->element("txtWert").text, "-12");
  // Deleting every character: "-1", then "-" waits, then the empty text is refused.
  page->userType("txtWert", "\b\b\b");
  EXPECT_EQ(page->element("txtWert").text, "0");
  // The empty text falls back to Wert's 0 and brings exactly one message.
  EXPECT_EQ(site.messages(), (std::vector<std::string>{kNumbersOnly}));
  // Keys after a digit append to it: "0-" is no number.
  page->userType("txtWert", "-");
  EXPECT_EQ(page->element("txtWert").text, "0");
  // The refused "0-" resets to 0 and adds a second message.
  EXPECT_EQ(site.messages().size(), 2u);
}

TEST_F(UpDownPage, ApplyWritesNumbersToTheFirstAndTheRestToAll) {
  show();
  page->userSetText("txtMax", "80");
  page->userCheck("chkUserBild", 1);
  page->userChoose("cmbOrientierung", 0);
  page->userChoose("cmbBtnStyle", 1);
  page->ApplyChanges();
  // Enabled and the four numbers go only to the first control; style, orientation, picture and
  // focus settings follow for both.
  EXPECT_EQ(first.writes,
            (std::vector<std::string>{"Enabled", "Min", "Max", "Increment", "Wert", "BtnStyle",
                                      "Orientation", "UserPicture", "Focusrahmen"}));
  EXPECT_EQ(first.longOf("Max"), 80);
  EXPECT_EQ(first.longOf("Min"), -5);
  EXPECT_EQ(second.writes,
            (std::vector<std::string>{"BtnStyle", "Orientation", "UserPicture", "Focusrahmen"}));
  for (FakeControl* c : {&first, &second}) {
    EXPECT_TRUE(c->getProperty("UserPicture").toBoolean());
    EXPECT_EQ(c->longOf("Orientation"), 0);
    EXPECT_EQ(c->longOf("BtnStyle"), 1);
    // Focusrahmen was never touched, yet the second control now holds the first's 1, as every
    // shown list value is written to all.
    EXPECT_EQ(c->longOf("Focusrahmen"), 1);
  }
}

TEST_F(UpDownPage, ALoneMinusMakesApplyFailWithATypeError) {
  show();
  // A lone minus survives cleaning but cannot convert, so apply stops at Max after Enabled and Min
  // are written.
  page->userSetText("txtMax", "-");
  EXPECT_THROW(page->ApplyChanges(), ConversionError);
  EXPECT_EQ(first.writes, (std::vector<std::string>{"Enabled", "Min"}));
}

TEST_F(UpDownPage, ANumberBeyondTheLongRangeOverflowsOnApply) {
  show();
  // 3000000000 is above 2147483647, the largest 32-bit value, yet passes cleaning; only the
  // conversion on apply fails.
  page->userSetText("txtWert", "3000000000");
  EXPECT_EQ(page->element("txtWert").text, "3000000000");
  EXPECT_THROW(page->ApplyChanges(), ConversionError);
}

}  // namespace
}  // namespace zolb
