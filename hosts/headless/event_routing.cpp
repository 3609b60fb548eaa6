// Delivery of host events to a control and its embedded controls, as a window system routes
// them: by mouse capture, pressed button, pointer position and keyboard focus.
#include <string>

#include "headless/hosted_node.h"

namespace zolb::headless {

using Kind = host::HostEvent::Kind;

// Parses the command-line form, then dispatches by kind; the composite kinds are expanded here
// into the plain mouse and click deliveries a window system would send, in that order.
void Node::deliver(std::string_view text) {
  const host::HostEvent e = host::parseHostEvent(text);
  switch (e.kind) {
    case Kind::MouseDown:
    case Kind::MouseMove:
    case Kind::MouseUp:
      mouse(e.kind, e.button, e.shift, e.x, e.y, e.self);
      return;
    case Kind::LeftClick:
    case Kind::RightClick: {
      // A synthesized click always uses shift 0, and its Click goes through lastDown_, which the
      // MouseDown just before it has set, so it reaches the control that was pressed.
      const std::int32_t button = e.kind == Kind::LeftClick ? kLeftButton : kRightButton;
      mouse(Kind::MouseDown, button, 0, e.x, e.y, e.self);
      mouse(Kind::MouseUp, button, 0, e.x, e.y, e.self);
      click(Kind::Click, e.self);
      return;
    }
    // Two full left-button press and release pairs: the first ends in Click and the second in
    // DblClick, as a window system reports a double click.
    case Kind::DoubleClick:
      mouse(Kind::MouseDown, kLeftButton, 0, e.x, e.y, e.self);
      mouse(Kind::MouseUp, kLeftButton, 0, e.x, e.y, e.self);
      click(Kind::Click, e.self);
      mouse(Kind::MouseDown, kLeftButton, 0, e.x, e.y, e.self);
      mouse(Kind::MouseUp, kLeftButton, 0, e.x, e.y, e.self);
      click(Kind::DblClick, e.self);
      return;
    case Kind::Click:
    case Kind::DblClick:
      click(e.kind, e.self);
      return;
    case Kind::GotFocus:
      // Only a self event calls the control directly; a routed one walks down the embedded
      // controls through giveFocus or takeFocus.
      if (e.self)
        report("GotFocus", [&] { control_->GotFocus(); });
      else
        giveFocus(*this);
      return;
    case Kind::LostFocus:
      if (e.self)
        report("LostFocus", [&] { control_->LostFocus(); });
      else
        takeFocus(*this);
      return;
    case Kind::Tab:
      moveFocus();
      return;
    case Kind::KeyDown:
    case Kind::KeyUp:
      key(e.kind, e.code, e.shift, e.self);
      return;
    case Kind::AccessKeyPress:
      report("AccessKeyPress", [&] { control_->AccessKeyPress(e.code); });
      return;
    case Kind::Resize:
      report("Resize", [&] { control_->Resize(); });
      return;
    // These are methods rather than events, so they are invoked by name on the control itself.
    case Kind::InitProgressmeter:
    case Kind::ShowAboutBox:
      invokeMethod(e.kind);
      return;
  }
}

void Node::mouse(Kind kind, std::int32_t button, std::int32_t shift, float x, float y,
                 bool self) {
  Node* target = this;
  // A self event is never rerouted; otherwise the capture holder wins, then the control grabbed by
  // a held button, then the topmost control under the pointer.
  if (!self) {
    if (host_.capture != nullptr)
      target = host_.capture;
    else if (grab_ != nullptr)
      target = grab_;
    else
      target = &hitTest(x, y);
  }
  // Another control gets the pointer position in its own pixels.
  float tx = x, ty = y;
  if (target != this) {
    // The offset is worked out in double before narrowing: with this control at absolute left 100,
    // the target at 130 and x = 40, tx = 100 + 40 - 130 = 10.
    tx = static_cast<float>(absoluteLeft() + static_cast<double>(x) - target->absoluteLeft());
    ty = static_cast<float>(absoluteTop() + static_cast<double>(y) - target->absoluteTop());
  }

  if (kind == Kind::MouseDown) {
    lastDown_ = target;
    // The control pressed first keeps the mouse until every button is up again.
    if (!self) {
      // A grab starts only when no button was held; with button 0 the mask stays 0, so the grab
      // set a step earlier is dropped again.
      if (heldButtons_ == 0) grab_ = target;
      heldButtons_ |= button;
      if (heldButtons_ == 0) grab_ = nullptr;
    }
  }
  Control& control = *target->control_;
  switch (kind) {
    case Kind::MouseDown:
      target->report("MouseDown", [&] { control.MouseDown(button, shift, tx, ty); });
      break;
    case Kind::MouseMove:
      target->report("MouseMove", [&] { control.MouseMove(button, shift, tx, ty); });
      break;
    default:
      target->report("MouseUp", [&] { control.MouseUp(button, shift, tx, ty); });
      break;
  }
  // Released bits are cleared only after the handler ran, so the releasing MouseUp still reaches
  // the grabbing control.
  if (kind == Kind::MouseUp && !self) {
    heldButtons_ &= ~button;
    if (heldButtons_ == 0) grab_ = nullptr;
  }
}

void Node::click(Kind kind, bool self) {
  // With no mouse-down delivered yet, the click falls back to this control.
  Node& target = self || lastDown_ == nullptr ? *this : *lastDown_;
  if (kind == Kind::Click)
    target.report("Click", [&] { target.control_->Click(); });
  else
    target.report("DblClick", [&] { target.control_->DblClick(); });
}

void Node::key(Kind kind, std::int32_t code, std::int32_t shift, bool self) {
  Node& target = self ? *this : focusedLeaf();
  if (kind == Kind::KeyDown)
    target.report("KeyDown", [&] { target.control_->KeyDown(code, shift); });
  else
    target.report("KeyUp", [&] { target.control_->KeyUp(code, shift); });
}

void Node::invokeMethod(Kind kind) {
  const std::string_view method = host::eventName(kind);
  const MemberInfo* member = control_->classInfo().find(method);
  if (member == nullptr || member->kind != MemberInfo::Kind::Method)
    throw UnknownMemberError(className_ + " has no method \"" + std::string(method) + "\"");
  report(method, [&] { control_->invoke(method); });
}

// Coordinates are relative to this control, and each recursion passes child-relative ones; right
// and bottom edges are exclusive, so a child at left 10 and 20 pixels wide is hit for x from 10 to
// 29.
Node& Node::hitTest(double x, double y) {
  // The topmost embedded control under the pointer: later ones stand above earlier ones.
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    Node& child = **it;
    const double cx = x - child.left_;
    const double cy = y - child.top_;
    if (cx >= 0 && cy >= 0 && cx < child.surface_.raster().widthPx() &&
        cy < child.surface_.raster().heightPx())
      return child.hitTest(cx, cy);
  }
  return *this;
}

Node& Node::focusedLeaf() {
  Node* node = this;
  while (node->focused_ != nullptr) node = node->focused_;
  return *node;
}

void Node::giveFocus(Node& node) {
  if (node.children_.empty()) {
    node.report("GotFocus", [&] { node.control_->GotFocus(); });
    return;
  }
  Node& first = *node.children_.front();
  // The window system takes the focus from the embedded control that had it before giving it
  // to another.
  if (node.focused_ != nullptr && node.focused_ != &first) takeFocus(node);
  node.focused_ = &first;
  giveFocus(first);
}

void Node::takeFocus(Node& node) {
  if (node.children_.empty()) {
    node.report("LostFocus", [&] { node.control_->LostFocus(); });
    return;
  }
  if (node.focused_ == nullptr) return;
  Node& had = *node.focused_;
  // The link is cleared before recursing, so the chain never points at a control that has lost the
  // focus.
  node.focused_ = nullptr;
  takeFocus(had);
}

void Node::moveFocus() {
  if (children_.empty()) return;
  // With no focused child, next stays 0 and the first child is chosen; with three children and the
  // last one focused, next wraps to 0.
  std::size_t next = 0;
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == focused_) next = (i + 1) % children_.size();
  Node& to = *children_[next];
  // A single child that already has the focus gets no LostFocus and GotFocus pair.
  if (&to == focused_) return;
  if (focused_ != nullptr) takeFocus(*this);
  focused_ = &to;
  giveFocus(to);
}

}  // namespace zolb::headless
