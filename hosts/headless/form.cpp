#include "headless/form.h"

#include <limits>
#include <set>
#include <utility>

#include "core/file_io.h"
#include "core/host_event.h"
#include "core/json_text.h"
#include "core/store_json.h"
#include "zolb/foundation/errors.h"
#include "zolb/platform/system_colors.h"
#include "zolb/platform/text.h"

namespace zolb::headless {
namespace {

[[noreturn]] void fail(const std::string& where, const std::string& what) {
  throw FormFormatError(where.empty() ? what : where + ": " + what);
}

const host::Json* member(const host::Json& object, const char* name, const std::string& where,
                   bool required) {
  const auto it = object.find(name);
  if (it != object.end()) return &*it;
  if (required) fail(where, std::string("the member \"") + name + "\" is missing");
  return nullptr;
}

void onlyMembers(const host::Json& object, std::initializer_list<std::string_view> names,
                 const std::string& where) {
  for (const auto& [name, value] : object.items()) {
    bool known = false;
    for (const auto n : names) known = known || n == name;
    if (!known) fail(where, "unknown member \"" + name + "\"");
  }
}

std::int64_t integer(const host::Json& value, std::int64_t lo, std::int64_t hi,
                     const std::string& where) {
  const std::string range = std::to_string(lo) + " to " + std::to_string(hi);
  if (!value.is_number_integer())
    fail(where, "an integer from " + range + ", not " + host::describeJson(value));
  if ((value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(hi)) ||
      (!value.is_number_unsigned() &&
       (value.get<std::int64_t>() < lo || value.get<std::int64_t>() > hi)))
    fail(where, host::describeJson(value) + " is outside " + range);
  return value.get<std::int64_t>();
}

std::int32_t int32(const host::Json& object, const char* name, const std::string& where) {
  return static_cast<std::int32_t>(integer(*member(object, name, where, true),
                                           std::numeric_limits<std::int32_t>::min(),
                                           std::numeric_limits<std::int32_t>::max(),
                                           where + "." + name));
}

std::string text(const host::Json& value, const std::string& where) {
  if (!value.is_string()) fail(where, "a JSON string, not " + std::string(value.type_name()));
  return value.get<std::string>();
}

void checkSize(std::int64_t w, std::int64_t h, const std::string& where) {
  try {
    platform::checkSize(w, h, "size");
  } catch (const platform::SizeLimitError& e) {
    fail(where, e.what());
  }
}

std::string controlWhere(std::size_t i, const std::string& name) {
  std::string where = "controls[" + std::to_string(i) + "]";
  return name.empty() ? where : where + " (" + name + ")";
}

FormControl readControl(const host::Json& value, const std::string& at, const FontDesc& ambient) {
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

  if (const host::Json* properties = member(value, "properties", where, false)) {
    try {
      c.properties = host::storeFromJson(*properties, makeFont(ambient));
    } catch (const host::StoreFormatError& e) {
      fail(where + ".properties", e.what());
    }
    if (c.properties.className() != c.className)
      fail(where + ".properties",
           "a stored set of " + c.properties.className() + ", not of " + c.className);
  } else {
    c.properties = host::PropertyStore(c.className, makeFont(ambient));
  }

  if (const host::Json* events = member(value, "events", where, false)) {
    if (!events->is_array()) fail(where + ".events", "a JSON array of event texts");
    const ClassInfo* info = findClass(c.className);
    c.events.emplace();
    for (std::size_t i = 0; i < events->size(); ++i) {
      const std::string eventWhere = where + ".events[" + std::to_string(i) + "]";
      const std::string event = text((*events)[i], eventWhere);
      try {
        const host::HostEvent parsed = host::parseHostEvent(event);
        if (info != nullptr && host::isMethod(parsed.kind) &&
            info->find(host::eventName(parsed.kind)) == nullptr)
          fail(eventWhere, c.className + " has no method " + std::string(host::eventName(parsed.kind)));
      } catch (const std::invalid_argument& e) {
        fail(eventWhere, e.what());
      }
      c.events->push_back(event);
    }
  }
  return c;
}

FormDocument formFromJson(const host::Json& doc) {
  if (!doc.is_object()) fail("", "the form is not a JSON object");
  onlyMembers(doc, {"format", "width", "height", "backColor", "ambientFont", "title", "controls"},
              "");
  const host::Json& format = *member(doc, "format", "", true);
  if (format != 1) fail("format", host::describeJson(format) + " is not supported (only 1)");
  FormDocument form;
  form.width = int32(doc, "width", "form");
  form.height = int32(doc, "height", "form");
  checkSize(form.width, form.height, "form");
  if (const host::Json* back = member(doc, "backColor", "", false))
    // A colour may also be spelt unsigned (2147483663 for the system colour 0x8000000F).
    form.backColor = static_cast<OLE_COLOR>(
        integer(*back, std::numeric_limits<std::int32_t>::min(),
                std::numeric_limits<std::uint32_t>::max(), "backColor"));
  if (const host::Json* font = member(doc, "ambientFont", "", false)) {
    try {
      form.ambientFont = host::fontFromJson(*font);
    } catch (const std::invalid_argument& e) {
      fail("ambientFont", e.what());
    }
  }
  if (const host::Json* title = member(doc, "title", "", false)) form.title = text(*title, "title");

  const host::Json* controls = member(doc, "controls", "", false);
  if (controls == nullptr) return form;
  if (!controls->is_array()) fail("controls", "a JSON array of controls");
  std::set<std::string, std::less<>> names;
  // All surfaces together stay within what one surface may hold, so a form cannot ask for
  // more memory than its largest possible control.
  std::int64_t pixels = 0;
  for (std::size_t i = 0; i < controls->size(); ++i) {
    FormControl c = readControl((*controls)[i], controlWhere(i, ""), form.ambientFont);
    if (!names.insert(c.name).second)
      fail(controlWhere(i, c.name), "another control has the name \"" + c.name + "\"");
    pixels += std::int64_t{c.width} * c.height;
    if (pixels > platform::kMaxPixels)
      fail(controlWhere(i, c.name), "the controls together have more than " +
                                        std::to_string(platform::kMaxPixels) + " pixels");
    form.controls.push_back(std::move(c));
  }
  return form;
}

host::Json ambientFontJson(const FontDesc& font) {
  // Only the attributes that are set, as a form is usually written by hand.
  host::Json j = host::fontToJson(font);
  for (const char* flag : {"bold", "italic", "underline", "strikethru"})
    if (!j[flag].get<bool>()) j.erase(flag);
  return j;
}

}  // namespace

FormDocument parseForm(std::string_view json) {
  host::Json doc;
  try {
    doc = host::parseJsonText(json);
  } catch (const host::JsonTextError& e) {
    throw FormFormatError(e.what());
  }
  return formFromJson(doc);
}

FormDocument loadForm(const std::string& path) {
  const std::string content = host::readTextFile(path);
  try {
    return parseForm(content);
  } catch (const FormFormatError& e) {
    throw FormFormatError("\"" + path + "\": " + e.what());
  }
}

std::string formToJson(const FormDocument& form) {
  std::string out = "{\"format\": 1, \"width\": " + std::to_string(form.width) +
                    ", \"height\": " + std::to_string(form.height) + ", \"backColor\": " +
                    std::to_string(static_cast<std::int32_t>(form.backColor)) + ",\n";
  out += " \"ambientFont\": " + host::compactJson(ambientFontJson(form.ambientFont)) + ",\n";
  if (form.title) out += " \"title\": " + host::compactJson(*form.title) + ",\n";
  out += " \"controls\": [";
  for (std::size_t i = 0; i < form.controls.size(); ++i) {
    const FormControl& c = form.controls[i];
    out += i == 0 ? "\n" : ",\n";
    out += "   {\"class\": " + host::compactJson(c.className) + ", \"name\": " + host::compactJson(c.name) +
           ", \"left\": " + std::to_string(c.left) + ", \"top\": " + std::to_string(c.top) +
           ", \"width\": " + std::to_string(c.width) + ", \"height\": " +
           std::to_string(c.height) + ",\n";
    out += "    \"properties\": " + host::formatStore(c.properties, "    ");
    if (c.events) out += ",\n    \"events\": " + host::compactJson(*c.events);
    out += "}";
  }
  if (!form.controls.empty()) out += "\n ";
  out += "]}\n";
  return out;
}

void saveForm(const FormDocument& form, const std::string& path) {
  host::writeFileAtomically(path, formToJson(form));
}

LoadedForm::LoadedForm(Host& host, FormDocument form, bool keepStoredSets)
    : host_(host), form_(std::move(form)), keepStoredSets_(keepStoredSets) {
  host_.setAmbientFont(makeFont(form_.ambientFont));
  for (std::size_t i = 0; i < form_.controls.size(); ++i) {
    FormControl& c = form_.controls[i];
    const std::string where = controlWhere(i, c.name);
    HostedControl* hosted = nullptr;
    try {
      hosted = &host_.create(c.className, c.name, c.width, c.height);
    } catch (const UnknownMemberError&) {
      fail(where + ".class", "unknown class \"" + c.className + "\"");
    } catch (const platform::SizeLimitError& e) {
      fail(where, e.what());
    }
    controls_.push_back(hosted);
    hosted->setTracePrefix(c.name);
    hosted->setPlace(c.left, c.top);
    hosted->readProperties(c.properties);
    hosted->deliver("Resize");
    if (keepStoredSets_) {
      host::PropertyStore stored(c.className, host_.ambientFont());
      kept_.push_back(hosted->writeProperties(stored) ? std::optional(std::move(stored))
                                                      : std::nullopt);
    }
    if (!c.events) continue;
    for (std::size_t e = 0; e < c.events->size(); ++e) {
      try {
        hosted->deliver((*c.events)[e]);
      } catch (const UnknownMemberError& error) {
        fail(where + ".events[" + std::to_string(e) + "]", error.what());
      }
    }
  }
}

platform::Image LoadedForm::compose() {
  platform::Image image(form_.width, form_.height,
                        platform::toPixel(platform::resolveColor(form_.backColor)));
  if (form_.title) {
    FontDesc font = form_.ambientFont;
    font.bold = true;
    const auto real = host_.textEngine()->realise(font);
    platform::drawText(image, *real, *form_.title, Rect{8, 6, form_.width - 8, form_.height},
                       DT_LEFT | DT_SINGLELINE | DT_NOPREFIX, 0);
  }
  for (HostedControl* control : controls_)
    platform::blit(image, control->compose(), control->placeLeft(), control->placeTop());
  return image;
}

FormDocument LoadedForm::savedDocument() const {
  if (!keepStoredSets_)
    throw HostError("the form was loaded without keeping its stored sets for saving");
  FormDocument saved = form_;
  for (std::size_t i = 0; i < saved.controls.size(); ++i) {
    if (!kept_[i])
      throw HostError("not saved: WriteProperties of " + saved.controls[i].name +
                      " reported an error");
    saved.controls[i].properties = *kept_[i];
  }
  return saved;
}

}  // namespace zolb::headless
