/*
 * Keeps all of Host's state in a private Impl derived from HostState and forwards each accessor to
 * it; the controls it creates are Nodes kept in creation order. Classes registered on the host are
 * looked up before the library's own classes.
 */
#include "headless/host.h"

#include <utility>

#include "headless/host_state.h"
#include "headless/hosted_node.h"
#include "registry/registry.h"

namespace zolb::headless {

std::unique_ptr<Control> HostState::makeControl(std::string_view className, Site& site) const {
  // The search stops at the first match, so when a class name is registered twice the earlier
  // factory is the one used.
  for (const auto& [name, factory] : classes)
    if (name == className) return factory(site);
  return createControl(className, site);
}

struct Host::Impl : HostState {};

Host::Host(std::shared_ptr<platform::TextEngine> text) : impl_(std::make_unique<Impl>()) {
  impl_->text = std::move(text);
  impl_->ambient = makeFont(FontDesc{"MS Sans Serif", 8.25f});
}

Host::~Host() = default;

const std::shared_ptr<platform::TextEngine>& Host::textEngine() const { return impl_->text; }

void Host::setAmbientFont(Font font) {
  // A null font is replaced by a default FontDesc, so the host's ambient font is never null.
  impl_->ambient = font ? makeFont(*font) : makeFont(FontDesc{});
}
// Building a new font from the stored description gives each caller its own copy.
Font Host::ambientFont() const { return makeFont(*impl_->ambient); }

void Host::setRefuseBinding(bool refuse) { impl_->refuseBinding = refuse; }
bool Host::refuseBinding() const { return impl_->refuseBinding; }

const std::vector<std::string>& Host::trace() const { return impl_->trace; }
void Host::clearTrace() { impl_->trace.clear(); }

void Host::setEventHandler(EventHandler handler) { impl_->onEvent = std::move(handler); }
void Host::setDialogHandler(DialogHandler handler) { impl_->onDialog = std::move(handler); }

const std::vector<MessageRecord>& Host::messages() const { return impl_->messages; }
Dialogs& Host::dialogs() { return impl_->dialogs; }
std::int32_t Host::screenMousePointer() const { return impl_->dialogs.screenMousePointer(); }

FailureInjector& Host::failures() { return impl_->failures; }

void Host::registerClass(std::string className, ControlFactory factory) {
  impl_->classes.emplace_back(std::move(className), std::move(factory));
}

HostedControl& Host::create(std::string_view className, std::string name, std::int32_t widthPx,
                            std::int32_t heightPx) {
  impl_->controls.push_back(
      std::make_unique<Node>(*impl_, nullptr, className, std::move(name), widthPx, heightPx));
  return *impl_->controls.back();
}

std::vector<HostedControl*> Host::controls() {
  std::vector<HostedControl*> list;
  list.reserve(impl_->controls.size());
  for (const auto& node : impl_->controls) list.push_back(node.get());
  return list;
}

HostedControl* Host::find(std::string_view name) {
  // Only controls made by create are searched, and the first one with the name is returned;
  // nullptr when none matches.
  for (const auto& node : impl_->controls)
    if (node->name() == name) return node.get();
  return nullptr;
}

HostedControl* Host::captureHolder() const { return impl_->capture; }

}  // namespace zolb::headless
