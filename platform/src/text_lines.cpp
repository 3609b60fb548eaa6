#include "text_lines.h"

namespace zolb::platform {

std::vector<std::u32string_view> splitLines(std::u32string_view text, bool singleLine) {
  std::vector<std::u32string_view> lines;
  if (singleLine) {
    lines.push_back(text);
    return lines;
  }
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != U'\r' && text[i] != U'\n') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') ++i;
    start = i + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

std::int64_t lineWidth(Advances& advance, std::u32string_view chars) {
  std::int64_t w = 0;
  for (char32_t c : chars) w += advance(c);
  return w;
}

std::int64_t shownWidth(Advances& advance, std::u32string_view line, bool noPrefix) {
  std::int64_t w = 0;
  forEachShown(line, noPrefix, [&](char32_t c, bool) {
    w += advance(c);
    return true;
  });
  return w;
}

std::int64_t lineX(const Rect& rect, std::int64_t w, std::uint32_t format) {
  if (format & DT_CENTER) return (std::int64_t{rect.left} + rect.right - w) / 2;
  if (format & DT_RIGHT) return std::int64_t{rect.right} - w;
  return rect.left;
}

std::int64_t blockY(const Rect& rect, std::int64_t h, std::uint32_t format) {
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER)
      return std::int64_t{rect.top} + (std::int64_t{rect.bottom} - rect.top) / 2 - h / 2;
    if (format & DT_BOTTOM) return std::int64_t{rect.bottom} - h;
  }
  return rect.top;
}

}  // namespace zolb::platform
