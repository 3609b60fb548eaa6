// The text engine of this platform: realises font objects through the font resolver and
// keeps every realised font, so redrawing a caption costs only the drawing.
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "font_realised.h"
#include "font_resolve.h"

namespace zolb::platform {

namespace {

constexpr const char* kDefaultFontName = "MS Sans Serif";
constexpr float kDefaultPoints = 8.0f;
// The largest em height realised: larger sizes are drawn at this one, so an absurd font size
// never asks for glyph images beyond a few megabytes.
constexpr std::int32_t kMaxEmPx = 1000;
// Realised fonts kept before the cache starts afresh (fonts in use stay alive with their users).
constexpr std::size_t kMaxCachedFonts = 256;

// The em height of a size in points at 96 dpi, rounded as the system's MulDiv does: 8 and 8.25
// points give 11 pixels. Sizes of 0 or less, and NaN, are drawn at 8 points.
std::int32_t emPixels(float points) {
  const double pt = points > 0 ? double(points) : double(kDefaultPoints);
  const double px = std::floor(pt * 96.0 / 72.0 + 0.5);
  return static_cast<std::int32_t>(std::clamp(px, 1.0, double(kMaxEmPx)));
}

class SystemTextEngine final : public TextEngine {
 public:
  SystemTextEngine() : lib_(std::make_shared<FtLibrary>()) {}

  std::shared_ptr<const RealFont> realise(const FontDesc& desc) override {
    const std::string name = desc.name.empty() ? kDefaultFontName : desc.name;
    FontStyle style{emPixels(desc.size), desc.underline, desc.strikethrough};
    const auto key = std::make_tuple(name, style.emPx, desc.bold, desc.italic, desc.underline,
                                     desc.strikethrough);
    std::lock_guard<std::recursive_mutex> lock(lib_->mutex());
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (fonts_.size() >= kMaxCachedFonts) fonts_.clear();

    std::optional<FaceChoice> choice =
        resolver_.named(name, desc.bold, desc.italic, style.emPx, lib_);
    std::optional<FaceChoice> fallback =
        resolver_.fallback(desc.bold, desc.italic, style.emPx, lib_);
    std::unique_ptr<FtFace> face;
    if (choice) face = openSized(*choice, style.emPx);
    if (!face && fallback) {
      choice = fallback;
      face = openSized(*choice, style.emPx);
    }
    auto font = std::make_shared<FreeTypeFont>(lib_, std::move(face), choice.value_or(FaceChoice{}),
                                               fallback, style);
    fonts_.emplace(key, font);
    return font;
  }

 private:
  std::unique_ptr<FtFace> openSized(const FaceChoice& choice, std::int32_t emPx) {
    auto face = openFace(lib_, choice.file, choice.index);
    if (face && !sizeFace(face->get(), emPx)) face.reset();
    return face;
  }

  using Key = std::tuple<std::string, std::int32_t, bool, bool, bool, bool>;
  std::shared_ptr<FtLibrary> lib_;
  FontResolver resolver_;
  std::map<Key, std::shared_ptr<const RealFont>> fonts_;
};

}  // namespace

std::shared_ptr<TextEngine> systemTextEngine() {
  static const std::shared_ptr<TextEngine> engine = std::make_shared<SystemTextEngine>();
  return engine;
}

}  // namespace zolb::platform
