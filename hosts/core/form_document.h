// The form document: controls with their places, stored sets and host events, read, checked
// and written back. Loading it into a host is each host's own (headless/form.h).
//
// {"format": 1, "width": 480, "height": 320, "backColor": 14933984,
//  "ambientFont": {"name": "MS Sans Serif", "size": 8.25}, "title": "Gallery",
//  "controls": [
//    {"class": "MarvoltButton3", "name": "btnXP", "left": 8, "top": 8, "width": 75,
//     "height": 23, "properties": {"format": 1, "class": "MarvoltButton3", "values": [...]},
//     "events": ["GotFocus", "MouseMove:0,0,10,10"]}]}
//
// "backColor" (0xE3DFE0 when absent), "ambientFont" (MS Sans Serif 8.25), "title" (none),
// "properties" (every default) and "events" (none) may be left out.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/property_store.h"
#include "zolb/foundation/types.h"

namespace zolb::host {

// A form document that is not well-formed, or names a class, size or event the host cannot
// load; the message says where ("controls[2] (btnXP).left: ...").
class FormFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct FormControl {
  std::string className;
  std::string name;
  std::int32_t left = 0, top = 0, width = 0, height = 0;  // pixels on the form
  PropertyStore properties;
  std::optional<std::vector<std::string>> events;
};

struct FormDocument {
  std::int32_t width = 0, height = 0;
  OLE_COLOR backColor = 0xE3DFE0;
  FontDesc ambientFont;
  std::optional<std::string> title;
  std::vector<FormControl> controls;  // tab order; later ones stand above earlier ones
};

// Reads a form document. Sizes are checked against the surface limits (each control's and
// all controls' together), names must be unique, and events must be well-formed host events,
// methods among them of the library's own classes existing in that class.
FormDocument parseForm(std::string_view json);
// HostError for a file that cannot be read; FormFormatError naming the file otherwise.
FormDocument loadForm(const std::string& path);

// The document as parseForm reads it, one control a line and each stored set one value a line.
std::string formToJson(const FormDocument& form);
// Written to a new file beside the target and renamed over it (HostError on failure).
void saveForm(const FormDocument& form, const std::string& path);

// Where a control stands in a document, for messages: "controls[2] (btnXP)".
std::string controlWhere(std::size_t index, const std::string& name);

}  // namespace zolb::host
