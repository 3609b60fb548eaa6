// The property pages each control names for the designer, in their order.
#pragma once

#include <string_view>
#include <vector>

namespace zolb {

// The page names of a control class ("StandardFont", "StandardColor" and "StandardPicture" are
// the host's own pages); empty for an unknown class.
std::vector<std::string_view> propertyPages(std::string_view className);

}  // namespace zolb
