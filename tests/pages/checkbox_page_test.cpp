// The check box's page: the box size list, the user size box shown with it, and the check of
// the user size on every change of its text.
#include <gtest/gtest.h>

#include "page_fakes.h"
#include "zolb/pages/pages.h"

namespace zolb {
namespace {

using testing_pages::FakeControl;
using testing_pages::RecordingPageSite;

// Expected when the text is no number under the site's decimal separator: the empty text, "abc",
// "44,0" with '.' and "44.0" with ','.
const std::string kNumbersOnly =
    "message Marvolt Checkbox: Für die Userdefinierte Grösse sind nur Zahlen erlaubt";
// Expected for numbers below 40 other than zero, such as "4" and "-42".
const std::string kAtLeast40 =
    "message Marvolt Checkbox: Für die Userdefinierte muss mind. eine Grösse von 40 Eingestellt "
    "werden.";
// Expected for numbers of at least 40 that are odd or have a fraction, such as "41", "41.5" and,
// with ',', "41,5" or a stored 44.5 shown as "44,5".
const std::string kEvenOnly =
    "message Marvolt Checkbox: Die Userdefinierte Grösse muss eine gerade Zahl sein.";

// Selects two fake check boxes, and only the first gets values. So any value the second shows
// after applying came from the page.
class CheckboxPage : public testing::Test {
 protected:
  CheckboxPage() {
    // A ChkboxGroesse of 40 matches the last size entry, index 7, which is the one that shows the
    // user size box. UserGroesse 40.0f then appears there as "40".
    first.with("CaptionTrue", "Ja").with("CaptionFalse", "Nein").with("Enabled", true)
        .with("ChkboxGroesse", 40).with("UserGroesse", 40.0f).with("SymbolStyle", 5)
        .with("AbstandRahmen", 2);
    site.selection = {&first, &second};
    page = createPage("PPMVChkbAllgemein", site);
  }
  // Brings the page to its shown state, then drops what Initialize and SelectionChanged logged.
  // Later checks of the log see only the test's own actions.
  void show() {
    page->Initialize();
    page->SelectionChanged();
    site.log.clear();
  }

  FakeControl first{marvoltCheckbox3Info()};
  FakeControl second{marvoltCheckbox3Info()};
  RecordingPageSite site;
  // Declared last, so it is destroyed first, before the site and the controls it was created with.
  std::unique_ptr<PropertyPage> page;
};

// Steps through the box's visibility: hidden after Initialize, shown once the list selects the
// user entry, hidden again when another size is chosen. Text typed into the hidden box is refused.
TEST_F(CheckboxPage, InitialiseHidesTheUserSizeUntilItsEntryIsSelected) {
  page->Initialize();
  EXPECT_FALSE(page->element("txtUserGroesse").visible);
  EXPECT_FALSE(page->element("lblUserGroesse").visible);
  EXPECT_TRUE(site.log.empty());

  page->SelectionChanged();
  EXPECT_EQ(page->element("cmbChkGroesse").listIndex, 7);
  EXPECT_TRUE(page->element("txtUserGroesse").visible);
  EXPECT_TRUE(page->element("lblUserGroesse").visible);
  EXPECT_EQ(page->element("txtUserGroesse").text, "40");
  EXPECT_TRUE(site.messages().empty());

  page->userChoose("cmbChkGroesse", 2);
  EXPECT_FALSE(page->element("txtUserGroesse").visible);
  EXPECT_FALSE(page->element("lblUserGroesse").visible);
  EXPECT_THROW(page->userSetText("txtUserGroesse", "44"), std::invalid_argument);
  page->userChoose("cmbChkGroesse", 7);
  EXPECT_TRUE(page->element("txtUserGroesse").visible);
}

// The size list's entries run in steps of 4 from 12 to 36, plus 40 for the user entry. The stored
// SymbolStyle 5 selects index 5, so for this list the index equals the value.
TEST_F(CheckboxPage, ListsHaveTheirEntriesAndTheSizeListItsSizes) {
  show();
  EXPECT_EQ(page->element("cmbChkGroesse").entries,
            (std::vector<std::string>{"12 - 12 Pixel (default)", "16 - 16 Pixel", "20 - 20 Pixel",
                                      "24 - 24 Pixel", "28 - 28 Pixel", "32 - 32 Pixel",
                                      "36 - 36 Pixel", "40 - Userdefiniert"}));
  EXPECT_EQ(page->element("cmbFocusRahmen").entries,
            (std::vector<std::string>{"0 - ohne", "1 - passend", "2 - default"}));
  EXPECT_EQ(page->element("cmbSymbolStyle").entries.back(), "5 - Ausrufezeichen");
  EXPECT_EQ(page->element("cmbSymbolStyle").listIndex, 5);
  EXPECT_EQ(page->element("cmbAusrichtung").entries[1], "1 - Zentriert (default)");
  EXPECT_EQ(page->element("txtCaptionTrue").text, "Ja");
  EXPECT_EQ(page->element("txtCaptionFalse").text, "Nein");
}

// 13 lies between the entries 12 and 16. The list falls back to index 0, and applying writes that
// entry's size, 12, in place of 13.
TEST_F(CheckboxPage, ASizeTheListDoesNotHaveShowsTheFirstEntryAndAppliesAsIt) {
  first.with("ChkboxGroesse", 13);
  show();
  EXPECT_EQ(page->element("cmbChkGroesse").listIndex, 0);
  EXPECT_FALSE(page->element("txtUserGroesse").visible);
  page->ApplyChanges();
  EXPECT_EQ(first.longOf("ChkboxGroesse"), 12);
}

// Typing 48 passes the check. Choosing index 6 then selects 36 and hides the box. Sizes and list
// values reach both controls, while the captions and the Enabled box reach only the first.
TEST_F(CheckboxPage, ApplyWritesSizesToAllAndCaptionsToTheFirst) {
  show();
  page->userSetText("txtUserGroesse", "48");
  page->userChoose("cmbChkGroesse", 6);
  page->userSetText("txtCaptionTrue", "An");
  page->userCheck("chkEnabled", 0);
  page->ApplyChanges();
  for (FakeControl* c : {&first, &second}) {
    EXPECT_EQ(c->longOf("ChkboxGroesse"), 36);
    // Written even though a fixed size is chosen and the box is hidden.
    EXPECT_FLOAT_EQ(c->getProperty("UserGroesse").toSingle(), 48.0f);
    EXPECT_EQ(c->longOf("SymbolStyle"), 5);
  }
  EXPECT_EQ(first.textOf("CaptionTrue"), "An");
  EXPECT_FALSE(first.getProperty("Enabled").toBoolean());
  EXPECT_EQ(second.textOf("CaptionTrue"), "");
  // The order in which ApplyChanges writes into the first control: the check box and captions
  // first, then the lists, then the two sizes.
  EXPECT_EQ(first.writes,
            (std::vector<std::string>{"Enabled", "CaptionFalse", "CaptionTrue", "BtnStyle",
                                      "Alignment", "AbstandRahmen", "SymbolStyle",
                                      "ChkboxGroesse", "UserGroesse"}));
}

// One input for the user size box: the typed text, the separator the site reports, the expected
// messages, the text left in the box, and how many changed flags were logged.
struct SizeCase {
  const char* text;
  char separator;
  std::vector<std::string> messages;
  const char* finalText;
  std::size_t changedFlags;
};

class UserSizeValidation : public CheckboxPage,
                           public testing::WithParamInterface<SizeCase> {};

// The separator is set before show(), so the text shown at SelectionChanged already follows it.
TEST_P(UserSizeValidation, ChecksEveryChangeOfTheText) {
  const SizeCase& c = GetParam();
  site.separator = c.separator;
  show();
  page->userSetText("txtUserGroesse", c.text);
  EXPECT_EQ(site.messages(), c.messages);
  EXPECT_EQ(page->element("txtUserGroesse").text, c.finalText);
  EXPECT_EQ(site.count("changed-flag True"), c.changedFlags);
}

// For example, "41.5" with '.' is a number of at least 40 but not an even one, so kEvenOnly is
// logged and the box falls back to "40". "1e2" reads as 100 and passes unchanged.
INSTANTIATE_TEST_SUITE_P(
    Inputs, UserSizeValidation,
    testing::Values(
        // A refused text is reset to "40", which passes and sets the flag.
        SizeCase{"4", '.', {kAtLeast40}, "40", 1},
        SizeCase{"41", '.', {kEvenOnly}, "40", 1},
        SizeCase{"41.5", '.', {kEvenOnly}, "40", 1},
        SizeCase{"42", '.', {}, "42", 1},
        SizeCase{"44.0", '.', {}, "44.0", 1},
        SizeCase{"1e2", '.', {}, "1e2", 1},
        // Zero stands for the default box: no word, no flag.
        SizeCase{"0", '.', {}, "0", 0},
        SizeCase{"", '.', {kNumbersOnly}, "40", 1},
        SizeCase{"abc", '.', {kNumbersOnly}, "40", 1},
        SizeCase{"-42", '.', {kAtLeast40}, "40", 1},
        SizeCase{"44,0", '.', {kNumbersOnly}, "40", 1},
        SizeCase{"44,0", ',', {}, "44,0", 1},
        SizeCase{"44.0", ',', {kNumbersOnly}, "40", 1},
        SizeCase{"41,5", ',', {kEvenOnly}, "40", 1}));

// Each keystroke is checked on its own. "4" then "4" gives "404", which passes. Two backspaces
// give "40", which passes, and then "4", which is refused and reset.
TEST_F(CheckboxPage, TypingOverFortyDigitByDigit) {
  show();
  page->userSetText("txtUserGroesse", "4");  // the first key over a selected "40"
  EXPECT_EQ(site.messages(), (std::vector<std::string>{kAtLeast40}));
  EXPECT_EQ(page->element("txtUserGroesse").text, "40");
  site.log.clear();
  page->userType("txtUserGroesse", "4");
  EXPECT_EQ(page->element("txtUserGroesse").text, "404");
  EXPECT_TRUE(site.messages().empty());
  page->userType("txtUserGroesse", "\b\b");  // "40", then "4" is refused
  EXPECT_EQ(site.messages(), (std::vector<std::string>{kAtLeast40}));
  EXPECT_EQ(page->element("txtUserGroesse").text, "40");
}

// Zero passes the check, so ApplyChanges converts the text and stores 0.0 rather than the reset
// value 40.
TEST_F(CheckboxPage, ZeroIsAppliedAsZero) {
  show();
  page->userSetText("txtUserGroesse", "0");
  page->ApplyChanges();
  EXPECT_EQ(first.getProperty("UserGroesse").toSingle(), 0.0f);
}

// show() is not used here, because it would clear the message that SelectionChanged logs while
// checking the stored value.
TEST_F(CheckboxPage, TheUserSizeIsShownWithTheSystemsDecimalSeparator) {
  first.with("UserGroesse", 44.5f);
  site.separator = ',';
  page->Initialize();
  page->SelectionChanged();
  // "44,5" is a number by the comma rules, but not an even one.
  EXPECT_EQ(site.messages(), (std::vector<std::string>{kEvenOnly}));
  EXPECT_EQ(page->element("txtUserGroesse").text, "40");

  // A comma text is applied by the same rules.
  page->userSetText("txtUserGroesse", "46,0");
  page->ApplyChanges();
  EXPECT_FLOAT_EQ(first.getProperty("UserGroesse").toSingle(), 46.0f);
}

// ApplyChanges raises ConversionError when it cannot turn the box's text into a number.
TEST_F(CheckboxPage, ApplyStopsAtAUserSizeThatIsNoNumber) {
  // Only a page that was never shown can hold such a text: the check resets any other.
  page->Initialize();
  EXPECT_THROW(page->ApplyChanges(), ConversionError);
}

}  // namespace
}  // namespace zolb
