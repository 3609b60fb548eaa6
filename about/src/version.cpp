/*
 * Supplies the build's version numbers from the ZOLB_VERSION macros and formats them as the line
 * the About dialogs show.
 */
#include "zolb/about/version.h"

#include <cstdio>

namespace zolb {

LibraryVersion libraryVersion() {
  return {ZOLB_VERSION_MAJOR, ZOLB_VERSION_MINOR, ZOLB_VERSION_PATCH};
}

std::string versionLine(const LibraryVersion& v) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "Version: %d.%02d.%s%d", v.major, v.minor,
                v.revision < 10 ? "0" : "", v.revision);
  return buf;
}

}  // namespace zolb
