// A push button in the headless host with the fixed-metric text engine, and the gradient rows
// its face tests expect; the expected-image canvas is the controls' shared one.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "button/caption_layout.h"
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

// One row of a placement table: where caption and picture go on a 75 x 23 face with a caption
// of 42 x 13 pixels. swBtn is the push button's SWbtn and comes last, since the toggle has none.
struct PlacementCase {
  const char* name;
  std::int32_t pictureAlignment;
  std::int32_t alignment;
  double picture;
  bool pressedUnderMouse;
  std::int32_t style;
  Rect text;
  std::uint32_t format;
  float pictureX, pictureY;
  bool swBtn = false;
};

// The placement of a case's caption and picture with the layout of one control.
inline std::optional<button::CaptionPlacement> placeCase(const PlacementCase& c,
                                                         const button::CaptionLayoutVariant& v) {
  button::CaptionLayoutInput in;
  in.pictureAlignment = c.pictureAlignment;
  in.alignment = c.alignment;
  in.style = c.style;
  in.pressed = in.hovering = c.pressedUnderMouse;
  return button::placeCaption(in, button::CaptionMeasures{75, 23, c.picture, 42, 13}, v);
}

// Compares the text rectangle, the text format and the picture position with the case's.
inline void expectPlaced(const button::CaptionPlacement& p, const PlacementCase& c) {
  EXPECT_EQ(p.textRect, c.text) << p.textRect.left << "," << p.textRect.top << ","
                                << p.textRect.right << "," << p.textRect.bottom;
  EXPECT_EQ(p.format, c.format);
  EXPECT_EQ(p.pictureX, c.pictureX);
  EXPECT_EQ(p.pictureY, c.pictureY);
}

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
