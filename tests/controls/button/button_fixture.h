// A push button in the headless host with the fixed-metric text engine, and the gradient rows
// its face tests expect; the expected-image canvas is the controls' shared one.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "button/marvolt_button3.h"
#include "controls/pixel_canvas.h"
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

using testing::Canvas;
using testing::paintRaisedEdge;
using testing::SameImage;

// A table case's name as a test name: every character but letters and digits becomes '_'.
inline std::string caseName(std::string name) {
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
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
