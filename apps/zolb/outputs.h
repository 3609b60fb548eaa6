// Writing the command's output files at the very end, so that a failure leaves none of them
// written or half-written.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "zolb/platform/image.h"

namespace zolb::cli {

struct OutputPaths {
  std::optional<std::string> png;   // --out
  std::optional<std::string> save;  // --save
};

// Writes the image to paths.png and the text savedText() gives to paths.save (each when
// given), all or nothing as writeFiles does. Failures are UsageErrors naming the file.
void writeOutputs(const OutputPaths& paths, const platform::Image* image,
                  const std::function<std::string()>& savedText);

// Writes each text to its path. Every file is first written completely beside its target, and
// only then are they put in place; if one cannot be, those already in place are put back as
// they were, so a failure leaves every target as it was. Failures are UsageErrors naming the
// file.
void writeFiles(const std::vector<std::pair<std::string, std::string>>& files);

}  // namespace zolb::cli
