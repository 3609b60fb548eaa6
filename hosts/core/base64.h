// Base64 (standard alphabet, with padding) for the pictures embedded in stored sets.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zolb::host {

std::string encodeBase64(std::span<const std::uint8_t> data);
// nullopt for text that is not canonical base64 (wrong characters, length or padding).
std::optional<std::vector<std::uint8_t>> decodeBase64(std::string_view text);

}  // namespace zolb::host
