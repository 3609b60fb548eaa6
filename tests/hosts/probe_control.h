// Two small control classes made for the host tests, registered with a test's host only:
// "ProbeControl" logs every host call it gets and can be told to fail or to hold the mouse
// capture; "ProbeBox" carries two embedded probes, "left" and "right", side by side.
#pragma once

#include <gtest/gtest.h>

#include <charconv>
#include <memory>
#include <string>
#include <vector>

#include "headless/host.h"
#include "support/fixed_text.h"
#include "zolb/foundation/errors.h"

namespace zolb::host_test {

// Every call the probes got, one line each: "LABEL:CALL ARGS".
using Log = std::vector<std::string>;

inline std::string num(float v) {
  char buf[32];
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

inline const ClassInfo& probeInfo() {
  static const ClassInfo info{
      "ProbeControl",
      {{"ShowAboutBox", MemberInfo::Kind::Method, VarType::Empty, {}, 0, {}, kDispIdAboutBox},
       {"Caption", MemberInfo::Kind::Property, VarType::String, {}, 0, {}, 1},
       {"Level", MemberInfo::Kind::Property, VarType::Long, {}, 0, {}, 0}},
      {{"Click", 1, {}}, {"RClick", 2, {{"Button"}, {"ButtonX"}, {"ButtonY"}}}},
      "Click",
      20,
      10};
  return info;
}

class Probe : public Control {
 public:
  Probe(Site& site, Log& log) : site_(site), log_(log) {}

  std::string label;                 // written in front of each log line
  OLE_COLOR fill = RGB(0, 0, 255);   // the colour Resize paints the whole surface with
  bool captureOnDown = false;        // take the capture on mouse-down, release it on mouse-up
  std::string failIn;                // the handler that reports a failure to the host
  std::string caption = "probe";
  std::int32_t level = 7;

  const ClassInfo& classInfo() const override { return probeInfo(); }
  Variant getProperty(std::string_view name) override {
    if (name == "Caption") return caption;
    if (name == "Level") return level;
    throw UnknownMemberError("no property " + std::string(name));
  }
  void setProperty(std::string_view name, const Variant& value) override {
    if (name == "Caption")
      caption = value.toText();
    else if (name == "Level")
      level = value.toLong();
    else
      throw UnknownMemberError("no property " + std::string(name));
    site_.propertyChanged(name);
  }
  void invoke(std::string_view method) override {
    note("ShowAboutBox", std::string(method));
    site_.showModalDialog(DialogKind::About, "MarvoltButton3");
  }

  void InitProperties() override { note("InitProperties", ""); }
  void ReadProperties(PropertyBag& bag) override {
    note("ReadProperties", "");
    caption = bag.read("Caption", "probe").toText();
    level = bag.read("Level", std::int32_t{7}).toLong();
  }
  void WriteProperties(PropertyBag& bag) override {
    note("WriteProperties", "");
    bag.write("Caption", caption, "probe");
    bag.write("Level", level, std::int32_t{7});
  }
  void Resize() override {
    note("Resize", "");
    site_.surface().setBackColor(fill);
  }
  void Click() override {
    note("Click", "");
    site_.raiseEvent("Click");
  }
  void DblClick() override { note("DblClick", ""); }
  void MouseDown(std::int32_t b, std::int32_t s, float x, float y) override {
    note("MouseDown", mouseArgs(b, s, x, y));
    if (captureOnDown) site_.setCapture();
  }
  void MouseMove(std::int32_t b, std::int32_t s, float x, float y) override {
    note("MouseMove", mouseArgs(b, s, x, y));
  }
  void MouseUp(std::int32_t b, std::int32_t s, float x, float y) override {
    note("MouseUp", mouseArgs(b, s, x, y));
    if (captureOnDown) site_.releaseCapture();
  }
  void KeyDown(std::int32_t code, std::int32_t s) override {
    note("KeyDown", std::to_string(code) + " " + std::to_string(s));
  }
  void KeyUp(std::int32_t code, std::int32_t s) override {
    note("KeyUp", std::to_string(code) + " " + std::to_string(s));
  }
  void GotFocus() override { note("GotFocus", ""); }
  void LostFocus() override { note("LostFocus", ""); }
  void AccessKeyPress(std::int32_t code) override { note("AccessKeyPress", std::to_string(code)); }

 protected:
  // Logs the call, then fails it when told to.
  void note(std::string_view call, const std::string& args) {
    log_.push_back(label + ":" + std::string(call) + (args.empty() ? "" : " " + args));
    if (failIn == call) throw HostError("probe failed in " + std::string(call));
  }
  static std::string mouseArgs(std::int32_t b, std::int32_t s, float x, float y) {
    return std::to_string(b) + " " + std::to_string(s) + " " + num(x) + " " + num(y);
  }

  Site& site_;
  Log& log_;
};

inline const ClassInfo& boxInfo() {
  static const ClassInfo info{
      "ProbeBox",
      {{"ShowAboutBox", MemberInfo::Kind::Method, VarType::Empty, {}, 0, {}, kDispIdAboutBox}},
      {{"Click", 1, {}}},
      "Click",
      40,
      20};
  return info;
}

// A container with two embedded probes. Resize places them side by side in its own scale units
// (twips, the surface's initial mode): "left" over the left half, "right" over the rest.
class ProbeBox final : public Probe {
 public:
  ProbeBox(Site& site, Log& log) : Probe(site, log) {
    fill = RGB(255, 255, 0);
    for (const char* name : {"left", "right"}) {
      EmbeddedControl& child = site.addEmbeddedControl(
          "ProbeControl", name, [this, name](std::string_view event, std::span<std::int32_t> args) {
            std::string line = "box got " + std::string(name) + " " + std::string(event);
            for (const std::int32_t a : args) line += " " + std::to_string(a);
            log_.push_back(line);
          });
      children.push_back(&child);
    }
  }

  const ClassInfo& classInfo() const override { return boxInfo(); }
  void Resize() override {
    Probe::Resize();
    Surface& s = site_.surface();
    const float half = s.scaleWidth() / 2;
    for (EmbeddedControl* child : children) {
      child->setTop(0);
      child->setHeight(s.scaleHeight());
      child->setWidth(half);
    }
    children[0]->setLeft(0);
    children[1]->setLeft(half);
  }

  std::vector<EmbeddedControl*> children;
};

// A host with the fixed-metric text engine and both probe classes registered.
class ProbeHostTest : public ::testing::Test {
 protected:
  ProbeHostTest() : host_(std::make_shared<testing::FixedTextEngine>()) {
    host_.registerClass("ProbeControl", [this](Site& site) {
      return std::make_unique<Probe>(site, log_);
    });
    host_.registerClass("ProbeBox", [this](Site& site) {
      return std::make_unique<ProbeBox>(site, log_);
    });
  }

  // A control of the class, initialised and resized, with the log and the trace cleared. Each
  // probe's label is its control's name.
  headless::HostedControl& place(std::string_view className, std::int32_t w, std::int32_t h,
                                 std::string name = "top") {
    headless::HostedControl& hosted = host_.create(className, name, w, h);
    probe(hosted).label = name;
    for (headless::HostedControl* child : hosted.embeddedControls())
      probe(*child).label = std::string(child->name());
    hosted.initProperties();
    hosted.deliver("Resize");
    log_.clear();
    host_.clearTrace();
    return hosted;
  }

  static Probe& probe(headless::HostedControl& hosted) {
    return dynamic_cast<Probe&>(hosted.control());
  }

  Log log_;
  headless::Host host_;
};

}  // namespace zolb::host_test
