// The access key a caption marks with "&", and how a host matches a pressed character to it.
#pragma once

#include <string>
#include <string_view>

namespace zolb {

// The push button keeps the marked character as written; the toggle button and the check box
// take it in lower case.
enum class AccessKeyCase { AsWritten, Lower };

// Returns the character after the last single "&" of the caption (zero or one character, UTF-8).
// A "&&" pair discards what was found before it and the rest of the caption after the pair is
// scanned anew. In lower case, every letter with a simple lower-case mapping is mapped
// ("&Д" gives "д", "&Σ" gives "σ"); other characters and malformed bytes stay as written.
std::string GetAccessKey(std::string_view caption, AccessKeyCase keyCase);

// Whether a control's access-key string holds the character (a Unicode code point), compared
// in lower case with the same mapping, so Alt+Д and Alt+д both reach a control whose keys hold
// "д" or "Д".
bool accessKeysHold(std::string_view keys, char32_t character);

}  // namespace zolb
