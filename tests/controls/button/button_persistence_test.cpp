// A new button's values and the stored set: key orders, types and defaults as read and written,
// failures, and a set written and read back through the host's property store.
#include "button_fixture.h"
#include "core/property_store.h"

namespace zolb::button_test {
namespace {

using Trace = std::vector<std::string>;

// Records every read and write with its key, value and default, and answers reads from a set of
// stored values or with the default.
class RecordingBag final : public PropertyBag {
 public:
  // One recorded call. For reads, value stays empty and only the default is kept.
  struct Entry {
    std::string key;
    Variant value;
    Variant defaultValue;
  };
  // Calls are kept in the order the control makes them, so tests can check key order.
  std::vector<Entry> reads, writes;
  // Answers for read. The first pair with a matching key wins.
  std::vector<std::pair<std::string, Variant>> stored;

  // A stored value is converted to the type of the default, so the control always gets the type it
  // asked for.
  Variant read(std::string_view key, const Variant& defaultValue) override {
    reads.push_back({std::string(key), {}, defaultValue});
    for (const auto& [k, v] : stored)
      if (k == key) return v.convertTo(defaultValue.type());
    return defaultValue;
  }
  // Writes are only recorded. stored is not updated, so a later read in the same test does not see
  // them.
  void write(std::string_view key, const Variant& value, const Variant& defaultValue) override {
    writes.push_back({std::string(key), value, defaultValue});
  }
};

// A default as the host would store it, for comparison: its type and its text.
std::string describe(const Variant& v) {
  // For example, a Colour default of 0xE3DFE0 is described as "Colour 14933984", and an empty Font
  // is described as "Font none".
  switch (v.type()) {
    case VarType::Font: return "Font " + (v.toFont() ? v.toFont()->name : std::string("none"));
    case VarType::Picture: return v.toPicture() ? "Picture" : "Picture none";
    default: return std::string(typeName(v.type())) + " " + v.toText();
  }
}

class ButtonPersistence : public ButtonTest {};

TEST_F(ButtonPersistence, InitPropertiesSetsEachValueThroughItsSetterInOrder) {
  // The button is created without place(), so the trace has not been cleared and shows every
  // notification InitProperties raises. Zugriffstaste changes twice, and FontName and FontBold
  // change again after Font.
  hosted_ = &host_.create("MarvoltButton3", "btn", 75, 23);
  button().InitProperties();
  EXPECT_EQ(trace(), (Trace{"changed ForeColor", "changed BackColor", "changed Alignment",
                            "changed AbstandRahmen", "changed Picture", "changed Caption",
                            "changed Zugriffstaste", "changed Zugriffstaste",
                            "changed FontBold", "changed FontItalic", "changed FontName",
                            "changed FontSize", "changed FontStrikethru",
                            "changed FontUnderline", "changed Font", "changed FontName",
                            "changed FontBold", "changed SWbtn"}));
  EXPECT_EQ(button().Caption(), "&Button");
  // The access key is the character after '&' in the caption "&Button".
  EXPECT_EQ(button().Zugriffstaste(), "B");
  EXPECT_EQ(button().BackColor(), 0xE3DFE0u);
  EXPECT_EQ(button().Alignment(), axBtnAlignment::btn_Zentriert);
  EXPECT_EQ(button().AbstandRahmen(), FocusRectDistance::btn_ohne);
  EXPECT_EQ(button().BtnStyle(), axBtnStyle::btn_XPStyle);
  EXPECT_EQ(button().AlignmentPicture(), axBtnPictureAlignment::btn_Bild_Oben);
  EXPECT_TRUE(button().Enabled());
  // The button holds 8.25, while the FontSize write default is described as "Single 8". That
  // difference is why FontSize is stored in the test at 879.
  EXPECT_EQ(button().FontSize(), 8.25f);
  EXPECT_EQ(button().FontName(), "MS Sans Serif");
}

TEST_F(ButtonPersistence, NewButtonTakesItalicFromTheAmbientFontButNotBold) {
  // The ambient font has both bold and italic set, but only italic, along with the size, reaches
  // the new button.
  host_.setAmbientFont(makeFont({"Tahoma", 9.75f, true, true, false, false}));
  place();
  EXPECT_TRUE(button().FontItalic());
  EXPECT_FALSE(button().FontBold());
  EXPECT_EQ(button().FontName(), "MS Sans Serif");
  EXPECT_EQ(button().FontSize(), 9.75f);
}

TEST_F(ButtonPersistence, WriteKeysTypesAndDefaultsInOrder) {
  place();
  RecordingBag bag;
  button().WriteProperties(bag);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"ForeColor", "Colour 0"},
      {"BackColor", "Colour 14933984"},
      {"Alignment", "Long 1"},
      {"Caption", "String &Button"},
      {"AbstandRahmen", "Long 1"},
      {"Enabled", "Boolean True"},
      {"FontBold", "Boolean False"},
      {"FontItalic", "Boolean False"},
      {"FontSize", "Single 8"},
      {"FontName", "Font MS Sans Serif"},
      {"FontStrikethru", "Boolean False"},
      {"FontUnderline", "Boolean False"},
      {"BtnStyle", "Long 0"},
      {"AlignmentPicture", "Long 0"},
      {"Font", "Font MS Sans Serif"},
      {"SWbtn", "Boolean False"},
      {"Picture", "Picture none"},
      {"Zugriffstaste", "String "},
  };
  // Both the count and the order of writes must match exactly.
  ASSERT_EQ(bag.writes.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(bag.writes[i].key, expected[i].first);
    EXPECT_EQ(describe(bag.writes[i].defaultValue), expected[i].second) << expected[i].first;
    // The value-type check is skipped for keys whose default is a Font. FontName is written with a
    // Font default here but read with a String default in the read test below.
    if (bag.writes[i].defaultValue.type() != VarType::Font) {
      EXPECT_EQ(bag.writes[i].value.type(), bag.writes[i].defaultValue.type()) << i;
    }
  }
  // A new button writes its frame distance 0 although the write default is 1.
  EXPECT_EQ(bag.writes[4].value.toLong(), 0);
  // Index 17 is Zugriffstaste. It is written as "B" against an empty default.
  EXPECT_EQ(bag.writes[17].value.toText(), "B");
}

TEST_F(ButtonPersistence, ReadKeysAndDefaultsInOrder) {
  // ReadProperties is called on a button that was never initialised. The read order differs from
  // the write order: for example, AbstandRahmen comes fourth and BtnStyle fifth.
  hosted_ = &host_.create("MarvoltButton3", "btn", 75, 23);
  RecordingBag bag;
  button().ReadProperties(bag);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"ForeColor", "Colour 0"},
      {"BackColor", "Colour 14933984"},
      {"Alignment", "Long 1"},
      {"AbstandRahmen", "Long 1"},
      {"BtnStyle", "Long 0"},
      {"Caption", "String &Button"},
      {"Enabled", "Boolean True"},
      {"FontBold", "Boolean False"},
      {"FontItalic", "Boolean False"},
      {"SWbtn", "Boolean False"},
      {"FontStrikethru", "Boolean False"},
      {"FontName", "String MS Sans Serif"},
      {"FontSize", "Single 8"},
      {"FontUnderline", "Boolean False"},
      {"AlignmentPicture", "Long 0"},
      {"Font", "Font MS Sans Serif"},
      {"Zugriffstaste", "String "},
      {"Picture", "Picture none"},
  };
  ASSERT_EQ(bag.reads.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(bag.reads[i].key, expected[i].first);
    EXPECT_EQ(describe(bag.reads[i].defaultValue), expected[i].second) << expected[i].first;
  }
}

TEST_F(ButtonPersistence, AnEmptySetYieldsTheReadDefaults) {
  host_.setAmbientFont(makeFont({"Tahoma", 9.75f, false, true, true, false}));
  hosted_ = &host_.create("MarvoltButton3", "btn", 75, 23);
  // The store holds no values, so every read returns its default.
  host::PropertyStore store("MarvoltButton3", host_.ambientFont());
  ASSERT_TRUE(hosted().readProperties(store));
  EXPECT_EQ(button().ForeColor(), 0u);
  EXPECT_EQ(button().BackColor(), 0xE3DFE0u);
  EXPECT_EQ(button().Alignment(), axBtnAlignment::btn_Zentriert);
  // The read default for AbstandRahmen is 1 (btn_mittig), while InitProperties sets btn_ohne.
  EXPECT_EQ(button().AbstandRahmen(), FocusRectDistance::btn_mittig);
  EXPECT_EQ(button().BtnStyle(), axBtnStyle::btn_XPStyle);
  EXPECT_EQ(button().Caption(), "&Button");
  EXPECT_TRUE(button().Enabled());
  EXPECT_EQ(button().AlignmentPicture(), axBtnPictureAlignment::btn_Bild_Oben);
  EXPECT_EQ(button().Picture(), nullptr);
  // The ambient font, applied last, replaces the single font keys.
  EXPECT_EQ(button().FontName(), "Tahoma");
  EXPECT_EQ(button().FontSize(), 9.75f);
  EXPECT_TRUE(button().FontItalic());
  EXPECT_TRUE(button().FontUnderline());
  // The access-key string is read after the caption and is absent: no access key.
  EXPECT_EQ(button().Zugriffstaste(), "");
}

TEST_F(ButtonPersistence, ReadingAppliesAccessKeysAndPictureWithoutNotifying) {
  hosted_ = &host_.create("MarvoltButton3", "btn", 75, 23);
  RecordingBag bag;
  const Picture p = makePicture(PictureData::Kind::Bitmap, 1, 1, {0xFF00FF00u});
  // Only the last two keys in the read order have stored values.
  bag.stored = {{"Zugriffstaste", "q"}, {"Picture", p}};
  button().ReadProperties(bag);
  // Zugriffstaste and Picture are read after Font. Because the trace still ends with "changed
  // Font", neither of them raised a notification.
  EXPECT_EQ(trace().back(), "changed Font");
  EXPECT_EQ(button().Zugriffstaste(), "q");
  EXPECT_EQ(button().Picture(), p);
}

TEST_F(ButtonPersistence, WrittenSetReadsBackEveryProperty) {
  place();
  MarvoltButton3& b = button();
  b.setForeColor(RGB(10, 20, 30));
  b.setBackColor(0x80000010u);
  b.setAlignment(axBtnAlignment::btn_rechts);
  b.setAbstandRahmen(FocusRectDistance::btn_Pix3);
  b.setBtnStyle(axBtnStyle::btn_VistaStyle);
  b.setAlignmentPicture(axBtnPictureAlignment::btn_Bild_Links);
  b.setCaption("&Übernehmen");
  b.setEnabled(false);
  b.setSWbtn(true);
  b.setFont(makeFont(
      {.name = "Courier", .size = 9.75f, .bold = true, .italic = true, .strikethrough = true}));
  b.setPicture(makePicture(PictureData::Kind::Bitmap, 2, 1, {0xFF102030u, 0x80405060u}));

  host::PropertyStore store("MarvoltButton3", host_.ambientFont());
  ASSERT_TRUE(hosted().writeProperties(store));
  // The set goes out as JSON and back in, so the values survive serialisation and are not just
  // shared in memory.
  const auto reloaded = host::PropertyStore::fromJson(store.toJson(), host_.ambientFont());

  auto& copy = host_.create("MarvoltButton3", "copy", 75, 23);
  // reloaded is declared const, but readProperties takes a mutable store.
  ASSERT_TRUE(copy.readProperties(const_cast<host::PropertyStore&>(reloaded)));
  auto& c = dynamic_cast<MarvoltButton3&>(copy.control());
  EXPECT_EQ(c.ForeColor(), RGB(10, 20, 30));
  EXPECT_EQ(c.BackColor(), 0x80000010u);
  EXPECT_EQ(c.Alignment(), axBtnAlignment::btn_rechts);
  EXPECT_EQ(c.AbstandRahmen(), FocusRectDistance::btn_Pix3);
  EXPECT_EQ(c.BtnStyle(), axBtnStyle::btn_VistaStyle);
  EXPECT_EQ(c.AlignmentPicture(), axBtnPictureAlignment::btn_Bild_Links);
  EXPECT_EQ(c.Caption(), "&Übernehmen");
  // The access key comes from the caption's '&' character, even when that character is multibyte
  // in UTF-8, as "Ü" is.
  EXPECT_EQ(c.Zugriffstaste(), "Ü");
  EXPECT_FALSE(c.Enabled());
  EXPECT_TRUE(c.SWbtn());
  EXPECT_EQ(c.FontName(), "Courier");
  EXPECT_EQ(c.FontSize(), 9.75f);
  EXPECT_TRUE(c.FontBold());
  EXPECT_TRUE(c.FontItalic());
  EXPECT_TRUE(c.FontStrikethru());
  // Underline was not set in the font given to setFont.
  EXPECT_FALSE(c.FontUnderline());
  ASSERT_NE(c.Picture(), nullptr);
  EXPECT_EQ(c.Picture()->widthPx, 2);
  EXPECT_EQ(c.Picture()->argb, (std::vector<std::uint32_t>{0xFF102030u, 0x80405060u}));
}

TEST_F(ButtonPersistence, ANewButtonStoresOnlyWhatDiffersFromTheWriteDefaults) {
  place();
  host::PropertyStore store("MarvoltButton3", host_.ambientFont());
  ASSERT_TRUE(hosted().writeProperties(store));
  std::vector<std::string> keys;
  for (const auto& [k, v] : store.values()) keys.push_back(k);
  // Only three values differ from their write defaults: AbstandRahmen (0 against 1), FontSize
  // (8.25 against 8) and Zugriffstaste ("B" against "").
  EXPECT_EQ(keys, (std::vector<std::string>{"AbstandRahmen", "FontSize", "Zugriffstaste"}));
}

TEST_F(ButtonPersistence, ReadingStopsAtTheFirstFailureWithEarlierValuesApplied) {
  hosted_ = &host_.create("MarvoltButton3", "btn", 75, 23);
  host::PropertyStore store("MarvoltButton3", host_.ambientFont());
  store.set("ForeColor", Colour{RGB(1, 1, 1)});
  store.set("BackColor", Colour{RGB(2, 2, 2)});
  store.set("Alignment", 2);
  // Alignment is the third key in the read order, so its read fails after ForeColor and BackColor
  // have been applied.
  host_.failures().failNth("read", 3);
  EXPECT_FALSE(hosted().readProperties(store));
  EXPECT_EQ(button().ForeColor(), RGB(1, 1, 1));
  EXPECT_EQ(button().BackColor(), RGB(2, 2, 2));
  EXPECT_EQ(button().Alignment(), axBtnAlignment::btn_Links);  // never read
  EXPECT_EQ(trace().back().rfind("error ReadProperties", 0), 0u) << trace().back();
}

TEST_F(ButtonPersistence, AStoredValueOfTheWrongTypeStopsReading) {
  hosted_ = &host_.create("MarvoltButton3", "btn", 75, 23);
  host::PropertyStore store("MarvoltButton3", host_.ambientFont());
  // BtnStyle is read with a Long default, so the text "Vista" cannot be taken. Caption is read
  // after BtnStyle, so the unread caption stays empty.
  store.set("BtnStyle", "Vista");
  store.set("Caption", "never read");
  EXPECT_FALSE(hosted().readProperties(store));
  EXPECT_EQ(button().Caption(), "");
}

TEST_F(ButtonPersistence, WritingStopsAtTheFirstFailure) {
  place();
  // Writes one to four match their defaults and so store nothing.
  host_.failures().failNth("write", 5);
  host::PropertyStore store("MarvoltButton3", host_.ambientFont());
  EXPECT_FALSE(hosted().writeProperties(store));
  std::vector<std::string> keys;
  for (const auto& [k, v] : store.values()) keys.push_back(k);
  EXPECT_TRUE(keys.empty());  // the fifth key, AbstandRahmen, was the first to differ
}

TEST_F(ButtonPersistence, InitStopsAtAFailingNotification) {
  hosted_ = &host_.create("MarvoltButton3", "btn", 75, 23);
  // The first notification is for ForeColor and the second, which fails, is for BackColor.
  // Initialisation ends there, before Alignment and Caption are set.
  host_.failures().failNth("propertyChanged", 2);
  EXPECT_FALSE(hosted().initProperties());
  EXPECT_EQ(button().BackColor(), 0xE3DFE0u);  // stored before its notification failed
  EXPECT_EQ(button().Alignment(), axBtnAlignment::btn_Links);
  EXPECT_EQ(button().Caption(), "");
}

}  // namespace
}  // namespace zolb::button_test
