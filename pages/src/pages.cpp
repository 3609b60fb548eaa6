/*
 * Creates a property page by name: names in the general table below are matched first, in table
 * order, and any other name goes to the info pages. pageNames lists both groups in that same
 * order.
 */
#include "zolb/pages/pages.h"

#include "page_makers.h"

namespace zolb {
namespace {

struct GeneralPageRow {
  std::string_view name;
  std::unique_ptr<PropertyPage> (*make)(PageSite&);
};

// A name shared with an info page would always resolve to the general row, so that info page could
// never be made.
constexpr GeneralPageRow kGeneralPages[] = {
    {"PPMvBtnAllgemein", makeButtonPage},     {"PPSWBtnAllgemein", makeSwitchingPage},
    {"PPMVChkbAllgemein", makeCheckboxPage},  {"PPMvUpDownAllgemein", makeUpDownPage},
    {"PPMvPrgBarAllgemein", makeProgressbarPage},
};

}  // namespace

std::unique_ptr<PropertyPage> createPage(std::string_view name, PageSite& site) {
  for (const GeneralPageRow& row : kGeneralPages)
    if (row.name == name) return row.make(site);
  return makeInfoPage(name, site);
}

std::vector<std::string_view> pageNames() {
  std::vector<std::string_view> names;
  for (const GeneralPageRow& row : kGeneralPages) names.push_back(row.name);
  for (std::string_view info : infoPageNames()) names.push_back(info);
  return names;
}

}  // namespace zolb
