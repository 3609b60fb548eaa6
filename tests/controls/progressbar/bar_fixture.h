// A progress bar in the headless host, and an expected-image canvas that tests fill from the
// pixel ranges of the bar's tables.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "headless/host.h"
#include "zolb/foundation/errors.h"
#include "progressbar/marvolt_progressbar3.h"

namespace zolb::testing {

class BarTest : public ::testing::Test {
 protected:
  // A bar of w x h pixels, freshly placed (InitProperties, then Resize).
  MarvoltProgressbar3& place(std::int32_t w = 176, std::int32_t h = 15) {
    hosted_ = &host_.create("MarvoltProgressbar3", "bar", w, h);
    hosted_->control().InitProperties();
    hosted_->control().Resize();
    host_.clearTrace();
    return bar();
  }
  MarvoltProgressbar3& bar() { return dynamic_cast<MarvoltProgressbar3&>(hosted_->control()); }
  headless::HostedControl& hosted() { return *hosted_; }
  platform::RasterSurface& surface() { return hosted_->surface(); }
  OLE_COLOR pixel(std::int32_t x, std::int32_t y) { return surface().pixel(x, y); }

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

}  // namespace zolb::testing
