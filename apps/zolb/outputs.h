// Writing the command's output files at the very end, so that a failure leaves none of them
// written or half-written.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "zolb/platform/image.h"

namespace zolb::cli {

struct OutputPaths {
  std::optional<std::string> png;   // --out
  std::optional<std::string> save;  // --save
};

// Writes the image to paths.png and the text savedText() gives to paths.save (each when
// given). Both files are first written completely beside their targets, and only then put in
// place, so a failure in either leaves both targets as they were. Failures are UsageErrors
// naming the file.
void writeOutputs(const OutputPaths& paths, const platform::Image* image,
                  const std::function<std::string()>& savedText);

// Writes text to a new file beside path and renames it over path.
void writeFileAtomically(const std::string& path, const std::string& text);

}  // namespace zolb::cli
