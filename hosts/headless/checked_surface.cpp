#include "headless/checked_surface.h"

#include <utility>

namespace zolb::headless {

CheckedSurface::CheckedSurface(FailureInjector& failures, std::int32_t widthPx,
                               std::int32_t heightPx, std::shared_ptr<platform::TextEngine> text,
                               ScaleMode initial)
    : failures_(failures), raster_(widthPx, heightPx, std::move(text), initial) {}

void CheckedSurface::setScaleMode(ScaleMode mode) {
  check("setScaleMode");
  raster_.setScaleMode(mode);
}
ScaleMode CheckedSurface::scaleMode() const {
  check("scaleMode");
  return raster_.scaleMode();
}
float CheckedSurface::scaleWidth() const {
  check("scaleWidth");
  return raster_.scaleWidth();
}
float CheckedSurface::scaleHeight() const {
  check("scaleHeight");
  return raster_.scaleHeight();
}
float CheckedSurface::scaleX(float value, ScaleMode from, ScaleMode to) const {
  check("scaleX");
  return raster_.scaleX(value, from, to);
}
float CheckedSurface::scaleY(float value, ScaleMode from, ScaleMode to) const {
  check("scaleY");
  return raster_.scaleY(value, from, to);
}

void CheckedSurface::cls() {
  check("cls");
  raster_.cls();
}
void CheckedSurface::setBackColor(OLE_COLOR c) {
  check("setBackColor");
  raster_.setBackColor(c);
}
OLE_COLOR CheckedSurface::backColor() const {
  check("backColor");
  return raster_.backColor();
}
void CheckedSurface::setForeColor(OLE_COLOR c) {
  check("setForeColor");
  raster_.setForeColor(c);
}
OLE_COLOR CheckedSurface::foreColor() const {
  check("foreColor");
  return raster_.foreColor();
}
void CheckedSurface::setFillStyle(std::int32_t style) {
  check("setFillStyle");
  raster_.setFillStyle(style);
}
void CheckedSurface::setFillColor(OLE_COLOR c) {
  check("setFillColor");
  raster_.setFillColor(c);
}

Font CheckedSurface::font() const {
  check("font");
  return raster_.font();
}
void CheckedSurface::setFontName(std::string_view name) {
  check("setFontName");
  raster_.setFontName(name);
}
void CheckedSurface::setFontSize(float points) {
  check("setFontSize");
  raster_.setFontSize(points);
}
void CheckedSurface::setFontBold(bool on) {
  check("setFontBold");
  raster_.setFontBold(on);
}
void CheckedSurface::setFontItalic(bool on) {
  check("setFontItalic");
  raster_.setFontItalic(on);
}
void CheckedSurface::setFontUnderline(bool on) {
  check("setFontUnderline");
  raster_.setFontUnderline(on);
}
void CheckedSurface::setFontStrikethru(bool on) {
  check("setFontStrikethru");
  raster_.setFontStrikethru(on);
}
float CheckedSurface::textWidth(std::string_view text) const {
  check("textWidth");
  return raster_.textWidth(text);
}
float CheckedSurface::textHeight(std::string_view text) const {
  check("textHeight");
  return raster_.textHeight(text);
}

void CheckedSurface::line(float x1, float y1, float x2, float y2, OLE_COLOR c) {
  check("line");
  raster_.line(x1, y1, x2, y2, c);
}
void CheckedSurface::box(float x1, float y1, float x2, float y2, OLE_COLOR c) {
  check("box");
  raster_.box(x1, y1, x2, y2, c);
}
void CheckedSurface::filledBox(float x1, float y1, float x2, float y2, OLE_COLOR c) {
  check("filledBox");
  raster_.filledBox(x1, y1, x2, y2, c);
}
void CheckedSurface::pset(float x, float y, OLE_COLOR c) {
  check("pset");
  raster_.pset(x, y, c);
}
void CheckedSurface::circle(float cx, float cy, float radius, OLE_COLOR c) {
  check("circle");
  raster_.circle(cx, cy, radius, c);
}
void CheckedSurface::paintPicture(const Picture& picture, float x, float y) {
  check("paintPicture");
  raster_.paintPicture(picture, x, y);
}
void CheckedSurface::refresh() {
  check("refresh");
  raster_.refresh();
}

void CheckedSurface::drawText(std::string_view text, const Rect& rect, std::uint32_t format) {
  check("drawText");
  raster_.drawText(text, rect, format);
}
void CheckedSurface::drawFocusRect(const Rect& rect) {
  check("drawFocusRect");
  raster_.drawFocusRect(rect);
}
void CheckedSurface::drawEdge(const Rect& rect, std::uint32_t edge, std::uint32_t flags) {
  check("drawEdge");
  raster_.drawEdge(rect, edge, flags);
}
void CheckedSurface::gradientFill(std::span<const TriVertex> vertices,
                                  std::span<const GradientRect> rects, std::uint32_t mode) {
  check("gradientFill");
  raster_.gradientFill(vertices, rects, mode);
}
void CheckedSurface::gradientFill(std::span<const TriVertex> vertices,
                                  std::span<const GradientTriangle> triangles) {
  check("gradientFill");
  raster_.gradientFill(vertices, triangles);
}

}  // namespace zolb::headless
