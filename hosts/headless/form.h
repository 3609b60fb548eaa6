// Forms: a document of controls with their places, stored sets and host events, loaded into a
// host as a form host loads a saved form, composed into one image, and written back.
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

#include "headless/host.h"
#include "core/property_store.h"
#include "zolb/platform/image.h"

namespace zolb::headless {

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
  host::PropertyStore properties;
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

// A form loaded into a host: the host takes the form's ambient font, then each control in tab
// order is created at its place, named as the prefix of its trace lines, sent ReadProperties
// with its stored set and Resize, and then its events.
class LoadedForm {
 public:
  // With keepStoredSets, each control's stored set is written (WriteProperties) right after
  // Resize, before its events, so that saving the form keeps the states the events show for
  // the next load instead of baking them in. Throws FormFormatError for a class the host does
  // not know, a method the class does not have, or a size beyond the surface limits.
  LoadedForm(Host& host, FormDocument form, bool keepStoredSets = false);

  const std::vector<HostedControl*>& controls() const { return controls_; }

  // The form's image: its back colour, its title at (8, 6) in the ambient font made bold, and
  // each control's composed image at its place, later controls above earlier ones.
  platform::Image compose();

  // The document with the stored sets kept after Resize. Throws HostError when the form was
  // loaded without keepStoredSets, or when a control reported an error while writing its set
  // (an incomplete set would lose settings).
  FormDocument savedDocument() const;

 private:
  Host& host_;
  FormDocument form_;
  std::vector<HostedControl*> controls_;
  std::vector<std::optional<host::PropertyStore>> kept_;  // per control; empty when writing failed
  bool keepStoredSets_;
};

}  // namespace zolb::headless
