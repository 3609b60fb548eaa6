// A new toggle's values and its setters: the order of store, change signal and redraw, the
// access key following the caption assigned last, Wert copying itself into the bound value, and
// the property access by name.
#include <cmath>
#include <limits>

#include "toggle_fixture.h"

namespace zolb::toggle_test {
namespace {

class ToggleProperties : public ToggleTest {
 protected:
  // Each test starts from a toggle placed at 75 x 23, with InitProperties and Resize already run
  // and the trace cleared.
  void SetUp() override { place(75, 23); }
};

TEST_F(ToggleProperties, ANewToggleHasItsFreshValues) {
  const SwitchingButton3& t = toggle();
  EXPECT_EQ(t.PictureTrue(), nullptr);
  EXPECT_EQ(t.PictureFalse(), nullptr);
  EXPECT_EQ(t.CaptionTrue(), "");
  EXPECT_EQ(t.CaptionFalse(), "");
  EXPECT_EQ(t.Alignment(), axSWBtnAlignment::sw_Zentriert);
  EXPECT_EQ(t.BtnStyle(), axSWBtnStyle::sw_XPStyle);
  EXPECT_EQ(t.AlignmentPicture(), axSWBtnPictureAlignment::sw_Bild_Oben);
  // These are the values after InitProperties. They differ from the read defaults in AbstandRahmen
  // and FontSize, which is why a new toggle stores exactly those two keys.
  EXPECT_EQ(t.AbstandRahmen(), SWFocusRectDistance::sw_ohne);
  EXPECT_EQ(t.BackColorFalse(), 0xE3DFE0u);
  EXPECT_EQ(t.BackColorForm(), 0xE3DFE0u);
  EXPECT_EQ(t.BackColorTrue(), 0xF2F2F2u);
  EXPECT_EQ(t.ForeColor(), 0u);
  EXPECT_TRUE(t.Enabled());
  EXPECT_EQ(t.Zugriffstaste(), "");
  EXPECT_FALSE(t.FontBold());
  EXPECT_FALSE(t.Steuerelementinhalt());
  EXPECT_EQ(t.FontName(), "MS Sans Serif");
  EXPECT_EQ(t.FontSize(), 8.25f);
  EXPECT_FALSE(t.Wert());
}

TEST_F(ToggleTest, ANewToggleTakesItsFontFromTheAmbientFontButNotNameAndBold) {
  // The ambient font sets italic, underline, strikethru and size; the name and bold stay at "MS
  // Sans Serif" and not bold.
  host_.setAmbientFont(makeFont({"Tahoma", 10, true, true, true, true}));
  place();
  EXPECT_EQ(toggle().FontName(), "MS Sans Serif");
  EXPECT_FALSE(toggle().FontBold());
  EXPECT_TRUE(toggle().FontItalic());
  EXPECT_TRUE(toggle().FontUnderline());
  EXPECT_TRUE(toggle().FontStrikethru());
  EXPECT_EQ(toggle().FontSize(), 10.0f);
}

TEST_F(ToggleTest, InitPropertiesSetsEachValueThroughItsSetterInOrder) {
  hosted_ = &host_.create("SwitchingButton3", "sw", 75, 23);
  // Without place(), so the trace holds only InitProperties' own signals. Each caption setter adds
  // a Zugriffstaste signal, and the Font step emits the six attribute signals before its own.
  toggle().InitProperties();
  EXPECT_EQ(trace(),
            (Trace{"changed ForeColor", "changed BackColorForm", "changed BackColorFalse",
                   "changed BackColorTrue", "changed Alignment", "changed AbstandRahmen",
                   "changed AlignmentPicture", "changed Enabled", "changed PictureFalse",
                   "changed PictureTrue", "changed CaptionTrue", "changed Zugriffstaste",
                   "changed CaptionFalse", "changed Zugriffstaste", "changed Zugriffstaste",
                   "changed FontBold", "changed FontItalic", "changed FontName",
                   "changed FontSize", "changed FontStrikethru", "changed FontUnderline",
                   "changed Font", "changed FontName", "changed Steuerelementinhalt",
                   "changed FontBold", "changed Wert", "changed Steuerelementinhalt"}));
}

TEST_F(ToggleTest, InitPropertiesSkipsAFailingStepAndGoesOn) {
  hosted_ = &host_.create("SwitchingButton3", "sw", 75, 23);
  // The second signal in the InitProperties order belongs to BackColorForm. The ambient font query
  // fails on its first call.
  host_.failures().failNth("propertyChanged", 2);  // BackColorForm's signal
  host_.failures().failNth("ambientFont", 1);
  // InitProperties still returns true, and every later step runs; the font falls back to "MS Sans
  // Serif".
  EXPECT_TRUE(hosted().initProperties());
  EXPECT_EQ(toggle().BackColorForm(), 0xE3DFE0u);  // stored before its signal failed
  EXPECT_EQ(toggle().BackColorTrue(), 0xF2F2F2u);
  EXPECT_TRUE(toggle().Enabled());
  EXPECT_EQ(toggle().FontName(), "MS Sans Serif");
  EXPECT_EQ(trace().back(), "changed Steuerelementinhalt");  // Wert, the last step, ran
}

TEST_F(ToggleProperties, EachSetterSignalsUnderItsOwnNameAndRedrawsOnce) {
  struct Row {
    const char* name;
    Variant value;
  };
  const Row rows[] = {
      {"Alignment", 2},
      {"BtnStyle", 2},
      {"AlignmentPicture", 3},
      {"AbstandRahmen", 4},
      {"BackColorFalse", Colour{5}},
      {"BackColorForm", Colour{6}},
      {"BackColorTrue", Colour{7}},
      {"ForeColor", Colour{8}},
      {"Enabled", false},
      {"FontBold", true},
      {"FontItalic", true},
      {"FontStrikethru", true},
      {"FontUnderline", true},
      {"FontSize", 12.0f},
      {"FontName", "Tahoma"},
      {"Zugriffstaste", "xy"},
      {"Steuerelementinhalt", true},
      {"PictureTrue", solidPicture(2, 0)},
      {"PictureFalse", solidPicture(3, 0)},
  };
  // The trace is cleared and the redraw count taken for each row, so each row checks only its own
  // setter.
  for (const auto& row : rows) {
    host_.clearTrace();
    const auto before = redraws();
    toggle().setProperty(row.name, row.value);
    EXPECT_EQ(trace(), (Trace{std::string("changed ") + row.name}));
    // Exactly one redraw per setter, counted by the surface's refresh counter.
    EXPECT_EQ(redraws(), before + 1) << row.name;
    const Variant back = toggle().getProperty(row.name);
    // Pictures are compared as picture values and everything else by text. For example, Alignment
    // set to 2 has to read back with the text "2".
    if (row.value.type() == VarType::Picture)
      EXPECT_EQ(back.toPicture(), row.value.toPicture()) << row.name;
    else
      EXPECT_EQ(back.toText(), row.value.toText()) << row.name;
  }
}

TEST_F(ToggleProperties, TheValueIsStoredBeforeTheSignalThatFails) {
  // The first property signal fails, so the setter throws after storing the value; it never
  // reaches its redraw, which therefore comes after the signal.
  host_.failures().failNth("propertyChanged", 1);
  const auto before = redraws();
  EXPECT_THROW(toggle().setBackColorTrue(RGB(1, 2, 3)), HostError);
  EXPECT_EQ(toggle().BackColorTrue(), RGB(1, 2, 3));
  EXPECT_EQ(redraws(), before);
}

TEST_F(ToggleProperties, TheAccessKeyFollowsTheCaptionAssignedLast) {
  auto before = redraws();
  // A caption setter signals and redraws twice: once for the caption and once for the access key
  // it derives.
  toggle().setCaptionTrue("&Ja");
  EXPECT_EQ(trace(), (Trace{"changed CaptionTrue", "changed Zugriffstaste"}));
  EXPECT_EQ(redraws(), before + 2);
  EXPECT_EQ(toggle().Zugriffstaste(), "j");
  toggle().setCaptionFalse("&Nein");
  EXPECT_EQ(toggle().Zugriffstaste(), "n");
  // A caption without a marker clears the key, even though the other caption still has one.
  toggle().setCaptionTrue("Ohne");
  EXPECT_EQ(toggle().Zugriffstaste(), "");
  // "&&" stands for a literal ampersand, so the first real marker is "&X", and the key is the
  // lowered "x".
  toggle().setCaptionFalse("&Save && E&Xit");
  EXPECT_EQ(toggle().Zugriffstaste(), "x");
  // Letters of every script are lowered, not only Latin ones.
  toggle().setCaptionTrue("&Дом");
  EXPECT_EQ(toggle().Zugriffstaste(), "д");
  toggle().setCaptionFalse("&Σήμα");
  EXPECT_EQ(toggle().Zugriffstaste(), "σ");

  // Switching the value shows the other caption but leaves the key alone.
  toggle().setCaptionTrue("&Ein");
  toggle().setCaptionFalse("&Aus");
  // The click turns the value true, which shows CaptionTrue, but the key stays the one from
  // "&Aus", the caption assigned last.
  deliver("LeftClick:5,5");
  ASSERT_TRUE(toggle().Steuerelementinhalt());
  EXPECT_EQ(toggle().Zugriffstaste(), "a");
}

TEST_F(ToggleProperties, WertCopiesItselfIntoTheBoundValue) {
  const auto before = redraws();
  toggle().setWert(true);
  // Setting Wert also sets the bound value through its setter, which accounts for the two signals
  // and the two redraws.
  EXPECT_EQ(trace(), (Trace{"changed Wert", "changed Steuerelementinhalt"}));
  EXPECT_EQ(redraws(), before + 2);
  EXPECT_TRUE(toggle().Wert());
  EXPECT_TRUE(toggle().Steuerelementinhalt());
}

TEST_F(ToggleProperties, ARefusingHostKeepsTheBoundValueButNotWert) {
  host_.setRefuseBinding(true);
  auto before = redraws();
  // While the host refuses binding, the bound value's setter changes nothing, sends no signal and
  // does not redraw.
  toggle().setSteuerelementinhalt(true);
  EXPECT_FALSE(toggle().Steuerelementinhalt());
  EXPECT_TRUE(trace().empty());
  EXPECT_EQ(redraws(), before);

  // Wert is stored and signalled even though the copy into the refused bound value fails silently.
  toggle().setWert(true);
  EXPECT_TRUE(toggle().Wert());
  EXPECT_FALSE(toggle().Steuerelementinhalt());
  EXPECT_EQ(trace(), (Trace{"changed Wert"}));
}

TEST_F(ToggleProperties, FontCopiesItsAttributesThroughTheSixSetters) {
  const auto before = redraws();
  const Font assigned = makeFont({"Tahoma", 12, true, true, true, true});
  toggle().setFont(assigned);
  // Each attribute goes through its own setter, each with one signal and one redraw, and then Font
  // signals too; that makes 7 redraws.
  EXPECT_EQ(trace(), (Trace{"changed FontBold", "changed FontItalic", "changed FontName",
                            "changed FontSize", "changed FontStrikethru", "changed FontUnderline",
                            "changed Font"}));
  EXPECT_EQ(redraws(), before + 7);
  EXPECT_EQ(toggle().FontName(), "Tahoma");
  EXPECT_EQ(toggle().FontSize(), 12.0f);
  EXPECT_TRUE(toggle().FontBold() && toggle().FontItalic() && toggle().FontStrikethru() &&
              toggle().FontUnderline());

  // The getter gives the surface's font, which a later change of a single attribute changes.
  toggle().setFontSize(0);
  const Font shown = toggle().Font();
  ASSERT_NE(shown, nullptr);
  EXPECT_NE(shown, assigned);
  EXPECT_EQ(shown->size, 8.0f);  // size 0 draws at 8 points
  EXPECT_EQ(assigned->size, 12.0f);

  // A null font is refused with HostError rather than ignored.
  EXPECT_THROW(toggle().setFont(nullptr), HostError);
}

TEST_F(ToggleProperties, ByNameAccessConvertsAndRejectsUnknownNames) {
  // The text "2" is converted to the enum: Alignment 2 is sw_Rechts.
  toggle().setProperty("Alignment", "2");
  EXPECT_EQ(toggle().Alignment(), axSWBtnAlignment::sw_Rechts);
  // A signed integer with the high bit set is converted to a Colour and kept bit for bit.
  toggle().setProperty("BackColorTrue", static_cast<std::int32_t>(0x80000010u));
  EXPECT_EQ(toggle().getProperty("BackColorTrue").type(), VarType::Colour);
  EXPECT_EQ(toggle().BackColorTrue(), 0x80000010u);  // a system colour is kept as it is
  EXPECT_THROW(toggle().setProperty("Caption", "x"), UnknownMemberError);
  EXPECT_THROW(toggle().getProperty("SWbtn"), UnknownMemberError);
  EXPECT_THROW(toggle().invoke("Refresh"), UnknownMemberError);
  // By-name access throws UnknownMemberError for names the control lacks, and ConversionError for
  // text that cannot become a Boolean.
  EXPECT_THROW(toggle().setProperty("Wert", "vielleicht"), ConversionError);
}

TEST_F(ToggleTest, ExtremeValuesAreStoredAndDrawWithoutFailing) {
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  // Each size from 1 x 1 to 75 x 23 and each of the three looks is placed anew, with captions, a
  // picture and focus, so drawing covers the focus frame.
  for (auto [w, h] : {std::pair{1, 1}, {2, 3}, {75, 23}}) {
    for (std::int32_t style : {0, 1, 2}) {
      place(w, h);
      SwitchingButton3& t = toggle();
      t.setBtnStyle(static_cast<axSWBtnStyle>(style));
      t.setCaptionFalse("&Aus");
      t.setCaptionTrue("&Ein");
      t.setPictureFalse(solidPicture(24, RGB(1, 2, 3)));
      deliver("GotFocus");
      for (std::int32_t v : {kMax, kMin, -1, 9}) {
        // Out-of-range enum values go into the setters unchecked; the last value set, 9, is stored
        // as it stands.
        t.setAbstandRahmen(static_cast<SWFocusRectDistance>(v));
        t.setAlignment(static_cast<axSWBtnAlignment>(v));
        t.setAlignmentPicture(static_cast<axSWBtnPictureAlignment>(v));
      }
      t.setAbstandRahmen(SWFocusRectDistance::sw_mittig);
      // NaN, the infinities and 1e30 are all accepted; only the last size set, -5, remains.
      for (float size : {std::nanf(""), kInf, -kInf, 1e30f, -5.0f}) t.setFontSize(size);
      EXPECT_EQ(t.AbstandRahmen(), SWFocusRectDistance::sw_mittig);
      EXPECT_EQ(value(t.Alignment()), 9);
      EXPECT_EQ(t.FontSize(), -5.0f);
      // Events with coordinates far outside the control must be handled without throwing.
      deliver("LeftClick:1e30,-1e30");
      deliver("MouseMove:0,0,1e30,-1e30");
    }
  }
}

}  // namespace
}  // namespace zolb::toggle_test
