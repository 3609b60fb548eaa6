// An up/down control in the headless host, with access to its two inner buttons, and a bag that
// records the keys a control reads and writes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "button/marvolt_button3.h"
#include "headless/host.h"
#include "support/fixed_text.h"
#include "updown/marvolt_updown_control3.h"
#include "zolb/foundation/errors.h"

namespace zolb::updown_test {

using Trace = std::vector<std::string>;

class UpDownTest : public ::testing::Test {
 protected:
  UpDownTest() : host_(std::make_shared<testing::FixedTextEngine>()) {}

  // A control of w x h pixels, freshly placed (InitProperties, then Resize), trace cleared.
  MarvoltUpDownControl3& place(std::int32_t w = 33, std::int32_t h = 25) {
    hosted_ = &host_.create("MarvoltUpDownControl3", "ud", w, h);
    hosted_->initProperties();
    hosted_->deliver("Resize");
    host_.clearTrace();
    return updown();
  }

  MarvoltUpDownControl3& updown() {
    return dynamic_cast<MarvoltUpDownControl3&>(hosted_->control());
  }
  // MarvoltButton1 (index 0, steps down) and MarvoltButton2 (index 1, steps up).
  headless::HostedControl& inner(int index) { return *hosted_->embeddedControls().at(index); }
  MarvoltButton3& button(int index) { return dynamic_cast<MarvoltButton3&>(inner(index).control()); }
  const Trace& trace() { return host_.trace(); }
  void deliver(std::string_view event) { hosted_->deliver(event); }

  headless::Host host_;
  headless::HostedControl* hosted_ = nullptr;
};

// A stored set in memory that records every read and write in order, and returns the values
// given to it (converted to the default's type) for the keys it holds.
class RecordingBag final : public PropertyBag {
 public:
  std::vector<std::pair<std::string, Variant>> values;
  std::vector<std::string> reads;
  // "KEY TYPE=VALUE|DEFAULT" for plain values, "KEY TYPE" for pictures and fonts.
  std::vector<std::string> writes;

  Variant read(std::string_view key, const Variant& defaultValue) override {
    reads.emplace_back(key);
    for (const auto& [k, v] : values)
      if (k == key) return v.convertTo(defaultValue.type());
    return defaultValue;
  }
  void write(std::string_view key, const Variant& value, const Variant& defaultValue) override {
    const bool object = value.type() == VarType::Picture || value.type() == VarType::Font;
    std::string line = std::string(key) + " " + std::string(typeName(value.type()));
    if (!object) line += "=" + value.toText() + "|" + defaultValue.toText();
    writes.push_back(line);
  }
};

}  // namespace zolb::updown_test
