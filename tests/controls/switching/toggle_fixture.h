// A toggle button in the headless host with the fixed-metric text engine. The gradient rows are
// the push button tests' own, since the toggle draws the same faces; the expected-image canvas
// is the controls' shared one.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "controls/button/button_fixture.h"
#include "headless/host.h"
#include "support/fixed_text.h"
#include "switching/switching_button3.h"
#include "zolb/foundation/errors.h"

namespace zolb::toggle_test {

using button_test::gradientRow;
using testing::Canvas;
using testing::SameImage;
using Trace = std::vector<std::string>;

constexpr OLE_COLOR kWhite = 0xFFFFFF;

class ToggleTest : public ::testing::Test {
 protected:
  ToggleTest() : text_(std::make_shared<testing::FixedTextEngine>()), host_(text_) {}

  // A toggle of w x h pixels, freshly placed (InitProperties, then Resize), with the trace
  // cleared.
  SwitchingButton3& place(std::int32_t w = 75, std::int32_t h = 23) {
    hosted_ = &host_.create("SwitchingButton3", "sw", w, h);
    hosted_->control().InitProperties();
    hosted_->control().Resize();
    host_.clearTrace();
    return toggle();
  }
  // A placed toggle in the given look; a new toggle has empty captions, so only the face is
  // drawn.
  SwitchingButton3& placeBare(std::int32_t w, std::int32_t h, axSWBtnStyle style) {
    place(w, h);
    toggle().setBtnStyle(style);
    host_.clearTrace();
    return toggle();
  }

  SwitchingButton3& toggle() { return dynamic_cast<SwitchingButton3&>(hosted_->control()); }
  headless::HostedControl& hosted() { return *hosted_; }
  platform::RasterSurface& surface() { return hosted_->surface(); }
  OLE_COLOR pixel(std::int32_t x, std::int32_t y) { return surface().pixel(x, y); }
  const Trace& trace() { return host_.trace(); }
  void deliver(std::string_view event) { hosted_->deliver(event); }
  std::int64_t redraws() { return surface().refreshCount(); }

  std::shared_ptr<testing::FixedTextEngine> text_;
  headless::Host host_;
  headless::HostedControl* hosted_ = nullptr;
};

// An opaque square picture of one colour (0x00BBGGRR), edge pixels wide. Edges that are
// multiples of 24 pixels have a whole HIMETRIC width, so they measure exactly edge pixels.
inline Picture solidPicture(std::int32_t edge, OLE_COLOR colour) {
  const std::uint32_t argb = 0xFF000000u | ((colour & 0xFF) << 16) | (colour & 0xFF00) |
                             ((colour >> 16) & 0xFF);
  return makePicture(PictureData::Kind::Bitmap, edge, edge,
                     std::vector<std::uint32_t>(static_cast<std::size_t>(edge) * edge, argb));
}

// The bounding box of every pixel of the colour, or nothing when the colour is absent.
struct Extent {
  std::int32_t left = 0, top = 0, right = -1, bottom = -1;  // inclusive
  bool empty() const { return right < left; }
};
inline Extent extentOf(const platform::RasterSurface& s, OLE_COLOR colour) {
  Extent e{s.widthPx(), s.heightPx(), -1, -1};
  for (std::int32_t y = 0; y < s.heightPx(); ++y)
    for (std::int32_t x = 0; x < s.widthPx(); ++x)
      if (s.pixel(x, y) == colour) {
        e.left = std::min(e.left, x);
        e.top = std::min(e.top, y);
        e.right = std::max(e.right, x);
        e.bottom = std::max(e.bottom, y);
      }
  return e;
}

}  // namespace zolb::toggle_test
