// Writing and reading the stored set of the progress bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bar_fixture.h"
#include "core/property_store.h"

namespace zolb::testing {
namespace {

using ProgressbarPersistence = BarTest;

// Collects the keys in the order the store holds them, so the tests can compare write order.
std::vector<std::string> keysOf(const host::PropertyStore& store) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : store.values()) keys.push_back(key);
  return keys;
}

// A fresh control has Wert 50, but the store default of Wert is 0, so Wert is the only key
// written. Every other fresh value equals its store default.
TEST_F(ProgressbarPersistence, FreshControlStoresOnlyWertWhoseStoreDefaultDiffers) {
  place();
  host::PropertyStore store("MarvoltProgressbar3");
  bar().WriteProperties(store);
  ASSERT_EQ(keysOf(store), std::vector<std::string>{"Wert"});
  EXPECT_EQ(store.values()[0].second.toLong(), 50);
}

// Sets every property away from its default except Wert, which goes to 0 and so is not written.
TEST_F(ProgressbarPersistence, WritesEveryKeyInOrderWithColoursAsLongs) {
  MarvoltProgressbar3& b = place();
  b.setBackColor(0x80000010u);
  b.setWert(0);
  b.setBarBreite(4);
  b.setBarColor(3);
  b.setMin(5);
  b.setMax(200);
  b.setBarBorderStyle(1);
  b.setBarColorUser(0x00FF00);
  b.setBarBorderColor(0x0000FF);
  b.setBarUsePicture(true);
  b.setBarPicture(makePicture(PictureData::Kind::Bitmap, 1, 1, {0xFF112233u}));
  host::PropertyStore store("MarvoltProgressbar3");
  b.WriteProperties(store);
  const std::vector<std::string> order{"BackColor", "BarBreite", "BarColor",  "Min",
                                       "Max",       "BarBorderStyle", "BarColorUser",
                                       "BarBorderColor", "BarUsePicture", "BarPicture"};
  EXPECT_EQ(keysOf(store), order);  // Wert 0 equals its store default
  EXPECT_EQ(store.values()[0].second.type(), VarType::Long);
  // The system colour 0x80000010 comes back as a signed Long, -2147483632.
  EXPECT_EQ(store.values()[0].second.toLong(), static_cast<std::int32_t>(0x80000010u));
  // Index 8 is BarUsePicture and index 9 is BarPicture in the order above.
  EXPECT_EQ(store.values()[8].second.type(), VarType::Boolean);
  EXPECT_EQ(store.values()[9].second.type(), VarType::Picture);
}

// Max is raised before Min because a Min above the current Max reads back as 0. The saved store
// goes through JSON and back before a second control reads it.
TEST_F(ProgressbarPersistence, RoundTripRestoresEverySettingIncludingAPositiveMin) {
  MarvoltProgressbar3& b = place();
  b.setMax(500);
  b.setMin(120);
  b.setWert(321);
  b.setBarBreite(0);
  b.setBarColor(4);
  b.setBarBorderStyle(2);
  b.setBackColor(0x102030);
  b.setBarColorUser(0x80000012u);
  b.setBarBorderColor(0x445566);
  b.setBarUsePicture(true);
  const Picture picture = makePicture(PictureData::Kind::Bitmap, 2, 1, {0xFF0000FFu, 0xFFFF0000u});
  b.setBarPicture(picture);
  host::PropertyStore saved("MarvoltProgressbar3");
  b.WriteProperties(saved);
  // Through the document, as a file would carry it.
  host::PropertyStore loaded = host::PropertyStore::fromJson(saved.toJson());

  auto& other = host_.create("MarvoltProgressbar3", "copy", 176, 15);
  other.control().ReadProperties(loaded);
  auto& c = dynamic_cast<MarvoltProgressbar3&>(other.control());
  EXPECT_EQ(c.Max(), 500);
  EXPECT_EQ(c.Min(), 120);
  EXPECT_EQ(c.Wert(), 321);
  EXPECT_EQ(c.BarBreite(), 0);
  EXPECT_EQ(c.BarColor(), 4);
  EXPECT_EQ(c.BarBorderStyle(), 2);
  EXPECT_EQ(c.BackColor(), 0x102030u);
  EXPECT_EQ(c.BarColorUser(), 0x80000012u);
  EXPECT_EQ(c.BarBorderColor(), 0x445566u);
  EXPECT_TRUE(c.BarUsePicture());
  ASSERT_NE(c.BarPicture(), nullptr);
  // The pictures are compared by their pixel data, not by identity.
  EXPECT_EQ(c.BarPicture()->argb, picture->argb);
}

// Only Min and Max are stored. The trace shows Min applied once before Max and again after it,
// which is how a stored Min above the default Max keeps its value.
TEST_F(ProgressbarPersistence, ReadAppliesKeysInOrderAndRestoresMinAfterMax) {
  host::PropertyStore store("MarvoltProgressbar3");
  store.set("Min", Variant(std::int32_t{30}));
  store.set("Max", Variant(std::int32_t{80}));
  hosted_ = &host_.create("MarvoltProgressbar3", "bar", 176, 15);
  hosted_->control().ReadProperties(store);
  EXPECT_EQ(bar().Min(), 30);
  EXPECT_EQ(bar().Max(), 80);
  const std::vector<std::string> expected{
      "changed BackColor",      "changed Wert",         "changed BarBreite",
      "changed BarColor",       "changed Min",          "changed Max",
      "changed Min",            "changed BarBorderStyle", "changed BarColorUser",
      "changed BarBorderColor", "changed BarUsePicture"};
  EXPECT_EQ(host_.trace(), expected);
}

// Keys that are absent take the store defaults, so Wert becomes 0 here.
TEST_F(ProgressbarPersistence, ReadOfAnEmptySetGivesTheStoreDefaults) {
  host::PropertyStore store("MarvoltProgressbar3");
  hosted_ = &host_.create("MarvoltProgressbar3", "bar", 176, 15);
  hosted_->control().ReadProperties(store);
  MarvoltProgressbar3& b = bar();
  EXPECT_EQ(b.BackColor(), 0xE3DFE0u);
  EXPECT_EQ(b.Wert(), 0);  // the store default, not the fresh 50
  EXPECT_EQ(b.BarBreite(), 2);
  EXPECT_EQ(b.Max(), 100);
  EXPECT_EQ(b.BarColorUser(), 0xFF0000u);
  EXPECT_EQ(host_.trace().size(), 10u);  // the picture goes to its holder without a setter
}

// BarBreite is read before BarColor and keeps its new value. Max comes after the bad string and is
// never applied, so reading neither rolls back nor goes on.
TEST_F(ProgressbarPersistence, ReadStopsAtTheFirstBadValue) {
  MarvoltProgressbar3& b = place();
  host::PropertyStore store("MarvoltProgressbar3");
  store.set("BarBreite", Variant(std::int32_t{4}));
  store.set("BarColor", Variant("not a number"));
  store.set("Max", Variant(std::int32_t{300}));
  EXPECT_THROW(b.ReadProperties(store), ConversionError);
  EXPECT_EQ(b.BarBreite(), 4);  // read before the failure
  EXPECT_EQ(b.Max(), 100);      // never reached
}

TEST_F(ProgressbarPersistence, WriteStopsAtTheFirstFailingWrite) {
  MarvoltProgressbar3& b = place();
  b.setWert(7);
  // A bag whose third write fails: the handler stops there and reports it.
  struct FailingBag : PropertyBag {
    int writes = 0;
    Variant read(std::string_view, const Variant& d) override { return d; }
    void write(std::string_view key, const Variant&, const Variant&) override {
      ++writes;
      if (key == "BarBreite") throw HostError("disk full");
    }
  } bag;
  EXPECT_THROW(b.WriteProperties(bag), HostError);
  EXPECT_EQ(bag.writes, 3);
}

}  // namespace
}  // namespace zolb::testing
