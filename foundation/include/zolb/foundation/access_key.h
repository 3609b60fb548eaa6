// The access key a caption marks with "&".
#pragma once

#include <string>
#include <string_view>

namespace zolb {

// The push button keeps the marked character as written; the toggle button and the check box
// take it in lower case.
enum class AccessKeyCase { AsWritten, Lower };

// Returns the character after the last single "&" of the caption (zero or one character, UTF-8).
// A "&&" pair discards what was found before it and the rest of the caption after the pair is
// scanned anew.
std::string GetAccessKey(std::string_view caption, AccessKeyCase keyCase);

}  // namespace zolb
