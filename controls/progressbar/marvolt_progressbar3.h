// MarvoltProgressbar3: a horizontal bar of gradient segments in five drawn frame styles, a
// picture fill, and a Vista look composed from built-in image strips. Program code drives it
// by setting `Wert` between 0 and `Max`; every setter redraws at once. It raises no events.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

#include "progressbar/bar_colors.h"
#include "progressbar/frame_steps.h"
#include "progressbar/vista_parts.h"
#include "zolb/foundation/control.h"
#include "zolb/foundation/site.h"
#include "zolb/foundation/types.h"

namespace zolb {

class MarvoltProgressbar3 final : public Control {
 public:
  // Builds the control with its fixed layout: the Vista image elements (created once through
  // the site) and the hidden holder of `BarPicture`.
  explicit MarvoltProgressbar3(Site& site);

  const ClassInfo& classInfo() const override;
  Variant getProperty(std::string_view name) override;
  void setProperty(std::string_view name, const Variant& value) override;
  void invoke(std::string_view method) override;

  // Properties. Each setter applies its rule, tells the host the property changed, clears the
  // surface where the property changes the bar's look as a whole, and redraws. Failures of the
  // host travel to the caller as HostError.
  OLE_COLOR BackColor() const { return backColor_; }
  void setBackColor(OLE_COLOR c);
  // The filled amount; 0 or less is stored as 0, values above `Max` are kept.
  std::int32_t Wert() const { return wert_; }
  void setWert(std::int32_t v);
  std::int32_t BarColor() const { return barColor_; }  // axPrgBColor
  void setBarColor(std::int32_t code);
  OLE_COLOR BarBorderColor() const { return barBorderColor_; }
  void setBarBorderColor(OLE_COLOR c);
  std::int32_t BarBreite() const { return barBreite_; }  // axPrgBBars
  void setBarBreite(std::int32_t code);
  std::int32_t Min() const { return min_; }
  void setMin(std::int32_t v);
  std::int32_t Max() const { return max_; }
  void setMax(std::int32_t v);
  std::int32_t BarBorderStyle() const { return barBorderStyle_; }  // axPrgBorderStyle
  void setBarBorderStyle(std::int32_t code);
  OLE_COLOR BarColorUser() const { return barColorUser_; }
  void setBarColorUser(OLE_COLOR c);
  Boolean BarUsePicture() const { return barUsePicture_; }
  void setBarUsePicture(Boolean on);
  Picture BarPicture() const { return PicPrgBar_; }
  void setBarPicture(Picture picture);

  // Restarts the bar: clears the surface, sets `Wert` to 0 and redraws.
  void InitProgressmeter();
  // Opens the About dialog; any failure is ignored.
  void ShowAboutBox();

  void InitProperties() override;
  void ReadProperties(PropertyBag& bag) override;
  void WriteProperties(PropertyBag& bag) override;
  void Resize() override;

 private:
  // The redraw (redraw_bar.cpp). None of these reports a failure: each step that fails is
  // skipped and the next one runs.
  void RedrawBar();
  void BuildBarColors();
  void DrawBarFill(std::int32_t value);
  void DrawSegment(std::int32_t x, std::int32_t w);

  // The drawn frames and right edges (frames.cpp).
  void FrameXP();
  void FrameVertieft();
  void FrameErhoeht();
  void FrameFest();
  void RightEdgeXP();
  void RightEdgeVertieft();
  void RightEdgeErhoeht();
  void RightEdgeFest();
  void RightEdgeKein();
  void DrawFrameSteps(std::span<const progressbar::FrameStep> steps, bool roundedSize);

  // The Vista look (vista_look.cpp).
  void CreateVistaParts();
  void SetVistaPartsVisible(bool show);
  void LayoutVistaParts();
  void DrawVistaBar(std::int32_t value);
  void RestorePixelScale();

  // Clears the surface and redraws: the last two steps of the setters that change the look as
  // a whole.
  void ClearAndRedraw();

  Site& site_;

  OLE_COLOR backColor_ = 0;
  OLE_COLOR barColorUser_ = 0;
  std::int32_t wert_ = 0;
  std::int32_t barBreite_ = 0;
  std::int32_t barColor_ = 0;
  OLE_COLOR barBorderColor_ = 0;
  std::int32_t min_ = 0;
  std::int32_t max_ = 0;
  std::int32_t barBorderStyle_ = 0;
  Boolean barUsePicture_;
  // The gradient stops by scheme and stop, rebuilt before every redraw.
  std::array<std::array<progressbar::BarRgb, progressbar::kStopCount>, progressbar::kSchemeCount>
      BarColors{};
  // A segment's three bands as drawn at x = 0, for the surface height, segment width and
  // colour stops they were worked out for (none at first, as NaN equals no height). The
  // segments of a redraw differ only in x, so each is drawn from these. A scheme outside the
  // table has zero stops, which give the same black vertices, so the stops alone are the key.
  struct SegmentBands {
    double height = std::numeric_limits<double>::quiet_NaN();
    std::int32_t width = 0;
    std::array<progressbar::BarRgb, progressbar::kStopCount - 1> stops{};
    std::array<std::array<TriVertex, 4>, 3> bands{};
  };
  SegmentBands segmentBands_;
  // The hidden picture holder of the layout; it alone keeps `BarPicture`.
  Picture PicPrgBar_;

  // The image elements of the Vista look, owned by the site; nullptr where creating one failed.
  std::array<ImageElement*, progressbar::kVistaPartCount> vista_{};
  // Set while the Vista layout snaps the height: the host then delivers Resize at once, and
  // that nested redraw must not switch the scale back to pixels under the running layout.
  bool layingOutVista_ = false;
};

}  // namespace zolb
