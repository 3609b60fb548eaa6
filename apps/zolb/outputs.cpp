#include "outputs.h"

#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "core/file_io.h"
#include "usage_error.h"
#include "zolb/foundation/errors.h"
#include "zolb/platform/pictures.h"

namespace zolb::cli {

void writeOutputs(const OutputPaths& paths, const platform::Image* image,
                  const std::function<std::string()>& savedText) {
  try {
    std::vector<host::StagedFile> staged;
    staged.reserve(2);
    if (paths.png) {
      std::vector<std::uint8_t> bytes;
      try {
        bytes = platform::encodePng(*image);
      } catch (const std::runtime_error& e) {
        // The encoder's own failures; running out of memory is left to end the command.
        throw UsageError("cannot write \"" + *paths.png + "\": " + e.what());
      }
      staged.emplace_back(*paths.png, std::string_view(reinterpret_cast<const char*>(bytes.data()),
                                                       bytes.size()));
    }
    if (paths.save) staged.emplace_back(*paths.save, savedText());
    host::commitAll(staged);
  } catch (const HostError& e) {
    throw UsageError(e.what());
  }
}

void writeFiles(const std::vector<std::pair<std::string, std::string>>& files) {
  try {
    std::vector<host::StagedFile> staged;
    staged.reserve(files.size());
    for (const auto& [path, text] : files) staged.emplace_back(path, text);
    host::commitAll(staged);
  } catch (const HostError& e) {
    throw UsageError(e.what());
  }
}

}  // namespace zolb::cli
