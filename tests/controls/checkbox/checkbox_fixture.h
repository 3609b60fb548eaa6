// A check box in the headless host with the fixed-metric text engine, and an expected-image
// canvas that tests paint from the rows of the drawing tables with their own line rule.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "checkbox/marvolt_checkbox3.h"
#include "controls/pixel_canvas.h"
#include "headless/host.h"
#include "support/fixed_text.h"

namespace zolb::testing {

// Fixed colours of the check box, restated from its tables.
constexpr OLE_COLOR kGrey157 = 0xA19D9D;
constexpr OLE_COLOR kGrey224 = 0xE3DFE0;
constexpr OLE_COLOR kXPBorderBlue = 0x80511C;
constexpr OLE_COLOR kWhite = 0xFFFFFF;
// A mark colour that no box, frame or caption uses, so a mark's pixels can be picked out.
constexpr OLE_COLOR kMarkColour = 0xFF00FF;

class CheckboxTest : public ::testing::Test {
 protected:
  CheckboxTest() : text_(std::make_shared<FixedTextEngine>()), host_(text_) {}

  // A check box of w x h pixels, freshly placed (InitProperties, then Resize), trace cleared.
  MarvoltCheckbox3& place(std::int32_t w = 120, std::int32_t h = 17) {
    hosted_ = &host_.create("MarvoltCheckbox3", "chk", w, h);
    hosted_->control().InitProperties();
    hosted_->control().Resize();
    host_.clearTrace();
    return box();
  }
  MarvoltCheckbox3& box() { return dynamic_cast<MarvoltCheckbox3&>(hosted_->control()); }
  headless::HostedControl& hosted() { return *hosted_; }
  platform::RasterSurface& surface() { return hosted_->surface(); }
  OLE_COLOR pixel(std::int32_t x, std::int32_t y) { return surface().pixel(x, y); }
  void deliver(std::string_view event) { hosted_->deliver(event); }
  std::vector<std::string> takeTrace() {
    std::vector<std::string> t = host_.trace();
    host_.clearTrace();
    return t;
  }
  // A box of edge length S from the user size.
  void userSize(float s) {
    box().setChkboxGroesse(axSChkGroesse::cb_Userdefiniert);
    box().setUserGroesse(s);
  }

  std::shared_ptr<FixedTextEngine> text_;
  headless::Host host_;
  headless::HostedControl* hosted_ = nullptr;
};

// The image a test expects, painted with the surface's documented rules: a line draws its
// start pixel and not its end pixel, one pixel per column when mostly horizontal and one per
// row when mostly vertical, ties going to the upper or left pixel; fractional coordinates are
// floored first; a filled box includes both corners.
class LineCanvas : public Canvas {
 public:
  LineCanvas(std::int32_t w, std::int32_t h, OLE_COLOR fill) : Canvas(w, h, fill) {}

  void fill(float x1, float y1, float x2, float y2, OLE_COLOR c) {
    for (auto y = fl(y1); y <= fl(y2); ++y)
      for (auto x = fl(x1); x <= fl(x2); ++x) set(x, y, c);
  }

  void line(float fx1, float fy1, float fx2, float fy2, OLE_COLOR c) {
    const std::int32_t x1 = fl(fx1), y1 = fl(fy1), x2 = fl(fx2), y2 = fl(fy2);
    const std::int32_t dx = x2 - x1, dy = y2 - y1;
    if (std::abs(dx) >= std::abs(dy)) {
      const std::int32_t step = dx > 0 ? 1 : -1;
      for (std::int32_t x = x1; x != x2; x += step) set(x, along(y1, dy, x - x1, dx), c);
    } else {
      const std::int32_t step = dy > 0 ? 1 : -1;
      for (std::int32_t y = y1; y != y2; y += step) set(along(x1, dx, y - y1, dy), y, c);
    }
  }

 private:
  static std::int32_t fl(float v) { return static_cast<std::int32_t>(std::floor(v)); }
  // start + d * t / n rounded to the nearest integer, a half going to the smaller one.
  static std::int32_t along(std::int32_t start, std::int32_t d, std::int32_t t, std::int32_t n) {
    const double exact = start + static_cast<double>(d) * t / n;
    return static_cast<std::int32_t>(std::ceil(exact - 0.5));
  }
};

using PixelSet = std::set<std::pair<std::int32_t, std::int32_t>>;

// The pixels of one colour within the columns and rows 0..n.
inline PixelSet pixelsOf(const platform::RasterSurface& s, OLE_COLOR c, std::int32_t n) {
  PixelSet out;
  for (std::int32_t y = 0; y <= n && y < s.heightPx(); ++y)
    for (std::int32_t x = 0; x <= n && x < s.widthPx(); ++x)
      if (s.pixel(x, y) == c) out.insert({x, y});
  return out;
}

// The pixels of one colour on a canvas.
inline PixelSet pixelsOf(const Canvas& s, OLE_COLOR c) {
  PixelSet out;
  for (std::int32_t y = 0; y < s.height(); ++y)
    for (std::int32_t x = 0; x < s.width(); ++x)
      if (s.at(x, y) == c) out.insert({x, y});
  return out;
}

}  // namespace zolb::testing
