// A push button in the headless host with the fixed-metric text engine, and an expected-image
// canvas that the face tests fill from the pixel ranges of the face tables.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "button/marvolt_button3.h"
#include "headless/host.h"
#include "zolb/foundation/errors.h"
#include "support/fixed_text.h"

namespace zolb::button_test {

class ButtonTest : public ::testing::Test {
 protected:
  ButtonTest() : text_(std::make_shared<testing::FixedTextEngine>()), host_(text_) {}

  // A button of w x h pixels, freshly placed (InitProperties, then Resize), with the trace
  // cleared.
  MarvoltButton3& place(std::int32_t w = 75, std::int32_t h = 23) {
    hosted_ = &host_.create("MarvoltButton3", "btn", w, h);
    hosted_->control().InitProperties();
    hosted_->control().Resize();
    host_.clearTrace();
    return button();
  }
  // A placed button with an empty caption, so only the face is drawn.
  MarvoltButton3& placeBare(std::int32_t w, std::int32_t h, axBtnStyle style) {
    place(w, h);
    button().setCaption("");
    button().setBtnStyle(style);
    host_.clearTrace();
    return button();
  }

  MarvoltButton3& button() { return dynamic_cast<MarvoltButton3&>(hosted_->control()); }
  headless::HostedControl& hosted() { return *hosted_; }
  platform::RasterSurface& surface() { return hosted_->surface(); }
  OLE_COLOR pixel(std::int32_t x, std::int32_t y) { return surface().pixel(x, y); }
  const std::vector<std::string>& trace() { return host_.trace(); }
  void deliver(std::string_view event) { hosted_->deliver(event); }

  std::shared_ptr<testing::FixedTextEngine> text_;
  headless::Host host_;
  headless::HostedControl* hosted_ = nullptr;
};

// The image a test expects, filled from inclusive pixel ranges. Colours are 0x00BBGGRR.
class Canvas {
 public:
  Canvas(std::int32_t w, std::int32_t h, OLE_COLOR fill = 0xFFFFFF)
      : w_(w), h_(h), px_(static_cast<std::size_t>(w) * h, fill) {}
  void set(std::int32_t x, std::int32_t y, OLE_COLOR c) {
    if (x >= 0 && y >= 0 && x < w_ && y < h_) px_[static_cast<std::size_t>(y) * w_ + x] = c;
  }
  // Row y, columns x1 to x2 inclusive.
  void row(std::int32_t y, std::int32_t x1, std::int32_t x2, OLE_COLOR c) {
    for (std::int32_t x = x1; x <= x2; ++x) set(x, y, c);
  }
  // Column x, rows y1 to y2 inclusive.
  void column(std::int32_t x, std::int32_t y1, std::int32_t y2, OLE_COLOR c) {
    for (std::int32_t y = y1; y <= y2; ++y) set(x, y, c);
  }
  // Every pixel of the rectangle, both corners included.
  void fill(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, OLE_COLOR c) {
    for (std::int32_t y = y1; y <= y2; ++y) row(y, x1, x2, c);
  }
  OLE_COLOR at(std::int32_t x, std::int32_t y) const {
    return px_[static_cast<std::size_t>(y) * w_ + x];
  }
  std::int32_t width() const { return w_; }
  std::int32_t height() const { return h_; }

 private:
  std::int32_t w_, h_;
  std::vector<OLE_COLOR> px_;
};

// Compares every pixel and reports the first few differences.
inline ::testing::AssertionResult SameImage(const Canvas& expected,
                                            const platform::RasterSurface& actual) {
  if (actual.widthPx() != expected.width() || actual.heightPx() != expected.height())
    return ::testing::AssertionFailure() << "size differs";
  std::string diffs;
  int count = 0;
  for (std::int32_t y = 0; y < expected.height(); ++y)
    for (std::int32_t x = 0; x < expected.width(); ++x)
      if (actual.pixel(x, y) != expected.at(x, y) && count++ < 8) {
        char buf[96];
        std::snprintf(buf, sizeof buf, " (%d,%d) expected %06X got %06X", x, y,
                      static_cast<unsigned>(expected.at(x, y)),
                      static_cast<unsigned>(actual.pixel(x, y)));
        diffs += buf;
      }
  if (count == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << count << " pixels differ:" << diffs;
}

// One row of a vertical gradient from top to bottom over h rows, as the system's gradient call
// fills it: 16-bit components interpolated with integer division, the bottom colour itself never
// reached.
inline OLE_COLOR gradientRow(OLE_COLOR top, OLE_COLOR bottom, std::int32_t y, std::int32_t h) {
  auto channel = [&](unsigned shift) {
    const std::int64_t t = static_cast<std::int64_t>((top >> shift) & 0xFF) << 8;
    const std::int64_t b = static_cast<std::int64_t>((bottom >> shift) & 0xFF) << 8;
    return static_cast<OLE_COLOR>(((t * (h - y) + b * y) / h) / 256) << shift;
  };
  return channel(0) | channel(8) | channel(16);
}

}  // namespace zolb::button_test
