// The setter rules of the progress bar, its notifications, which setters clear the surface,
// and InitProgressmeter.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "bar_fixture.h"

namespace zolb::testing {
namespace {

using ProgressbarProperties = BarTest;

// The values a placed control reports. Wert 50 here differs from the store default of 0 that an
// empty read gives.
TEST_F(ProgressbarProperties, FreshControlHasItsPlacedValues) {
  MarvoltProgressbar3& b = place();
  EXPECT_EQ(b.BackColor(), 0xE3DFE0u);
  EXPECT_EQ(b.BarColorUser(), 0xFF0000u);
  EXPECT_EQ(b.Wert(), 50);
  EXPECT_EQ(b.BarColor(), 0);
  EXPECT_EQ(b.BarBorderColor(), 0u);
  EXPECT_EQ(b.BarBreite(), 2);
  EXPECT_EQ(b.Min(), 0);
  EXPECT_EQ(b.Max(), 100);
  EXPECT_EQ(b.BarBorderStyle(), 0);
  EXPECT_FALSE(b.BarUsePicture());
  EXPECT_EQ(b.BarPicture(), nullptr);
}

// InitProperties goes through every setter once, BarPicture included, and each setter reports its
// change. The order differs from the order ReadProperties uses.
TEST_F(ProgressbarProperties, InitPropertiesAssignsThroughTheSettersInOrder) {
  hosted_ = &host_.create("MarvoltProgressbar3", "bar", 176, 15);
  hosted_->control().InitProperties();
  const std::vector<std::string> expected{
      "changed BackColor",      "changed BarColorUser",   "changed BarBreite",
      "changed BarColor",       "changed Min",            "changed Max",
      "changed Wert",           "changed BarBorderStyle", "changed BarBorderColor",
      "changed BarUsePicture",  "changed BarPicture"};
  EXPECT_EQ(host_.trace(), expected);
}

// property is assigned by name through setProperty after Max and then Min are in place. readBack
// is what getProperty then returns.
struct ClampCase {
  const char* property;
  std::int32_t maxBefore;  // Max in force (set before Min when Min is under test)
  std::int32_t minBefore;
  std::int32_t assigned;
  std::int32_t readBack;
};

class ProgressbarClamps : public BarTest, public ::testing::WithParamInterface<ClampCase> {};

// Max is set before Min so that a Min case is checked against the intended Max; for example, Min
// 120 under Max 100 reads back as 0.
TEST_P(ProgressbarClamps, SetterRuleGivesTheStoredValue) {
  const ClampCase& c = GetParam();
  MarvoltProgressbar3& b = place();
  b.setMax(c.maxBefore);
  b.setMin(c.minBefore);
  b.setProperty(c.property, Variant(c.assigned));
  EXPECT_EQ(b.getProperty(c.property).toLong(), c.readBack);
}

// These cases encode the setter rules. Wert below 0 becomes 0, but a Wert above Max is kept.
// BarBreite above 5 becomes 5 and below 0 becomes 2. Min above Max or below 0 reads back as 0, and
// a Max below Min takes Min. BarColor and BarBorderStyle are stored unchecked.
INSTANTIATE_TEST_SUITE_P(
    Rules, ProgressbarClamps,
    ::testing::Values(ClampCase{"Wert", 100, 0, -5, 0}, ClampCase{"Wert", 100, 0, 0, 0},
                      ClampCase{"Wert", 100, 0, 150, 150},
                      ClampCase{"Wert", 100, 0, INT_MIN, 0},
                      ClampCase{"Wert", 100, 0, INT_MAX, INT_MAX},
                      ClampCase{"BarBreite", 100, 0, 9, 5}, ClampCase{"BarBreite", 100, 0, -1, 2},
                      ClampCase{"BarBreite", 100, 0, 0, 0}, ClampCase{"BarBreite", 100, 0, 5, 5},
                      ClampCase{"BarBreite", 100, 0, INT_MIN, 2},
                      ClampCase{"Min", 100, 0, 120, 0}, ClampCase{"Min", 100, 0, -3, 0},
                      ClampCase{"Min", 100, 0, 100, 100}, ClampCase{"Min", 100, 0, 40, 40},
                      ClampCase{"Max", 100, 10, 4, 10}, ClampCase{"Max", 100, 10, 10, 10},
                      ClampCase{"Max", 100, 0, -7, 0}, ClampCase{"Max", 100, 0, INT_MAX, INT_MAX},
                      ClampCase{"BarColor", 100, 0, 7, 7}, ClampCase{"BarColor", 100, 0, -1, -1},
                      ClampCase{"BarBorderStyle", 100, 0, 9, 9},
                      ClampCase{"BarBorderStyle", 100, 0, -4, -4}));

// High-bit system colours and any other 32-bit value are stored untouched.
TEST_F(ProgressbarProperties, ColoursAreKeptAsGivenIncludingSystemColours) {
  MarvoltProgressbar3& b = place();
  b.setBackColor(0x80000010u);
  b.setBarColorUser(0x80000005u);
  b.setBarBorderColor(0x12345678u);
  EXPECT_EQ(b.getProperty("BackColor").toColour(), 0x80000010u);
  EXPECT_EQ(b.getProperty("BarColorUser").toColour(), 0x80000005u);
  EXPECT_EQ(b.getProperty("BarBorderColor").toColour(), 0x12345678u);
}

// Assigning a property its own current value still fires exactly one notice, carrying that
// property's name.
TEST_F(ProgressbarProperties, EachSetterReportsItsOwnName) {
  MarvoltProgressbar3& b = place();
  for (const char* name : {"BackColor", "Wert", "BarColor", "BarBorderColor", "BarBreite", "Min",
                           "Max", "BarBorderStyle", "BarColorUser", "BarUsePicture",
                           "BarPicture"}) {
    host_.clearTrace();
    b.setProperty(name, b.getProperty(name));
    EXPECT_EQ(host_.trace(), std::vector<std::string>{std::string("changed ") + name}) << name;
  }
}

// Setting a property to its current value shows whether its setter clears the surface: with
// no frame and a fill too short for a segment, a mark drawn on the surface survives a redraw
// unless the setter clears first.
struct ClearCase {
  const char* property;
  bool clears;
};

class ProgressbarClearing : public BarTest, public ::testing::WithParamInterface<ClearCase> {};

// A clearing setter turns the mark white; the other setters leave it in place.
TEST_P(ProgressbarClearing, OnlyTheLookChangingSettersClear) {
  MarvoltProgressbar3& b = place();
  b.setBarBorderStyle(4);  // pb_Kein
  b.setWert(1);            // fill 2: no segment
  surface().pset(50, 7, 0x0000FF);
  b.setProperty(GetParam().property, b.getProperty(GetParam().property));
  EXPECT_EQ(pixel(50, 7), GetParam().clears ? 0xFFFFFFu : 0x0000FFu);
}

INSTANTIATE_TEST_SUITE_P(
    Setters, ProgressbarClearing,
    ::testing::Values(ClearCase{"BackColor", false}, ClearCase{"Wert", false},
                      ClearCase{"Min", false}, ClearCase{"Max", false},
                      ClearCase{"BarColor", true}, ClearCase{"BarBorderColor", true},
                      ClearCase{"BarBreite", true}, ClearCase{"BarBorderStyle", true},
                      ClearCase{"BarColorUser", true}, ClearCase{"BarUsePicture", true},
                      ClearCase{"BarPicture", true}));

// Without a frame, lowering Wert leaves the old segment at 160 in place. InitProgressmeter sets
// Wert to 0 with a single notice. The Wert 0 redraw whitens the inside and paints the XP outline
// column at x 0.
TEST_F(ProgressbarProperties, InitProgressmeterRestartsFromACleanSurface) {
  MarvoltProgressbar3& b = place();
  b.setBarBorderStyle(4);
  b.setWert(100);
  ASSERT_NE(pixel(160, 7), 0xFFFFFFu);  // the last segment
  b.setWert(10);
  EXPECT_NE(pixel(160, 7), 0xFFFFFFu) << "lowering Wert without a frame keeps old segments";
  host_.clearTrace();
  b.invoke("InitProgressmeter");
  EXPECT_EQ(b.Wert(), 0);
  EXPECT_EQ(host_.trace(), std::vector<std::string>{"changed Wert"});
  // Wert 0 draws the cleared XP frame whatever the style, then the style's right edge.
  EXPECT_EQ(pixel(160, 7), 0xFFFFFFu);
  EXPECT_EQ(pixel(0, 7), 0x898989u);
}

// Setter failures are not swallowed. The value is stored first, then a failing change notice, or a
// failing surface clear in a clearing setter, reaches the caller.
TEST_F(ProgressbarProperties, SetterFailureTravelsToTheCallerAfterStoring) {
  MarvoltProgressbar3& b = place();
  host_.failures().failNth("propertyChanged", 1);
  EXPECT_THROW(b.setWert(70), HostError);
  EXPECT_EQ(b.Wert(), 70);
  host_.failures().failNth("cls", 1);
  EXPECT_THROW(b.setBarColor(1), HostError);
  EXPECT_EQ(b.BarColor(), 1);
}

// The second notice from InitProperties is BarColorUser's. Its failure is swallowed, the value is
// already stored and the remaining setters still run, so the trace holds ten of the eleven
// notices.
TEST_F(ProgressbarProperties, InitPropertiesSkipsAFailingAssignment) {
  hosted_ = &host_.create("MarvoltProgressbar3", "bar", 176, 15);
  host_.failures().failNth("propertyChanged", 2);  // BarColorUser's notice
  EXPECT_NO_THROW(hosted_->control().InitProperties());
  MarvoltProgressbar3& b = bar();
  EXPECT_EQ(b.BarColorUser(), 0xFF0000u);  // stored before the failing notice
  EXPECT_EQ(b.Wert(), 50);
  EXPECT_EQ(b.Max(), 100);
  EXPECT_EQ(host_.trace().size(), 10u);
}

// The About box puts a dialog name in the trace, and a failing dialog does not throw. An unknown
// method name raises UnknownMemberError.
TEST_F(ProgressbarProperties, ShowAboutBoxOpensTheDialogAndIgnoresFailure) {
  MarvoltProgressbar3& b = place();
  b.invoke("ShowAboutBox");
  EXPECT_EQ(host_.trace(), std::vector<std::string>{"dialog frmAboutBar"});
  host_.failures().failAlways("showModalDialog");
  EXPECT_NO_THROW(b.invoke("ShowAboutBox"));
  EXPECT_THROW(b.invoke("Refresh"), UnknownMemberError);
}

}  // namespace
}  // namespace zolb::testing
