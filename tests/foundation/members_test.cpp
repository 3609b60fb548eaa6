/*
 * Checks the class tables the controls publish: member identifiers against fixed values, member
 * flags, declaration order, events, help text, design width, and the link from enumerated
 * properties to enumerations. Members are looked up by name through ClassInfo::find, and a missing
 * member becomes a test failure rather than a null dereference. The last test walks allClasses()
 * and records in a map which property names each enumeration, so an enumeration named twice or
 * never is reported.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "zolb/foundation/members.h"

namespace zolb {
namespace {

// Reports a missing member as a failure that names it, and returns 0 so the caller's comparison
// fails too.
std::int32_t idOf(const ClassInfo& c, std::string_view member) {
  const MemberInfo* m = c.find(member);
  EXPECT_NE(m, nullptr) << member;
  return m ? m->id : 0;
}

TEST(MemberTables, IdentifiersFollowTheNumberingRuleAndItsExceptions) {
  struct Row {
    const ClassInfo& cls;
    const char* member;
    std::int32_t id;
  };
  // The same member name, Font, has different identifiers in different classes: 0x68030007 on the
  // button, -512 on the other two. So each row names its class.
  const Row rows[] = {
      {marvoltButton3Info(), "FontName", 0x68030000},
      {marvoltButton3Info(), "Picture", 0x68030011},
      {marvoltButton3Info(), "Font", 0x68030007},
      {marvoltButton3Info(), "ShowAboutBox", -552},
      {switchingButton3Info(), "Font", -512},
      {switchingButton3Info(), "Zugriffstaste", 0x68030008},
      {switchingButton3Info(), "Enabled", 0x68030009},
      {switchingButton3Info(), "Wert", 0x68030000},
      {marvoltCheckbox3Info(), "Font", -512},
      {marvoltCheckbox3Info(), "FontName", 0x68030000},
      {marvoltUpDownControl3Info(), "BackColor", -501},
      {marvoltUpDownControl3Info(), "UserPicture", 0x68030000},
      {marvoltUpDownControl3Info(), "Increment", 0x68030006},
      {marvoltProgressbar3Info(), "InitProgressmeter", 0x60030024},
      {marvoltProgressbar3Info(), "BarPicture", 0x68030000},
      {marvoltProgressbar3Info(), "BackColor", 0x6803000A},
  };
  // The message names class and member, because several rows share a member name.
  for (const auto& r : rows) EXPECT_EQ(idOf(r.cls, r.member), r.id) << r.cls.name << "." << r.member;
}

TEST(MemberTables, FlagsEventsAndDeclarationOrder) {
  const auto& sw = switchingButton3Info();
  // The count and the name at index 1 fix the table's size and declaration order, which lookups by
  // name would not notice.
  EXPECT_EQ(sw.members.size(), 24u);
  EXPECT_EQ(sw.members[1].name, "PictureTrue");
  // The switching button's Steuerelementinhalt must carry these four flags plus kRequestEdit, and
  // the checkbox's must carry exactly these four. Equality, not a bit test, catches an extra or
  // missing flag.
  const std::uint32_t bound = kBindable | kDisplayBind | kDefaultBind | kImmediateBind;
  EXPECT_EQ(sw.find("Steuerelementinhalt")->flags, bound | kRequestEdit);
  EXPECT_EQ(marvoltCheckbox3Info().find("Steuerelementinhalt")->flags, bound);
  // Only one bit matters for these checks, so they test it with & and ignore the other flags.
  EXPECT_TRUE(marvoltButton3Info().find("SWbtn")->flags & kHidden);
  EXPECT_TRUE(marvoltProgressbar3Info().find("Min")->flags & kHidden);
  EXPECT_FALSE(marvoltProgressbar3Info().find("Max")->flags & kHidden);
  EXPECT_TRUE(marvoltButton3Info().find("Picture")->flags & kByReference);

  // Event numbers belong to each class: Click is 1 on the checkbox but 3 on the button.
  EXPECT_EQ(marvoltCheckbox3Info().findEvent("Click")->number, 1);
  EXPECT_EQ(marvoltButton3Info().findEvent("Click")->number, 3);
  // findEvent is looked up here by number and elsewhere by name.
  EXPECT_EQ(marvoltUpDownControl3Info().findEvent(4)->name, "UpClick");
  EXPECT_EQ(marvoltUpDownControl3Info().defaultEvent, "DownClick");
  EXPECT_EQ(marvoltButton3Info().findEvent("RClick")->params.size(), 3u);
  EXPECT_TRUE(marvoltProgressbar3Info().events.empty());
  EXPECT_EQ(marvoltUpDownControl3Info().find("PictureUp")->help,
            "UserBild für Button Up (Icon bis zu 9 x 9 Pixel)");
  // An unknown class name gives nullptr.
  EXPECT_EQ(findClass("MarvoltProgressbar3")->designWidthPx, 176);
  EXPECT_EQ(findClass("Nope"), nullptr);
}

// Each enumeration belongs to exactly one property of one class, so a property linked to the
// wrong enumeration shows up as one enumeration named twice and another never.
TEST(MemberTables, EveryEnumeratedPropertyNamesAnEnumerationOfItsOwn) {
  // Maps each enumeration's name to the first "Class.Member" that named it. emplace keeps that
  // entry on a second naming and returns false, so the message can cite both owners.
  std::map<std::string_view, std::string> owners;
  for (const ClassInfo* c : allClasses())
    for (const MemberInfo& m : c->members) {
      if (m.enumeration == nullptr) continue;
      const std::string owner = std::string(c->name) + "." + std::string(m.name);
      // An enumerated property must be a Property of type Long.
      EXPECT_EQ(m.kind, MemberInfo::Kind::Property) << owner;
      EXPECT_EQ(m.type, VarType::Long) << owner;
      // The name must lead back to the same EnumInfo pointer, so the member links to the published
      // enumeration itself.
      EXPECT_EQ(findEnumeration(m.enumeration->name), m.enumeration) << owner;
      const auto [it, first] = owners.emplace(m.enumeration->name, owner);
      EXPECT_TRUE(first) << m.enumeration->name << " named by " << it->second << " and " << owner;
    }
  // With no duplicates and the same size as enumerations(), every published enumeration is named
  // exactly once.
  EXPECT_EQ(owners.size(), enumerations().size());

  // Properties of one class whose enumerations have the same shape, where a mix-up keeps every
  // enumeration used once.
  struct Row {
    const ClassInfo& cls;
    const char* property;
    std::string_view enumeration;
  };
  // For example, the button and the switching button swapping their alignment enumerations would
  // still use each one once. These rows fix the exact link that the count above cannot.
  const Row rows[] = {
      {marvoltButton3Info(), "Alignment", "axBtnAlignment"},
      {marvoltButton3Info(), "BtnStyle", "axBtnStyle"},
      {switchingButton3Info(), "Alignment", "axSWBtnAlignment"},
      {marvoltCheckbox3Info(), "BtnStyle", "axSChkStyle"},
      {marvoltCheckbox3Info(), "AbstandRahmen", "SChkFocusRectDistance"},
      {marvoltUpDownControl3Info(), "Orientation", "axUpDownOrientation"},
      {marvoltUpDownControl3Info(), "Focusrahmen", "axUpDownFRD"},
      {marvoltProgressbar3Info(), "BarBreite", "axPrgBBars"},
      {marvoltProgressbar3Info(), "BarColor", "axPrgBColor"},
  };
  for (const Row& r : rows) {
    const MemberInfo* m = r.cls.find(r.property);
    ASSERT_NE(m, nullptr) << r.property;
    ASSERT_NE(m->enumeration, nullptr) << r.cls.name << "." << r.property;
    EXPECT_EQ(m->enumeration->name, r.enumeration) << r.cls.name << "." << r.property;
  }
  // A text property has no enumeration.
  EXPECT_EQ(marvoltButton3Info().find("Caption")->enumeration, nullptr);
}

}  // namespace
}  // namespace zolb
