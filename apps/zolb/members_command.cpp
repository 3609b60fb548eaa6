// zolb members CLASS: prints a class's interface from its member table, with each property's
// default and whether the stored set keeps it, both read from a new control of the class.
#include <iostream>
#include <set>
#include <string>

#include "commands.h"
#include "headless/host.h"
#include "usage_error.h"
#include "values.h"
#include "zolb/foundation/members.h"
#include "zolb/foundation/property_bag.h"

namespace zolb::cli {
namespace {

// A stored set that keeps nothing but the keys written to it. A real store leaves out a value
// equal to its default, and a new control holds nothing but defaults, so only a bag that
// ignores the default comparison tells which properties WriteProperties writes at all.
class KeyRecorder final : public PropertyBag {
 public:
  Variant read(std::string_view, const Variant& defaultValue) override { return defaultValue; }
  void write(std::string_view key, const Variant&, const Variant&) override {
    keys_.emplace(key);
  }
  bool has(std::string_view key) const { return keys_.contains(std::string(key)); }

 private:
  std::set<std::string> keys_;
};

// The type as a property browser names it: the enumeration for an enumerated Long.
std::string_view typeOf(const MemberInfo& property) {
  return property.enumeration != nullptr ? property.enumeration->name : typeName(property.type);
}

// Event parameters are Longs the handler may change, which the form host's own declaration
// syntax says in so many words.
std::string eventLine(const EventInfo& event) {
  std::string line = "event " + std::string(event.name) + "(";
  for (std::size_t i = 0; i < event.params.size(); ++i) {
    if (i > 0) line += ", ";
    line += "ByRef " + std::string(event.params[i].name) + " As Long";
  }
  return line + ")\n";
}

}  // namespace

int runMembers(Arguments args) {
  if (args.empty() || args[0].starts_with("-"))
    throw UsageError("missing CLASS (zolb members CLASS)");
  if (args.size() > 1) throw UsageError("unexpected argument \"" + std::string(args[1]) + "\"");
  const ClassInfo* info = findClass(args[0]);
  if (info == nullptr) throw UsageError("unknown class \"" + std::string(args[0]) + "\"");

  // The host's ambient font is the command's default one (MS Sans Serif 8.25), which the
  // font properties of a new control take their defaults from.
  headless::Host host;
  headless::HostedControl& hosted =
      host.create(info->name, std::string(info->name), info->designWidthPx, info->designHeightPx);
  hosted.initProperties();
  KeyRecorder stored;
  hosted.writeProperties(stored);

  std::string out;
  for (const MemberInfo& m : info->members) {
    if (m.kind != MemberInfo::Kind::Property) continue;
    const Variant value = hosted.control().getProperty(m.name);
    out += "property " + std::string(m.name) + " " + std::string(typeOf(m)) +
           " default=" + formatValue(m, value) + (stored.has(m.name) ? " stored" : " not-stored") +
           "\n";
    if (m.enumeration != nullptr)
      for (const EnumMember& e : m.enumeration->members)
        out += "  " + std::string(e.name) + " = " + std::to_string(e.value) + "\n";
  }
  for (const MemberInfo& m : info->members)
    if (m.kind == MemberInfo::Kind::Method) out += "method " + std::string(m.name) + "\n";
  for (const EventInfo& e : info->events) out += eventLine(e);
  std::cout << out;
  return 0;
}

}  // namespace zolb::cli
