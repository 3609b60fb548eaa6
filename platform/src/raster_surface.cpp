#include "zolb/platform/raster_surface.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "raster_ops.h"
#include "zolb/foundation/errors.h"
#include "zolb/platform/system_colors.h"

namespace zolb::platform {

RasterSurface::RasterSurface(std::int32_t widthPx, std::int32_t heightPx,
                             std::shared_ptr<TextEngine> text, ScaleMode initial)
    : image_(widthPx, heightPx), text_(text ? std::move(text) : systemTextEngine()),
      mode_(ScaleMode::Twips), font_(makeFont({})) {
  setScaleMode(initial);
}

void RasterSurface::resize(std::int32_t widthPx, std::int32_t heightPx) {
  ++revision_;
  settle();
  Image next(widthPx, heightPx, pixelOf(back_));
  blit(next, image_, 0, 0);
  image_ = std::move(next);
}

RasterSurface::Scale RasterSurface::scaleOf(ScaleMode mode) const {
  switch (mode) {
    case ScaleMode::Twips: return {1, 15};
    case ScaleMode::Points: return {4, 3};
    case ScaleMode::Pixels: return {1, 1};
    case ScaleMode::Himetric: return {96, 2540};
    default: return scale_;
  }
}

void RasterSurface::setScaleMode(ScaleMode mode) {
  scale_ = scaleOf(mode);
  pixelScale_ = scale_.pxNum == 1 && scale_.unitDen == 1;
  mode_ = mode;
}

float RasterSurface::scaleX(float value, ScaleMode from, ScaleMode to) const {
  const Scale f = scaleOf(from), t = scaleOf(to);
  return static_cast<float>(double{value} * f.pxNum / f.unitDen * t.unitDen / t.pxNum);
}
// Pixels are square, so both directions convert alike.
float RasterSurface::scaleY(float value, ScaleMode from, ScaleMode to) const {
  return scaleX(value, from, to);
}

void RasterSurface::cls() {
  ++revision_;
  // The fill hides every band held back.
  runCount_ = 0;
  pendingFill_ = pixelOf(back_);
  dropHoles();
}

void RasterSurface::settle() const {
  static_assert(kMaxFillHoles <= raster::kMaxHoles);
  paintHeldBands();
  if (!pendingFill_) return;
  raster::fillAround(image_, {holes_.data(), holeCount_}, {points_.data(), pointCount_},
                     *pendingFill_, settleScratch_);
  pendingFill_.reset();
  dropHoles();
}

void RasterSurface::cover(const PixelRect& r) {
  if (!pendingFill_ || r.empty()) return;
  if (r.covers(image_)) {
    pendingFill_.reset();
    dropHoles();
  } else if (!keepsHoles() || holeCount_ == kMaxFillHoles) {
    settle();
  } else {
    holes_[holeCount_++] = r;
  }
}

void RasterSurface::setBackColor(OLE_COLOR c) {
  back_ = c;
  cls();
}

template <typename T>
void RasterSurface::changeFont(T FontDesc::*attribute, T value) {
  if ((*font_).*attribute == value) return;
  // A new object, so that a font handed out earlier never changes under its holder.
  FontDesc next = *font_;
  next.*attribute = std::move(value);
  font_ = makeFont(std::move(next));
  realised_.reset();
}

void RasterSurface::setFontName(std::string_view name) {
  changeFont(&FontDesc::name, std::string(name));
}
void RasterSurface::setFontSize(float points) { changeFont(&FontDesc::size, points); }
void RasterSurface::setFontBold(bool on) { changeFont(&FontDesc::bold, on); }
void RasterSurface::setFontItalic(bool on) { changeFont(&FontDesc::italic, on); }
void RasterSurface::setFontUnderline(bool on) { changeFont(&FontDesc::underline, on); }
void RasterSurface::setFontStrikethru(bool on) { changeFont(&FontDesc::strikethrough, on); }

const RealFont& RasterSurface::realFont() const {
  if (!realised_) realised_ = text_->realise(*font_);
  if (!realised_) throw HostError("the font could not be realised");
  return *realised_;
}

float RasterSurface::textWidth(std::string_view text) const {
  return static_cast<float>(platform::textWidth(realFont(), text) * scale_.unitDen /
                            scale_.pxNum);
}
float RasterSurface::textHeight(std::string_view text) const {
  return static_cast<float>(platform::textHeight(realFont(), text) * scale_.unitDen /
                            scale_.pxNum);
}

namespace {

// The pixels from start up to, not including, end along one axis of the given size, clipped:
// [first, last), or nothing. (Beyond 2^53 the end's neighbour rounds, but there the clip moves
// it to just outside the image either way.)
bool axisRun(double start, double end, std::int32_t size, std::int32_t& first,
             std::int32_t& last) {
  const double lo = std::max(start < end ? start : end + 1, 0.0);
  const double hi = std::min(start < end ? end : start + 1, static_cast<double>(size));
  if (!(lo < hi)) return false;
  first = static_cast<std::int32_t>(lo);
  last = static_cast<std::int32_t>(hi);
  return true;
}

}  // namespace

void RasterSurface::line(float x1, float y1, float x2, float y2, OLE_COLOR c) {
  ++revision_;
  const double ax = toPx(x1), ay = toPx(y1), bx = toPx(x2), by = toPx(y2);
  const bool finite =
      std::isfinite(ax) && std::isfinite(ay) && std::isfinite(bx) && std::isfinite(by);
  // A line along an axis is the run of pixels from its start up to, not including, its end:
  // a rectangle, painted like a box's side.
  if (finite && (ay == by) != (ax == bx)) {
    const bool flat = ay == by;
    const double across = flat ? ay : ax;
    PixelRect r;
    std::int32_t& first = flat ? r.left : r.top;
    std::int32_t& last = flat ? r.right : r.bottom;
    if (across >= 0 && across < (flat ? image_.height : image_.width) &&
        axisRun(flat ? ax : ay, flat ? bx : by, flat ? image_.width : image_.height, first,
                last)) {
      (flat ? r.top : r.left) = static_cast<std::int32_t>(across);
      (flat ? r.bottom : r.right) = static_cast<std::int32_t>(across) + 1;
      paint(r, pixelOf(c));
    }
    return;
  }
  settle();
  raster::drawLine(image_, ax, ay, bx, by, pixelOf(c));
}

void RasterSurface::paint(const PixelRect& r, std::uint32_t px) {
  paintHeldBands();
  if (pendingFill_) cover(r);
  raster::fill(image_, r, px);
}

void RasterSurface::box(float x1, float y1, float x2, float y2, OLE_COLOR c) {
  ++revision_;
  const double l = toPx(x1), t = toPx(y1), r = toPx(x2), b = toPx(y2);
  // Each side would clip a NaN on its own; a box with an undefined corner draws nothing at all.
  if (std::isnan(l) || std::isnan(t) || std::isnan(r) || std::isnan(b)) return;
  if (fillStyle_ == kFillSolid) paint(raster::clipRect(image_, l, t, r, b), pixelOf(fillColor_));
  const std::uint32_t px = pixelOf(c);
  paint(raster::clipRect(image_, l, t, r, t), px);
  paint(raster::clipRect(image_, l, b, r, b), px);
  paint(raster::clipRect(image_, l, t, l, b), px);
  paint(raster::clipRect(image_, r, t, r, b), px);
}

void RasterSurface::filledBox(float x1, float y1, float x2, float y2, OLE_COLOR c) {
  ++revision_;
  paint(raster::clipRect(image_, toPx(x1), toPx(y1), toPx(x2), toPx(y2)), pixelOf(c));
}

void RasterSurface::pset(float x, float y, OLE_COLOR c) {
  ++revision_;
  // A point is one pixel or none, so there is no rectangle to clip; NaN fails every test. In
  // pixels the value is its own pixel number, and for values from 0 up truncation floors.
  const double px = pixelScale_ ? double{x} : toPx(x), py = pixelScale_ ? double{y} : toPx(y);
  if (!(px >= 0 && py >= 0 && px < image_.width && py < image_.height)) return;
  const auto ix = static_cast<std::int32_t>(px), iy = static_cast<std::int32_t>(py);
  const std::uint32_t value = pixelOf(c);
  paintHeldBands();
  if (pendingFill_) {
    if (image_.px.size() == 1) {
      pendingFill_.reset();  // the point covers the whole surface
      dropHoles();
    } else if (!keepsHoles() || pointCount_ == kMaxFillPoints) {
      settle();
    } else {
      points_[pointCount_++] = {ix, iy};
    }
  }
  image_.row(iy)[ix] = value;
}

void RasterSurface::circle(float cx, float cy, float radius, OLE_COLOR c) {
  ++revision_;
  std::optional<std::uint32_t> fill;
  if (fillStyle_ == kFillSolid) fill = pixelOf(fillColor_);
  settle();
  raster::drawCircle(image_, toPx(cx), toPx(cy), toPx(radius), pixelOf(c), fill);
}

void RasterSurface::paintPicture(const Picture& picture, float x, float y) {
  ++revision_;
  if (!picture) throw HostError("PaintPicture: no picture");
  const double px = toPx(x), py = toPx(y);
  // A picture is at most 2^31 - 1 pixels wide, so from further left it cannot reach the image.
  constexpr double kMin = std::numeric_limits<std::int32_t>::min();
  if (!(px >= kMin && py >= kMin && px < image_.width && py < image_.height)) return;
  settle();
  drawPicture(image_, *picture, static_cast<std::int32_t>(px), static_cast<std::int32_t>(py),
              picture->widthPx, picture->heightPx, false);
}

void RasterSurface::drawText(std::string_view text, const Rect& rect, std::uint32_t format) {
  ++revision_;
  const RealFont& font = realFont();
  settle();
  platform::drawText(image_, font, text, rect, format, resolveColor(fore_));
}

void RasterSurface::drawFocusRect(const Rect& rect) {
  ++revision_;
  settle();
  raster::invertFocusRect(image_, rect);
}

void RasterSurface::drawEdge(const Rect& rect, std::uint32_t edge, std::uint32_t flags) {
  ++revision_;
  settle();
  raster::drawEdge(image_, rect, edge, flags);
}

void RasterSurface::gradientFill(std::span<const TriVertex> vertices,
                                 std::span<const GradientRect> rects, std::uint32_t mode) {
  ++revision_;
  // Every rectangle paints its pixels opaque, so a pending fill can stay pending round them,
  // and one over the whole surface hides it. The call checks its arguments before it draws, so
  // whether the fill is written first is decided before the call, and the rectangles are made
  // holes only once it has drawn them; a failing call leaves the fill as it was.
  paintHeldBands();
  const bool coversAll = std::any_of(rects.begin(), rects.end(), [&](const GradientRect& r) {
    return r.upperLeft < vertices.size() && r.lowerRight < vertices.size() &&
           raster::gradientArea(image_, vertices[r.upperLeft], vertices[r.lowerRight])
               .covers(image_);
  });
  if (pendingFill_ && !coversAll &&
      (!keepsHoles() || rects.size() > kMaxFillHoles - holeCount_))
    settle();
  raster::gradientRects(image_, vertices, rects, mode);
  if (coversAll) {
    pendingFill_.reset();
    dropHoles();
  }
  for (const GradientRect& r : rects)
    cover(raster::gradientArea(image_, vertices[r.upperLeft], vertices[r.lowerRight]));
}

void RasterSurface::gradientFill(std::span<const TriVertex> vertices,
                                 std::span<const GradientTriangle> triangles) {
  ++revision_;
  if (holdBand(vertices, triangles)) return;
  settle();
  raster::gradientTriangles(image_, vertices, triangles);
}

}  // namespace zolb::platform
