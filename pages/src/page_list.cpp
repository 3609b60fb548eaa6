/*
 * Maps a control's class name to its property page names in tab order: the info page, then the
 * general page, then the standard pages it uses. Any other class name gets an empty list.
 */
#include "zolb/pages/page_list.h"

namespace zolb {

std::vector<std::string_view> propertyPages(std::string_view className) {
  if (className == "MarvoltButton3")
    return {"PPMvBtn", "PPMvBtnAllgemein", "StandardFont", "StandardColor", "StandardPicture"};
  if (className == "SwitchingButton3")
    return {"PSwBtn", "PPSWBtnAllgemein", "StandardFont", "StandardColor", "StandardPicture"};
  if (className == "MarvoltCheckbox3")
    return {"PMvChkb", "PPMVChkbAllgemein", "StandardFont", "StandardColor"};
  if (className == "MarvoltUpDownControl3")
    return {"PPMvUpDown", "PPMvUpDownAllgemein", "StandardColor", "StandardPicture"};
  if (className == "MarvoltProgressbar3")
    return {"PPMvPrgBar", "PPMvPrgBarAllgemein", "StandardColor", "StandardPicture"};
  return {};
}

}  // namespace zolb
