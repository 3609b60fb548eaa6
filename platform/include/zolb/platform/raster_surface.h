// The software surface: a persistent 32-bit image with the scale, colours, font and drawing
// operations of a form host's control surface, and the system drawing calls.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "zolb/foundation/surface.h"
#include "zolb/platform/image.h"
#include "zolb/platform/system_colors.h"
#include "zolb/platform/text.h"

namespace zolb::platform {

class RasterSurface final : public Surface {
 public:
  // A surface of w x h pixels (SizeLimitError beyond the limits), filled white, in the given
  // scale mode, with back colour white, fore colour black, fill style transparent, fill colour
  // black and the font "MS Sans Serif" 8.25 points. Without a text engine the system's one is
  // used. The scale modes are pixels, twips (15 per pixel), points (3 per 4 pixels) and
  // HIMETRIC (2540 per 96 pixels); the user mode, and any other value, keeps the scale in force
  // (twips for a new surface).
  RasterSurface(std::int32_t widthPx, std::int32_t heightPx, std::shared_ptr<TextEngine> text,
                ScaleMode initial = ScaleMode::Twips);

  // Changes the pixel size; the kept image is cropped or extended with the back colour.
  void resize(std::int32_t widthPx, std::int32_t heightPx);
  std::int32_t widthPx() const { return image_.width; }
  std::int32_t heightPx() const { return image_.height; }
  const Image& image() const {
    settle();
    return image_;
  }
  // The colour of one pixel as 0x00BBGGRR (for tests and hosts).
  OLE_COLOR pixel(std::int32_t x, std::int32_t y) const { return toRgb(image().at(x, y)); }
  // How many times refresh() was called.
  std::int64_t refreshCount() const { return refreshes_; }
  // Grows with every call that may change the pixels or the size: a host that shows the
  // surface compares it with the number it last presented, since a control need not call
  // refresh() after drawing (the up/down control's arrangement never does).
  std::uint64_t revision() const { return revision_; }

  void setScaleMode(ScaleMode mode) override;
  ScaleMode scaleMode() const override { return mode_; }
  // Inline, as frames read the size afresh for every line and point they draw; in pixels,
  // where it is mostly read, it is the pixel size itself and needs no division.
  float scaleWidth() const override {
    if (pixelScale_) return static_cast<float>(image_.width);
    return static_cast<float>(image_.width * scale_.unitDen / scale_.pxNum);
  }
  float scaleHeight() const override {
    if (pixelScale_) return static_cast<float>(image_.height);
    return static_cast<float>(image_.height * scale_.unitDen / scale_.pxNum);
  }
  float scaleX(float value, ScaleMode from, ScaleMode to) const override;
  float scaleY(float value, ScaleMode from, ScaleMode to) const override;

  void cls() override;
  void setBackColor(OLE_COLOR c) override;
  OLE_COLOR backColor() const override { return back_; }
  void setForeColor(OLE_COLOR c) override { fore_ = c; }
  OLE_COLOR foreColor() const override { return fore_; }
  void setFillStyle(std::int32_t style) override { fillStyle_ = style; }
  void setFillColor(OLE_COLOR c) override { fillColor_ = c; }

  Font font() const override { return font_; }
  void setFontName(std::string_view name) override;
  void setFontSize(float points) override;
  void setFontBold(bool on) override;
  void setFontItalic(bool on) override;
  void setFontUnderline(bool on) override;
  void setFontStrikethru(bool on) override;
  float textWidth(std::string_view text) const override;
  float textHeight(std::string_view text) const override;

  // The drawing operations convert their coordinates to pixels and floor them, the same way in
  // each, and clip before they loop: any float, NaN and infinities included, costs no more than
  // the visible pixels. A coordinate that is NaN, or a line end or circle centre that is
  // infinite, draws nothing. A line keeps exactly the pixels of the whole line where it is
  // visible, one per column when flatter than the diagonal and one per row otherwise, halves to
  // the upper or left pixel, the end pixel excluded. A circle's radius is floored too; its disc
  // is every pixel within distance r + 0.5 of the centre (2r + 1 pixels across, r = 0 the
  // centre alone, a negative radius nothing), its outline the pixels of the disc with a
  // horizontal or vertical neighbour outside it. paintPicture blends by the picture's alpha and
  // reports a missing picture as HostError, as the host's own call does.
  void line(float x1, float y1, float x2, float y2, OLE_COLOR c) override;
  void box(float x1, float y1, float x2, float y2, OLE_COLOR c) override;
  void filledBox(float x1, float y1, float x2, float y2, OLE_COLOR c) override;
  void pset(float x, float y, OLE_COLOR c) override;
  void circle(float cx, float cy, float radius, OLE_COLOR c) override;
  void paintPicture(const Picture& picture, float x, float y) override;
  void refresh() override { ++refreshes_; }

  // The system calls. The focus rectangle inverts the pixels with (x + y) even on four strips
  // that never overlap; the gradient call throws HostError for a vertex index out of range or a
  // mode that does not fit its shapes, before drawing anything.
  void drawText(std::string_view text, const Rect& rect, std::uint32_t format) override;
  void drawFocusRect(const Rect& rect) override;
  void drawEdge(const Rect& rect, std::uint32_t edge, std::uint32_t flags) override;
  void gradientFill(std::span<const TriVertex> vertices, std::span<const GradientRect> rects,
                    std::uint32_t mode) override;
  void gradientFill(std::span<const TriVertex> vertices,
                    std::span<const GradientTriangle> triangles) override;

 private:
  // A scale mode's unit as a ratio: pixels = units * pxNum / unitDen.
  struct Scale {
    double pxNum = 1;
    double unitDen = 15;
  };
  Scale scaleOf(ScaleMode mode) const;
  // A coordinate in scale units as a whole pixel number (floored), held in a double because it
  // may lie far beyond the image.
  // Inline, as every drawing call converts its coordinates and colour: value * pxNum is exact
  // in a double, so a whole pixel number comes out exactly and floors to itself (2540 HIMETRIC
  // is 96 pixels, not 95.999...); in pixels the value is taken as it is.
  double toPx(float units) const {
    return floorWhole(pixelScale_ ? double{units}
                                  : double{units} * scale_.pxNum / scale_.unitDen);
  }
  // std::floor, inline: on the baseline x86-64 processor it is a call into the C library,
  // four of them per line. From 2^52 up every double is whole, and NaN and the infinities are
  // their own floor. A zero comes out as +0, which no caller tells from -0.
  static double floorWhole(double v) {
    if (!(std::fabs(v) < 0x1p52)) return v;
    const double truncated = static_cast<double>(static_cast<std::int64_t>(v));
    return truncated > v ? truncated - 1 : truncated;
  }
  // toPixel drops the top byte, so only system colours need the palette.
  std::uint32_t pixelOf(OLE_COLOR c) const {
    return toPixel(isSystemColor(c) ? resolveColor(c) : c);
  }
  template <typename T>
  void changeFont(T FontDesc::*attribute, T value);
  const RealFont& realFont() const;
  // Writes a whole-surface fill that is still pending, after painting the bands held back;
  // every operation that reads or draws pixels calls it first, except those that paint a
  // rectangle opaque (see cover).
  void settle() const;
  // Paints the bands held back (see runs_); every operation that draws calls it first.
  void paintHeldBands() const {
    if (runCount_ != 0) paintBandRuns();
  }
  void paintBandRuns() const;
  // Widens a rectangle that no hole or point overlaps, on its rows, to the nearest hole or
  // point on either side, or to the image's edge.
  void widenToNeighbours(PixelRect& r) const;
  // Holds back a pair of triangles that paints a band of vertical gradient, or one that paints
  // nothing; false for any other call, which the general routine then draws.
  bool holdBand(std::span<const TriVertex> vertices, std::span<const GradientTriangle> triangles);
  // The part of holdBand that looks through the held runs or starts a new one, for a pair of
  // triangles with valid indices that paints something.
  bool holdBandSlowly(std::span<const TriVertex> vertices,
                      std::span<const GradientTriangle> triangles);
  // Called before the pixels of a clipped rectangle (on image_) are painted opaque: while a
  // fill is pending, the rectangle is kept as a hole the fill will not be written into, as the
  // paint hides it there anyway; without room for another hole the fill is written first.
  void cover(const PixelRect& r);
  // On a small image writing a whole fill costs less than keeping holes to write it round, so
  // the first rectangle painted over a pending fill writes it.
  bool keepsHoles() const { return image_.px.size() > 4096; }
  // Paints a clipped rectangle opaque in one pixel value.
  void paint(const PixelRect& r, std::uint32_t px);

  // Clearing and setting the back colour fill the whole surface, and a redraw usually does
  // both and then paints a body over most pixels. The fill is therefore kept pending as one
  // pixel value and written only when something needs the pixels: a later fill replaces it,
  // and a rectangle painted opaque meanwhile (boxes, points, rectangle gradients) is painted
  // at once and left out when the fill is written, so every pixel is written once. What any
  // caller can see is the same as with the fill written at once.
  mutable Image image_;
  mutable std::optional<std::uint32_t> pendingFill_;
  static constexpr std::size_t kMaxFillHoles = 16;
  mutable std::array<PixelRect, kMaxFillHoles> holes_{};
  mutable std::size_t holeCount_ = 0;
  // Points painted over the pending fill are kept apart from the holes, many more of them, as
  // frames set their corner pixels one by one: each costs only a pixel kept aside and put back
  // when the fill is written.
  static constexpr std::size_t kMaxFillPoints = 128;
  mutable std::array<PixelPoint, kMaxFillPoints> points_{};
  mutable std::size_t pointCount_ = 0;
  void dropHoles() const { holeCount_ = pointCount_ = 0; }
  mutable std::vector<std::uint32_t> settleScratch_;  // kept between settles to save allocations

  // A bar paints its segments as bands of vertical gradient, three bands on top of each other
  // per segment and the segments at one pitch along the row. Painted one by one, a wide bar
  // costs a short run on every row for every band. The bands are therefore held back as runs
  // of copies of one band at one pitch, on rows no other held run paints, and painted when
  // anything else is drawn or the pixels are read: every row of a run is then written at once,
  // and over a pending fill its gaps are written in the fill's colour and the run becomes a
  // hole, so that each pixel is written once.
  struct BandRun {
    TriVertex top, bottom;  // the first copy's top-left and bottom-right vertices
    std::int64_t pitch = 0, count = 0;
    // How many more copies the run can take, that is whose vertices stay within the 32-bit
    // range; worked out when the second copy sets the pitch.
    std::int64_t room = 0;
    static constexpr std::size_t kMaxVertices = 4;
    // The vertices of the call that would paint the next copy: the last copy's, as given,
    // moved by the pitch (while there is room).
    std::array<TriVertex, kMaxVertices> next{};
    std::size_t vertexCount = 0;
    std::array<GradientTriangle, 2> triangles{};
    // Moves next on by the pitch; while there is room every x stays within the 32-bit range.
    // A bar's four vertices move in a fixed number of steps.
    void moveNext() {
      auto move = [&](std::size_t i) { next[i].x = static_cast<std::int32_t>(next[i].x + pitch); };
      if (vertexCount == 4)
        for (std::size_t i = 0; i < 4; ++i) move(i);
      else
        for (std::size_t i = 0; i < vertexCount; ++i) move(i);
    }
  };
  static constexpr std::size_t kMaxBandRuns = 4;
  mutable std::array<BandRun, kMaxBandRuns> runs_{};
  mutable std::size_t runCount_ = 0;
  std::size_t nextRun_ = 0;  // the run to try first: the one after the run extended last
  mutable std::vector<std::uint32_t> bandScratch_;
  std::shared_ptr<TextEngine> text_;
  ScaleMode mode_;
  Scale scale_;
  bool pixelScale_ = false;  // scale_ is one unit per pixel
  OLE_COLOR back_ = 0xFFFFFF;
  OLE_COLOR fore_ = 0;
  std::int32_t fillStyle_ = kFillTransparent;
  OLE_COLOR fillColor_ = 0;
  Font font_;
  mutable std::shared_ptr<const RealFont> realised_;  // for font_, realised on first use
  std::int64_t refreshes_ = 0;
  std::uint64_t revision_ = 0;
};

}  // namespace zolb::platform
