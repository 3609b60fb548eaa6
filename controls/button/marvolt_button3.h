// MarvoltButton3, the push button: an owner-drawn face in the XP, Normal or Vista look with a
// caption, a picture beside or above it, a focus frame, and the events MouseEnter, MouseLeave,
// Click, DblClick and RClick.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "button/caption_layout.h"
#include "button/face_looks.h"
#include "button/font_part.h"
#include "button/input_handlers.h"
#include "button/interaction.h"
#include "zolb/foundation/control.h"
#include "zolb/foundation/enums.h"
#include "zolb/foundation/site.h"
#include "zolb/foundation/types.h"

namespace zolb {

class MarvoltButton3 final : public Control, public button::FontPart<MarvoltButton3> {
 public:
  // A new button in its initial state; the host sends InitProperties or ReadProperties next.
  explicit MarvoltButton3(Site& site);

  // Shows the About dialog of the push button modally.
  void ShowAboutBox();

  // Properties. Every setter stores the value, tells the host that the property changed and
  // redraws, except where noted; a failing host call ends the setter and travels as HostError.
  zolb::Picture Picture() const { return picBild_.picture; }
  void setPicture(zolb::Picture picture);
  const std::string& Caption() const { return caption_; }
  // Also gives the access key marked in the caption to Zugriffstaste.
  void setCaption(std::string_view caption);
  axBtnAlignment Alignment() const { return alignment_; }
  void setAlignment(axBtnAlignment value);
  axBtnStyle BtnStyle() const { return btnStyle_; }
  void setBtnStyle(axBtnStyle value);
  axBtnPictureAlignment AlignmentPicture() const { return alignmentPicture_; }
  void setAlignmentPicture(axBtnPictureAlignment value);
  FocusRectDistance AbstandRahmen() const { return abstandRahmen_; }
  void setAbstandRahmen(FocusRectDistance value);
  OLE_COLOR BackColor() const { return backColor_; }
  void setBackColor(OLE_COLOR value);
  OLE_COLOR ForeColor() const { return foreColor_; }
  void setForeColor(OLE_COLOR value);
  bool Enabled() const { return enabled_; }
  // Stores the flag only: no notification, no redraw. A disabled button still takes the focus
  // and receives input; the handlers consult the flag.
  void setEnabled(bool value);
  bool SWbtn() const { return swBtn_; }
  void setSWbtn(bool value);
  // The surface's current font, as the last redraw applied it.
  zolb::Font Font() const;
  // Keeps the reference and copies the font's attributes through the six font setters (each of
  // which notifies and redraws), then notifies "Font" and redraws once more. The font
  // attributes and Zugriffstaste come from button::FontPart.
  void setFont(zolb::Font font);

  // The interaction flags, for hosts that embed the button and for tests.
  const button::InteractionState& interaction() const { return state_; }

  // Control.
  const ClassInfo& classInfo() const override;
  Variant getProperty(std::string_view name) override;
  void setProperty(std::string_view name, const Variant& value) override;
  void invoke(std::string_view method) override;
  void InitProperties() override;
  void ReadProperties(PropertyBag& bag) override;
  void WriteProperties(PropertyBag& bag) override;
  void Resize() override;
  void Click() override;
  void DblClick() override;
  void MouseDown(std::int32_t button, std::int32_t shift, float x, float y) override;
  void MouseMove(std::int32_t button, std::int32_t shift, float x, float y) override;
  void MouseUp(std::int32_t button, std::int32_t shift, float x, float y) override;
  void KeyDown(std::int32_t keyCode, std::int32_t shift) override;
  void KeyUp(std::int32_t keyCode, std::int32_t shift) override;
  void GotFocus() override;
  void LostFocus() override;
  void AccessKeyPress(std::int32_t charCode) override;

 private:
  friend class button::FontPart<MarvoltButton3>;

  // The hidden holder that keeps the button's picture; the button paints it itself.
  struct PictureHolder {
    zolb::Picture picture;
  };

  // Stores nothing itself: notifies the host and redraws, after a setter has stored its value.
  void changed(std::string_view property);
  // The whole face anew: never reports a failure, skips a failing step.
  void DrawButton();
  // The colours, pressed face and caption the shared XP and Vista looks draw with.
  button::LookInput lookInput(Surface& surface);
  void drawXPLook(Surface& surface);
  void drawVistaLook(Surface& surface);
  void drawNormalLook(Surface& surface);
  void DrawCaptionAndPicture(Surface& surface, float pictureWidthPx, bool enabled);
  // Clears a pending keyboard click and redraws in the released state.
  void releaseKeyClick();
  // The button as the shared input handlers see it.
  button::InputTarget input();

  Site& site_;
  PictureHolder picBild_;
  std::string caption_;
  axBtnAlignment alignment_ = axBtnAlignment::btn_Links;
  axBtnStyle btnStyle_ = axBtnStyle::btn_XPStyle;
  axBtnPictureAlignment alignmentPicture_ = axBtnPictureAlignment::btn_Bild_Oben;
  FocusRectDistance abstandRahmen_ = FocusRectDistance::btn_ohne;
  OLE_COLOR backColor_ = 0;
  OLE_COLOR foreColor_ = 0;
  bool enabled_ = false;
  bool swBtn_ = false;
  zolb::Font fontRef_;  // kept as the host passed it, never read again
  button::InteractionState state_;
  float PictureWidthPx = 0;  // kept by the redraw for the layout
};

}  // namespace zolb
