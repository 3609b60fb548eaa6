// The published enumerations against the enumeration types the controls use.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "zolb/foundation/enums.h"

namespace zolb {
namespace {

// Looks the enumeration up by its exact name, then scans its members for an exact name match.
// Either lookup failing gives nullopt, so a test can tell a missing member from one whose value is
// 0.
std::optional<std::int32_t> memberValue(std::string_view enumeration, std::string_view member) {
  const EnumInfo* info = findEnumeration(enumeration);
  if (info == nullptr) return std::nullopt;
  for (const EnumMember& m : info->members)
    if (m.name == member) return m.value;
  return std::nullopt;
}

// Each type's enumerators run from its first to its last in equal steps, so a published list
// that is an even run between the same two ends with distinct names leaves none out and has
// them in order.
TEST(Enumerations, EachListsEveryMemberOfItsTypeInOrder) {
  // The two ends are taken through value() from the C++ enumeration types themselves, so the
  // published list is checked against those types and not against literals repeated here.
  struct Row {
    std::string_view name;
    std::int32_t first, last;
  };
  const Row rows[] = {
      {"axBtnStyle", value(axBtnStyle::btn_XPStyle), value(axBtnStyle::btn_VistaStyle)},
      {"axBtnAlignment", value(axBtnAlignment::btn_Links), value(axBtnAlignment::btn_rechts)},
      {"axBtnPictureAlignment", value(axBtnPictureAlignment::btn_Bild_Oben),
       value(axBtnPictureAlignment::btn_Bild_Links)},
      {"FocusRectDistance", value(FocusRectDistance::btn_ohne),
       value(FocusRectDistance::btn_Pix8)},
      {"axSWBtnStyle", value(axSWBtnStyle::sw_XPStyle), value(axSWBtnStyle::sw_VistaStyle)},
      {"axSWBtnAlignment", value(axSWBtnAlignment::sw_Links), value(axSWBtnAlignment::sw_Rechts)},
      {"axSWBtnPictureAlignment", value(axSWBtnPictureAlignment::sw_Bild_Oben),
       value(axSWBtnPictureAlignment::sw_Bild_Links)},
      {"SWFocusRectDistance", value(SWFocusRectDistance::sw_ohne),
       value(SWFocusRectDistance::sw_Pix8)},
      {"axSChkStyle", value(axSChkStyle::cb_XPStyle), value(axSChkStyle::cb_VistaStyle)},
      {"axSChkSymbolStyle", value(axSChkSymbolStyle::cb_Haken),
       value(axSChkSymbolStyle::cb_Ausrufezeichen)},
      {"axSChkAlignment", value(axSChkAlignment::cb_Links), value(axSChkAlignment::cb_Rechts)},
      {"axSChkGroesse", value(axSChkGroesse::cb_Normal), value(axSChkGroesse::cb_Userdefiniert)},
      {"SChkFocusRectDistance", value(SChkFocusRectDistance::cb_ohne),
       value(SChkFocusRectDistance::cb_default)},
      {"axUpDownOrientation", value(axUpDownOrientation::ud_Orientation_Vertikal),
       value(axUpDownOrientation::ud_Orientation_Horizontal)},
      {"axUpDownFRD", value(axUpDownFRD::ud_FocusRahmen_None),
       value(axUpDownFRD::ud_FocusRahmen_Default)},
      {"axUpDownStyle", value(axUpDownStyle::ud_XPStyle), value(axUpDownStyle::ud_VistaStyle)},
      {"axPrgBorderStyle", value(axPrgBorderStyle::pb_XPStyle),
       value(axPrgBorderStyle::pb_Vista)},
      {"axPrgBBars", value(axPrgBBars::pb_Minimal), value(axPrgBBars::pb_Komplett)},
      {"axPrgBColor", value(axPrgBColor::pb_GradientGreen), value(axPrgBColor::pb_UserColor)},
  };
  // The rows also fix the count and the order: enumerations() must hold exactly these nineteen,
  // and each position is compared with its row below.
  ASSERT_EQ(enumerations().size(), std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const Row& row = rows[i];
    // Tags every failure inside this iteration with the enumeration's name.
    SCOPED_TRACE(std::string(row.name));
    EXPECT_EQ(enumerations()[i].name, row.name) << "declaration order";
    const EnumInfo* info = findEnumeration(row.name);
    ASSERT_NE(info, nullptr);
    const auto members = info->members;
    // Two members are the least from which a step can be read.
    ASSERT_GE(members.size(), 2u);
    EXPECT_EQ(members.front().value, row.first);
    EXPECT_EQ(members.back().value, row.last);
    // The step comes from the first pair, and every later gap must equal it. With the ends fixed,
    // for example first 0, last 3 and step 1 admit only 0, 1, 2, 3, so a left-out or swapped
    // member changes some gap.
    const std::int32_t step = members[1].value - members[0].value;
    // A step of zero or below would let equal or descending values through, since equal gaps alone
    // do not forbid them.
    EXPECT_GT(step, 0);
    std::set<std::string_view> names;
    for (std::size_t k = 0; k < members.size(); ++k) {
      // insert reports false for a name already seen, which flags a duplicate.
      EXPECT_TRUE(names.insert(members[k].name).second) << members[k].name << " twice";
      if (k > 0) {
        EXPECT_EQ(members[k].value - members[k - 1].value, step) << members[k].name;
      }
    }
  }
  // The lookup is case-sensitive: a name that differs from axBtnStyle in the case of one letter
  // must find nothing.
  EXPECT_EQ(findEnumeration("axBtnstyle"), nullptr);
}

// The names a host shows differ between enumerations in ways a copy would smooth over: the
// push button's lower-case "rechts", the umlaut, and one name with two values.
TEST(Enumerations, KeepsTheSpellingsAndValuesThatDifferBetweenTypes) {
  struct Row {
    std::string_view enumeration, member;
    std::int32_t value;
  };
  // The two cb_Normal rows share a member name with different values, 1 and 12. A lookup must
  // therefore be scoped by enumeration, because a table keyed by member name alone would return
  // one value for both.
  const Row rows[] = {
      {"axBtnAlignment", "btn_rechts", value(axBtnAlignment::btn_rechts)},
      {"axSWBtnAlignment", "sw_Rechts", value(axSWBtnAlignment::sw_Rechts)},
      {"axPrgBorderStyle", "pb_Erh\xC3\xB6ht", value(axPrgBorderStyle::pb_Erhöht)},
      {"axSChkStyle", "cb_Normal", 1},
      {"axSChkGroesse", "cb_Normal", 12},
  };
  for (const Row& row : rows)
    EXPECT_EQ(memberValue(row.enumeration, row.member), row.value)
        << row.enumeration << "." << row.member;
  // The capitalised spelling that the switching button's alignment uses must not exist for the
  // push button.
  EXPECT_EQ(memberValue("axBtnAlignment", "btn_Rechts"), std::nullopt);
}

}  // namespace
}  // namespace zolb
