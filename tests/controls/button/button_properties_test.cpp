// Setters in their order of store, notification and redraw, and the property access by name.
#include <cmath>
#include <limits>

#include "button_fixture.h"

namespace zolb::button_test {
namespace {

using Trace = std::vector<std::string>;

// Every test starts from a button placed at 75 x 23, so the trace and the refresh count already
// hold whatever placement produced; tests compare against a count taken just before the call
// rather than against absolute values.
class ButtonProperties : public ButtonTest {
 protected:
  void SetUp() override { place(75, 23); }
  std::int64_t redraws() { return surface().refreshCount(); }
};

TEST_F(ButtonProperties, EachSetterNotifiesUnderItsOwnNameAndRedrawsOnce) {
  struct Row {
    const char* name;
    Variant value;
  };
  // Each row is set by name and must then produce exactly one "changed <name>" line and exactly
  // one redraw, and must read back the same text as the value it set.
  const Row rows[] = {
      {"Alignment", 2},        {"BtnStyle", 2},          {"AlignmentPicture", 3},
      {"AbstandRahmen", 4},    {"BackColor", Colour{5}}, {"ForeColor", Colour{6}},
      {"SWbtn", true},         {"FontBold", true},       {"FontItalic", true},
      {"FontStrikethru", true}, {"FontUnderline", true}, {"FontSize", 12.0f},
      {"FontName", "Tahoma"},  {"Zugriffstaste", "xy"},
  };
  for (const auto& row : rows) {
    // Clearing the trace for each row keeps one row's notification from showing up in the next
    // row's check.
    host_.clearTrace();
    const auto before = redraws();
    button().setProperty(row.name, row.value);
    // For example, the row {"FontSize", 12.0f} must leave exactly the trace {"changed FontSize"}.
    EXPECT_EQ(trace(), (Trace{std::string("changed ") + row.name}));
    EXPECT_EQ(redraws(), before + 1) << row.name;
    EXPECT_EQ(button().getProperty(row.name).toText(), row.value.toText()) << row.name;
  }
}

TEST_F(ButtonProperties, TheValueIsStoredBeforeTheNotificationThatFails) {
  // The first propertyChanged notification throws; the colour is already stored by then, and the
  // redraw, which comes after the notification, never runs.
  host_.failures().failNth("propertyChanged", 1);
  const auto before = redraws();
  EXPECT_THROW(button().setBackColor(RGB(1, 2, 3)), HostError);
  EXPECT_EQ(button().BackColor(), RGB(1, 2, 3));
  EXPECT_EQ(redraws(), before);
}

// The caption setter notifies for Caption and then goes through the Zugriffstaste setter, so both
// lines appear in that order.
TEST_F(ButtonProperties, CaptionSetsTheAccessKeyThroughItsSetter) {
  button().setCaption("&Button");
  EXPECT_EQ(trace(), (Trace{"changed Caption", "changed Zugriffstaste"}));
  EXPECT_EQ(button().Zugriffstaste(), "B");
  button().setCaption("Ohne");
  EXPECT_EQ(button().Zugriffstaste(), "");
  // "&&" stands for a literal ampersand, so the key is the letter after the single "&", which is
  // "x"; the earlier caption has no "&" and gives an empty key.
  button().setCaption("&Save && E&xit");
  EXPECT_EQ(button().Zugriffstaste(), "x");
}

TEST_F(ButtonProperties, CaptionRedrawsAfterTheAccessKeySetterRedrew) {
  const auto before = redraws();
  button().setCaption("A&b");
  // One redraw comes from the access-key setter and one from the caption setter itself.
  EXPECT_EQ(redraws(), before + 2);
}

TEST_F(ButtonProperties, FontCopiesItsAttributesThroughTheSixSetters) {
  const auto before = redraws();
  button().setFont(makeFont({"Tahoma", 12, true, true, true, true}));
  // The six attribute setters run in alphabetical order of their names, each notifying and
  // redrawing; the Font notification and one more redraw follow, which makes seven redraws.
  EXPECT_EQ(trace(), (Trace{"changed FontBold", "changed FontItalic", "changed FontName",
                            "changed FontSize", "changed FontStrikethru", "changed FontUnderline",
                            "changed Font"}));
  EXPECT_EQ(redraws(), before + 7);
  EXPECT_EQ(button().FontSize(), 12.0f);
  EXPECT_TRUE(button().FontBold());
  EXPECT_EQ(button().FontName(), "Tahoma");
  // The Font property reads the surface's font as the last redraw applied it.
  const Font drawn = button().Font();
  EXPECT_EQ(drawn->name, "Tahoma");
  EXPECT_TRUE(drawn->bold && drawn->italic && drawn->underline && drawn->strikethrough);
}

TEST_F(ButtonProperties, FontNothingIsReported) {
  // A null font is reported to the host as a HostError.
  EXPECT_THROW(button().setFont(nullptr), HostError);
}

TEST_F(ButtonProperties, SizeZeroAndAnEmptyNameDrawAtTheDefaultFont) {
  button().setFontSize(0);
  button().setFontName("");
  EXPECT_EQ(button().FontSize(), 0.0f);
  EXPECT_EQ(button().FontName(), "");
  // Zero and the empty name are stored as given, but the text renderer realises an 8-point "MS
  // Sans Serif" in their place.
  ASSERT_TRUE(text_->lastRealised().has_value());
  EXPECT_EQ(text_->lastRealised()->size, 8.0f);
  EXPECT_EQ(text_->lastRealised()->name, "MS Sans Serif");
}

TEST_F(ButtonProperties, EnabledStoresTheFlagOnly) {
  const auto before = redraws();
  // Enabled sends no notification and causes no redraw.
  button().setEnabled(false);
  EXPECT_TRUE(trace().empty());
  EXPECT_EQ(redraws(), before);
  EXPECT_FALSE(button().Enabled());
}

TEST_F(ButtonProperties, PictureIsHeldAndReadBack) {
  const Picture p = makePicture(PictureData::Kind::Icon, 2, 2, {0, 0, 0, 0});
  button().setProperty("Picture", Variant(p));
  EXPECT_EQ(trace(), (Trace{"changed Picture"}));
  EXPECT_EQ(button().Picture(), p);
  EXPECT_EQ(button().getProperty("Picture").toPicture(), p);
}

TEST_F(ButtonProperties, ByNameAccessConvertsAndRejectsUnknownNames) {
  // Values convert across types: 42 becomes the text "42" and "255" becomes 255, while text that
  // is not a number throws ConversionError.
  button().setProperty("Caption", 42);
  EXPECT_EQ(button().Caption(), "42");
  button().setProperty("BackColor", "255");
  EXPECT_EQ(button().BackColor(), 255u);
  EXPECT_THROW(button().setProperty("Alignment", "links"), ConversionError);
  EXPECT_THROW(button().getProperty("Wert"), UnknownMemberError);
  EXPECT_THROW(button().invoke("InitProgressmeter"), UnknownMemberError);
}

// Setters refuse no value: every look and layout draws whatever the properties hold.
TEST_F(ButtonProperties, ExtremeValuesDrawWithoutFailing) {
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  // With the focus set, the focus-frame path also runs for every combination.
  deliver("GotFocus");
  for (std::int32_t style : {0, 1, 2, kMin, kMax})
    for (std::int32_t v : {kMin, -1, 1, 5, kMax}) {
      button().setBtnStyle(static_cast<axBtnStyle>(style));
      button().setAlignment(static_cast<axBtnAlignment>(v));
      // v & 3 keeps the picture alignment within 0 to 3, while the other setters take the raw
      // values.
      button().setAlignmentPicture(static_cast<axBtnPictureAlignment>(v & 3));
      button().setAbstandRahmen(static_cast<FocusRectDistance>(v));
      button().setBackColor(static_cast<OLE_COLOR>(v));
    }
  for (float size : {std::numeric_limits<float>::quiet_NaN(),
                     std::numeric_limits<float>::infinity(), -3.0f, 1e30f})
    button().setFontSize(size);
  // rfind with position 0 checks whether a trace line begins with "error".
  for (const auto& line : trace()) EXPECT_EQ(line.rfind("error", 0), std::string::npos) << line;
}

TEST_F(ButtonProperties, StylesOutsideTheListDrawTheNormalLook) {
  button().setCaption("");
  button().setBtnStyle(axBtnStyle::btn_Normal);
  // The Normal face without a caption is copied pixel by pixel as the reference for the
  // out-of-range styles that follow.
  Canvas normal(75, 23);
  for (int y = 0; y < 23; ++y)
    for (int x = 0; x < 75; ++x) normal.set(x, y, pixel(x, y));
  for (std::int32_t style : {3, -1, 1000}) {
    button().setBtnStyle(static_cast<axBtnStyle>(style));
    EXPECT_TRUE(SameImage(normal, surface())) << style;
  }
}

}  // namespace
}  // namespace zolb::button_test
