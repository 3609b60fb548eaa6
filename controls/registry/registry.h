// Creates controls by class name, as a host does when it loads a form.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "zolb/foundation/control.h"
#include "zolb/foundation/site.h"

namespace zolb {

// Returns a new control of the class for the site, or nullptr when this library has no such
// class. The control is created in its initial state; the host then sends InitProperties or
// ReadProperties.
std::unique_ptr<Control> createControl(std::string_view className, Site& site);

// The class names createControl knows.
std::vector<std::string_view> availableClasses();

}  // namespace zolb
