#include "outputs.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "headless/file_io.h"
#include "usage_error.h"
#include "zolb/foundation/errors.h"
#include "zolb/platform/pictures.h"

namespace zolb::cli {

void writeFileAtomically(const std::string& path, const std::string& text) {
  // The host's writer makes a new file of a name no other file has, syncs it and renames it
  // into place, so neither a failure nor a file the user keeps beside the target is harmed.
  try {
    headless::writeFileAtomically(path, text);
  } catch (const HostError& e) {
    throw UsageError(e.what());
  }
}

void writeOutputs(const OutputPaths& paths, const platform::Image* image,
                  const std::function<std::string()>& savedText) {
  std::optional<headless::StagedFile> png, save;
  try {
    if (paths.png) {
      std::vector<std::uint8_t> bytes;
      try {
        bytes = platform::encodePng(*image);
      } catch (const std::exception& e) {
        throw UsageError("cannot write \"" + *paths.png + "\": " + e.what());
      }
      png.emplace(*paths.png,
                  std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
    if (paths.save) save.emplace(*paths.save, savedText());
    if (save) save->commit();
    if (png) png->commit();
  } catch (const HostError& e) {
    throw UsageError(e.what());
  }
}

}  // namespace zolb::cli
