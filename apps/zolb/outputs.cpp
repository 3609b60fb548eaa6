/*
 * Gathers each requested output as a path and its complete contents, then hands the whole list to
 * the staged writer, so the PNG is encoded and the saved text produced before any file is touched.
 * Encoder failures, a control's failed WriteProperties and a failed commit all come out as
 * UsageErrors; image must not be null whenever paths.png is set.
 */
#include "outputs.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/file_io.h"
#include "usage_error.h"
#include "zolb/foundation/errors.h"
#include "zolb/platform/pictures.h"

namespace zolb::cli {

void writeOutputs(const OutputPaths& paths, const platform::Image* image,
                  const std::function<std::string()>& savedText) {
  std::vector<std::pair<std::string, std::string>> files;
  if (paths.png) {
    std::vector<std::uint8_t> bytes;
    try {
      bytes = platform::encodePng(*image);
    } catch (const std::runtime_error& e) {
      // The encoder's own failures; running out of memory is left to end the command.
      throw UsageError("cannot write \"" + *paths.png + "\": " + e.what());
    }
    files.emplace_back(*paths.png, std::string(bytes.begin(), bytes.end()));
  }
  // savedText is called only when --save is given, so a caller may pass a function that is valid
  // only in that case.
  if (paths.save) {
    try {
      files.emplace_back(*paths.save, savedText());
    } catch (const HostError& e) {
      throw UsageError(e.what());  // a control could not write its set
    }
  }
  writeFiles(files);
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
