/*
 * Wraps a platform::RasterSurface so that each Surface call first calls check with its own
 * Operation and only then forwards the same arguments to the raster. check hands the operation to
 * counters_, which is built from the host's failure injector and kOperationNames, so each
 * operation is known to the injector by name. Since check runs first, a failure thrown there
 * leaves the raster as it was. raster() hands out the raster itself, and calls made through it are
 * not checked.
 */
#include "headless/checked_surface.h"

#include <array>
#include <string_view>
#include <utility>

namespace zolb::headless {

// Each name sits at the index of its Operation, so the enum and this list must change together; a
// name left out still compiles, as an empty string_view at the end.
const std::array<std::string_view, CheckedSurface::kOperationCount>
    CheckedSurface::kOperationNames{{
    "setScaleMode", "scaleMode", "scaleWidth", "scaleHeight", "scaleX", "scaleY", "cls",
    "setBackColor", "backColor", "setForeColor", "foreColor", "setFillStyle", "setFillColor",
    "font", "setFontName", "setFontSize", "setFontBold", "setFontItalic", "setFontUnderline",
    "setFontStrikethru", "textWidth", "textHeight", "line", "box", "filledBox", "pset", "circle",
    "paintPicture", "refresh", "drawText", "drawFocusRect", "drawEdge", "gradientFill"
}};

// counters_ is declared before raster_, so it is built first; the raster starts at widthPx by
// heightPx in the initial scale mode.
CheckedSurface::CheckedSurface(FailureInjector& failures, std::int32_t widthPx,
                               std::int32_t heightPx, std::shared_ptr<platform::TextEngine> text,
                               ScaleMode initial)
    : counters_(failures, kOperationNames), raster_(widthPx, heightPx, std::move(text), initial) {}

void CheckedSurface::setScaleMode(ScaleMode mode) {
  check(Operation::setScaleMode);
  raster_.setScaleMode(mode);
}
// Queries are checked like drawing calls, so reading the scale mode can be made to fail as well.
ScaleMode CheckedSurface::scaleMode() const {
  check(Operation::scaleMode);
  return raster_.scaleMode();
}
float CheckedSurface::scaleWidth() const {
  check(Operation::scaleWidth);
  return raster_.scaleWidth();
}
float CheckedSurface::scaleHeight() const {
  check(Operation::scaleHeight);
  return raster_.scaleHeight();
}
float CheckedSurface::scaleX(float value, ScaleMode from, ScaleMode to) const {
  check(Operation::scaleX);
  return raster_.scaleX(value, from, to);
}
float CheckedSurface::scaleY(float value, ScaleMode from, ScaleMode to) const {
  check(Operation::scaleY);
  return raster_.scaleY(value, from, to);
}

// cls is checked before the raster clears, so a failing cls leaves the old drawing in place.
void CheckedSurface::cls() {
  check(Operation::cls);
  raster_.cls();
}
void CheckedSurface::setBackColor(OLE_COLOR c) {
  check(Operation::setBackColor);
  raster_.setBackColor(c);
}
OLE_COLOR CheckedSurface::backColor() const {
  check(Operation::backColor);
  return raster_.backColor();
}
void CheckedSurface::setForeColor(OLE_COLOR c) {
  check(Operation::setForeColor);
  raster_.setForeColor(c);
}
OLE_COLOR CheckedSurface::foreColor() const {
  check(Operation::foreColor);
  return raster_.foreColor();
}
void CheckedSurface::setFillStyle(std::int32_t style) {
  check(Operation::setFillStyle);
  raster_.setFillStyle(style);
}
void CheckedSurface::setFillColor(OLE_COLOR c) {
  check(Operation::setFillColor);
  raster_.setFillColor(c);
}

Font CheckedSurface::font() const {
  check(Operation::font);
  return raster_.font();
}
void CheckedSurface::setFontName(std::string_view name) {
  check(Operation::setFontName);
  raster_.setFontName(name);
}
void CheckedSurface::setFontSize(float points) {
  check(Operation::setFontSize);
  raster_.setFontSize(points);
}
void CheckedSurface::setFontBold(bool on) {
  check(Operation::setFontBold);
  raster_.setFontBold(on);
}
void CheckedSurface::setFontItalic(bool on) {
  check(Operation::setFontItalic);
  raster_.setFontItalic(on);
}
void CheckedSurface::setFontUnderline(bool on) {
  check(Operation::setFontUnderline);
  raster_.setFontUnderline(on);
}
void CheckedSurface::setFontStrikethru(bool on) {
  check(Operation::setFontStrikethru);
  raster_.setFontStrikethru(on);
}
float CheckedSurface::textWidth(std::string_view text) const {
  check(Operation::textWidth);
  return raster_.textWidth(text);
}
float CheckedSurface::textHeight(std::string_view text) const {
  check(Operation::textHeight);
  return raster_.textHeight(text);
}

void CheckedSurface::line(float x1, float y1, float x2, float y2, OLE_COLOR c) {
  check(Operation::line);
  raster_.line(x1, y1, x2, y2, c);
}
void CheckedSurface::box(float x1, float y1, float x2, float y2, OLE_COLOR c) {
  check(Operation::box);
  raster_.box(x1, y1, x2, y2, c);
}
void CheckedSurface::filledBox(float x1, float y1, float x2, float y2, OLE_COLOR c) {
  check(Operation::filledBox);
  raster_.filledBox(x1, y1, x2, y2, c);
}
void CheckedSurface::pset(float x, float y, OLE_COLOR c) {
  check(Operation::pset);
  raster_.pset(x, y, c);
}
void CheckedSurface::circle(float cx, float cy, float radius, OLE_COLOR c) {
  check(Operation::circle);
  raster_.circle(cx, cy, radius, c);
}
// The check counts the call whatever the picture is; the picture itself goes to the raster
// unchanged.
void CheckedSurface::paintPicture(const Picture& picture, float x, float y) {
  check(Operation::paintPicture);
  raster_.paintPicture(picture, x, y);
}
void CheckedSurface::refresh() {
  check(Operation::refresh);
  raster_.refresh();
}

// The format bits reach the raster unchanged; the check looks only at which operation runs, not at
// its arguments.
void CheckedSurface::drawText(std::string_view text, const Rect& rect, std::uint32_t format) {
  check(Operation::drawText);
  raster_.drawText(text, rect, format);
}
void CheckedSurface::drawFocusRect(const Rect& rect) {
  check(Operation::drawFocusRect);
  raster_.drawFocusRect(rect);
}
void CheckedSurface::drawEdge(const Rect& rect, std::uint32_t edge, std::uint32_t flags) {
  check(Operation::drawEdge);
  raster_.drawEdge(rect, edge, flags);
}
void CheckedSurface::gradientFill(std::span<const TriVertex> vertices,
                                  std::span<const GradientRect> rects, std::uint32_t mode) {
  check(Operation::gradientFill);
  raster_.gradientFill(vertices, rects, mode);
}
// Both gradientFill overloads check the same operation, so one count covers rectangles and
// triangles, and a failure set for gradientFill hits either.
void CheckedSurface::gradientFill(std::span<const TriVertex> vertices,
                                  std::span<const GradientTriangle> triangles) {
  check(Operation::gradientFill);
  raster_.gradientFill(vertices, triangles);
}

}  // namespace zolb::headless
