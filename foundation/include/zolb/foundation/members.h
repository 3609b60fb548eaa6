// The published surface of each control class: members in declaration order with their
// identifiers, flags, help strings and enumerations, and the events with their numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "zolb/foundation/enums.h"
#include "zolb/foundation/variant.h"

namespace zolb {

enum MemberFlag : std::uint32_t {
  kHidden = 1u << 0,         // not shown by property browsers
  kBindable = 1u << 1,       // data-bound property
  kDisplayBind = 1u << 2,
  kDefaultBind = 1u << 3,
  kImmediateBind = 1u << 4,
  kRequestEdit = 1u << 5,    // the control asks the host before changing it
  kByReference = 1u << 6,    // Picture and Font properties are set by reference
};

struct MemberInfo {
  enum class Kind { Property, Method };
  std::string_view name;
  Kind kind = Kind::Property;
  VarType type = VarType::Empty;  // Empty for methods
  const EnumInfo* enumeration = nullptr;  // the property's enumeration, if it has one
  std::uint32_t flags = 0;
  std::string_view help;
  std::int32_t id = 0;
};

struct EventParam {
  std::string_view name;  // every parameter is a Long passed by reference
};

struct EventInfo {
  std::string_view name;
  std::int32_t number = 0;
  std::vector<EventParam> params;
};

struct ClassInfo {
  std::string_view name;
  std::vector<MemberInfo> members;  // declaration order
  std::vector<EventInfo> events;    // by number
  std::string_view defaultEvent;    // empty when the class raises no events
  std::int32_t designWidthPx = 0;
  std::int32_t designHeightPx = 0;

  const MemberInfo* find(std::string_view member) const;
  const EventInfo* findEvent(std::string_view event) const;
  const EventInfo* findEvent(std::int32_t number) const;
};

// Standard identifiers the host assigns to well-known members.
constexpr std::int32_t kDispIdAboutBox = -552;
constexpr std::int32_t kDispIdFont = -512;
constexpr std::int32_t kDispIdBackColor = -501;

// The five control classes. The tables are fixed data; identifiers are computed once from the
// declaration order by the numbering rule of the type library.
const ClassInfo& marvoltButton3Info();
const ClassInfo& switchingButton3Info();
const ClassInfo& marvoltCheckbox3Info();
const ClassInfo& marvoltUpDownControl3Info();
const ClassInfo& marvoltProgressbar3Info();

// All five, in the order above.
const std::vector<const ClassInfo*>& allClasses();
const ClassInfo* findClass(std::string_view name);

}  // namespace zolb
