// The form document of `zolb form`: the form's size, back colour, ambient font and optional
// title, and its controls in tab order with their places, stored sets and host events.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "headless/property_store.h"
#include "zolb/foundation/types.h"

namespace zolb::cli {

struct FormControl {
  std::string className;
  std::string name;
  std::int32_t left = 0, top = 0, width = 0, height = 0;
  headless::PropertyStore properties;
  // Host events delivered after ReadProperties and Resize (the gallery's states).
  std::optional<std::vector<std::string>> events;
};

struct Form {
  std::int32_t width = 0, height = 0;
  OLE_COLOR backColor = 0xE3DFE0;
  FontDesc ambientFont;
  std::optional<std::string> title;
  std::vector<FormControl> controls;
};

// Reads a form document; UsageError naming the file and the place for anything malformed.
Form parseForm(const std::string& text, const std::string& path);

// The form document with each control's stored set replaced by the given one (same order).
std::string formToJson(const Form& form, const std::vector<headless::PropertyStore>& stored);

}  // namespace zolb::cli
