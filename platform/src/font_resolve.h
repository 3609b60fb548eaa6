// Which font file stands for a font name: fontconfig with a configuration of our own.
#pragma once

#include <fontconfig/fontconfig.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "font_library.h"

namespace zolb::platform {

// A face to open and what must be synthesised because the family has no such face.
struct FaceChoice {
  std::string file;
  int index = 0;
  bool synthBold = false;
  bool synthItalic = false;
};

// Debian's default font configuration rejects bitmap fonts, and the names the controls use
// ("MS Sans Serif", "Tahoma", "Courier") live in the Wine font folder, which it does not
// know. So names are looked up in a configuration of our own holding only the Wine fonts and
// DejaVu, where bitmap fonts are accepted; the system's configuration is asked only when that
// one offers nothing at all. Not thread-safe: the text engine serialises its use.
class FontResolver {
 public:
  FontResolver();
  ~FontResolver();
  FontResolver(const FontResolver&) = delete;
  FontResolver& operator=(const FontResolver&) = delete;

  // The face of a family of our configuration nearest to the style and em height asked, or
  // nothing when no face has that family name (compared ignoring case and blanks).
  std::optional<FaceChoice> named(std::string_view family, bool bold, bool italic,
                                  std::int32_t emPx, const std::shared_ptr<FtLibrary>& lib);
  // DejaVu Sans in the style asked or, failing that, whatever face fontconfig offers.
  std::optional<FaceChoice> fallback(bool bold, bool italic, std::int32_t emPx,
                                     const std::shared_ptr<FtLibrary>& lib);

 private:
  struct Candidate {
    std::string file;
    int index = 0;
    int weight = 0;
    bool italic = false;
    int nativeRank = 0;             // 0 Western 96-dpi Windows bitmap font, 1 other, 2 worse
    std::vector<std::int32_t> ems;  // strike em heights; empty when scalable
  };
  const std::vector<Candidate>& candidates(const std::string& family,
                                           const std::shared_ptr<FtLibrary>& lib);

  FcConfig* own_ = nullptr;
  std::map<std::string, std::vector<Candidate>> families_;
};

}  // namespace zolb::platform
