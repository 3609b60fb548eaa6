// The stored set as a JSON document, shared by the store's own files and the forms that embed
// stored sets.
#pragma once

#include <string>
#include <string_view>

#include "core/json_text.h"
#include "core/property_store.h"

namespace zolb::host {

// {"format": 1, "class": NAME, "values": [ ... ]} with one value a line; every line after the
// first starts with indent, so the set can stand inside another document.
std::string formatStore(const PropertyStore& store, std::string_view indent);

// Reads a parsed stored set. Throws StoreFormatError saying where it broke ("values[2] (key
// \"Caption\"): ...").
PropertyStore storeFromJson(const Json& doc, Font ambientFont);

// A font object {"name": ..., "size": ..., "bold": ..., ...} with the flags optional, as forms
// give their ambient font; and the font as written.
FontDesc fontFromJson(const Json& value);  // std::invalid_argument saying what is wrong
Json fontToJson(const FontDesc& font);

}  // namespace zolb::host
