// Reading and writing the host's documents as files.
#pragma once

#include <string>
#include <string_view>

namespace zolb::headless {

// The whole content of a file. Throws HostError naming the file and the reason.
std::string readTextFile(const std::string& path);

// Writes the content to a new file in the target's folder and renames it over the target only
// when it is complete, so a failed write leaves the old file as it was and no new file
// behind. Throws HostError naming the file and the reason.
void writeFileAtomically(const std::string& path, std::string_view content);

}  // namespace zolb::headless
