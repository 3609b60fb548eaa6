// MarvoltUpDownControl3, the spin control: two embedded push buttons, side by side or above each
// other, step the integer Wert down or up by Increment within Min and Max. The control draws
// nothing of its own but its back colour; the inner buttons draw themselves.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "updown/arrow_icons.h"
#include "zolb/foundation/control.h"
#include "zolb/foundation/enums.h"
#include "zolb/foundation/site.h"
#include "zolb/foundation/types.h"

namespace zolb {

class MarvoltButton3;

class MarvoltUpDownControl3 final : public Control {
 public:
  // Builds the fixed layout: the two inner buttons, loaded from their designed stored set, and
  // the picture holders. The host sends InitProperties or ReadProperties next. A host that
  // cannot embed the buttons makes the construction fail with HostError.
  explicit MarvoltUpDownControl3(Site& site);

  // Shows the About dialog of the up/down control modally; a failure is ignored.
  void ShowAboutBox();

  // Properties. Every setter stores the value, tells the host that the property changed and
  // then arranges the buttons anew, except Min, Max, Wert and Increment, which change nothing on
  // screen. No setter refuses a value; a failing host call ends the setter as HostError.
  // The style is kept as a single-precision number and read back rounded to a whole one.
  axUpDownStyle BtnStyle() const;
  void setBtnStyle(axUpDownStyle value);
  axUpDownFRD Focusrahmen() const { return focusrahmen_; }
  void setFocusrahmen(axUpDownFRD value);
  axUpDownOrientation Orientation() const { return orientation_; }
  void setOrientation(axUpDownOrientation value);
  std::int32_t Max() const { return max_; }
  void setMax(std::int32_t value);
  std::int32_t Min() const { return min_; }
  void setMin(std::int32_t value);
  std::int32_t Wert() const { return wert_; }
  void setWert(std::int32_t value);
  std::int32_t Increment() const { return increment_; }
  void setIncrement(std::int32_t value);
  OLE_COLOR BackColor() const { return backColor_; }
  void setBackColor(OLE_COLOR value);
  bool Enabled() const { return enabled_; }
  // Also gives the flag to both inner buttons.
  void setEnabled(bool value);
  // The user's arrow pictures, kept in their hidden holders.
  zolb::Picture PictureUp() const { return PictureHoch.picture; }
  void setPictureUp(zolb::Picture picture);
  zolb::Picture PictureDown() const { return PictureAb.picture; }
  void setPictureDown(zolb::Picture picture);
  zolb::Picture PictureLeft() const { return PictureLinks.picture; }
  void setPictureLeft(zolb::Picture picture);
  zolb::Picture PictureRight() const { return PictureRechts.picture; }
  void setPictureRight(zolb::Picture picture);
  bool UserPicture() const { return userPicture_; }
  void setUserPicture(bool value);

  // Control.
  const ClassInfo& classInfo() const override;
  Variant getProperty(std::string_view name) override;
  void setProperty(std::string_view name, const Variant& value) override;
  void invoke(std::string_view method) override;
  void InitProperties() override;
  void ReadProperties(PropertyBag& bag) override;
  void WriteProperties(PropertyBag& bag) override;
  void Resize() override;
  // Enter and Space step down when MarvoltButton1 has the focus, up otherwise.
  void KeyDown(std::int32_t keyCode, std::int32_t shift) override;

 private:
  // A hidden picture holder of the fixed layout: it only keeps a picture.
  struct PictureHolder {
    zolb::Picture picture;
  };
  // The picture each inner button shows for the current settings.
  struct ButtonPictures {
    zolb::Picture forButton1;
    zolb::Picture forButton2;
  };
  using Step = void (MarvoltUpDownControl3::*)();

  // Stores nothing itself: notifies the host and arranges the buttons, after a setter stored.
  void changed(std::string_view property);
  EmbeddedControl& addInnerButton(std::string_view name, Step onClick);
  // The push button inside an embedded control; HostError when it holds another class.
  static MarvoltButton3& innerButton(EmbeddedControl* inner);
  // Passes an inner button's event on to the host while the control is enabled; its Click
  // becomes the given step.
  void relay(std::string_view event, std::span<std::int32_t> byRefArgs, Step onClick);
  // Places, sizes and dresses the inner buttons; skips a failing step, never reports.
  void ArrangeButtons();
  void arrangeVertical(bool user);
  void arrangeHorizontal(bool user);
  ButtonPictures choosePictures(bool vertical, bool user) const;
  void StepDown();
  void StepUp();

  Site& site_;
  EmbeddedControl* MarvoltButton1 = nullptr;
  EmbeddedControl* MarvoltButton2 = nullptr;
  PictureHolder PictureHoch, PictureAb, PictureLinks, PictureRechts;
  updown::ArrowIcons icons_;  // Picture1 to Picture8

  axUpDownOrientation orientation_ = axUpDownOrientation::ud_Orientation_Vertikal;
  axUpDownFRD focusrahmen_ = axUpDownFRD::ud_FocusRahmen_None;
  bool enabled_ = false;
  float btnStyle_ = 0;
  std::int32_t max_ = 0;
  std::int32_t min_ = 0;
  std::int32_t wert_ = 0;
  std::int32_t increment_ = 0;
  OLE_COLOR backColor_ = 0;
  bool userPicture_ = false;
};

}  // namespace zolb
