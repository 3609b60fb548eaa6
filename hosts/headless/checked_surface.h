// A control's surface as its site hands it out: every operation first asks the host's failure
// injector, under the operation's own name, then runs on the software surface.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "headless/host.h"
#include "headless/operation_counters.h"
#include "zolb/foundation/surface.h"
#include "zolb/platform/raster_surface.h"

namespace zolb::headless {

class CheckedSurface final : public Surface {
 public:
  CheckedSurface(FailureInjector& failures, std::int32_t widthPx, std::int32_t heightPx,
                 std::shared_ptr<platform::TextEngine> text, ScaleMode initial);

  platform::RasterSurface& raster() { return raster_; }
  const platform::RasterSurface& raster() const { return raster_; }

  void setScaleMode(ScaleMode mode) override;
  ScaleMode scaleMode() const override;
  float scaleWidth() const override;
  float scaleHeight() const override;
  float scaleX(float value, ScaleMode from, ScaleMode to) const override;
  float scaleY(float value, ScaleMode from, ScaleMode to) const override;

  void cls() override;
  void setBackColor(OLE_COLOR c) override;
  OLE_COLOR backColor() const override;
  void setForeColor(OLE_COLOR c) override;
  OLE_COLOR foreColor() const override;
  void setFillStyle(std::int32_t style) override;
  void setFillColor(OLE_COLOR c) override;

  Font font() const override;
  void setFontName(std::string_view name) override;
  void setFontSize(float points) override;
  void setFontBold(bool on) override;
  void setFontItalic(bool on) override;
  void setFontUnderline(bool on) override;
  void setFontStrikethru(bool on) override;
  float textWidth(std::string_view text) const override;
  float textHeight(std::string_view text) const override;

  void line(float x1, float y1, float x2, float y2, OLE_COLOR c) override;
  void box(float x1, float y1, float x2, float y2, OLE_COLOR c) override;
  void filledBox(float x1, float y1, float x2, float y2, OLE_COLOR c) override;
  void pset(float x, float y, OLE_COLOR c) override;
  void circle(float cx, float cy, float radius, OLE_COLOR c) override;
  void paintPicture(const Picture& picture, float x, float y) override;
  void refresh() override;

  void drawText(std::string_view text, const Rect& rect, std::uint32_t format) override;
  void drawFocusRect(const Rect& rect) override;
  void drawEdge(const Rect& rect, std::uint32_t edge, std::uint32_t flags) override;
  void gradientFill(std::span<const TriVertex> vertices, std::span<const GradientRect> rects,
                    std::uint32_t mode) override;
  void gradientFill(std::span<const TriVertex> vertices,
                    std::span<const GradientTriangle> triangles) override;

 private:
  // The operations by the names the failure injector knows them by (both gradient calls are
  // "gradientFill"); kOperationNames lists the names in this order.
  enum class Operation : std::size_t {
    setScaleMode, scaleMode, scaleWidth, scaleHeight, scaleX, scaleY, cls, setBackColor,
    backColor, setForeColor, foreColor, setFillStyle, setFillColor, font, setFontName,
    setFontSize, setFontBold, setFontItalic, setFontUnderline, setFontStrikethru, textWidth,
    textHeight, line, box, filledBox, pset, circle, paintPicture, refresh, drawText,
    drawFocusRect, drawEdge, gradientFill
  };
  static constexpr std::size_t kOperationCount = 33;
  static const std::array<std::string_view, kOperationCount> kOperationNames;

  // The const queries are host operations too, so they count and may fail like the others.
  void check(Operation operation) const { counters_.check(operation); }

  OperationCounters<Operation, kOperationCount> counters_;
  platform::RasterSurface raster_;
};

}  // namespace zolb::headless
