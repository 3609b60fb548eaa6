/*
 * Reads a form document from JSON into a Form and writes a form back out in the same shape. Reader
 * keeps the file name and checks each value's type and range; every failure throws UsageError
 * naming the file and a path such as "controls[2].width". parseForm reads the form's own fields,
 * then passes each control to readControl, which checks its class, its stored property set and its
 * events. ordered_json keeps the keys in the order they are written, so formToJson's output
 * follows its assignment order.
 */
#include "form_file.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "session.h"
#include "usage_error.h"
#include "zolb/foundation/members.h"
#include "zolb/platform/image.h"

namespace zolb::cli {
namespace {

using Json = nlohmann::ordered_json;

// Reads one document, remembering the file name for every message.
class Reader {
 public:
  // Only a reference to the path is kept, so the string must outlive the Reader; parseForm's
  // parameter does.
  explicit Reader(const std::string& path) : path_(path) {}

  [[noreturn]] void fail(const std::string& where, const std::string& what) const {
    throw UsageError("\"" + path_ + "\" is not a well-formed form: " + where + ": " + what);
  }

  // Reports a non-object before looking up the key. A missing optional key gives nullptr, and a
  // missing required key fails, so callers can dereference a required member without checking it.
  const Json* member(const Json& object, const char* key, const std::string& where,
                     bool required) const {
    if (!object.is_object()) fail(where, "expected an object");
    auto it = object.find(key);
    if (it == object.end()) {
      if (required) fail(where, std::string("\"") + key + "\" is missing");
      return nullptr;
    }
    return &*it;
  }

  std::int64_t integer(const Json& value, const std::string& where, std::int64_t lo,
                       std::int64_t hi) const {
    if (!value.is_number_integer()) fail(where, "expected an integer");
    // A value above INT64_MAX is stored unsigned; it is tested against hi before the cast, so the
    // conversion to int64 never wraps.
    const bool isUnsigned = value.is_number_unsigned();
    if (isUnsigned && value.get<std::uint64_t>() > static_cast<std::uint64_t>(hi))
      fail(where, "out of range");
    const std::int64_t v = isUnsigned ? static_cast<std::int64_t>(value.get<std::uint64_t>())
                                      : value.get<std::int64_t>();
    // For example, "format": 2 fails here as out of range.
    if (v < lo || v > hi) fail(where, "out of range");
    return v;
  }

  std::int32_t int32(const Json& object, const char* key, const std::string& where) const {
    return static_cast<std::int32_t>(integer(*member(object, key, where, true),
                                             where + "." + key,
                                             std::numeric_limits<std::int32_t>::min(),
                                             std::numeric_limits<std::int32_t>::max()));
  }

  std::string text(const Json& value, const std::string& where) const {
    if (!value.is_string()) fail(where, "expected a string");
    return value.get<std::string>();
  }

  bool flag(const Json& object, const char* key, const std::string& where) const {
    const Json* value = member(object, key, where, false);
    if (value == nullptr) return false;
    if (!value->is_boolean()) fail(where + "." + key, "expected true or false");
    return value->get<bool>();
  }

  // Only name and size are required; missing style flags read as false.
  FontDesc font(const Json& value, const std::string& where) const {
    FontDesc font;
    font.name = text(*member(value, "name", where, true), where + ".name");
    const Json& size = *member(value, "size", where, true);
    if (!size.is_number()) fail(where + ".size", "expected a number");
    const double points = size.get<double>();
    // A size that fitsSingle rejects is reported before the narrowing to float.
    if (!fitsSingle(points)) fail(where + ".size", "out of range");
    font.size = static_cast<float>(points);
    font.bold = flag(value, "bold", where);
    font.italic = flag(value, "italic", where);
    font.underline = flag(value, "underline", where);
    font.strikethrough = flag(value, "strikethru", where);
    return font;
  }

  void checkSize(std::int64_t w, std::int64_t h, const std::string& where) const {
    try {
      platform::checkSize(w, h, "surface");
    } catch (const platform::SizeLimitError& e) {
      fail(where, e.what());
    }
  }

 private:
  const std::string& path_;
};

FormControl readControl(const Reader& r, const Json& value, const std::string& where,
                        const Font& ambient) {
  FormControl c;
  c.className = r.text(*r.member(value, "class", where, true), where + ".class");
  // The class is checked first, so the later checks on properties and events can rely on findClass
  // finding it.
  if (findClass(c.className) == nullptr)
    r.fail(where + ".class", "unknown class \"" + c.className + "\"");
  c.name = r.text(*r.member(value, "name", where, true), where + ".name");
  c.left = r.int32(value, "left", where);
  c.top = r.int32(value, "top", where);
  c.width = r.int32(value, "width", where);
  c.height = r.int32(value, "height", where);
  r.checkSize(c.width, c.height, where);
  const Json* properties = r.member(value, "properties", where, false);
  if (properties != nullptr) {
    try {
      // The properties sub-object is re-serialized and parsed by the store, with the form's
      // ambient font.
      c.properties = headless::PropertyStore::fromJson(properties->dump(), ambient);
    } catch (const headless::StoreFormatError& e) {
      r.fail(where + ".properties", e.what());
    }
    // A stored set must belong to the same class as the control it is attached to.
    if (c.properties.className() != c.className)
      r.fail(where + ".properties", "a stored set of " + c.properties.className() +
                                        ", not of " + c.className);
  } else {
    // Without stored properties, the control starts from its class's own set.
    c.properties = headless::PropertyStore(c.className, ambient);
  }
  if (const Json* events = r.member(value, "events", where, false)) {
    if (!events->is_array()) r.fail(where + ".events", "expected an array of strings");
    // The optional is engaged even for an empty array, so "events": [] is written back as an empty
    // array rather than dropped.
    c.events.emplace();
    for (std::size_t i = 0; i < events->size(); ++i) {
      const std::string at = where + ".events[" + std::to_string(i) + "]";
      c.events->push_back(r.text((*events)[i], at));
      try {
        // Any UsageError from checkEvent is re-raised with the entry's location, such as
        // controls[0].events[3].
        checkEvent(*findClass(c.className), c.events->back());
      } catch (const UsageError& e) {
        r.fail(at, e.what());
      }
    }
  }
  return c;
}

}  // namespace

Form parseForm(const std::string& text, const std::string& path) {
  Json doc;
  try {
    doc = Json::parse(text);
  } catch (const Json::exception& e) {
    // Syntax errors, and numbers too large for any number type ("1e999").
    throw UsageError("\"" + path + "\" is not a well-formed form: " + e.what());
  }
  const Reader r(path);
  const std::string top = "form";
  Form form;
  if (r.integer(*r.member(doc, "format", top, true), "format", 1, 1) != 1)
    r.fail("format", "unsupported");
  form.width = r.int32(doc, "width", top);
  form.height = r.int32(doc, "height", top);
  r.checkSize(form.width, form.height, top);
  // The accepted range spans both the signed and the unsigned 32-bit reading, so a colour written
  // as a negative number and one written as a large positive number both load.
  if (const Json* back = r.member(doc, "backColor", top, false))
    form.backColor = static_cast<OLE_COLOR>(r.integer(
        *back, "backColor", std::numeric_limits<std::int32_t>::min(),
        std::numeric_limits<std::uint32_t>::max()));
  if (const Json* font = r.member(doc, "ambientFont", top, false))
    form.ambientFont = r.font(*font, "ambientFont");
  if (const Json* title = r.member(doc, "title", top, false)) form.title = r.text(*title, "title");
  // The ambient Font is built once, after the ambient font is read, and shared by every control's
  // property store.
  const Font ambient = makeFont(form.ambientFont);
  // All the controls' surfaces together stay within the limit of one surface, so a form
  // cannot ask for more memory than the largest single control could.
  std::int64_t pixels = 0;
  if (const Json* controls = r.member(doc, "controls", top, false)) {
    if (!controls->is_array()) r.fail("controls", "expected an array");
    for (std::size_t i = 0; i < controls->size(); ++i) {
      const std::string where = "controls[" + std::to_string(i) + "]";
      form.controls.push_back(readControl(r, (*controls)[i], where, ambient));
      // Widths and heights are multiplied in int64, and each one has already passed checkSize. For
      // example, three controls of 1000 x 1000 count 3,000,000 pixels toward kMaxPixels.
      pixels += std::int64_t{form.controls.back().width} * form.controls.back().height;
      if (pixels > platform::kMaxPixels)
        r.fail(where, "the controls together exceed " + std::to_string(platform::kMaxPixels) +
                          " pixels");
    }
  }
  return form;
}

// stored must have an entry for each control at the same index; the properties written come from
// stored, not from the controls' own sets.
std::string formToJson(const Form& form, const std::vector<headless::PropertyStore>& stored) {
  Json doc;
  doc["format"] = 1;
  doc["width"] = form.width;
  doc["height"] = form.height;
  // The colour is written through an int32 cast, which the range parseForm accepts reads back.
  doc["backColor"] = static_cast<std::int32_t>(form.backColor);
  Json font;
  font["name"] = form.ambientFont.name;
  font["size"] = form.ambientFont.size;
  // Only true flags are written; parseForm reads a missing flag as false, so the font loads back
  // the same.
  if (form.ambientFont.bold) font["bold"] = true;
  if (form.ambientFont.italic) font["italic"] = true;
  if (form.ambientFont.underline) font["underline"] = true;
  if (form.ambientFont.strikethrough) font["strikethru"] = true;
  doc["ambientFont"] = font;
  if (form.title) doc["title"] = *form.title;
  doc["controls"] = Json::array();
  for (std::size_t i = 0; i < form.controls.size(); ++i) {
    const FormControl& c = form.controls[i];
    Json control;
    control["class"] = c.className;
    control["name"] = c.name;
    control["left"] = c.left;
    control["top"] = c.top;
    control["width"] = c.width;
    control["height"] = c.height;
    control["properties"] = Json::parse(stored[i].toJson());
    if (c.events) control["events"] = *c.events;
    doc["controls"].push_back(control);
  }
  // The output is indented by two spaces; invalid UTF-8 in strings is replaced instead of
  // throwing, and a trailing newline is added.
  return doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace zolb::cli
