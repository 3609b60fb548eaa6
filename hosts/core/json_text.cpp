#include "core/json_text.h"

#include <charconv>
#include <set>
#include <string>
#include <vector>

namespace zolb::host {

Json parseJsonText(std::string_view text) {
  std::vector<std::set<std::string>> members;
  std::string duplicate;
  const Json::parser_callback_t noteMembers = [&](int depth, Json::parse_event_t event,
                                                  Json& parsed) {
    // The depth counts the arrays and objects around the one that opens, so the document's own
    // opens at 0. Refusing as soon as one opens too deep means the rest is never read.
    const bool opens = event == Json::parse_event_t::object_start ||
                       event == Json::parse_event_t::array_start;
    if (opens && depth >= kMaxJsonDepth)
      throw JsonTextError("arrays and objects are nested more than " +
                          std::to_string(kMaxJsonDepth) + " levels deep");
    switch (event) {
      case Json::parse_event_t::object_start:
        members.emplace_back();
        break;
      case Json::parse_event_t::object_end:
        members.pop_back();
        break;
      case Json::parse_event_t::key:
        if (!members.back().insert(parsed.get<std::string>()).second && duplicate.empty())
          duplicate = parsed.get<std::string>();
        break;
      default:
        break;
    }
    return true;
  };
  Json doc;
  try {
    doc = Json::parse(text.begin(), text.end(), noteMembers);
  } catch (const Json::exception& e) {
    // Syntax errors, and numbers too large for any number type ("1e999"), which the library
    // reports as a range error rather than a syntax error.
    // The library's message starts with its own error code in brackets; the rest says where.
    std::string message = e.what();
    if (const auto close = message.find("] "); close != std::string::npos)
      message.erase(0, close + 2);
    throw JsonTextError(message);
  }
  if (!duplicate.empty())
    throw JsonTextError("the member \"" + duplicate + "\" is given twice in one object");
  return doc;
}

std::string describeJson(const Json& value) {
  if (value.is_object()) return "an object";
  if (value.is_array()) return "an array";
  constexpr std::size_t kShown = 32;
  if (value.is_string() && value.get_ref<const std::string&>().size() > kShown + 8) {
    const std::string& text = value.get_ref<const std::string&>();
    // The cut moves back to the start of a character, so the text shown is whole UTF-8
    // characters.
    std::size_t cut = kShown;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return Json(text.substr(0, cut)).dump(-1, ' ', false, Json::error_handler_t::replace) + "...";
  }
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string compactJson(const Json& value) {
  std::string out;
  if (value.is_object()) {
    out += '{';
    bool first = true;
    for (const auto& [name, member] : value.items()) {
      if (!first) out += ", ";
      first = false;
      out += Json(name).dump(-1, ' ', false, Json::error_handler_t::replace);
      out += ": ";
      out += compactJson(member);
    }
    out += '}';
  } else if (value.is_array()) {
    out += '[';
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (i > 0) out += ", ";
      out += compactJson(value[i]);
    }
    out += ']';
  } else {
    // Text that is not valid UTF-8 cannot stand in a JSON document; its broken bytes become
    // the replacement character rather than failing the whole save.
    out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
  return out;
}

Json singleJson(float value) {
  char buf[32];
  const auto shortest = std::to_chars(buf, buf + sizeof buf, value);
  double d = value;
  std::from_chars(buf, shortest.ptr, d);
  return d;
}

}  // namespace zolb::host
