#include "core/property_store.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/base64.h"
#include "core/file_io.h"
#include "core/store_json.h"
#include "zolb/foundation/errors.h"
#include "zolb/platform/pictures.h"

namespace zolb::host {
namespace {

// Numbers compare by value whatever their type: a colour 0xFFFFFFFF equals the Long -1, a
// Boolean True equals -1. A Boolean counts by its 16-bit value, so a 1 is not left out as if
// it were the default True.
bool isNumeric(VarType t) {
  return t == VarType::Boolean || t == VarType::Long || t == VarType::Single ||
         t == VarType::Colour;
}
double numericValue(const Variant& v) {
  switch (v.type()) {
    case VarType::Boolean: return std::get<Boolean>(v.storage()).raw();
    case VarType::Long: return std::get<std::int32_t>(v.storage());
    case VarType::Single: return std::get<float>(v.storage());
    default: return static_cast<std::int32_t>(std::get<Colour>(v.storage()).value);
  }
}

bool equalsDefault(const Variant& value, const Variant& defaultValue, const Font& ambient) {
  const VarType vt = value.type();
  const VarType dt = defaultValue.type();
  if (dt == VarType::Font) {
    // A default font of Nothing stands for the host's ambient font.
    const Font& given = std::get<Font>(defaultValue.storage());
    const Font& d = given ? given : ambient;
    // A name written against a font object (the ambient font) compares with its name.
    if (vt == VarType::String) return d && std::get<std::string>(value.storage()) == d->name;
    if (vt != VarType::Font) return false;
    const Font& v = std::get<Font>(value.storage());
    if (!v || !d) return !v && !d;
    return v->sameAttributes(*d);
  }
  if (vt == VarType::Picture || dt == VarType::Picture)
    return vt == dt && std::get<Picture>(value.storage()) == std::get<Picture>(defaultValue.storage());
  if (vt == VarType::Font) return false;
  if (vt == VarType::String || dt == VarType::String)
    return vt == dt && std::get<std::string>(value.storage()) ==
                           std::get<std::string>(defaultValue.storage());
  if (vt == VarType::Empty || dt == VarType::Empty) return vt == dt;
  return isNumeric(vt) && isNumeric(dt) && numericValue(value) == numericValue(defaultValue);
}

// What the store keeps: colours as the Longs they are stored as, fonts as a copy of their
// attributes at the time of writing.
Variant storedForm(Variant value) {
  if (value.type() == VarType::Colour)
    return static_cast<std::int32_t>(std::get<Colour>(value.storage()).value);
  if (value.type() == VarType::Font) {
    const Font& font = std::get<Font>(value.storage());
    return font ? makeFont(*font) : Font{};
  }
  return value;
}

}  // namespace

PropertyStore::PropertyStore(std::string className, Font ambientFont)
    : className_(std::move(className)), ambient_(std::move(ambientFont)) {}

Variant PropertyStore::read(std::string_view key, const Variant& defaultValue) {
  for (const auto& [name, value] : values_) {
    if (name != key) continue;
    if (defaultValue.type() == VarType::Empty) return value;
    try {
      Variant converted = value.convertTo(defaultValue.type());
      // The control gets a font object of its own, not the one the store keeps.
      if (converted.type() == VarType::Font) return storedForm(std::move(converted));
      return converted;
    } catch (const ConversionError& e) {
      throw ConversionError("key \"" + std::string(key) + "\": " + e.what());
    }
  }
  return defaultValue;
}

void PropertyStore::write(std::string_view key, const Variant& value, const Variant& defaultValue) {
  if (equalsDefault(value, defaultValue, ambient_)) {
    std::erase_if(values_, [&](const auto& entry) { return entry.first == key; });
    return;
  }
  set(key, value);
}

const std::string& PropertyStore::className() const { return className_; }

const std::vector<std::pair<std::string, Variant>>& PropertyStore::values() const {
  return values_;
}

bool PropertyStore::has(std::string_view key) const {
  for (const auto& entry : values_)
    if (entry.first == key) return true;
  return false;
}

void PropertyStore::set(std::string_view key, Variant value) {
  for (auto& entry : values_)
    if (entry.first == key) {
      entry.second = storedForm(std::move(value));
      return;
    }
  values_.emplace_back(std::string(key), storedForm(std::move(value)));
}

std::string PropertyStore::toJson() const { return formatStore(*this, "") + "\n"; }

PropertyStore PropertyStore::fromJson(std::string_view json, Font ambientFont) {
  Json doc;
  try {
    doc = parseJsonText(json);
  } catch (const JsonTextError& e) {
    throw StoreFormatError(e.what());
  }
  return storeFromJson(doc, std::move(ambientFont));
}

void PropertyStore::save(const std::string& path) const { writeFileAtomically(path, toJson()); }

PropertyStore PropertyStore::load(const std::string& path, Font ambientFont) {
  const std::string text = readTextFile(path);
  try {
    return fromJson(text, std::move(ambientFont));
  } catch (const StoreFormatError& e) {
    throw StoreFormatError("\"" + path + "\": " + e.what());
  }
}

}  // namespace zolb::host
