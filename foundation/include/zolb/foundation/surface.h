// The drawing surface a host gives each control: a persistent image with a scale, colours, a
// font, the drawing operations of the form host, and the system drawing calls the controls use
// on its device context. Controls draw only through this interface. Every operation may throw
// HostError when the host or system reports a failure.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "zolb/foundation/types.h"

namespace zolb {

// Scale modes of the host surface.
enum class ScaleMode : std::int32_t { User = 0, Twips = 1, Points = 2, Pixels = 3, Himetric = 8 };

// Fill styles: 0 solid, 1 transparent (the default); 2 to 7 hatches are drawn as transparent.
constexpr std::int32_t kFillSolid = 0;
constexpr std::int32_t kFillTransparent = 1;

// Format flags of the text call.
enum TextFormat : std::uint32_t {
  DT_LEFT = 0x0,
  DT_CENTER = 0x1,
  DT_RIGHT = 0x2,
  DT_VCENTER = 0x4,
  DT_BOTTOM = 0x8,
  DT_SINGLELINE = 0x20,
  DT_NOCLIP = 0x100,
  DT_NOPREFIX = 0x800,
};

// Edge kinds and side flags of the edge call.
constexpr std::uint32_t BDR_RAISEDOUTER = 0x1;
constexpr std::uint32_t BDR_SUNKENOUTER = 0x2;
constexpr std::uint32_t BDR_RAISEDINNER = 0x4;
constexpr std::uint32_t BDR_SUNKENINNER = 0x8;
constexpr std::uint32_t EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER;  // 5
constexpr std::uint32_t EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER;  // 10
constexpr std::uint32_t BF_LEFT = 0x1;
constexpr std::uint32_t BF_TOP = 0x2;
constexpr std::uint32_t BF_RIGHT = 0x4;
constexpr std::uint32_t BF_BOTTOM = 0x8;
constexpr std::uint32_t BF_RECT = 0xF;
constexpr std::uint32_t BF_MIDDLE = 0x800;
constexpr std::uint32_t BF_SOFT = 0x1000;

// A vertex of the gradient call: device pixels and 16-bit colour components (0x0000..0xFF00).
struct TriVertex {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::uint16_t red = 0;
  std::uint16_t green = 0;
  std::uint16_t blue = 0;
  std::uint16_t alpha = 0;
};
struct GradientRect {
  std::uint32_t upperLeft = 0;
  std::uint32_t lowerRight = 0;
};
struct GradientTriangle {
  std::uint32_t v1 = 0, v2 = 0, v3 = 0;
};
constexpr std::uint32_t GRADIENT_FILL_RECT_H = 0;
constexpr std::uint32_t GRADIENT_FILL_RECT_V = 1;
constexpr std::uint32_t GRADIENT_FILL_TRIANGLE = 2;

class Surface {
 public:
  virtual ~Surface() = default;

  // Scale. Sizes and coordinates of the drawing operations are in the current scale units;
  // the system calls below always work in device pixels.
  virtual void setScaleMode(ScaleMode mode) = 0;
  virtual ScaleMode scaleMode() const = 0;
  virtual float scaleWidth() const = 0;
  virtual float scaleHeight() const = 0;
  // Converts a horizontal (or vertical) extent between scale modes, unrounded.
  virtual float scaleX(float value, ScaleMode from, ScaleMode to) const = 0;
  virtual float scaleY(float value, ScaleMode from, ScaleMode to) const = 0;

  // Colours. Setting the back colour fills the whole surface with it.
  virtual void cls() = 0;
  virtual void setBackColor(OLE_COLOR c) = 0;
  virtual OLE_COLOR backColor() const = 0;
  virtual void setForeColor(OLE_COLOR c) = 0;
  virtual OLE_COLOR foreColor() const = 0;
  virtual void setFillStyle(std::int32_t style) = 0;
  virtual void setFillColor(OLE_COLOR c) = 0;

  // Font. font() returns the surface's current font object; the setters change its attributes
  // for the next text measurement and text drawing.
  virtual Font font() const = 0;
  virtual void setFontName(std::string_view name) = 0;
  virtual void setFontSize(float points) = 0;
  virtual void setFontBold(bool on) = 0;
  virtual void setFontItalic(bool on) = 0;
  virtual void setFontUnderline(bool on) = 0;
  virtual void setFontStrikethru(bool on) = 0;
  // Extent of a string in the current font and scale units, with no prefix processing.
  virtual float textWidth(std::string_view text) const = 0;
  virtual float textHeight(std::string_view text) const = 0;

  // Drawing operations of the form host, in scale units. A line draws its start pixel and every
  // pixel up to, not including, its end pixel; a box draws the outline (filled with the fill
  // colour when the fill style is solid) and a filled box every pixel, both corners included.
  virtual void line(float x1, float y1, float x2, float y2, OLE_COLOR c) = 0;
  virtual void box(float x1, float y1, float x2, float y2, OLE_COLOR c) = 0;
  virtual void filledBox(float x1, float y1, float x2, float y2, OLE_COLOR c) = 0;
  virtual void pset(float x, float y, OLE_COLOR c) = 0;
  virtual void circle(float cx, float cy, float radius, OLE_COLOR c) = 0;
  // Paints a picture at its natural size with its transparency, top-left corner at (x, y).
  virtual void paintPicture(const Picture& picture, float x, float y) = 0;
  // Shows the image; the surface keeps it until it is drawn over.
  virtual void refresh() = 0;

  // System drawing calls on the device context, in device pixels.
  // Draws text with "&" prefixes in the current font and fore colour, transparent background.
  virtual void drawText(std::string_view text, const Rect& rect, std::uint32_t format) = 0;
  // Inverts a dotted one-pixel border inside rect; a second call with the same rect removes it.
  virtual void drawFocusRect(const Rect& rect) = 0;
  virtual void drawEdge(const Rect& rect, std::uint32_t edge, std::uint32_t flags) = 0;
  virtual void gradientFill(std::span<const TriVertex> vertices,
                            std::span<const GradientRect> rects, std::uint32_t mode) = 0;
  virtual void gradientFill(std::span<const TriVertex> vertices,
                            std::span<const GradientTriangle> triangles) = 0;
};

}  // namespace zolb
