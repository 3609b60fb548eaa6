// A fresh control's values, the stored set's key orders and defaults, the failure rules of the
// three life-cycle handlers, and the inner buttons' own designed set.
#include "core/property_store.h"
#include "updown_fixture.h"

namespace zolb::updown_test {
namespace {

// A 2 x 2 bitmap in one ARGB colour; distinct colours let a round trip tell the four holders apart
// by their pixel data.
Picture tinyPicture(std::uint32_t argb) {
  return makePicture(PictureData::Kind::Bitmap, 2, 2, {argb, argb, argb, argb});
}

class UpDownPersistence : public UpDownTest {
 protected:
  // A control made as a form host makes a stored one: no InitProperties before the read.
  MarvoltUpDownControl3& create(std::int32_t w = 33, std::int32_t h = 25) {
    // Sets hosted_, so the fixture's updown(), button() and inner() act on this control; clearing
    // the trace drops the notices from construction.
    hosted_ = &host_.create("MarvoltUpDownControl3", "ud", w, h);
    host_.clearTrace();
    return updown();
  }
};

TEST_F(UpDownPersistence, AFreshControlIsHorizontalXPFromZeroToHundredInStepsOfOne) {
  create();
  // The trace shows the order in which the defaults are assigned, which differs from the read and
  // write orders: PictureDown comes before PictureUp, and Focusrahmen is last.
  hosted_->initProperties();
  MarvoltUpDownControl3& u = updown();
  EXPECT_EQ(u.Orientation(), axUpDownOrientation::ud_Orientation_Horizontal);
  EXPECT_EQ(u.BtnStyle(), axUpDownStyle::ud_XPStyle);
  EXPECT_EQ(u.Focusrahmen(), axUpDownFRD::ud_FocusRahmen_None);
  EXPECT_EQ(u.Min(), 0);
  EXPECT_EQ(u.Max(), 100);
  EXPECT_EQ(u.Wert(), 0);
  EXPECT_EQ(u.Increment(), 1);
  EXPECT_EQ(u.BackColor(), 0xE3DFE0u);
  EXPECT_TRUE(u.Enabled());
  EXPECT_FALSE(u.UserPicture());
  EXPECT_EQ(u.PictureUp(), nullptr);
  EXPECT_EQ(u.PictureRight(), nullptr);
  EXPECT_EQ(trace(), (Trace{"changed Orientation", "changed BtnStyle", "changed Min",
                            "changed Max", "changed Wert", "changed Increment",
                            "changed BackColor", "changed Enabled", "changed UserPicture",
                            "changed PictureDown", "changed PictureUp", "changed PictureRight",
                            "changed PictureLeft", "changed Focusrahmen"}));
}

TEST_F(UpDownPersistence, InitPropertiesSkipsAFailingAssignmentAndGoesOn) {
  create();
  // Every assignment stores its value and then fails to notify; each failure ends that setter
  // only, and the next assignment still runs.
  host_.failures().failAlways("propertyChanged");
  // The call still succeeds and every value is stored; the failed notices leave no trace line.
  EXPECT_TRUE(hosted_->initProperties());
  EXPECT_EQ(updown().Max(), 100);
  EXPECT_EQ(updown().Increment(), 1);
  EXPECT_EQ(updown().BackColor(), 0xE3DFE0u);
  EXPECT_TRUE(updown().Enabled());
  EXPECT_EQ(trace(), Trace{});
}

TEST_F(UpDownPersistence, ReadsEveryKeyInItsOrderWithItsDefault) {
  create();
  // The bag records each key asked for, and holds no values, so each read falls back to that key's
  // default.
  RecordingBag bag;
  hosted_->readProperties(bag);
  EXPECT_EQ(bag.reads,
            (Trace{"Orientation", "BtnStyle", "Min", "Max", "Wert", "Increment", "BackColor",
                   "Enabled", "Focusrahmen", "UserPicture", "PictureUp", "PictureDown",
                   "PictureLeft", "PictureRight"}));
  // An empty set loads as a fresh control does.
  MarvoltUpDownControl3& u = updown();
  EXPECT_EQ(u.Orientation(), axUpDownOrientation::ud_Orientation_Horizontal);
  EXPECT_TRUE(u.Enabled());
  EXPECT_EQ(u.Max(), 100);
  EXPECT_EQ(u.Increment(), 1);
  // The same default colour as 0xE3DFE0, written in decimal.
  EXPECT_EQ(u.BackColor(), 14933984u);
}

TEST_F(UpDownPersistence, ReadingStopsAtTheFirstFailingKeyAndKeepsWhatWasApplied) {
  create();
  RecordingBag bag;
  // Orientation 0 and BtnStyle 2 load as Vertikal and VistaStyle.
  bag.values = {{"Orientation", 0}, {"BtnStyle", 2}, {"Min", 5}, {"Max", 9}, {"Wert", 7}};
  // The fourth read is the fourth key in read order: Orientation, BtnStyle, Min, Max.
  host_.failures().failNth("read", 4);  // "Max"
  EXPECT_FALSE(hosted_->readProperties(bag));
  EXPECT_EQ(updown().Orientation(), axUpDownOrientation::ud_Orientation_Vertikal);
  EXPECT_EQ(updown().BtnStyle(), axUpDownStyle::ud_VistaStyle);
  EXPECT_EQ(updown().Min(), 5);
  // Max reads 0, not its default 100: create() ran no InitProperties, so the keys the read never
  // reached keep a zeroed control's values.
  EXPECT_EQ(updown().Max(), 0);
  EXPECT_EQ(updown().Wert(), 0);
  ASSERT_FALSE(trace().empty());
  EXPECT_EQ(trace().back().rfind("error ReadProperties: ", 0), 0u) << trace().back();
}

TEST_F(UpDownPersistence, AValueOfTheWrongTypeStopsReading) {
  create();
  RecordingBag bag;
  // A text where Min expects a Long; Min is the third key read, and the recorded reads end there.
  bag.values = {{"Min", "viele"}};
  EXPECT_FALSE(hosted_->readProperties(bag));
  EXPECT_EQ(bag.reads.back(), "Min");
}

TEST_F(UpDownPersistence, WritesEveryKeyInItsOrderWithItsDefaultAndType) {
  place();
  RecordingBag bag;
  EXPECT_TRUE(hosted_->writeProperties(bag));
  // Each entry is key, type, value and default; every value equals its default on a fresh control.
  // UserPicture is written last, while the read takes it before the pictures.
  EXPECT_EQ(bag.writes,
            (Trace{"Orientation Long=1|1", "BtnStyle Long=0|0", "Min Long=0|0",
                   "Max Long=100|100", "Wert Long=0|0", "Increment Long=1|1",
                   "BackColor Colour=14933984|14933984", "Enabled Boolean=True|True",
                   "Focusrahmen Long=0|0", "PictureUp Picture", "PictureDown Picture",
                   "PictureLeft Picture", "PictureRight Picture",
                   "UserPicture Boolean=False|False"}));
}

TEST_F(UpDownPersistence, WritingStopsAtTheFirstFailingKey) {
  place();
  RecordingBag bag;
  // The third write fails, so only the first two keys reach the bag.
  host_.failures().failNth("write", 3);
  EXPECT_FALSE(hosted_->writeProperties(bag));
  EXPECT_EQ(bag.writes.size(), 2u);
}

TEST_F(UpDownPersistence, AWrittenSetReadsBackEveryProperty) {
  MarvoltUpDownControl3& u = place();
  const Picture up = tinyPicture(0xFF112233u), down = tinyPicture(0xFF445566u);
  const Picture left = tinyPicture(0xFF778899u), right = tinyPicture(0x80AABBCCu);
  u.setOrientation(axUpDownOrientation::ud_Orientation_Vertikal);
  u.setBtnStyle(axUpDownStyle::ud_Normal);
  // Values far from the defaults, including negative limits, value and step, and a colour with its
  // top bit set, so the round trip covers each property.
  u.setMin(-20);
  u.setMax(-3);
  u.setWert(-7);
  u.setIncrement(-2);
  u.setBackColor(0x80000005u);
  u.setEnabled(false);
  u.setFocusrahmen(axUpDownFRD::ud_FocusRahmen_Default);
  u.setUserPicture(true);
  u.setPictureUp(up);
  u.setPictureDown(down);
  u.setPictureLeft(left);
  u.setPictureRight(right);

  host::PropertyStore store("MarvoltUpDownControl3", host_.ambientFont());
  ASSERT_TRUE(hosted_->writeProperties(store));
  // The store is turned into JSON and parsed back, so the second control reads a set rebuilt from
  // its text form.
  host::PropertyStore readable =
      host::PropertyStore::fromJson(store.toJson(), host_.ambientFont());

  // A second control, made as a form host makes a stored one, so the read alone supplies its
  // values.
  headless::HostedControl& again = host_.create("MarvoltUpDownControl3", "again", 33, 25);
  ASSERT_TRUE(again.readProperties(readable));
  auto& v = dynamic_cast<MarvoltUpDownControl3&>(again.control());
  EXPECT_EQ(v.Orientation(), axUpDownOrientation::ud_Orientation_Vertikal);
  EXPECT_EQ(v.BtnStyle(), axUpDownStyle::ud_Normal);
  EXPECT_EQ(v.Min(), -20);
  EXPECT_EQ(v.Max(), -3);
  EXPECT_EQ(v.Wert(), -7);
  EXPECT_EQ(v.Increment(), -2);
  EXPECT_EQ(v.BackColor(), 0x80000005u);
  EXPECT_FALSE(v.Enabled());
  EXPECT_EQ(v.Focusrahmen(), axUpDownFRD::ud_FocusRahmen_Default);
  EXPECT_TRUE(v.UserPicture());
  // The pictures read back are compared by their pixel data, since each expectation checks argb,
  // not the handle.
  for (const auto& [picture, original] :
       {std::pair{v.PictureUp(), up}, std::pair{v.PictureDown(), down},
        std::pair{v.PictureLeft(), left}, std::pair{v.PictureRight(), right}}) {
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->argb, original->argb);
  }
}

TEST_F(UpDownPersistence, AFreshControlWritesNothingButItsDefaults) {
  place();
  host::PropertyStore store("MarvoltUpDownControl3", host_.ambientFont());
  ASSERT_TRUE(hosted_->writeProperties(store));
  // Every key was at its default, and the store holds no values after the write.
  EXPECT_TRUE(store.values().empty());
}

// The inner buttons are loaded from the designed layout, as a form host loads a designed form:
// an empty caption and "MS Sans Serif" 8.25 points, every other key at the button's own read
// default, then dressed by the layout.
TEST_F(UpDownPersistence, InnerButtonsComeFromTheirDesignedSet) {
  create();
  for (int i : {0, 1}) {
    const MarvoltButton3& b = button(i);
    EXPECT_EQ(b.Caption(), "");
    EXPECT_EQ(b.Zugriffstaste(), "");
    EXPECT_EQ(b.FontName(), "MS Sans Serif");
    EXPECT_FLOAT_EQ(b.FontSize(), 8.25f);
    EXPECT_EQ(b.Alignment(), axBtnAlignment::btn_Zentriert);
    EXPECT_EQ(b.AbstandRahmen(), FocusRectDistance::btn_mittig);  // read default, until arranged
    EXPECT_TRUE(b.Enabled());
  }
  // The layout names the two inner buttons MarvoltButton1 and MarvoltButton2.
  EXPECT_EQ(inner(0).name(), "MarvoltButton1");
  EXPECT_EQ(inner(1).name(), "MarvoltButton2");
}

TEST_F(UpDownPersistence, ConstructionFailsCleanlyWhenTheHostCannotEmbedTheButtons) {
  // The host refuses to embed the second inner button; construction throws HostError, and no
  // control named "ud" is left for find to return.
  host_.failures().failNth("addEmbeddedControl", 2);
  EXPECT_THROW(host_.create("MarvoltUpDownControl3", "ud", 33, 25), HostError);
  EXPECT_EQ(host_.find("ud"), nullptr);
}

}  // namespace
}  // namespace zolb::updown_test
