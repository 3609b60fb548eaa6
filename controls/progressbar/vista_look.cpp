// The Vista look: built-in image strips stacked above the drawn surface, placed in twips.
#include <algorithm>
#include <array>
#include <string_view>

#include "progressbar/marvolt_progressbar3.h"
#include "progressbar/vista_bitmaps.h"
#include "progressbar/vista_parts.h"
#include "zolb/foundation/errors.h"

namespace zolb {

using namespace progressbar;

namespace {

// The bar's fixed height in the Vista look, and the width of one bitmap column, in twips.
constexpr float kVistaHeightTwips = 225;
constexpr float kColumnTwips = 15;

struct PartRow {
  std::string_view name;
  std::string_view tag;  // "z": a visible part; "y": a hidden source
  float left, top, width, height;  // twips
  bool stretch;
  bool visible;
  Picture (*picture)();
};

// The layout as designed (2640 x 225 twips), in the order of VistaPart. The hidden sources are
// never shown; they stand at the left edge at their natural size.
const std::array<PartRow, kVistaPartCount> kParts{{
    {"Barmain", "z", 0, 0, 15, 225, true, true, [] { return FillStripBitmap(Track::Green); }},
    {"Barright", "z", 1800, 0, 30, 225, false, true, [] { return RightCapBitmap(Track::Off); }},
    {"BarLeft", "z", 0, 0, 30, 225, false, true, [] { return LeftCapBitmap(Track::Off); }},
    {"Barback", "z", 0, 0, 1785, 225, true, true, [] { return BackgroundBitmap(); }},
    {"BarmainGreen", "y", 0, 0, 30, 225, false, false, [] { return FillStripBitmap(Track::Green); }},
    {"BarmainBlue", "y", 0, 0, 30, 225, false, false, [] { return FillStripBitmap(Track::Blue); }},
    {"BarmainRed", "y", 0, 0, 30, 225, false, false, [] { return FillStripBitmap(Track::Red); }},
    {"BarmainSilber", "", 0, 0, 30, 225, false, false, [] { return FillStripBitmap(Track::Silver); }},
    {"BarmainGold", "y", 0, 0, 30, 225, false, false, [] { return FillStripBitmap(Track::Gold); }},
    {"lefton", "y", 0, 0, 30, 225, false, false, [] { return LeftCapBitmap(Track::Green); }},
    {"leftonBlue", "y", 0, 0, 30, 225, false, false, [] { return LeftCapBitmap(Track::Blue); }},
    {"leftonRed", "y", 0, 0, 30, 225, false, false, [] { return LeftCapBitmap(Track::Red); }},
    {"leftonSilber", "y", 0, 0, 30, 225, false, false, [] { return LeftCapBitmap(Track::Silver); }},
    {"leftonGold", "y", 0, 0, 30, 225, false, false, [] { return LeftCapBitmap(Track::Gold); }},
    {"leftoff", "y", 0, 0, 30, 225, false, false, [] { return LeftCapBitmap(Track::Off); }},
    {"righton", "y", 0, 0, 30, 225, false, false, [] { return RightCapBitmap(Track::Green); }},
    {"rightonBlue", "y", 0, 0, 30, 225, false, false, [] { return RightCapBitmap(Track::Blue); }},
    {"rightonRed", "y", 0, 0, 30, 225, false, false, [] { return RightCapBitmap(Track::Red); }},
    {"rightonSilber", "y", 0, 0, 30, 225, false, false,
     [] { return RightCapBitmap(Track::Silver); }},
    {"rightonGold", "y", 0, 0, 30, 225, false, false, [] { return RightCapBitmap(Track::Gold); }},
    {"rightoff", "y", 0, 0, 30, 225, false, false, [] { return RightCapBitmap(Track::Off); }},
}};

// `BarColor` 0..4 has a version in the strips; the user colour and unknown codes have none.
bool hasVistaVersion(std::int32_t barColor) { return barColor >= 0 && barColor <= 4; }

// Clears the layout flag however the height change ends.
class LayoutScope {
 public:
  explicit LayoutScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~LayoutScope() { flag_ = false; }
  LayoutScope(const LayoutScope&) = delete;
  LayoutScope& operator=(const LayoutScope&) = delete;

 private:
  bool& flag_;
};

}  // namespace

void MarvoltProgressbar3::CreateVistaParts() {
  for (std::size_t i = 0; i < kParts.size(); ++i) {
    const PartRow& row = kParts[i];
    skipOnFailure([&] {
      ImageElement element;
      element.name = row.name;
      element.tag = row.tag;
      element.picture = row.picture();
      element.left = row.left;
      element.top = row.top;
      element.width = row.width;
      element.height = row.height;
      element.stretch = row.stretch;
      element.visible = row.visible;
      vista_[i] = &site_.addImageElement(std::move(element));
    });
  }
}

void MarvoltProgressbar3::SetVistaPartsVisible(bool show) {
  skipOnFailure([&] {
    // The tags "x" and "z" are one character long, so one length and one character decide.
    for (ImageElement* e : site_.imageElements())
      if (e->tag.size() == 1 && (e->tag[0] == 'x' || e->tag[0] == 'z')) e->visible = show;
  });
}

void MarvoltProgressbar3::LayoutVistaParts() {
  Surface& surface = site_.surface();
  skipOnFailure([&] { surface.setScaleMode(ScaleMode::Twips); });
  {
    LayoutScope scope(layingOutVista_);
    skipOnFailure([&] { site_.setHeightTwips(kVistaHeightTwips); });
  }
  if (ImageElement* right = vista_[Barright])
    skipOnFailure([&] { right->left = surface.scaleWidth() - right->width; });
  if (ImageElement* back = vista_[Barback])
    skipOnFailure([&] { back->width = surface.scaleWidth(); });
}

void MarvoltProgressbar3::DrawVistaBar(std::int32_t value) {
  // With `Max` = 0 there is no fill length; the steps that need it are skipped.
  bool haveFill = false;
  std::int32_t fill = 0;
  if (max_ != 0) {
    skipOnFailure([&] {
      const double percent = 100.0 * value / max_;
      fill = roundHalfEven(site_.widthTwips() * percent / 100.0);
      haveFill = true;
    });
  }
  auto takePicture = [&](VistaPart target, VistaPart source) {
    if (vista_[target] && vista_[source]) vista_[target]->picture = vista_[source]->picture;
  };

  if (value == 0) {
    if (vista_[Barmain]) vista_[Barmain]->visible = false;
    takePicture(Barright, rightoff);
    takePicture(BarLeft, leftoff);
  }
  if (value >= 1 && hasVistaVersion(barColor_)) {
    takePicture(Barmain, static_cast<VistaPart>(BarmainGreen + barColor_));
    takePicture(BarLeft, static_cast<VistaPart>(lefton + barColor_));
    if (ImageElement* main = vista_[Barmain]) {
      main->visible = true;
      main->left = kColumnTwips;
      // A fill shorter than the two cap columns leaves no strip rather than a negative width.
      if (haveFill)
        main->width = std::max(static_cast<float>(fill) - 2 * kColumnTwips, 0.0f);
    }
  }
  if (value == max_) {
    if (hasVistaVersion(barColor_))
      takePicture(Barright, static_cast<VistaPart>(righton + barColor_));
  } else if (value < max_) {
    takePicture(Barright, rightoff);
  }
}

void MarvoltProgressbar3::RestorePixelScale() {
  skipOnFailure([&] { site_.surface().setScaleMode(ScaleMode::Pixels); });
}

}  // namespace zolb
