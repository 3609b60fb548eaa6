// Setters: what each stores, which notifications it sends in which order, the access key, the
// bound check state, Wert, the font, and the derived box size.
#include <cmath>
#include <limits>

#include "checkbox_fixture.h"
#include "zolb/foundation/errors.h"

namespace zolb::testing {
namespace {

using Trace = std::vector<std::string>;

// One row of the plain-setter table: a property name and the value passed to setProperty.
struct PlainSetter {
  const char* name;
  Variant value;
};

// Setters that only store, notify and redraw keep any value they get, unchecked.
TEST_F(CheckboxTest, PlainSettersStoreAnyValueAndNotifyOnce) {
  place();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Out-of-range enum values, the smallest Long, an all-ones colour, a zero font size, infinity
  // and an empty name are each kept exactly as given.
  const std::vector<PlainSetter> cases{
      {"Alignment", std::int32_t{7}},
      {"BtnStyle", std::int32_t{-3}},
      {"SymbolStyle", std::int32_t{99}},
      {"AbstandRahmen", std::int32_t{5}},
      {"ChkboxGroesse", std::int32_t{-2147483647 - 1}},
      {"SymbolColor", Colour{0x80000010u}},
      {"BackColorForm", Colour{0x123456u}},
      {"ForeColor", Colour{0xFFFFFFFFu}},
      {"Enabled", false},
      {"FontBold", true},
      {"FontItalic", true},
      {"FontStrikethru", true},
      {"FontUnderline", true},
      {"FontSize", 0.0f},
      {"UserGroesse", std::numeric_limits<float>::infinity()},
      {"FontName", ""},
  };
  for (const auto& c : cases) {
    box().setProperty(c.name, c.value);
    // Exactly one notification, named after the property.
    EXPECT_EQ(takeTrace(), Trace{std::string("changed ") + c.name}) << c.name;
    const Variant back = box().getProperty(c.name);
    // Both the variant type and its text must come back unchanged.
    EXPECT_EQ(back.type(), c.value.type()) << c.name;
    EXPECT_EQ(back.toText(), c.value.toText()) << c.name;
  }
  // NaN is checked separately with isnan, since NaN compares unequal even to itself.
  box().setUserGroesse(nan);
  EXPECT_TRUE(std::isnan(box().UserGroesse()));
}

TEST_F(CheckboxTest, CaptionSettersDeriveTheLowerCaseAccessKeyOfTheLastCaption) {
  place();
  // The ampersand marks the access key, which is lowered and passed on to the site.
  box().setCaptionTrue("&Bold");
  EXPECT_EQ(takeTrace(), (Trace{"changed CaptionTrue", "changed Zugriffstaste"}));
  EXPECT_EQ(box().Zugriffstaste(), "b");
  EXPECT_EQ(hosted().site().accessKeys(), "b");
  // A doubled ampersand is a literal one, so the key is the letter after the single ampersand: x.
  box().setCaptionFalse("Save && E&xit");
  EXPECT_EQ(box().Zugriffstaste(), "x");
  box().setCaptionTrue("&Дом");  // letters of every script are lowered
  EXPECT_EQ(box().Zugriffstaste(), "д");
  // Without a marker the key becomes empty, even though CaptionFalse still holds &x: only the
  // caption set last counts.
  box().setCaptionTrue("No key");
  EXPECT_EQ(box().Zugriffstaste(), "");
  EXPECT_EQ(box().CaptionTrue(), "No key");
  EXPECT_EQ(box().CaptionFalse(), "Save && E&xit");
}

TEST_F(CheckboxTest, RefusedBindingChangesNeitherStateNorPicture) {
  place();
  box().setSymbolColor(kMarkColour);
  // The colour notification is cleared so that only the binding's effect is traced.
  host_.clearTrace();
  host_.setRefuseBinding(true);
  // The refused change sends no notification and keeps the state false.
  box().setSteuerelementinhalt(true);
  EXPECT_TRUE(takeTrace().empty());
  EXPECT_FALSE(box().Steuerelementinhalt());

  // Wert is stored and notified, but the check state it assigns is refused.
  box().setWert(true);
  EXPECT_EQ(takeTrace(), Trace{"changed Wert"});
  EXPECT_TRUE(box().Wert());
  EXPECT_FALSE(box().Steuerelementinhalt());
  EXPECT_TRUE(pixelsOf(surface(), kMarkColour, 12).empty());

  host_.setRefuseBinding(false);
  // Wert is already true, yet setting it again notifies and now passes the check state through.
  box().setWert(true);
  EXPECT_EQ(takeTrace(), (Trace{"changed Wert", "changed Steuerelementinhalt"}));
  EXPECT_TRUE(box().Steuerelementinhalt());
  EXPECT_FALSE(pixelsOf(surface(), kMarkColour, 12).empty());
}

TEST_F(CheckboxTest, FontSetterCopiesAllSixAttributesInOrder) {
  place();
  box().setFont(makeFont({"Tahoma", 0.0f, true, true, true, true}));
  // The six attributes notify in this order, followed by Font itself.
  EXPECT_EQ(takeTrace(), (Trace{"changed FontBold", "changed FontItalic", "changed FontName",
                                "changed FontSize", "changed FontStrikethru",
                                "changed FontUnderline", "changed Font"}));
  EXPECT_EQ(box().FontName(), "Tahoma");
  EXPECT_EQ(box().FontSize(), 0.0f);
  EXPECT_TRUE(box().FontBold() && box().FontItalic() && box().FontStrikethru() &&
              box().FontUnderline());
  // The getter gives the surface's font, which draws size 0 at 8 points.
  const Font drawn = box().Font();
  EXPECT_EQ(drawn->name, "Tahoma");
  EXPECT_EQ(drawn->size, 8.0f);
  EXPECT_TRUE(drawn->bold && drawn->underline);
}

// The getter hands out the surface's font object itself; a caller may change it and assign it
// back, although each of the six setters redraws that very object.
TEST_F(CheckboxTest, FontSetterTakesTheSurfacesOwnFontObject) {
  place();
  const Font own = box().Font();
  own->bold = true;
  own->italic = true;
  own->name = "Courier";
  box().setFont(own);
  EXPECT_TRUE(box().FontBold());
  EXPECT_TRUE(box().FontItalic());
  EXPECT_EQ(box().FontName(), "Courier");
}

TEST_F(CheckboxTest, EmptyFontAndFailingNotificationReportToTheCaller) {
  place();
  // A null font and an empty variant both throw HostError.
  EXPECT_THROW(box().setFont(nullptr), HostError);
  EXPECT_THROW(box().setProperty("Font", Variant()), HostError);

  // Makes the first propertyChanged call fail.
  host_.failures().failNth("propertyChanged", 1);
  EXPECT_THROW(box().setForeColor(0x0000FF), HostError);
  EXPECT_EQ(box().ForeColor(), 0x0000FFu);  // stored before the notification failed
}

// One row of the size table: ChkboxGroesse, UserGroesse and the expected BoxSize.
struct SizeCase {
  std::int32_t groesse;
  float user;
  std::int32_t boxSize;
};

// Any ChkboxGroesse other than 40 is taken as the size directly. At 40 the user size is rounded.
TEST_F(CheckboxTest, BoxSizeFollowsChkboxGroesseOrTheRoundedUserSize) {
  place();
  const float inf = std::numeric_limits<float>::infinity();
  const std::int32_t maxL = std::numeric_limits<std::int32_t>::max();
  const std::int32_t minL = std::numeric_limits<std::int32_t>::min();
  // With 40: 40.5 gives 40 and 41.5 gives 42 (half to even), -3.5 gives -4, 1e30 saturates to the
  // largest Long, -inf to the smallest, NaN gives 0, and a user size of 0 gives 12.
  const std::vector<SizeCase> cases{
      {12, 30, 12},   {36, 30, 36},    {7, 0, 7},      {-5, 0, -5},     {40, 0, 12},
      {40, 40.5f, 40}, {40, 41.5f, 42}, {40, 15, 15},  {40, -3.5f, -4}, {40, 1e30f, maxL},
      {40, -inf, minL}, {40, std::numeric_limits<float>::quiet_NaN(), 0},
  };
  for (const auto& c : cases) {
    box().setChkboxGroesse(static_cast<axSChkGroesse>(c.groesse));
    box().setUserGroesse(c.user);
    EXPECT_EQ(box().BoxSize(), c.boxSize) << c.groesse << " / " << c.user;
  }
}

TEST_F(CheckboxTest, ByNameAccessUsesTheDeclaredTypes) {
  place();
  EXPECT_EQ(box().getProperty("SymbolColor").type(), VarType::Colour);
  EXPECT_EQ(box().getProperty("ChkboxGroesse").toLong(), 12);
  // The text is converted to the declared enum type; 40 is cb_Userdefiniert.
  box().setProperty("ChkboxGroesse", "40");
  EXPECT_EQ(box().ChkboxGroesse(), axSChkGroesse::cb_Userdefiniert);
  box().setProperty("Steuerelementinhalt", "True");
  EXPECT_TRUE(box().Steuerelementinhalt());
  // Caption and Refresh are not members of this control, so by-name access to them throws.
  EXPECT_THROW(box().getProperty("Caption"), UnknownMemberError);
  EXPECT_THROW(box().invoke("Refresh"), UnknownMemberError);
  host_.clearTrace();
  // ShowAboutBox opens a dialog, which is traced by its form name.
  box().invoke("ShowAboutBox");
  EXPECT_EQ(takeTrace(), Trace{"dialog frmAboutC"});
}

}  // namespace
}  // namespace zolb::testing
