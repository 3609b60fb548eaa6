/*
 * Sums the advances of a line's characters, either as they stand or as drawn after prefix
 * handling, and places a line or a block of lines inside a rectangle by the text call's alignment
 * flags.
 */
#include "text_lines.h"

namespace zolb::platform {

std::int64_t lineWidth(Advances& advance, std::string_view line) {
  std::int64_t w = 0;
  for (Utf8Reader reader(line); !reader.done();) w += advance(reader.next());
  return w;
}

std::int64_t shownWidth(Advances& advance, std::string_view line, bool noPrefix) {
  std::int64_t w = 0;
  forEachShown(line, noPrefix, [&](char32_t c, bool) {
    w += advance(c);
    return true;
  });
  return w;
}

std::int64_t lineX(const Rect& rect, std::int64_t w, std::uint32_t format) {
  // Left plus right is summed in 64 bits and then halved: left 10, right 21 and width 4 give 27 /
  // 2 = 13.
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
