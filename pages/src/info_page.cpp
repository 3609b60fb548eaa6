// The info pages: a picture filling the page, the maker's notice and the button that opens the
// control's About dialog. They read and write no property.
#include "general_page.h"
#include "page_makers.h"
#include "zolb/about/pictures.h"

namespace zolb {
namespace {

constexpr std::string_view kNotice = "ZOLB_AX3 - Marvolt Steuerelemente für Access und VB 6.0";
// Integer division turns the page size into pixels for the picture, e.g. 5925 × 3495 twips gives
// 395 × 233.
constexpr std::int32_t kTwipsPerPixel = 15;

struct InfoPageDesign {
  std::string_view name;
  std::int32_t width, height;  // twips
  std::string_view dialog;
  std::int32_t buttonLeft, buttonTop;  // twips, within the picture
};

// Each name is both the key makeInfoPage searches and the name infoPageNames reports. All five
// pages get the same tab caption from the InfoPage constructor.
constexpr InfoPageDesign kInfoPages[] = {
    {"PPMvBtn", 5925, 3495, "frmAbout", 720, 2520},
    {"PSwBtn", 5925, 3495, "frmAboutSW", 720, 2520},
    {"PMvChkb", 5925, 3495, "frmAboutC", 720, 2520},
    {"PPMvUpDown", 5970, 3510, "frmAboutUD", 720, 2520},
    {"PPMvPrgBar", 5775, 3225, "frmAboutBar", 600, 2280},
};

std::vector<PageElement> design(const InfoPageDesign& d) {
  PageElement picture;
  picture.name = "Picture1";
  picture.kind = ElementKind::PictureBox;
  picture.place = {0, 0, d.width, d.height};
  picture.picture = infoPagePicture(d.width / kTwipsPerPixel, d.height / kTwipsPerPixel);
  // The notice label sits 480 twips above the button, e.g. at 2040 for a button at 2520, and it
  // has the same width.
  return {
      commandButton("btnInfo", "Info", {d.buttonLeft, d.buttonTop, 4575, 375}, 0),
      picture,
      label("lblInfo", kNotice, {d.buttonLeft, d.buttonTop - 480, 4575, 255}),
  };
}

class InfoPage final : public PropertyPage {
 public:
  InfoPage(PageSite& site, const InfoPageDesign& d)
      : PropertyPage(site, d.name, "Copyright / Info", d.width, d.height, design(d)),
        dialog_(d.dialog) {}

 protected:
  void onClick(PageElement& e) override {
    // Clicks on any other element do nothing, and no click on this page sets the changed flag.
    if (e.name == "btnInfo") site().showModalDialog(DialogKind::About, dialog_);
  }

 private:
  std::string_view dialog_;
};

}  // namespace

// The search is a linear one by exact, case-sensitive name, and a name not in the table gives
// nullptr.
std::unique_ptr<PropertyPage> makeInfoPage(std::string_view name, PageSite& site) {
  for (const InfoPageDesign& d : kInfoPages)
    if (d.name == name) return std::make_unique<InfoPage>(site, d);
  return nullptr;
}

std::vector<std::string_view> infoPageNames() {
  std::vector<std::string_view> names;
  for (const InfoPageDesign& d : kInfoPages) names.push_back(d.name);
  return names;
}

}  // namespace zolb
