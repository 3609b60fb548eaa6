#include "outputs.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "usage_error.h"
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
  const std::string partial = path + ".zolb-part";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    if (out) out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (out) out.flush();
    if (!out) {
      removeQuietly(partial);
      throw UsageError("cannot write \"" + path + "\"");
    }
  }
  renameInto(partial, path);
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
