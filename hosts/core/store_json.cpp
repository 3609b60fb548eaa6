/*
 * Turns a PropertyStore into its JSON text and back. Writing takes each stored value through
 * valueJson, wraps it in a key, type and value entry, and prints that entry on its own line with
 * compactJson. Reading checks the document's shape member by member, converts each entry with
 * valueFrom and stores it with set. The reading helpers report every fault by throwing
 * std::invalid_argument through wrong. storeFromJson turns that into a StoreFormatError prefixed
 * with where, which it narrows to the entry and key being read.
 */
#include "core/store_json.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <stdexcept>

#include "core/base64.h"
#include "zolb/foundation/errors.h"
#include "zolb/platform/image.h"
#include "zolb/platform/pictures.h"

namespace zolb::host {
namespace {

// Every reading fault is thrown from here as std::invalid_argument, which storeFromJson catches,
// so the helpers need not know which entry they are reading.
[[noreturn]] void wrong(const std::string& what) { throw std::invalid_argument(what); }

// A Single that JSON numbers cannot hold is written as text.
Json singleValue(float v) {
  // JSON has no number for NaN or an infinity, so these become the three strings singleFrom
  // accepts; any other float goes through singleJson.
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  return singleJson(v);
}

float singleFrom(const Json& value) {
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<float>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
    wrong("a Single is a number, \"NaN\", \"Infinity\" or \"-Infinity\", not \"" + text + "\"");
  }
  if (!value.is_number()) wrong("a Single is a number, not " + std::string(value.type_name()));
  // Any JSON number, integer or not, is read as a double first; one that fitsSingle refuses is
  // reported here instead of being narrowed by the cast below.
  const double d = value.get<double>();
  if (!fitsSingle(d))
    wrong(describeJson(value) + " is beyond the range of a Single");
  return static_cast<float>(d);
}

std::int64_t integerFrom(const Json& value, std::int64_t lo, std::int64_t hi,
                         std::string_view type) {
  const std::string range = std::to_string(lo) + " to " + std::to_string(hi);
  // Only a JSON integer passes: 5.0 or "5" is refused even where the value would fit.
  if (!value.is_number_integer())
    wrong("a " + std::string(type) + " is an integer from " + range + ", not " +
          describeJson(value));
  const auto beyond = [&] {
    wrong(describeJson(value) + " is beyond the range of a " + std::string(type) + " (" + range +
          ")");
  };
  // A large non-negative number is held as unsigned, and reading 18446744073709551615 as a signed
  // 64-bit value gives -1, which lies within a Long's range; so unsigned values are compared with
  // hi before the signed read.
  if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(hi))
    beyond();
  const std::int64_t v = value.get<std::int64_t>();
  if (v < lo || v > hi) beyond();
  return v;
}

const std::string& textFrom(const Json& value, std::string_view what) {
  if (!value.is_string())
    wrong(std::string(what) + " is a JSON string, not " + std::string(value.type_name()));
  return value.get_ref<const std::string&>();
}

Picture pictureFrom(const Json& value) {
  if (value.is_null()) return nullptr;
  const auto data = decodeBase64(textFrom(value, "a Picture"));
  if (!data) wrong("the picture is not valid base64");
  try {
    return platform::decodePicture(*data);
  } catch (const std::runtime_error& e) {
    // Running out of memory is no fault of the picture and is left to end the command.
    wrong(std::string("the picture is corrupt: ") + e.what());
  }
}

std::string_view storedTypeName(const Variant& v) {
  // Colours are stored as the Longs the host passes them as.
  return v.type() == VarType::Colour ? "Long" : typeName(v.type());
}

Json valueJson(const Variant& v) {
  const auto& s = v.storage();
  switch (v.type()) {
    case VarType::Empty: return nullptr;
    // A Boolean keeps its 16-bit value: a program may assign 1, which tests as True but is not
    // True (-1) where a control compares with True, so writing it as -1 would change the face.
    case VarType::Boolean: return std::get<Boolean>(s).raw();
    case VarType::Long: return std::get<std::int32_t>(s);
    case VarType::Single: return singleValue(std::get<float>(s));
    // The colour's bits are written as a signed Long, so 0xFFFFFFFF is written as -1;
    // storedTypeName labels it Long to match.
    case VarType::Colour: return static_cast<std::int32_t>(std::get<Colour>(s).value);
    case VarType::String: return std::get<std::string>(s);
    case VarType::Font: {
      const Font& font = std::get<Font>(s);
      return font ? fontToJson(*font) : Json(nullptr);
    }
    case VarType::Picture: {
      const Picture& picture = std::get<Picture>(s);
      return picture ? Json(encodeBase64(platform::encodePng(*picture))) : Json(nullptr);
    }
  }
  return nullptr;
}

Variant valueFrom(std::string_view type, const Json& value) {
  // Type names match exactly, so "long" is an unknown type. The casts after integerFrom lose
  // nothing, since it has already checked the narrower type's range.
  if (type == "Boolean")
    return Boolean::fromRaw(static_cast<std::int16_t>(
        integerFrom(value, std::numeric_limits<std::int16_t>::min(),
                    std::numeric_limits<std::int16_t>::max(), "Boolean")));
  if (type == "Long")
    return static_cast<std::int32_t>(integerFrom(value, std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max(),
                                                 "Long"));
  if (type == "Single") return singleFrom(value);
  if (type == "String") return textFrom(value, "a String");
  // null is a font of Nothing; any other value must be a font object, which makeFont turns into a
  // new font.
  if (type == "Font") return value.is_null() ? Font{} : makeFont(fontFromJson(value));
  if (type == "Picture") return pictureFrom(value);
  if (type == "Empty") {
    if (!value.is_null()) wrong("an Empty value is null");
    return {};
  }
  wrong("unknown type \"" + std::string(type) + "\"");
}

// Refuses members the object should not have, so a misspelt name is not silently ignored.
void onlyMembers(const Json& object, std::initializer_list<std::string_view> names) {
  for (const auto& [name, member] : object.items()) {
    bool known = false;
    for (const auto n : names) known = known || n == name;
    if (!known) wrong("unknown member \"" + name + "\"");
  }
}

const Json& required(const Json& object, const char* name) {
  const auto it = object.find(name);
  if (it == object.end()) wrong(std::string("the member \"") + name + "\" is missing");
  return *it;
}

}  // namespace

Json fontToJson(const FontDesc& font) {
  // Json keeps insertion order, so members are written in this order; size goes through
  // singleValue, so a NaN size is written as "NaN" and fontFromJson reads it back through
  // singleFrom.
  Json j;
  j["name"] = font.name;
  j["size"] = singleValue(font.size);
  j["bold"] = font.bold;
  j["italic"] = font.italic;
  j["underline"] = font.underline;
  j["strikethru"] = font.strikethrough;
  return j;
}

FontDesc fontFromJson(const Json& value) {
  if (!value.is_object()) wrong("a font is a JSON object, not " + std::string(value.type_name()));
  onlyMembers(value, {"name", "size", "bold", "italic", "underline", "strikethru"});
  FontDesc font;
  font.name = textFrom(required(value, "name"), "a font's name");
  font.size = singleFrom(required(value, "size"));
  // A missing flag leaves the FontDesc's own value; a present one must be a JSON Boolean, so 1 or
  // "true" is refused.
  const auto flag = [&](const char* name, bool& out) {
    const auto it = value.find(name);
    if (it == value.end()) return;
    if (!it->is_boolean()) wrong(std::string("the font's ") + name + " is true or false");
    out = it->get<bool>();
  };
  flag("bold", font.bold);
  flag("italic", font.italic);
  flag("underline", font.underline);
  flag("strikethru", font.strikethrough);
  return font;
}

std::string formatStore(const PropertyStore& store, std::string_view indent) {
  std::string out = "{\"format\": 1, \"class\": " + compactJson(store.className()) +
                    ", \"values\": [";
  const auto& values = store.values();
  for (std::size_t i = 0; i < values.size(); ++i) {
    Json entry;
    entry["key"] = values[i].first;
    entry["type"] = storedTypeName(values[i].second);
    try {
      entry["value"] = valueJson(values[i].second);
    } catch (const std::runtime_error& e) {
      // A picture made without pixels (possible only from program code: picture files
      // without pixels are refused) has no PNG form; the save fails naming its key.
      throw HostError("key \"" + values[i].first + "\": " + e.what());
    }
    // With indent "" and one Long 5 under key A, the text is {"format": 1, "class": ..., "values":
    // [ then a newline, two spaces and {"key": "A", "type": "Long", "value": 5}, then a newline
    // and ]}; an empty set stays on one line ending "values": []}.
    out += i == 0 ? "\n" : ",\n";
    out += indent;
    out += "  ";
    out += compactJson(entry);
  }
  if (!values.empty()) {
    out += "\n";
    out += indent;
  }
  out += "]}";
  return out;
}

PropertyStore storeFromJson(const Json& doc, Font ambientFont) {
  // where names the part being read when a fault is thrown; it moves to values[i] before an entry
  // is checked and gains the key once the key is known.
  std::string where = "the stored set";
  try {
    if (!doc.is_object()) wrong("it is not a JSON object");
    onlyMembers(doc, {"format", "class", "values"});
    const Json& format = required(doc, "format");
    // Only the number 1 passes; a string "1" or a missing format is refused.
    if (format != 1) wrong("format " + describeJson(format) + " is not supported (only 1)");
    const std::string& className = textFrom(required(doc, "class"), "the class");
    if (className.empty()) wrong("the class is empty");
    const Json& values = required(doc, "values");
    if (!values.is_array()) wrong("\"values\" is a JSON array");

    PropertyStore store(className, std::move(ambientFont));
    // Parsing already refuses a member named twice in one object; this set catches one key given
    // in two entries, which set would otherwise merge into the later value.
    std::set<std::string, std::less<>> keys;
    for (std::size_t i = 0; i < values.size(); ++i) {
      const Json& entry = values[i];
      where = "values[" + std::to_string(i) + "]";
      if (!entry.is_object()) wrong("a value is a JSON object");
      onlyMembers(entry, {"key", "type", "value"});
      const std::string& key = textFrom(required(entry, "key"), "the key");
      if (key.empty()) wrong("the key is empty");
      where += " (key \"" + key + "\")";
      if (!keys.insert(key).second) wrong("the key is stored twice");
      const std::string& type = textFrom(required(entry, "type"), "the type");
      // set skips the comparison with defaults, so every value read is kept as stored.
      store.set(key, valueFrom(type, required(entry, "value")));
    }
    return store;
  } catch (const std::invalid_argument& e) {
    throw StoreFormatError(where + ": " + e.what());
  }
}

}  // namespace zolb::host
