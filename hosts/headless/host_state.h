// What the host keeps for all its controls: settings, records, handlers, the failure injector,
// the known classes and the mouse capture. Shared by the host and its hosted controls.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "headless/dialogs.h"
#include "headless/host.h"

namespace zolb::headless {

class Node;

struct HostState {
  std::shared_ptr<platform::TextEngine> text;
  Font ambient;
  bool refuseBinding = false;
  std::vector<std::string> trace;
  Host::EventHandler onEvent;
  Host::DialogHandler onDialog;
  std::vector<MessageRecord> messages;
  Dialogs dialogs;  // the About dialogs and the screen mouse pointer
  FailureInjector failures;
  std::vector<std::pair<std::string, Host::ControlFactory>> classes;
  std::vector<std::unique_ptr<Node>> controls;
  Node* capture = nullptr;

  // A new control of the class for the site: the classes registered with this host first, then
  // the library's own; nullptr for a class neither knows.
  std::unique_ptr<Control> makeControl(std::string_view className, Site& site) const;
};

}  // namespace zolb::headless
