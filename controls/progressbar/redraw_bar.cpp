// The redraw of the bar: the colour table, the dispatch by frame style, and the filled part
// made of gradient segments or of copies of a picture.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "progressbar/bar_colors.h"
#include "progressbar/marvolt_progressbar3.h"
#include "zolb/foundation/enums.h"
#include "zolb/foundation/errors.h"
#include "zolb/foundation/gradient.h"

namespace zolb {

using namespace progressbar;

namespace {

// The band moved x along the row, each vertex made and stored in one piece: the surface reads
// a vertex whole, and a read of a vertex stored in parts waits until the parts are written to
// the cache.
std::array<TriVertex, 4> movedAlongRow(const std::array<TriVertex, 4>& band, std::int32_t x) {
  using Lanes = std::int32_t __attribute__((vector_size(16)));
  static_assert(sizeof(TriVertex) == sizeof(Lanes) && offsetof(TriVertex, x) == 0);
  const Lanes along{x, 0, 0, 0};
  std::array<TriVertex, 4> moved;
  for (std::size_t i = 0; i < band.size(); ++i) {
    Lanes v;
    std::memcpy(&v, &band[i], sizeof v);
    v += along;
    std::memcpy(static_cast<void*>(&moved[i]), &v, sizeof v);
  }
  return moved;
}

}  // namespace

void MarvoltProgressbar3::RedrawBar() {
  // The Vista layout snaps the control's height, and the host answers with a Resize whose
  // redraw would run inside this one; the running redraw finishes the job itself.
  if (layingOutVista_) return;
  BuildBarColors();
  switch (barBorderStyle_) {
    case 0:  // pb_XPStyle
      SetVistaPartsVisible(false);
      FrameXP();
      DrawBarFill(wert_);
      RightEdgeXP();
      break;
    case 1:  // pb_Vertieft
      SetVistaPartsVisible(false);
      FrameVertieft();
      DrawBarFill(wert_);
      RightEdgeVertieft();
      break;
    case 2:  // pb_Erhöht
      SetVistaPartsVisible(false);
      FrameErhoeht();
      DrawBarFill(wert_);
      RightEdgeErhoeht();
      break;
    case 3:  // pb_Fest
      SetVistaPartsVisible(false);
      FrameFest();
      DrawBarFill(wert_);
      RightEdgeFest();
      break;
    case 4:  // pb_Kein
      SetVistaPartsVisible(false);
      DrawBarFill(wert_);
      RightEdgeKein();
      break;
    case 5:  // pb_Vista
      SetVistaPartsVisible(true);
      LayoutVistaParts();
      DrawVistaBar(wert_);
      RestorePixelScale();
      break;
    default:  // an unknown style draws nothing; the surface keeps what it holds
      SetVistaPartsVisible(false);
      break;
  }
}

void MarvoltProgressbar3::BuildBarColors() {
  for (int scheme = 0; scheme < static_cast<int>(kFixedSchemeStops.size()); ++scheme)
    for (int stop = 1; stop < kStopCount; ++stop)
      BarColors[scheme][stop] = kFixedSchemeStops[scheme][stop - 1];
  // The user's colour is split into its bytes as stored; a system colour is not resolved.
  const BarRgb user{static_cast<std::int32_t>(redOf(barColorUser_)),
                    static_cast<std::int32_t>(greenOf(barColorUser_)),
                    static_cast<std::int32_t>(blueOf(barColorUser_))};
  for (int stop = 1; stop < kStopCount; ++stop) BarColors[kUserColorScheme][stop] = user;
}

void MarvoltProgressbar3::DrawBarFill(std::int32_t value) {
  Surface& surface = site_.surface();
  std::int32_t base = 0;
  skipOnFailure([&] { base = roundHalfEven(surface.scaleWidth() - 6.0); });
  // With `Max` = 0 the division has no result and the fill stays 0. A fill beyond the 32-bit
  // range saturates, so a huge `Wert` shows a full bar rather than none.
  std::int32_t fill = 0;
  if (max_ != 0) fill = roundHalfEven(static_cast<double>(base) / max_ * value);
  const std::int64_t last = static_cast<std::int64_t>(fill) - kFillInset;

  // Copies or segments that would start right of the surface are invisible; the loops stop
  // there so that a huge fill costs no more than a full bar.
  std::int64_t visibleEnd = 0;
  skipOnFailure([&] { visibleEnd = static_cast<std::int64_t>(std::ceil(
                          std::clamp(surface.scaleWidth(), 0.0f, 1.0e9f))); });
  const std::int64_t stopAt = std::min(last, visibleEnd);

  if (barUsePicture_.raw() == -1) {
    const Picture picture = PicPrgBar_;
    if (!picture) return;
    std::int32_t pw = 0;
    skipOnFailure([&] {
      pw = roundHalfEven(surface.scaleX(static_cast<float>(picture->widthHimetric),
                                        ScaleMode::Himetric, ScaleMode::Pixels));
    });
    if (pw <= 0) return;
    for (std::int64_t x = kFillInset; x <= stopAt; x += pw) {
      skipOnFailure([&] {
        surface.paintPicture(picture, static_cast<float>(x), static_cast<float>(pw) / 2.0f);
      });
      skipOnFailure([&] { surface.refresh(); });
    }
    return;
  }
  if (value == 0) {
    FrameXP();
    return;
  }
  // The setter of `BarBreite` keeps the code within the table.
  const std::int32_t w = kSegmentWidths[barBreite_];
  for (std::int64_t x = kFillInset; x <= stopAt; x += kSegmentPitch)
    DrawSegment(static_cast<std::int32_t>(x), w);
}

void MarvoltProgressbar3::DrawSegment(std::int32_t x, std::int32_t w) {
  Surface& surface = site_.surface();
  double h = 0;
  skipOnFailure([&] { h = surface.scaleHeight(); });
  // A `BarColor` outside the table leaves every stop, and so every vertex colour, at 0: a black
  // segment.
  std::array<BarRgb, kStopCount - 1> stops{};
  if (barColor_ >= 0 && barColor_ < kSchemeCount)
    std::copy(BarColors[barColor_].begin() + 1, BarColors[barColor_].end(), stops.begin());
  SegmentBands& cached = segmentBands_;
  // The stops are compared as bytes, in a few wide steps; a stop has no padding.
  static_assert(sizeof stops == sizeof(std::int32_t) * 3 * (kStopCount - 1));
  if (!(h == cached.height) || w != cached.width ||
      std::memcmp(stops.data(), cached.stops.data(), sizeof stops) != 0) {
    const std::int32_t y0 = kFillInset;
    const std::int32_t y1 = roundHalfEven((h - 6) / 3);
    const std::int32_t y2 = roundHalfEven((h - 6) / 3 * 2);
    const std::int32_t y3 = roundHalfEven(h - 3);
    auto at = [&](std::int32_t vx, std::int32_t vy, int stop) {
      const BarRgb& c = stops[static_cast<std::size_t>(stop - 1)];
      TriVertex v{};
      v.red = ToColor16(static_cast<std::uint8_t>(c.red));
      v.green = ToColor16(static_cast<std::uint8_t>(c.green));
      v.blue = ToColor16(static_cast<std::uint8_t>(c.blue));
      v.x = vx;
      v.y = vy;
      return v;
    };
    cached = {h, w, stops,
              {{
                  {at(0, y0, 1), at(w, y0, 1), at(w, y1, 2), at(0, y1, 2)},
                  {at(w, y1, 2), at(0, y1, 2), at(0, y2, 3), at(w, y2, 3)},
                  {at(w, y2, 3), at(0, y2, 3), at(0, y3, 4), at(w, y3, 4)},
              }}};
  }
  static constexpr std::array<GradientTriangle, 2> kTwoTriangles{{{0, 1, 2}, {0, 2, 3}}};
  for (const std::array<TriVertex, 4>& band : cached.bands) {
    const std::array<TriVertex, 4> moved = movedAlongRow(band, x);
    skipOnFailure([&] { surface.gradientFill(moved, kTwoTriangles); });
  }
  skipOnFailure([&] { surface.refresh(); });
}

}  // namespace zolb
