// The library's version as the About dialogs show it.
#pragma once

#include <cstdint>
#include <string>

namespace zolb {

struct LibraryVersion {
  std::int32_t major = 0;
  std::int32_t minor = 0;
  std::int32_t revision = 0;
};

// The version this library was built as (the project version of the build).
LibraryVersion libraryVersion();

// "Version: " major "." minor (at least two digits) "." revision (at least two digits):
// 1.0.3 reads "Version: 1.00.03", 1.0.12 reads "Version: 1.00.12".
std::string versionLine(const LibraryVersion& v);

}  // namespace zolb
