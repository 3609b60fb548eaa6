/*
 * Parses host events in their text form into HostEvent values, using one table that ties each kind
 * to its written name and the arguments it takes. parseHostEvent removes an optional "self:"
 * prefix and looks up the name. It then splits what follows the colon into the expected number of
 * comma-separated parts and converts each to a 32-bit integer or a float. eventName and isMethod
 * answer from the same kinds. Every error is a std::invalid_argument that quotes the whole text.
 */
#include "core/host_event.h"

#include <array>
#include <charconv>
#include <stdexcept>
#include <span>
#include <string>

namespace zolb::host {
namespace {

using Kind = HostEvent::Kind;

// The arguments each event takes after its colon.
enum class Args { None, Mouse, Key, Char, Point };

struct EventForm {
  Kind kind;
  std::string_view name;
  Args args;
};

// Names are unique, so eventName taking the first match and parseHostEvent the last give the same
// entry.
constexpr std::array kForms{
    EventForm{Kind::GotFocus, "GotFocus", Args::None},
    EventForm{Kind::LostFocus, "LostFocus", Args::None},
    EventForm{Kind::Resize, "Resize", Args::None},
    EventForm{Kind::Click, "Click", Args::None},
    EventForm{Kind::DblClick, "DblClick", Args::None},
    EventForm{Kind::MouseDown, "MouseDown", Args::Mouse},
    EventForm{Kind::MouseMove, "MouseMove", Args::Mouse},
    EventForm{Kind::MouseUp, "MouseUp", Args::Mouse},
    EventForm{Kind::KeyDown, "KeyDown", Args::Key},
    EventForm{Kind::KeyUp, "KeyUp", Args::Key},
    EventForm{Kind::AccessKeyPress, "AccessKeyPress", Args::Char},
    EventForm{Kind::Tab, "Tab", Args::None},
    EventForm{Kind::InitProgressmeter, "InitProgressmeter", Args::None},
    EventForm{Kind::ShowAboutBox, "ShowAboutBox", Args::None},
    EventForm{Kind::LeftClick, "LeftClick", Args::Point},
    EventForm{Kind::RightClick, "RightClick", Args::Point},
    EventForm{Kind::DoubleClick, "DoubleClick", Args::Point},
};

// Used only in error messages, to spell out the expected arguments.
std::string_view argumentsWanted(Args args) {
  switch (args) {
    case Args::None: return "no arguments";
    case Args::Mouse: return "BUTTON,SHIFT,X,Y";
    case Args::Key: return "KEYCODE,SHIFT";
    case Args::Char: return "CHARCODE";
    case Args::Point: return "X,Y";
  }
  return "";
}

[[noreturn]] void malformed(std::string_view text, const std::string& why) {
  throw std::invalid_argument("malformed event \"" + std::string(text) + "\": " + why);
}

// Splits the arguments at their commas into parts; false unless there are exactly as many as
// parts holds. Events are delivered one after another in tight loops, so no list is allocated.
bool splitCommas(std::string_view s, std::span<std::string_view> parts) {
  // With two parts, "1,2,3" fills "1" and "2", then finds i == 2 with text left and fails. "1"
  // alone reaches the end at i = 0 and fails because 1 != 2. An empty part such as the middle of
  // "1,,2" is passed on and rejected by the converters.
  for (std::size_t i = 0;; ++i) {
    const auto comma = s.find(',');
    if (i == parts.size()) return false;
    parts[i] = s.substr(0, comma);
    if (comma == std::string_view::npos) return i + 1 == parts.size();
    s.remove_prefix(comma + 1);
  }
}

// from_chars must consume the whole argument in base 10, so a leading '+', spaces or a value
// beyond int32 are all refused.
std::int32_t integerArg(std::string_view text, std::string_view arg) {
  std::int32_t v = 0;
  const auto [p, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), v, 10);
  if (arg.empty() || ec != std::errc() || p != arg.data() + arg.size())
    malformed(text, "\"" + std::string(arg) + "\" is not a 32-bit decimal integer");
  return v;
}

float numberArg(std::string_view text, std::string_view arg) {
  float v = 0;
  const auto [p, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), v);
  // Out of range is tested first so that a value such as 1e50 gets its own message, not the
  // generic one.
  if (ec == std::errc::result_out_of_range)
    malformed(text, "\"" + std::string(arg) + "\" is beyond the range of a Single");
  if (arg.empty() || ec != std::errc() || p != arg.data() + arg.size())
    malformed(text, "\"" + std::string(arg) + "\" is not a decimal number");
  return v;
}

}  // namespace

std::string_view eventName(Kind kind) {
  for (const auto& form : kForms)
    if (form.kind == kind) return form.name;
  return "";
}

// These two are called as methods on the control; readControl checks that the class has them.
bool isMethod(Kind kind) { return kind == Kind::InitProgressmeter || kind == Kind::ShowAboutBox; }

HostEvent parseHostEvent(std::string_view text) {
  HostEvent event;
  std::string_view rest = text;
  if (rest.starts_with("self:")) {
    event.self = true;
    rest.remove_prefix(5);
  }
  // Without a colon, the whole rest is taken as the name.
  const auto colon = rest.find(':');
  const std::string_view name = rest.substr(0, colon);
  const EventForm* form = nullptr;
  for (const auto& f : kForms)
    if (f.name == name) form = &f;
  if (form == nullptr) malformed(text, "unknown event \"" + std::string(name) + "\"");
  event.kind = form->kind;
  if (event.self && event.kind == Kind::Tab)
    malformed(text, "Tab moves the focus between embedded controls and has no self form");

  const bool hasArgs = colon != std::string_view::npos;
  if (form->args == Args::None) {
    if (hasArgs) malformed(text, std::string(name) + " takes no arguments");
    return event;
  }
  if (!hasArgs)
    malformed(text, std::string(name) + " needs " + std::string(argumentsWanted(form->args)));
  const std::size_t wanted = form->args == Args::Mouse ? 4
                             : form->args == Args::Key   ? 2
                             : form->args == Args::Char  ? 1
                                                         : 2;
  // Sized for the largest count, the four mouse arguments; only the first wanted entries are
  // filled.
  std::array<std::string_view, 4> args;
  // "MouseDown:" gives an empty argument text, which yields one empty part instead of four and
  // fails here. "AccessKeyPress:" passes the split, and its empty part is refused by integerArg.
  if (!splitCommas(rest.substr(colon + 1), std::span(args).first(wanted)))
    malformed(text, std::string(name) + " needs " + std::string(argumentsWanted(form->args)));
  switch (form->args) {
    case Args::Mouse:
      event.button = integerArg(text, args[0]);
      event.shift = integerArg(text, args[1]);
      event.x = numberArg(text, args[2]);
      event.y = numberArg(text, args[3]);
      break;
    case Args::Key:
      event.code = integerArg(text, args[0]);
      event.shift = integerArg(text, args[1]);
      break;
    case Args::Char:
      event.code = integerArg(text, args[0]);
      break;
    case Args::Point:
      event.x = numberArg(text, args[0]);
      event.y = numberArg(text, args[1]);
      break;
    case Args::None:
      break;
  }
  return event;
}

}  // namespace zolb::host
