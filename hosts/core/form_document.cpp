/*
 * Reads a form document from JSON text into a FormDocument, checking every member as it goes, and
 * writes one back as text. parseForm parses the text. formFromJson checks the top-level members
 * and hands each control to readControl, which checks its place, size, stored set (through
 * storeFromJson) and events (through parseHostEvent). Every problem becomes a FormFormatError
 * whose message begins with the path of the member at fault, built up as "controls[i]
 * (name).member". formToJson writes the same layout by hand, and saveForm writes that text through
 * writeFileAtomically.
 */
#include "core/form_document.h"

#include <limits>
#include <set>
#include <utility>

#include "core/file_io.h"
#include "core/host_event.h"
#include "core/json_text.h"
#include "core/store_json.h"
#include "zolb/foundation/errors.h"
#include "zolb/foundation/members.h"
#include "zolb/platform/image.h"

namespace zolb::host {
namespace {

// An empty where, used for the form's top level, leaves the message without a prefix.
[[noreturn]] void fail(const std::string& where, const std::string& what) {
  throw FormFormatError(where.empty() ? what : where + ": " + what);
}

// Returns nullptr only for an optional member that is absent; a required one that is absent
// throws.
const Json* member(const Json& object, const char* name, const std::string& where,
                   bool required) {
  const auto it = object.find(name);
  if (it != object.end()) return &*it;
  if (required) fail(where, std::string("the member \"") + name + "\" is missing");
  return nullptr;
}

// Any member not listed is an error, so a misspelt member is reported instead of silently taking
// its default.
void onlyMembers(const Json& object, std::initializer_list<std::string_view> names,
                 const std::string& where) {
  for (const auto& [name, value] : object.items()) {
    bool known = false;
    for (const auto n : names) known = known || n == name;
    if (!known) fail(where, "unknown member \"" + name + "\"");
  }
}

// A value held as unsigned is compared with hi only, as a 64-bit unsigned number, so a huge value
// is refused instead of wrapping when it is read as signed. For backColor, hi is the uint32
// maximum, so 2147483663 passes and is returned unchanged.
std::int64_t integer(const Json& value, std::int64_t lo, std::int64_t hi,
                     const std::string& where) {
  const std::string range = std::to_string(lo) + " to " + std::to_string(hi);
  if (!value.is_number_integer())
    fail(where, "an integer from " + range + ", not " + describeJson(value));
  if ((value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(hi)) ||
      (!value.is_number_unsigned() &&
       (value.get<std::int64_t>() < lo || value.get<std::int64_t>() > hi)))
    fail(where, describeJson(value) + " is outside " + range);
  return value.get<std::int64_t>();
}

// The message path names the member, for example "controls[0] (btnXP).left".
std::int32_t int32(const Json& object, const char* name, const std::string& where) {
  return static_cast<std::int32_t>(integer(*member(object, name, where, true),
                                           std::numeric_limits<std::int32_t>::min(),
                                           std::numeric_limits<std::int32_t>::max(),
                                           where + "." + name));
}

std::string text(const Json& value, const std::string& where) {
  if (!value.is_string()) fail(where, "a JSON string, not " + std::string(value.type_name()));
  return value.get<std::string>();
}

// Turns the platform's size-limit error into a FormFormatError that carries the document path.
void checkSize(std::int64_t w, std::int64_t h, const std::string& where) {
  try {
    platform::checkSize(w, h, "size");
  } catch (const platform::SizeLimitError& e) {
    fail(where, e.what());
  }
}

// The name is read before anything else so that later messages can say "controls[2] (btnXP)" and
// not only "controls[2]".
FormControl readControl(const Json& value, const std::string& at, const FontDesc& ambient) {
  if (!value.is_object()) fail(at, "a control is a JSON object");
  onlyMembers(value,
              {"class", "name", "left", "top", "width", "height", "properties", "events"}, at);
  FormControl c;
  c.name = text(*member(value, "name", at, true), at + ".name");
  if (c.name.empty()) fail(at + ".name", "the name is empty");
  const std::string where = at + " (" + c.name + ")";
  c.className = text(*member(value, "class", where, true), where + ".class");
  c.left = int32(value, "left", where);
  c.top = int32(value, "top", where);
  c.width = int32(value, "width", where);
  c.height = int32(value, "height", where);
  checkSize(c.width, c.height, where);

  // storeFromJson takes the class from the stored set itself, so that class must be checked
  // against the control's class. When no set is given, the class's defaults are used with the
  // form's ambient font.
  if (const Json* properties = member(value, "properties", where, false)) {
    try {
      c.properties = storeFromJson(*properties, makeFont(ambient));
    } catch (const StoreFormatError& e) {
      fail(where + ".properties", e.what());
    }
    if (c.properties.className() != c.className)
      fail(where + ".properties",
           "a stored set of " + c.properties.className() + ", not of " + c.className);
  } else {
    c.properties = PropertyStore(c.className, makeFont(ambient));
  }

  if (const Json* events = member(value, "events", where, false)) {
    if (!events->is_array()) fail(where + ".events", "a JSON array of event texts");
    // A class that findClass does not know skips the method check, but its events must still
    // parse.
    const ClassInfo* info = findClass(c.className);
    // An "events" array that is present but empty gives an empty list, not nullopt, so formToJson
    // writes it back as [].
    c.events.emplace();
    for (std::size_t i = 0; i < events->size(); ++i) {
      const std::string eventWhere = where + ".events[" + std::to_string(i) + "]";
      const std::string event = text((*events)[i], eventWhere);
      try {
        const HostEvent parsed = parseHostEvent(event);
        // The fail here throws a FormFormatError, which is not an invalid_argument, so it passes
        // the catch below unchanged.
        if (info != nullptr && isMethod(parsed.kind) &&
            info->find(eventName(parsed.kind)) == nullptr)
          fail(eventWhere, c.className + " has no method " + std::string(eventName(parsed.kind)));
      } catch (const std::invalid_argument& e) {
        fail(eventWhere, e.what());
      }
      // The text is kept as written; parsing here only validates it.
      c.events->push_back(event);
    }
  }
  return c;
}

FormDocument formFromJson(const Json& doc) {
  if (!doc.is_object()) fail("", "the form is not a JSON object");
  onlyMembers(doc, {"format", "width", "height", "backColor", "ambientFont", "title", "controls"},
              "");
  const Json& format = *member(doc, "format", "", true);
  if (format != 1) fail("format", describeJson(format) + " is not supported (only 1)");
  FormDocument form;
  form.width = int32(doc, "width", "form");
  form.height = int32(doc, "height", "form");
  checkSize(form.width, form.height, "form");
  // Both spellings of a colour fit the range: signed 32-bit, as formToJson writes it, and unsigned
  // 32-bit.
  if (const Json* back = member(doc, "backColor", "", false))
    // A colour may also be spelt unsigned (2147483663 for the system colour 0x8000000F).
    form.backColor = static_cast<OLE_COLOR>(
        integer(*back, std::numeric_limits<std::int32_t>::min(),
                std::numeric_limits<std::uint32_t>::max(), "backColor"));
  if (const Json* font = member(doc, "ambientFont", "", false)) {
    try {
      form.ambientFont = fontFromJson(*font);
    } catch (const std::invalid_argument& e) {
      fail("ambientFont", e.what());
    }
  }
  if (const Json* title = member(doc, "title", "", false)) form.title = text(*title, "title");

  const Json* controls = member(doc, "controls", "", false);
  if (controls == nullptr) return form;
  if (!controls->is_array()) fail("controls", "a JSON array of controls");
  std::set<std::string, std::less<>> names;
  // All surfaces together stay within what one surface may hold, so a form cannot ask for
  // more memory than its largest possible control.
  std::int64_t pixels = 0;
  for (std::size_t i = 0; i < controls->size(); ++i) {
    // The name is not known yet, so the path is only "controls[i]"; readControl adds the name
    // itself.
    FormControl c = readControl((*controls)[i], controlWhere(i, ""), form.ambientFont);
    if (!names.insert(c.name).second)
      fail(controlWhere(i, c.name), "another control has the name \"" + c.name + "\"");
    // Widened to 64 bits before multiplying; checkSize has already checked each control's own
    // size.
    pixels += std::int64_t{c.width} * c.height;
    if (pixels > platform::kMaxPixels)
      fail(controlWhere(i, c.name), "the controls together have more than " +
                                        std::to_string(platform::kMaxPixels) + " pixels");
    form.controls.push_back(std::move(c));
  }
  return form;
}

Json ambientFontJson(const FontDesc& font) {
  // Only the attributes that are set, as a form is usually written by hand.
  Json j = fontToJson(font);
  for (const char* flag : {"bold", "italic", "underline", "strikethru"})
    if (!j[flag].get<bool>()) j.erase(flag);
  return j;
}

}  // namespace

std::string controlWhere(std::size_t i, const std::string& name) {
  std::string where = "controls[" + std::to_string(i) + "]";
  return name.empty() ? where : where + " (" + name + ")";
}

// A JSON syntax error is rethrown as FormFormatError, so callers catch only that type and
// HostError.
FormDocument parseForm(std::string_view json) {
  Json doc;
  try {
    doc = parseJsonText(json);
  } catch (const JsonTextError& e) {
    throw FormFormatError(e.what());
  }
  return formFromJson(doc);
}

// A HostError from reading the file passes through unchanged. Format errors get the quoted path
// put in front.
FormDocument loadForm(const std::string& path) {
  const std::string content = readTextFile(path);
  try {
    return parseForm(content);
  } catch (const FormFormatError& e) {
    throw FormFormatError("\"" + path + "\": " + e.what());
  }
}

// backColor is written as a signed 32-bit number, so 0x8000000F comes out as -2147483633, which
// formFromJson accepts.
std::string formToJson(const FormDocument& form) {
  std::string out = "{\"format\": 1, \"width\": " + std::to_string(form.width) +
                    ", \"height\": " + std::to_string(form.height) + ", \"backColor\": " +
                    std::to_string(static_cast<std::int32_t>(form.backColor)) + ",\n";
  out += " \"ambientFont\": " + compactJson(ambientFontJson(form.ambientFont)) + ",\n";
  // title and events are written only when present, so absent and empty stay distinct after a
  // round trip.
  if (form.title) out += " \"title\": " + compactJson(*form.title) + ",\n";
  out += " \"controls\": [";
  for (std::size_t i = 0; i < form.controls.size(); ++i) {
    const FormControl& c = form.controls[i];
    out += i == 0 ? "\n" : ",\n";
    out += "   {\"class\": " + compactJson(c.className) + ", \"name\": " + compactJson(c.name) +
           ", \"left\": " + std::to_string(c.left) + ", \"top\": " + std::to_string(c.top) +
           ", \"width\": " + std::to_string(c.width) + ", \"height\": " +
           std::to_string(c.height) + ",\n";
    out += "    \"properties\": " + formatStore(c.properties, "    ");
    if (c.events) out += ",\n    \"events\": " + compactJson(*c.events);
    out += "}";
  }
  // With no controls the array is written as "[]" on one line.
  if (!form.controls.empty()) out += "\n ";
  out += "]}\n";
  return out;
}

void saveForm(const FormDocument& form, const std::string& path) {
  writeFileAtomically(path, formToJson(form));
}

}  // namespace zolb::host
