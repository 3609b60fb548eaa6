#include "outputs.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "headless/file_io.h"
#include "usage_error.h"
#include "zolb/foundation/errors.h"
#include "zolb/platform/pictures.h"

namespace zolb::cli {
namespace {

void removeQuietly(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

void renameInto(const std::string& from, const std::string& to) {
  std::error_code ec;
  std::filesystem::rename(from, to, ec);
  if (ec) {
    removeQuietly(from);
    throw UsageError("cannot write \"" + to + "\": " + ec.message());
  }
}

}  // namespace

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
                  const std::function<void(const std::string&)>& save) {
  std::string partialPng;
  if (paths.png) {
    partialPng = *paths.png + ".zolb-part";
    try {
      platform::writePng(*image, partialPng);
    } catch (const std::exception& e) {
      removeQuietly(partialPng);
      throw UsageError("cannot write \"" + *paths.png + "\": " + e.what());
    }
  }
  if (paths.save) {
    try {
      save(*paths.save);
    } catch (const UsageError&) {
      if (!partialPng.empty()) removeQuietly(partialPng);
      throw;
    } catch (const std::exception& e) {
      if (!partialPng.empty()) removeQuietly(partialPng);
      throw UsageError("cannot write \"" + *paths.save + "\": " + e.what());
    }
  }
  if (paths.png) renameInto(partialPng, *paths.png);
}

}  // namespace zolb::cli
