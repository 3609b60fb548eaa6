// The stored set: key orders, types and defaults as read and written, the consequences of the
// read order, failures, and a set written and read back through the host's property store,
// also under an ambient font other than "MS Sans Serif".
#include "core/property_store.h"
#include "toggle_fixture.h"

namespace zolb::toggle_test {
namespace {

// Records every write with its value and default, and answers reads with the default.
class RecordingBag final : public PropertyBag {
 public:
  // Keys in the order read() was called, so a test can compare the whole read order.
  std::vector<std::string> reads;
  // One entry per write() call, in call order; the second part joins the value's type name and the
  // default's text with one space.
  std::vector<std::pair<std::string, std::string>> writes;  // key, "TYPE DEFAULT"

  // Returns the default it was given, so each setter during ReadProperties gets the read default,
  // just as it would for a key missing from a store.
  Variant read(std::string_view key, const Variant& defaultValue) override {
    reads.emplace_back(key);
    return defaultValue;
  }
  // Records only the value's type, not the value itself, so the expected list stays the same
  // whatever the toggle holds.
  void write(std::string_view key, const Variant& value, const Variant& defaultValue) override {
    std::string d;
    // Font and picture defaults get fixed words instead of their text, so the expected list needs
    // no font or picture details.
    switch (defaultValue.type()) {
      case VarType::Font: d = "ambient font"; break;
      case VarType::Picture: d = "none"; break;
      default: d = defaultValue.toText();
    }
    writes.emplace_back(key, std::string(typeName(value.type())) + " " + d);
  }
};

// Lists the stored keys in the order values() yields them; the tests compare this whole sequence,
// so both order and count matter.
std::vector<std::string> keysOf(const host::PropertyStore& store) {
  std::vector<std::string> keys;
  for (const auto& [k, v] : store.values()) keys.push_back(k);
  return keys;
}

class TogglePersistence : public ToggleTest {
 protected:
  // A toggle made as a host loading a stored set makes it: no InitProperties.
  SwitchingButton3& create() {
    // Only hosts the control and repoints hosted_; InitProperties and Resize are left out, unlike
    // in place(), so the setters called by ReadProperties are the first to run.
    hosted_ = &host_.create("SwitchingButton3", "sw", 75, 23);
    return toggle();
  }
  host::PropertyStore store() {
    // A fresh, empty store tied to the class name and the host's ambient font at the time of the
    // call, so tests set the ambient font before calling this.
    return host::PropertyStore("SwitchingButton3", host_.ambientFont());
  }
};

TEST_F(TogglePersistence, WritesItsKeysInOrderWithTypesAndDefaults) {
  place();
  RecordingBag bag;
  // RecordingBag answers nothing back, so this test checks only the order, the types and the write
  // defaults, not what ends up stored.
  toggle().WriteProperties(bag);
  const std::vector<std::pair<std::string, std::string>> expected{
      {"ForeColor", "Colour 0"},
      {"BackColorFalse", "Colour 14933984"},
      {"BackColorForm", "Colour 14933984"},
      {"BackColorTrue", "Colour 15921906"},
      {"Alignment", "Long 1"},
      {"CaptionTrue", "String "},
      {"CaptionFalse", "String "},
      {"AbstandRahmen", "Long 1"},
      {"Enabled", "Boolean True"},
      {"FontBold", "Boolean False"},
      {"FontItalic", "Boolean False"},
      {"FontSize", "Single 8"},
      {"FontName", "String MS Sans Serif"},
      {"FontStrikethru", "Boolean False"},
      {"FontUnderline", "Boolean False"},
      {"BtnStyle", "Long 0"},
      {"AlignmentPicture", "Long 0"},
      {"Steuerelementinhalt", "Boolean False"},
      {"Font", "Font ambient font"},
      {"Wert", "Boolean False"},
      {"PictureTrue", "Picture none"},
      {"PictureFalse", "Picture none"},
      {"Zugriffstaste", "String "},
  };
  // Some write defaults differ from the values a fresh toggle holds: AbstandRahmen is written
  // against 1 and FontSize against 8.
  EXPECT_EQ(bag.writes, expected);
}

TEST_F(TogglePersistence, ANewToggleStoresOnlyWhatDiffersFromTheWriteDefaults) {
  place();
  auto s = store();
  // Keys whose value equals their write default are left out of the store; the other 21 keys of a
  // placed toggle all match.
  ASSERT_TRUE(hosted().writeProperties(s));
  // A new toggle has no focus frame (0) where a missing key reads as the fitted one, and the
  // ambient font's 8.25 points.
  EXPECT_EQ(keysOf(s), (std::vector<std::string>{"AbstandRahmen", "FontSize"}));
}

TEST_F(TogglePersistence, ReadsItsKeysThroughTheSettersInOrder) {
  create();
  RecordingBag bag;
  // Every key is read even though nothing is stored. Font is read before the single font keys, and
  // Wert after Steuerelementinhalt; the tests below depend on both orders.
  toggle().ReadProperties(bag);
  EXPECT_EQ(bag.reads,
            (std::vector<std::string>{
                "ForeColor", "BackColorFalse", "BackColorForm", "BackColorTrue", "Alignment",
                "AbstandRahmen", "BtnStyle", "CaptionTrue", "CaptionFalse", "Enabled",
                "AlignmentPicture", "Steuerelementinhalt", "Font", "FontBold", "FontItalic",
                "FontStrikethru", "FontName", "FontSize", "FontUnderline", "Wert",
                "Zugriffstaste", "PictureTrue", "PictureFalse"}));
  // The last three go to their holders without a signal.
  EXPECT_EQ(trace().back(), "changed Steuerelementinhalt");
}

// A missing key takes the read default. These defaults can differ from a new toggle's values:
// AbstandRahmen becomes sw_mittig, not sw_ohne, and FontSize becomes 8, not 8.25.
TEST_F(TogglePersistence, AnEmptySetYieldsTheReadDefaults) {
  SwitchingButton3& t = create();
  auto s = store();
  ASSERT_TRUE(hosted().readProperties(s));
  EXPECT_EQ(t.ForeColor(), 0u);
  EXPECT_EQ(t.BackColorFalse(), 0xE3DFE0u);
  EXPECT_EQ(t.BackColorForm(), 0xE3DFE0u);
  EXPECT_EQ(t.BackColorTrue(), 0xF2F2F2u);
  EXPECT_EQ(t.Alignment(), axSWBtnAlignment::sw_Zentriert);
  EXPECT_EQ(t.AbstandRahmen(), SWFocusRectDistance::sw_mittig);
  EXPECT_EQ(t.BtnStyle(), axSWBtnStyle::sw_XPStyle);
  EXPECT_EQ(t.AlignmentPicture(), axSWBtnPictureAlignment::sw_Bild_Oben);
  EXPECT_TRUE(t.Enabled());
  EXPECT_EQ(t.FontName(), "MS Sans Serif");
  EXPECT_EQ(t.FontSize(), 8.0f);
  EXPECT_FALSE(t.Steuerelementinhalt());
  EXPECT_FALSE(t.Wert());
  EXPECT_EQ(t.Zugriffstaste(), "");
  EXPECT_EQ(t.PictureTrue(), nullptr);
}

TEST_F(TogglePersistence, TheStoredWertDecidesTheValue) {
  create();
  auto s = store();
  // Steuerelementinhalt is stored as true, but Wert is read after it and its setter copies false
  // into the bound value. So the stored Wert decides.
  s.set("Steuerelementinhalt", true);
  s.set("Wert", false);
  ASSERT_TRUE(hosted().readProperties(s));
  EXPECT_FALSE(toggle().Steuerelementinhalt());
}

TEST_F(TogglePersistence, TheStoredAccessKeyReplacesTheCaptionsKey) {
  create();
  auto s = store();
  // Each caption setter derives the access key, but Zugriffstaste is read after both captions, so
  // its read default "" replaces the key taken from "&Nein".
  s.set("CaptionTrue", "&Ja");
  s.set("CaptionFalse", "&Nein");
  ASSERT_TRUE(hosted().readProperties(s));
  EXPECT_EQ(toggle().Zugriffstaste(), "");  // no key stored, so none at all

  auto& other = host_.create("SwitchingButton3", "other", 75, 23);
  // The same store, now holding an explicit key, read by a second toggle. The stored "q" replaces
  // the "n" derived from the captions.
  s.set("Zugriffstaste", "q");
  ASSERT_TRUE(other.readProperties(s));
  EXPECT_EQ(dynamic_cast<SwitchingButton3&>(other.control()).Zugriffstaste(), "q");
}

TEST_F(TogglePersistence, TheSingleFontKeysOverrideTheStoredFont) {
  create();
  auto s = store();
  // Font is read first and sets all six attributes; FontName and FontSize come later in the read
  // order and override its name and size.
  s.set("Font", makeFont({"Courier", 14, true, true, true, true}));
  s.set("FontSize", 9.0f);
  s.set("FontName", "Arial");
  ASSERT_TRUE(hosted().readProperties(s));
  EXPECT_EQ(toggle().FontName(), "Arial");
  EXPECT_EQ(toggle().FontSize(), 9.0f);
  EXPECT_FALSE(toggle().FontBold());  // absent, so read as False after the font
}

TEST_F(TogglePersistence, AWrittenSetReadsBackEveryProperty) {
  // Set before place(), so the toggle takes its font from this ambient font, and store() later
  // uses the same font.
  host_.setAmbientFont(makeFont({"Tahoma", 9.75f}));
  place();
  SwitchingButton3& t = toggle();
  t.setForeColor(RGB(10, 20, 30));
  t.setBackColorFalse(RGB(1, 2, 3));
  t.setBackColorForm(0x80000010u);
  t.setBackColorTrue(RGB(4, 5, 6));
  t.setAlignment(axSWBtnAlignment::sw_Rechts);
  t.setAbstandRahmen(SWFocusRectDistance::sw_Pix3);
  t.setBtnStyle(axSWBtnStyle::sw_VistaStyle);
  t.setAlignmentPicture(axSWBtnPictureAlignment::sw_Bild_Links);
  t.setCaptionTrue("&Ein");
  // The last caption assigned, so its lowered first marked letter, "ü", is the access key that
  // gets written and read back.
  t.setCaptionFalse("&Übernehmen");
  t.setEnabled(false);
  // The size 11.25 differs from the write default 8, so FontSize is stored; bold, italic and
  // strikethru come back through their single keys.
  t.setFont(makeFont({"Courier", 11.25f, true, true, false, true}));
  t.setFontName("Tahoma");  // the ambient font's name
  t.setPictureTrue(makePicture(PictureData::Kind::Bitmap, 2, 1, {0xFF102030u, 0x80405060u}));
  t.setPictureFalse(solidPicture(3, RGB(7, 8, 9)));
  t.setWert(true);

  auto s = store();
  ASSERT_TRUE(hosted().writeProperties(s));
  // A round trip through JSON, read against the host's ambient font, so the check covers the
  // serialised form and not only the in-memory store.
  auto reloaded = host::PropertyStore::fromJson(s.toJson(), host_.ambientFont());
  auto& copy = host_.create("SwitchingButton3", "copy", 75, 23);
  ASSERT_TRUE(copy.readProperties(reloaded));
  auto& c = dynamic_cast<SwitchingButton3&>(copy.control());
  EXPECT_EQ(c.ForeColor(), RGB(10, 20, 30));
  EXPECT_EQ(c.BackColorFalse(), RGB(1, 2, 3));
  EXPECT_EQ(c.BackColorForm(), 0x80000010u);
  EXPECT_EQ(c.BackColorTrue(), RGB(4, 5, 6));
  EXPECT_EQ(c.Alignment(), axSWBtnAlignment::sw_Rechts);
  EXPECT_EQ(c.AbstandRahmen(), SWFocusRectDistance::sw_Pix3);
  EXPECT_EQ(c.BtnStyle(), axSWBtnStyle::sw_VistaStyle);
  EXPECT_EQ(c.AlignmentPicture(), axSWBtnPictureAlignment::sw_Bild_Links);
  EXPECT_EQ(c.CaptionTrue(), "&Ein");
  EXPECT_EQ(c.CaptionFalse(), "&Übernehmen");
  // Zugriffstaste is read after both captions, so the stored key wins over the one each caption
  // setter derives.
  EXPECT_EQ(c.Zugriffstaste(), "ü");  // the key of the caption assigned last
  EXPECT_FALSE(c.Enabled());
  EXPECT_EQ(c.FontName(), "Tahoma");
  EXPECT_EQ(c.FontSize(), 11.25f);
  EXPECT_TRUE(c.FontBold());
  EXPECT_TRUE(c.FontItalic());
  EXPECT_FALSE(c.FontUnderline());
  EXPECT_TRUE(c.FontStrikethru());
  EXPECT_TRUE(c.Wert());
  EXPECT_TRUE(c.Steuerelementinhalt());
  ASSERT_NE(c.PictureTrue(), nullptr);
  EXPECT_EQ(c.PictureTrue()->argb, (std::vector<std::uint32_t>{0xFF102030u, 0x80405060u}));
  ASSERT_NE(c.PictureFalse(), nullptr);
  EXPECT_EQ(c.PictureFalse()->widthPx, 3);
}

TEST_F(TogglePersistence, FontNameSurvivesUnderAnyAmbientFont) {
  host_.setAmbientFont(makeFont({"Tahoma", 8.25f}));
  // "MS Sans Serif" equals FontName's write default, so that key is left out of the store; it has
  // to come back from the read default, not from the Tahoma ambient font.
  for (const char* name : {"Tahoma", "MS Sans Serif", "Arial"}) {
    place();
    toggle().setFontName(name);
    auto s = store();
    ASSERT_TRUE(hosted().writeProperties(s));
    auto reloaded = host::PropertyStore::fromJson(s.toJson(), host_.ambientFont());
    // Each copy gets its own name, so the three copies made in the loop can be told apart in the
    // host.
    auto& copy = host_.create("SwitchingButton3", std::string("copy ") + name, 75, 23);
    ASSERT_TRUE(copy.readProperties(reloaded));
    EXPECT_EQ(dynamic_cast<SwitchingButton3&>(copy.control()).FontName(), name);
  }
}

TEST_F(TogglePersistence, ReadingStopsAtTheFirstFailureWithEarlierValuesApplied) {
  create();
  auto s = store();
  s.set("ForeColor", Colour{RGB(1, 1, 1)});
  s.set("BackColorFalse", Colour{RGB(2, 2, 2)});
  s.set("BackColorForm", Colour{RGB(3, 3, 3)});
  s.set("BackColorTrue", Colour{RGB(4, 4, 4)});
  // The third read in the read order is BackColorForm, so only ForeColor and BackColorFalse reach
  // their setters before the failure.
  host_.failures().failNth("read", 3);
  EXPECT_FALSE(hosted().readProperties(s));
  EXPECT_EQ(toggle().ForeColor(), RGB(1, 1, 1));
  EXPECT_EQ(toggle().BackColorFalse(), RGB(2, 2, 2));
  // The setters after the failure never run, so these keep the value of a toggle created without
  // InitProperties, not the stored colours.
  EXPECT_EQ(toggle().BackColorForm(), 0u);  // never applied
  EXPECT_EQ(toggle().BackColorTrue(), 0u);
  // rfind with position 0 checks that the last trace entry starts with the error prefix; the
  // streamed text shows the actual entry if it does not.
  EXPECT_EQ(trace().back().rfind("error ReadProperties", 0), 0u) << trace().back();
}

TEST_F(TogglePersistence, AStoredValueOfTheWrongTypeStopsReading) {
  create();
  auto s = store();
  // A string where a number is expected makes ReadProperties return false; CaptionTrue, which
  // comes after BtnStyle in the read order, is never applied.
  s.set("BtnStyle", "Vista");
  s.set("CaptionTrue", "never read");
  EXPECT_FALSE(hosted().readProperties(s));
  EXPECT_EQ(toggle().CaptionTrue(), "");
}

TEST_F(TogglePersistence, WritingStopsAtTheFirstFailure) {
  place();
  toggle().setForeColor(RGB(1, 1, 1));
  toggle().setCaptionTrue("Ein");
  // In the write order CaptionTrue is the sixth key. Of the five before it, only ForeColor differs
  // from its default, so only ForeColor is already in the store.
  host_.failures().failNth("write", 6);  // CaptionTrue
  auto s = store();
  EXPECT_FALSE(hosted().writeProperties(s));
  EXPECT_EQ(keysOf(s), (std::vector<std::string>{"ForeColor"}));
}

}  // namespace
}  // namespace zolb::toggle_test
