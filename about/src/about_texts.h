// The texts of the five About dialogs and what all of them share, as fixed data.
#pragma once

#include <span>
#include <string_view>

namespace zolb {

struct AboutText {
  std::string_view dialogName;
  std::string_view className;
  std::string_view caption;
  std::string_view title;
  std::span<const std::string_view> history;  // one entry per line
};

std::span<const AboutText> aboutTexts();

// The maker's name and notice, and the three link labels: what each shows and what it opens.
struct AboutLink {
  std::string_view element;
  std::string_view shown;
  std::string_view address;
};

extern const std::string_view kMakerName;
extern const std::string_view kMakerNotice;
std::span<const AboutLink> aboutLinks();

}  // namespace zolb
