/*
 * Turns a class name into a new control through a fixed table of name and factory pairs. The table
 * is built on first use and shared by both functions. createControl walks it in order and calls
 * the first factory whose name matches, handing the site on. availableClasses lists the same names
 * in table order, so each listed name can be created.
 */
#include "registry/registry.h"

#include <functional>
#include <utility>

#include "button/marvolt_button3.h"
#include "checkbox/marvolt_checkbox3.h"
#include "progressbar/marvolt_progressbar3.h"
#include "switching/switching_button3.h"
#include "updown/marvolt_updown_control3.h"

namespace zolb {
namespace {

using Factory = std::unique_ptr<Control> (*)(Site&);

// One row per control class of the library.
const std::vector<std::pair<std::string_view, Factory>>& factories() {
  // The keys view string literals, which have static storage, so the returned names stay valid for
  // the program's life.
  static const std::vector<std::pair<std::string_view, Factory>> table{
      {"MarvoltButton3",
       [](Site& site) -> std::unique_ptr<Control> {
         return std::make_unique<MarvoltButton3>(site);
       }},
      {"SwitchingButton3",
       [](Site& site) -> std::unique_ptr<Control> {
         return std::make_unique<SwitchingButton3>(site);
       }},
      {"MarvoltCheckbox3",
       [](Site& site) -> std::unique_ptr<Control> {
         return std::make_unique<MarvoltCheckbox3>(site);
       }},
      {"MarvoltUpDownControl3",
       [](Site& site) -> std::unique_ptr<Control> {
         return std::make_unique<MarvoltUpDownControl3>(site);
       }},
      {"MarvoltProgressbar3",
       [](Site& site) -> std::unique_ptr<Control> {
         return std::make_unique<MarvoltProgressbar3>(site);
       }},
  };
  return table;
}

}  // namespace

std::unique_ptr<Control> createControl(std::string_view className, Site& site) {
  // The comparison is exact and case-sensitive: "marvoltbutton3" matches no row and gives nullptr.
  for (const auto& [name, make] : factories())
    if (name == className) return make(site);
  return nullptr;
}

std::vector<std::string_view> availableClasses() {
  std::vector<std::string_view> names;
  for (const auto& row : factories()) names.push_back(row.first);
  return names;
}

}  // namespace zolb
