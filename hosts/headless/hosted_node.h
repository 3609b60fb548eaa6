// One control in the headless host: its surface, its site, its image elements and embedded
// controls, and the routing of host events among them.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/host_event.h"
#include "headless/checked_surface.h"
#include "headless/host.h"
#include "headless/host_state.h"
#include "zolb/foundation/errors.h"

namespace zolb::headless {

class Node final : public HostedControl {
 public:
  // A control of the class on a new surface of w x h pixels; parent is the container of an
  // embedded control, nullptr for a control on the form. Throws UnknownMemberError for a class
  // the host does not know.
  Node(HostState& host, Node* parent, std::string_view className, std::string name,
       std::int32_t widthPx, std::int32_t heightPx);
  ~Node() override;

  Control& control() override { return *control_; }
  Site& site() override;
  platform::RasterSurface& surface() override { return surface_.raster(); }
  std::string_view name() const override { return name_; }
  void setTracePrefix(std::string prefix) override { prefix_ = std::move(prefix); }
  void setPlace(std::int32_t leftPx, std::int32_t topPx) override;
  std::int32_t placeLeft() const override { return left_; }
  std::int32_t placeTop() const override { return top_; }
  bool initProperties() override;
  bool readProperties(PropertyBag& bag) override;
  bool writeProperties(PropertyBag& bag) override;
  void deliver(std::string_view event) override;
  platform::Image compose() override;
  std::vector<HostedControl*> embeddedControls() override;

 private:
  class NodeSite;
  class Handle;

  Node& root();
  std::int64_t absoluteLeft() const;
  std::int64_t absoluteTop() const;
  // Adds the line made of the parts, one after the other, to the host's trace, behind the root
  // control's prefix.
  void traceLine(std::initializer_list<std::string_view> parts);
  // Runs one call into the control; a failure it reports is traced under where.
  template <typename F>
  bool report(std::string_view where, F&& call);
  // Resizes the surface and, when the size changed, delivers Resize.
  void resizeTo(std::int32_t widthPx, std::int32_t heightPx);
  Node& addChild(std::string_view className, std::string_view name, EmbeddedEventHandler onEvent,
                 PropertyBag* storedSet);

  // Event routing, with this node as the control the event was delivered to.
  void mouse(host::HostEvent::Kind kind, std::int32_t button, std::int32_t shift, float x, float y,
             bool self);
  void click(host::HostEvent::Kind kind, bool self);
  void key(host::HostEvent::Kind kind, std::int32_t code, std::int32_t shift, bool self);
  void moveFocus();
  void invokeMethod(host::HostEvent::Kind kind);
  Node& hitTest(double x, double y);
  Node& focusedLeaf();
  static void giveFocus(Node& node);
  static void takeFocus(Node& node);

  HostState& host_;
  Node* parent_;
  std::string className_;
  std::string name_;
  std::string prefix_;
  std::int32_t left_ = 0, top_ = 0;  // pixels, in the container or on the form
  std::string accessKeys_;
  EmbeddedEventHandler onEvent_;      // embedded controls: the container's handler
  std::unique_ptr<Handle> handle_;    // embedded controls: what the container holds

  CheckedSurface surface_;
  std::unique_ptr<NodeSite> site_;
  // The image elements, topmost first, and the list of them that imageElements() hands out.
  std::deque<ImageElement> elements_;
  std::vector<ImageElement*> elementList_;
  std::vector<std::unique_ptr<Node>> children_;          // tab order, bottom to top

  // Routing state of a container: the embedded control with the focus, the one pressed by a
  // mouse button still held (with the held buttons), the one that got the last mouse-down.
  Node* focused_ = nullptr;
  Node* grab_ = nullptr;
  std::int32_t heldButtons_ = 0;
  Node* lastDown_ = nullptr;

  // Last, so the control goes before the site, surface and embedded controls it uses.
  std::unique_ptr<Control> control_;
};

template <typename F>
bool Node::report(std::string_view where, F&& call) {
  try {
    call();
    return true;
  } catch (const HostError& e) {
    traceLine({"error ", where, ": ", e.what()});
    return false;
  }
}

}  // namespace zolb::headless
