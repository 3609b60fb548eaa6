// What each setter stores, tells the host and sets off, and the values no setter refuses.
#include <limits>

#include "updown_fixture.h"

namespace zolb::updown_test {
namespace {

class UpDownProperties : public UpDownTest {
 protected:
  void SetUp() override { place(); }
  std::int64_t innerRedraws() {
    return inner(0).surface().refreshCount() + inner(1).surface().refreshCount();
  }
};

// The four numbers only notify: the control shows no number, so nothing is arranged or drawn.
TEST_F(UpDownProperties, NumbersNotifyWithoutArrangingOrDrawing) {
  const auto before = innerRedraws();
  updown().setMin(50);
  updown().setMax(10);
  updown().setWert(500);
  updown().setIncrement(0);
  EXPECT_EQ(innerRedraws(), before);
  EXPECT_EQ(trace(), (Trace{"changed Min", "changed Max", "changed Wert", "changed Increment"}));
  EXPECT_EQ(updown().Min(), 50);
  EXPECT_EQ(updown().Max(), 10);
  EXPECT_EQ(updown().Wert(), 500);
  EXPECT_EQ(updown().Increment(), 0);
}

TEST_F(UpDownProperties, EverySettingOfTheLookArrangesTheButtonsAnew) {
  struct Case {
    const char* name;
    Variant value;
  };
  const Case cases[] = {{"Orientation", 0},     {"BtnStyle", 2},
                        {"BackColor", Colour{255}}, {"Enabled", false},
                        {"Focusrahmen", 1},     {"UserPicture", true},
                        {"PictureUp", Picture()}, {"PictureDown", Picture()},
                        {"PictureLeft", Picture()}, {"PictureRight", Picture()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host_.clearTrace();
    const auto before = innerRedraws();
    hosted_->control().setProperty(c.name, c.value);
    EXPECT_EQ(trace(), Trace{"changed " + std::string(c.name)});
    EXPECT_GT(innerRedraws(), before);
  }
}

TEST_F(UpDownProperties, EnumerationCodesOutsideTheirListsAreStored) {
  updown().setOrientation(static_cast<axUpDownOrientation>(7));
  updown().setFocusrahmen(static_cast<axUpDownFRD>(-3));
  updown().setBtnStyle(static_cast<axUpDownStyle>(42));
  EXPECT_EQ(value(updown().Orientation()), 7);
  EXPECT_EQ(value(updown().Focusrahmen()), -3);
  EXPECT_EQ(value(updown().BtnStyle()), 42);
}

// The style is kept in single precision: whole numbers beyond 2^24 come back rounded to what
// single precision holds. The largest Longs round up to 2^31, which no Long holds; they read
// back as the largest Long instead of failing, so the control can still be saved.
TEST_F(UpDownProperties, TheStyleIsKeptInSinglePrecision) {
  const struct {
    std::int32_t set;
    std::int32_t back;
  } cases[] = {{16777217, 16777216},
               {-16777219, -16777220},
               {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max()},
               {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min()}};
  for (const auto& c : cases) {
    hosted_->control().setProperty("BtnStyle", c.set);
    EXPECT_EQ(hosted_->control().getProperty("BtnStyle").toLong(), c.back) << c.set;
    RecordingBag bag;
    EXPECT_TRUE(hosted_->writeProperties(bag));
  }
}

TEST_F(UpDownProperties, EnabledGoesToBothInnerButtons) {
  updown().setEnabled(false);
  EXPECT_FALSE(button(0).Enabled());
  EXPECT_FALSE(button(1).Enabled());
  updown().setEnabled(true);
  EXPECT_TRUE(button(0).Enabled());
  EXPECT_TRUE(button(1).Enabled());
}

TEST_F(UpDownProperties, PicturesAreKeptByReference) {
  const Picture p = makePicture(PictureData::Kind::Icon, 9, 9, std::vector<std::uint32_t>(81));
  hosted_->control().setProperty("PictureLeft", p);
  EXPECT_EQ(updown().PictureLeft(), p);
  EXPECT_EQ(hosted_->control().getProperty("PictureLeft").toPicture(), p);
  EXPECT_EQ(updown().PictureUp(), nullptr);
}

TEST_F(UpDownProperties, ASetterWhoseNoticeFailsReportsItWithTheValueStored) {
  host_.failures().failNth("propertyChanged", 1);
  EXPECT_THROW(updown().setWert(12), HostError);
  EXPECT_EQ(updown().Wert(), 12);
  host_.failures().failNth("propertyChanged", 1);
  EXPECT_THROW(updown().setOrientation(axUpDownOrientation::ud_Orientation_Vertikal), HostError);
  // The failure ended the setter before the buttons were arranged.
  EXPECT_EQ(button(0).AlignmentPicture(), axBtnPictureAlignment::btn_Bild_Links);
}

TEST_F(UpDownProperties, ByNameAccessUsesThePublishedNames) {
  EXPECT_THROW(hosted_->control().getProperty("Caption"), UnknownMemberError);
  EXPECT_THROW(hosted_->control().invoke("InitProgressmeter"), UnknownMemberError);
  hosted_->control().setProperty("Wert", "17");
  EXPECT_EQ(updown().Wert(), 17);
}

TEST_F(UpDownProperties, ShowAboutBoxOpensTheUpDownDialogAndIgnoresFailures) {
  hosted_->deliver("ShowAboutBox");
  EXPECT_EQ(trace(), Trace{"dialog frmAboutUD"});
  host_.clearTrace();
  host_.failures().failAlways("showModalDialog");
  hosted_->deliver("ShowAboutBox");
  EXPECT_TRUE(trace().empty());
}

}  // namespace
}  // namespace zolb::updown_test
