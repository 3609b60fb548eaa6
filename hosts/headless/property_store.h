// A stored property set: typed values in the order they were written, with the host's default
// omission, kept as a readable JSON document.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "zolb/foundation/property_bag.h"
#include "zolb/foundation/types.h"

namespace zolb::headless {

// A file or text that is not a well-formed stored set; the message says where it broke.
class StoreFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PropertyStore final : public PropertyBag {
 public:
  // ambientFont: the host's ambient font, against which Font values and FontName defaults are
  // compared when deciding to leave a value out.
  explicit PropertyStore(std::string className = {}, Font ambientFont = nullptr);

  Variant read(std::string_view key, const Variant& defaultValue) override;
  void write(std::string_view key, const Variant& value, const Variant& defaultValue) override;

  const std::string& className() const;
  // The stored values in the order written.
  const std::vector<std::pair<std::string, Variant>>& values() const;
  bool has(std::string_view key) const;
  void set(std::string_view key, Variant value);  // stores without the default comparison

  // The document: {"format": 1, "class": NAME, "values": [{"key":..., "type":..., "value":...}]}.
  std::string toJson() const;
  static PropertyStore fromJson(std::string_view json, Font ambientFont = nullptr);
  // Saving writes a new file beside path and renames it over the old one.
  void save(const std::string& path) const;
  static PropertyStore load(const std::string& path, Font ambientFont = nullptr);

 private:
  std::string className_;
  Font ambient_;
  std::vector<std::pair<std::string, Variant>> values_;
};

}  // namespace zolb::headless
