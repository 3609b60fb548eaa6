// Reading and writing the host's JSON documents (stored sets and forms).
#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zolb::host {

// Members keep the order they were written in.
using Json = nlohmann::ordered_json;

// A text that is not one well-formed JSON document; the message gives the line and column.
class JsonTextError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How deep arrays and objects may nest in a document. A form is about five levels deep; the
// limit keeps a hostile document from being built at all, since copying, comparing or printing
// a value recurses once per level and a deep enough one would overflow the stack.
inline constexpr int kMaxJsonDepth = 64;

// Parses one JSON document. An object that names the same member twice is refused too, since
// one of the two values would otherwise be lost without a word; so is a document nested deeper
// than kMaxJsonDepth.
Json parseJsonText(std::string_view text);

// A value as an error message shows it, in a few dozen characters at most: a number, Boolean or
// null as written, a string as written or its first characters followed by "...", and an array
// or object by its kind alone.
std::string describeJson(const Json& value);

// One line: members separated by ", " and names by ": ", as the documents are written.
std::string compactJson(const Json& value);

// The JSON number that reads back as exactly this float and is written in the fewest digits.
Json singleJson(float value);

}  // namespace zolb::host
