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

// Writes the image to paths.png (when given) and runs save(paths.save) (when given). The image
// is first written beside its target; the save writes its own file atomically; only when both
// succeeded is the image renamed into place. Failures are UsageErrors naming the file.
void writeOutputs(const OutputPaths& paths, const platform::Image* image,
                  const std::function<void(const std::string&)>& save);

// Writes text to a new file beside path and renames it over path.
void writeFileAtomically(const std::string& path, const std::string& text);

}  // namespace zolb::cli
