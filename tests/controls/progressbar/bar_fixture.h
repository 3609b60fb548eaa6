// A progress bar in the headless host; its tests fill the controls' shared expected-image
// canvas from the pixel ranges of the bar's tables.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "controls/pixel_canvas.h"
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

}  // namespace zolb::testing
