// One maker per page class; pages.cpp puts them in its table.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "zolb/pages/property_page.h"

namespace zolb {

std::unique_ptr<PropertyPage> makeButtonPage(PageSite& site);
std::unique_ptr<PropertyPage> makeSwitchingPage(PageSite& site);
std::unique_ptr<PropertyPage> makeCheckboxPage(PageSite& site);
std::unique_ptr<PropertyPage> makeUpDownPage(PageSite& site);
std::unique_ptr<PropertyPage> makeProgressbarPage(PageSite& site);
// The info page of that name, or nullptr when no info page has it.
std::unique_ptr<PropertyPage> makeInfoPage(std::string_view name, PageSite& site);
std::vector<std::string_view> infoPageNames();

}  // namespace zolb
