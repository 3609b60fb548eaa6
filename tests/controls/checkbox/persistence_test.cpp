// A new check box's values, the stored set it writes, and loading it back: key order,
// defaults, precedence between keys, and skipping a failing key.
#include "checkbox_fixture.h"
#include "core/property_store.h"

namespace zolb::testing {
namespace {

using Trace = std::vector<std::string>;
using host::PropertyStore;

// Tests that need a control before any property is assigned, plus stores built for it.
class PersistenceTest : public CheckboxTest {
 protected:
  // A check box created as a host does before ReadProperties.
  MarvoltCheckbox3& create(const std::string& name = "loaded") {
    // Unlike place, this calls neither InitProperties nor Resize. It repoints hosted_, so box()
    // and hosted() then refer to the new control.
    hosted_ = &host_.create("MarvoltCheckbox3", name, 120, 17);
    return box();
  }
  // Returns a fresh empty store on each call, tied to the class name and the current ambient font.
  PropertyStore store() { return PropertyStore("MarvoltCheckbox3", host_.ambientFont()); }
  std::vector<std::string> keys(const PropertyStore& s) {
    std::vector<std::string> out;
    // Keys are collected in the order values() yields them, which the key-order tests take as the
    // write order.
    for (const auto& [k, v] : s.values()) out.push_back(k);
    return out;
  }
};

// Zugriffstaste is notified after each caption and once more. FontName, FontBold and
// Steuerelementinhalt each appear twice, because after the font and the check state are assigned,
// FontName, FontBold and Wert assign them again.
TEST_F(PersistenceTest, NewControlAssignsItsValuesInOrderThroughTheSetters) {
  create().InitProperties();
  EXPECT_EQ(takeTrace(),
            (Trace{"changed ForeColor", "changed BackColorForm", "changed SymbolColor",
                   "changed SymbolStyle", "changed Alignment", "changed AbstandRahmen",
                   "changed Enabled", "changed CaptionTrue", "changed Zugriffstaste",
                   "changed CaptionFalse", "changed Zugriffstaste", "changed Zugriffstaste",
                   "changed FontBold", "changed FontItalic", "changed FontName",
                   "changed FontSize", "changed FontStrikethru", "changed FontUnderline",
                   "changed Font", "changed Steuerelementinhalt", "changed ChkboxGroesse",
                   "changed UserGroesse", "changed FontName", "changed FontBold",
                   "changed Wert", "changed Steuerelementinhalt"}));
  auto& b = box();
  EXPECT_EQ(b.SymbolColor(), 0x21A121u);
  EXPECT_EQ(b.BackColorForm(), 0xE3DFE0u);
  EXPECT_EQ(b.ForeColor(), 0u);
  EXPECT_EQ(b.CaptionTrue(), "True");
  EXPECT_EQ(b.CaptionFalse(), "False");
  EXPECT_EQ(b.Zugriffstaste(), "");
  EXPECT_EQ(b.AbstandRahmen(), SChkFocusRectDistance::cb_default);
  EXPECT_EQ(b.ChkboxGroesse(), axSChkGroesse::cb_Normal);
  EXPECT_EQ(b.BtnStyle(), axSChkStyle::cb_XPStyle);
  // 40 after InitProperties, whereas reading an empty store gives 0.
  EXPECT_EQ(b.UserGroesse(), 40.0f);
  EXPECT_EQ(b.FontName(), "MS Sans Serif");
  EXPECT_EQ(b.FontSize(), 8.25f);
  EXPECT_TRUE(b.Enabled());
  EXPECT_FALSE(b.Steuerelementinhalt() || b.Wert() || b.FontBold());
}

TEST_F(PersistenceTest, NewControlTakesItsFontFromTheAmbientFontButNotItsName) {
  host_.setAmbientFont(makeFont({"Tahoma", 9.75f, true, true, false, false}));
  create().InitProperties();
  // FontName is assigned again after Font in the init order, so the ambient name is replaced while
  // the ambient size and italic stay.
  EXPECT_EQ(box().FontName(), "MS Sans Serif");
  EXPECT_EQ(box().FontSize(), 9.75f);
  EXPECT_TRUE(box().FontItalic());
  EXPECT_FALSE(box().FontBold());  // assigned False after the font
}

TEST_F(PersistenceTest, NewControlWritesOnlyWhatDiffersFromTheWriteDefaults) {
  place();
  PropertyStore s = store();
  ASSERT_TRUE(hosted().writeProperties(s));
  // The ambient size 8.25 differs from the default 8, and UserGroesse 40 from the default 0.
  EXPECT_EQ(keys(s), (std::vector<std::string>{"FontSize", "UserGroesse"}));
}

// Steuerelementinhalt is never set here but is still written, because setWert(true) also checks
// the box. Zugriffstaste becomes n from the last caption, Nei&n.
TEST_F(PersistenceTest, EveryKeyIsWrittenInItsOrderWhenNothingIsADefault) {
  auto& b = place();
  b.setSymbolColor(1);
  b.setForeColor(1);
  b.setChkboxGroesse(axSChkGroesse::cb_Chkbox1);
  b.setBackColorForm(1);
  b.setAlignment(axSChkAlignment::cb_Zentriert);
  b.setCaptionTrue("Ja");
  b.setCaptionFalse("Nei&n");
  b.setAbstandRahmen(SChkFocusRectDistance::cb_ohne);
  b.setFont(makeFont({"Courier", 9.75f, true, true, true, true}));
  b.setBtnStyle(axSChkStyle::cb_Normal);
  b.setSymbolStyle(axSChkSymbolStyle::cb_Minus);
  b.setWert(true);
  b.setEnabled(false);
  PropertyStore s = store();
  ASSERT_TRUE(hosted().writeProperties(s));
  // These 22 keys come in an order that differs from both the init order and the read order.
  EXPECT_EQ(keys(s), (std::vector<std::string>{
                         "SymbolColor", "ForeColor", "ChkboxGroesse", "BackColorForm",
                         "Alignment", "CaptionTrue", "CaptionFalse", "AbstandRahmen", "Enabled",
                         "FontBold", "FontItalic", "FontSize", "FontName", "FontStrikethru",
                         "FontUnderline", "BtnStyle", "Steuerelementinhalt", "SymbolStyle",
                         "UserGroesse", "Wert", "Font", "Zugriffstaste"}));
}

// Compares every non-font property by text, the font by its attributes, and the composed picture.
TEST_F(PersistenceTest, StoredSetRoundTripsEverySettingAndThePicture) {
  auto& b = place();
  b.setSymbolColor(0x80000010u);
  b.setForeColor(0x0000FF);
  b.setChkboxGroesse(axSChkGroesse::cb_Userdefiniert);
  b.setUserGroesse(14.5f);
  b.setBackColorForm(0xFFFFFF);
  b.setAlignment(axSChkAlignment::cb_Rechts);
  b.setAbstandRahmen(SChkFocusRectDistance::cb_passend);
  b.setBtnStyle(axSChkStyle::cb_VistaStyle);
  b.setCaptionTrue("&Ja");
  b.setCaptionFalse("Nein");
  b.setFontItalic(true);
  b.setFontSize(9.75f);
  b.setSymbolStyle(axSChkSymbolStyle::cb_Kreuz);
  b.setWert(true);
  PropertyStore s = store();
  ASSERT_TRUE(hosted().writeProperties(s));
  // Going through JSON checks that the values survive serialisation, not only the in-memory store.
  const PropertyStore reloaded = PropertyStore::fromJson(s.toJson(), host_.ambientFont());

  // Composed before create, because hosted() switches to the copy afterwards.
  const platform::Image before = hosted().compose();
  // b still refers to the first control after hosted_ is repointed.
  MarvoltCheckbox3& original = b;
  auto& copy = create("copy");
  PropertyStore in = reloaded;
  ASSERT_TRUE(hosted().readProperties(in));
  // create does not resize, so Resize is needed before the pictures can match.
  copy.Resize();
  for (const auto& m : marvoltCheckbox3Info().members) {
    // The font is skipped here because it is compared by attributes below.
    if (m.kind != MemberInfo::Kind::Property || m.type == VarType::Font) continue;
    EXPECT_EQ(copy.getProperty(m.name).toText(), original.getProperty(m.name).toText())
        << m.name;
  }
  EXPECT_TRUE(copy.Font()->sameAttributes(*original.Font()));
  const platform::Image after = hosted().compose();
  EXPECT_EQ(after.px, before.px);
}

TEST_F(PersistenceTest, LoadingAssignsInItsOwnOrderEachThroughTheSetter) {
  // Without InitProperties, the trace holds only what the read assigns.
  create();
  PropertyStore s = store();
  ASSERT_TRUE(hosted().readProperties(s));
  // The read uses its own order. Steuerelementinhalt is assigned directly and again through Wert.
  // The six font attributes are assigned one by one and then again from Font.
  EXPECT_EQ(takeTrace(),
            (Trace{"changed SymbolColor", "changed ForeColor", "changed ChkboxGroesse",
                   "changed BackColorForm", "changed Alignment", "changed AbstandRahmen",
                   "changed BtnStyle", "changed CaptionTrue", "changed Zugriffstaste",
                   "changed CaptionFalse", "changed Zugriffstaste", "changed Enabled",
                   "changed FontBold", "changed FontItalic", "changed FontStrikethru",
                   "changed FontName", "changed FontSize", "changed FontUnderline",
                   "changed UserGroesse", "changed Steuerelementinhalt", "changed Wert",
                   "changed Steuerelementinhalt", "changed SymbolStyle", "changed FontBold",
                   "changed FontItalic", "changed FontName", "changed FontSize",
                   "changed FontStrikethru", "changed FontUnderline", "changed Font"}));
  // An empty set reads the read defaults, and the ambient font over the single attributes.
  EXPECT_EQ(box().UserGroesse(), 0.0f);
  EXPECT_EQ(box().BoxSize(), 12);
  EXPECT_EQ(box().FontSize(), 8.25f);
}

TEST_F(PersistenceTest, LaterKeysWinOverEarlierOnes) {
  create();
  PropertyStore s = store();
  // Each key set here is overridden by one read later in the read order.
  s.set("Steuerelementinhalt", false);
  s.set("Wert", true);
  s.set("FontBold", false);
  s.set("FontName", "Arial");
  s.set("Font", makeFont({"Courier", 9.75f, true, false, false, false}));
  s.set("CaptionTrue", "&Ja");
  s.set("Zugriffstaste", "q");
  ASSERT_TRUE(hosted().readProperties(s));
  EXPECT_TRUE(box().Steuerelementinhalt());  // Wert is read after the check state
  EXPECT_TRUE(box().FontBold());              // the font after the six attributes
  EXPECT_EQ(box().FontName(), "Courier");
  EXPECT_EQ(box().Zugriffstaste(), "q");     // the stored key after the captions
}

TEST_F(PersistenceTest, AFailingKeyIsSkippedAndTheOthersStillLoad) {
  create();
  PropertyStore s = store();
  // ChkboxGroesse is the key whose read is made to fail below.
  s.set("ChkboxGroesse", std::int32_t{20});
  s.set("ForeColor", "green");  // cannot become a Long
  s.set("BackColorForm", std::int32_t{0xFF});
  s.set("SymbolStyle", std::int32_t{3});
  host_.failures().failNth("read", 3);  // the third key read is ChkboxGroesse
  ASSERT_TRUE(hosted().readProperties(s));
  // The value is 0, not 20, because the failed read leaves the value the new control already had.
  EXPECT_EQ(value(box().ChkboxGroesse()), 0);
  // Text that cannot convert leaves the colour at 0 without stopping the other keys.
  EXPECT_EQ(box().ForeColor(), 0u);
  EXPECT_EQ(box().BackColorForm(), 0xFFu);
  // Keys after the failure still load: BackColorForm, and SymbolStyle 3 read as cb_Plus.
  EXPECT_EQ(box().SymbolStyle(), axSChkSymbolStyle::cb_Plus);
}

TEST_F(PersistenceTest, AFailingWriteIsSkippedAndTheOthersStillStore) {
  auto& b = place();
  b.setSymbolColor(0xFF);
  b.setForeColor(0xFF00);
  // SymbolColor is the first key written, so only it is dropped.
  host_.failures().failNth("write", 1);
  PropertyStore s = store();
  ASSERT_TRUE(hosted().writeProperties(s));
  EXPECT_FALSE(s.has("SymbolColor"));
  EXPECT_TRUE(s.has("ForeColor"));
  // UserGroesse is still written, since 40 differs from its write default of 0.
  EXPECT_TRUE(s.has("UserGroesse"));
}

}  // namespace
}  // namespace zolb::testing
