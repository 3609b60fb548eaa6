#include "headless/hosted_node.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "headless/operation_counters.h"
#include "zolb/foundation/errors.h"
#include "zolb/platform/pictures.h"

namespace zolb::headless {
namespace {

// The host works at 96 pixels per inch.
constexpr double kTwipsPerPixel = 15.0;

// A window extent in pixels from a fractional pixel value. The window system refuses what it
// cannot make: a negative or undefined size, or one beyond the surface limits.
std::int32_t extentFromPixels(double px, std::string_view what) {
  if (!(px >= 0))
    throw HostError("invalid property value: " + std::string(what) + " " + std::to_string(px) +
                    " pixels");
  const double rounded = std::nearbyint(px);
  if (rounded > platform::kMaxSide)
    throw HostError("invalid property value: " + std::string(what) + " of " +
                    std::to_string(rounded) + " pixels is beyond the host's limit");
  return static_cast<std::int32_t>(rounded);
}

void checkArea(std::int32_t w, std::int32_t h) {
  if (static_cast<std::int64_t>(w) * h > platform::kMaxPixels)
    throw HostError("invalid property value: " + std::to_string(w) + " x " + std::to_string(h) +
                    " pixels is beyond the host's limit");
}

// A window position in pixels: any number saturates to the 32-bit range; only an undefined
// one is refused.
std::int32_t positionFromPixels(double px, std::string_view what) {
  if (std::isnan(px)) throw HostError("invalid property value: " + std::string(what) + " NaN");
  return roundHalfEven(px);
}

// Place and size of an image element in pixels of the control, from its twips.
std::int32_t elementPixels(float twips) { return roundHalfEven(twips / kTwipsPerPixel); }

// Whether a w x h area at (x, y) can reach an image of the given size at all.
bool overlaps(const platform::Image& image, std::int64_t x, std::int64_t y, std::int64_t w,
              std::int64_t h) {
  return w > 0 && h > 0 && x < image.width && y < image.height && x + w > 0 && y + h > 0;
}

// The store as the control sees it during the life-cycle calls: each read and write is a host
// operation that the failure injector may make fail.
class CheckedBag final : public PropertyBag {
 public:
  CheckedBag(FailureInjector& failures, PropertyBag& bag)
      : counters_(failures, kOperationNames), bag_(bag) {}
  Variant read(std::string_view key, const Variant& defaultValue) override {
    check(Operation::read, key);
    return bag_.read(key, defaultValue);
  }
  void write(std::string_view key, const Variant& value, const Variant& defaultValue) override {
    check(Operation::write, key);
    bag_.write(key, value, defaultValue);
  }

 private:
  enum class Operation : std::size_t { read, write };
  static constexpr std::array<std::string_view, 2> kOperationNames{"read", "write"};

  // A failing store operation names its key, as a failing conversion does.
  void check(Operation operation, std::string_view key) {
    try {
      counters_.check(operation);
    } catch (const HostError& e) {
      throw HostError("key \"" + std::string(key) + "\": " + e.what());
    }
  }

  OperationCounters<Operation, kOperationNames.size()> counters_;
  PropertyBag& bag_;
};

}  // namespace

// An embedded control as its container holds it: place and size in the container's own scale
// units, converted with the container surface's scale and rounded to whole pixels.
class Node::Handle final : public EmbeddedControl {
 public:
  explicit Handle(Node& node)
      : node_(node), container_(*node.parent_), counters_(node.host_.failures, kOperationNames) {}

  Control& control() override { return *node_.control_; }
  std::string_view name() const override { return node_.name_; }

  float left() const override {
    check(Operation::left);
    return toUnits(node_.left_);
  }
  float top() const override {
    check(Operation::top);
    return toUnitsY(node_.top_);
  }
  float width() const override {
    check(Operation::width);
    return toUnits(node_.surface_.raster().widthPx());
  }
  float height() const override {
    check(Operation::height);
    return toUnitsY(node_.surface_.raster().heightPx());
  }
  void setLeft(float v) override {
    check(Operation::setLeft);
    node_.left_ = positionFromPixels(toPixels(v), "left");
  }
  void setTop(float v) override {
    check(Operation::setTop);
    node_.top_ = positionFromPixels(toPixelsY(v), "top");
  }
  void setWidth(float v) override {
    check(Operation::setWidth);
    node_.resizeTo(extentFromPixels(toPixels(v), "width"), node_.surface_.raster().heightPx());
  }
  void setHeight(float v) override {
    check(Operation::setHeight);
    node_.resizeTo(node_.surface_.raster().widthPx(), extentFromPixels(toPixelsY(v), "height"));
  }

 private:
  enum class Operation : std::size_t {
    left, top, width, height, setLeft, setTop, setWidth, setHeight
  };
  static constexpr std::array<std::string_view, 8> kOperationNames{
      "left", "top", "width", "height", "setLeft", "setTop", "setWidth", "setHeight"};
  void check(Operation operation) const { counters_.check(operation); }
  const platform::RasterSurface& scale() const { return container_.surface_.raster(); }
  double toPixels(float v) const { return scale().scaleX(v, scale().scaleMode(), ScaleMode::Pixels); }
  double toPixelsY(float v) const {
    return scale().scaleY(v, scale().scaleMode(), ScaleMode::Pixels);
  }
  float toUnits(std::int32_t px) const {
    return scale().scaleX(static_cast<float>(px), ScaleMode::Pixels, scale().scaleMode());
  }
  float toUnitsY(std::int32_t px) const {
    return scale().scaleY(static_cast<float>(px), ScaleMode::Pixels, scale().scaleMode());
  }

  Node& node_;
  Node& container_;
  OperationCounters<Operation, kOperationNames.size()> counters_;
};

// The site of one control. Every operation first asks the failure injector.
class Node::NodeSite final : public Site {
 public:
  explicit NodeSite(Node& node)
      : node_(node), host_(node.host_), counters_(host_.failures, kOperationNames) {}

  Surface& surface() override {
    check(Operation::surface);
    return node_.surface_;
  }
  Font ambientFont() override {
    check(Operation::ambientFont);
    return makeFont(host_.ambient ? *host_.ambient : FontDesc{});
  }

  void propertyChanged(std::string_view name) override {
    check(Operation::propertyChanged);
    // A change inside an embedded control concerns its container only, not the form's store.
    if (node_.parent_ == nullptr) node_.traceLine({"changed ", name});
  }
  bool canPropertyChange(std::string_view /*name*/) override {
    check(Operation::canPropertyChange);
    return !host_.refuseBinding;
  }

  std::string accessKeys() override {
    check(Operation::accessKeys);
    return node_.accessKeys_;
  }
  void setAccessKeys(std::string_view keys) override {
    check(Operation::setAccessKeys);
    node_.accessKeys_ = keys;
  }

  void raiseEvent(std::string_view name, std::span<std::int32_t> byRefArgs) override {
    check(Operation::raiseEvent);
    if (node_.parent_ != nullptr) {
      // The handler is copied so that it may replace itself while it runs.
      if (auto handler = node_.onEvent_) handler(name, byRefArgs);
      return;
    }
    std::string args;
    for (const std::int32_t arg : byRefArgs) {
      char digits[16];
      args += ' ';
      args.append(digits, std::to_chars(digits, digits + sizeof digits, arg).ptr);
    }
    node_.traceLine({"event ", name, args});
    if (auto handler = host_.onEvent) handler(node_, name, byRefArgs);
  }

  void setCapture() override {
    check(Operation::setCapture);
    host_.capture = &node_;
    node_.traceLine({"capture on"});
  }
  void releaseCapture() override {
    check(Operation::releaseCapture);
    // As the window system does, releasing frees the capture whoever holds it.
    host_.capture = nullptr;
    node_.traceLine({"capture off"});
  }

  float widthTwips() override {
    check(Operation::widthTwips);
    return static_cast<float>(node_.surface_.raster().widthPx() * kTwipsPerPixel);
  }
  float heightTwips() override {
    check(Operation::heightTwips);
    return static_cast<float>(node_.surface_.raster().heightPx() * kTwipsPerPixel);
  }
  void setWidthTwips(float v) override {
    check(Operation::setWidthTwips);
    node_.resizeTo(extentFromPixels(v / kTwipsPerPixel, "width"),
                   node_.surface_.raster().heightPx());
  }
  void setHeightTwips(float v) override {
    check(Operation::setHeightTwips);
    node_.resizeTo(node_.surface_.raster().widthPx(),
                   extentFromPixels(v / kTwipsPerPixel, "height"));
  }

  ImageElement& addImageElement(ImageElement element) override {
    check(Operation::addImageElement);
    // A new element goes beneath those added before it, so elements added in their stacking
    // order, topmost first, stand in that order.
    ImageElement& added = node_.elements_.emplace_back(std::move(element));
    node_.elementList_.push_back(&added);
    return added;
  }
  std::span<ImageElement* const> imageElements() override {
    check(Operation::imageElements);
    return node_.elementList_;
  }
  EmbeddedControl& addEmbeddedControl(std::string_view className, std::string_view name,
                                      EmbeddedEventHandler onEvent,
                                      PropertyBag* storedSet = nullptr) override {
    check(Operation::addEmbeddedControl);
    return *node_.addChild(className, name, std::move(onEvent), storedSet).handle_;
  }
  EmbeddedControl* focusedEmbeddedControl() override {
    check(Operation::focusedEmbeddedControl);
    return node_.focused_ ? node_.focused_->handle_.get() : nullptr;
  }

  void showModalDialog(DialogKind kind, std::string_view className) override {
    check(Operation::showModalDialog);
    const std::string_view dialog = aboutDialogOf(className);
    if (dialog.empty())
      throw HostError("there is no About dialog of \"" + std::string(className) + "\"");
    host_.dialogs.show(dialog);
    node_.traceLine({"dialog ", dialog});
    if (auto handler = host_.onDialog) handler(node_, kind, className);
  }
  void messageBox(std::string_view text, MessageBoxIcon icon, std::string_view title) override {
    check(Operation::messageBox);
    node_.traceLine({"message ", title, ": ", text});
    host_.messages.push_back({std::string(title), std::string(text), icon});
  }
  void setScreenMousePointer(std::int32_t pointer) override {
    check(Operation::setScreenMousePointer);
    host_.dialogs.setScreenMousePointer(pointer);
  }

 private:
  // The operations by the names the failure injector knows them by; kOperationNames lists the
  // names in this order.
  enum class Operation : std::size_t {
    surface, ambientFont, propertyChanged, canPropertyChange, accessKeys, setAccessKeys,
    raiseEvent, setCapture, releaseCapture, widthTwips, heightTwips, setWidthTwips,
    setHeightTwips, addImageElement, imageElements, addEmbeddedControl, focusedEmbeddedControl,
    showModalDialog, messageBox, setScreenMousePointer
  };
  static constexpr std::array<std::string_view, 20> kOperationNames{
      "surface", "ambientFont", "propertyChanged", "canPropertyChange", "accessKeys",
      "setAccessKeys", "raiseEvent", "setCapture", "releaseCapture", "widthTwips",
      "heightTwips", "setWidthTwips", "setHeightTwips", "addImageElement", "imageElements",
      "addEmbeddedControl", "focusedEmbeddedControl", "showModalDialog", "messageBox",
      "setScreenMousePointer"};
  void check(Operation operation) const { counters_.check(operation); }

  Node& node_;
  HostState& host_;
  OperationCounters<Operation, kOperationNames.size()> counters_;
};

Node::Node(HostState& host, Node* parent, std::string_view className, std::string name,
           std::int32_t widthPx, std::int32_t heightPx)
    : host_(host),
      parent_(parent),
      className_(className),
      name_(std::move(name)),
      // The progress bar draws in pixels before any routine of its own sets the scale; every
      // other control starts in twips, the form default.
      surface_(host.failures, widthPx, heightPx, host.text,
               className == "MarvoltProgressbar3" ? ScaleMode::Pixels : ScaleMode::Twips),
      site_(std::make_unique<NodeSite>(*this)) {
  if (parent_ != nullptr) handle_ = std::make_unique<Handle>(*this);
  control_ = host_.makeControl(className, *site_);
  if (!control_) throw UnknownMemberError("no control class \"" + std::string(className) + "\"");
}

Node::~Node() = default;

Site& Node::site() { return *site_; }

void Node::setPlace(std::int32_t leftPx, std::int32_t topPx) {
  left_ = leftPx;
  top_ = topPx;
}

Node& Node::root() {
  Node* node = this;
  while (node->parent_ != nullptr) node = node->parent_;
  return *node;
}

std::int64_t Node::absoluteLeft() const {
  return left_ + (parent_ ? parent_->absoluteLeft() : 0);
}
std::int64_t Node::absoluteTop() const { return top_ + (parent_ ? parent_->absoluteTop() : 0); }

void Node::traceLine(std::initializer_list<std::string_view> parts) {
  // The line is put together in one string of its final size: controls trace a line on every
  // property change, so a redraw should not pay for temporary copies.
  const std::string& prefix = root().prefix_;
  std::size_t size = prefix.empty() ? 0 : prefix.size() + 2;
  for (const std::string_view part : parts) size += part.size();
  std::string line;
  line.reserve(size);
  if (!prefix.empty()) line.append(prefix).append(": ");
  for (const std::string_view part : parts) line.append(part);
  host_.trace.push_back(std::move(line));
}

void Node::resizeTo(std::int32_t widthPx, std::int32_t heightPx) {
  checkArea(widthPx, heightPx);
  auto& raster = surface_.raster();
  // As a window system does, only a real change of size is reported; a control that sets its
  // own size on every redraw therefore does not redraw itself again and again.
  if (widthPx == raster.widthPx() && heightPx == raster.heightPx()) return;
  raster.resize(widthPx, heightPx);
  if (control_) report("Resize", [&] { control_->Resize(); });
}

Node& Node::addChild(std::string_view className, std::string_view name,
                     EmbeddedEventHandler onEvent, PropertyBag* storedSet) {
  const ClassInfo* info = findClass(className);
  std::unique_ptr<Node> child;
  try {
    child = std::make_unique<Node>(host_, this, className, std::string(name),
                                   info ? info->designWidthPx : 0,
                                   info ? info->designHeightPx : 0);
  } catch (const UnknownMemberError& e) {
    throw HostError(e.what());
  }
  child->onEvent_ = std::move(onEvent);
  Node& added = *child;
  children_.push_back(std::move(child));
  // A new embedded control is loaded as a form loads its controls: its designed settings (or
  // its initial ones when it has none), then its size.
  if (storedSet != nullptr)
    added.readProperties(*storedSet);
  else
    added.initProperties();
  added.report("Resize", [&] { added.control_->Resize(); });
  return added;
}

bool Node::initProperties() {
  return report("InitProperties", [&] { control_->InitProperties(); });
}

bool Node::readProperties(PropertyBag& bag) {
  CheckedBag checked(host_.failures, bag);
  return report("ReadProperties", [&] { control_->ReadProperties(checked); });
}

bool Node::writeProperties(PropertyBag& bag) {
  CheckedBag checked(host_.failures, bag);
  return report("WriteProperties", [&] { control_->WriteProperties(checked); });
}

std::vector<HostedControl*> Node::embeddedControls() {
  std::vector<HostedControl*> list;
  list.reserve(children_.size());
  for (const auto& child : children_) list.push_back(child.get());
  return list;
}

platform::Image Node::compose() {
  platform::Image image = surface_.raster().image();
  for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
    const ImageElement& element = *it;
    if (!element.visible || !element.picture) continue;
    const PictureData& picture = *element.picture;
    const std::int32_t x = elementPixels(element.left);
    const std::int32_t y = elementPixels(element.top);
    const std::int32_t w = element.stretch ? elementPixels(element.width) : picture.widthPx;
    const std::int32_t h = element.stretch ? elementPixels(element.height) : picture.heightPx;
    if (overlaps(image, x, y, w, h)) platform::drawPicture(image, picture, x, y, w, h, element.stretch);
  }
  for (const auto& child : children_) {
    const auto& raster = child->surface_.raster();
    if (overlaps(image, child->left_, child->top_, raster.widthPx(), raster.heightPx()))
      platform::blit(image, child->compose(), child->left_, child->top_);
  }
  return image;
}

}  // namespace zolb::headless
