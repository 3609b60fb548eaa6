// The property pages of the library by class name.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "zolb/pages/property_page.h"

namespace zolb {

// A new page of that class for the site, or nullptr for a name the library has no page of.
std::unique_ptr<PropertyPage> createPage(std::string_view name, PageSite& site);

// Every page class of the library: the five general pages, then the five info pages.
std::vector<std::string_view> pageNames();

}  // namespace zolb
