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

namespace zolb::host {

// A file or text that is not a well-formed stored set; the message says where it broke.
class StoreFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PropertyStore final : public PropertyBag {
 public:
  // ambientFont: the host's ambient font, which a default font of Nothing stands for when a
  // value is compared with its default.
  explicit PropertyStore(std::string className = {}, Font ambientFont = nullptr);

  // The stored value converted to the default's type by the host's rules ("5" to a Long, a
  // Long to a Boolean), a font as an object of the caller's own; the default when absent.
  // ConversionError, naming the key, for a value that cannot be converted.
  Variant read(std::string_view key, const Variant& defaultValue) override;
  // Leaves out (and removes) a value equal to its default: numbers by value whatever their
  // type, fonts by their attributes, a text against a default font by the font's name,
  // pictures by identity. Colours are kept as the Longs they are stored as.
  void write(std::string_view key, const Variant& value, const Variant& defaultValue) override;

  const std::string& className() const;
  // The stored values in the order written.
  const std::vector<std::pair<std::string, Variant>>& values() const;
  bool has(std::string_view key) const;
  void set(std::string_view key, Variant value);  // stores without the default comparison

  // The document: {"format": 1, "class": NAME, "values": [{"key":..., "type":..., "value":...}]},
  // one value a line. Types: "Boolean" (-1/0), "Long", "Single" (a number, or "NaN",
  // "Infinity", "-Infinity"), "String", "Font" (an object, or null for Nothing), "Picture"
  // (base64 PNG with alpha, or null), "Empty" (null).
  // Throws HostError naming the key of a value that has no stored form (a picture without
  // pixels, which only program code can make).
  std::string toJson() const;
  // StoreFormatError for anything else, duplicate keys included.
  static PropertyStore fromJson(std::string_view json, Font ambientFont = nullptr);
  // Saving writes a new file beside path and renames it over the old one, so a failed save
  // (HostError) leaves the old file as it was.
  void save(const std::string& path) const;
  // HostError for a file that cannot be read; StoreFormatError naming the file otherwise.
  static PropertyStore load(const std::string& path, Font ambientFont = nullptr);

 private:
  std::string className_;
  Font ambient_;
  std::vector<std::pair<std::string, Variant>> values_;
};

}  // namespace zolb::host
