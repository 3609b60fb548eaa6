// SwitchingButton3, the toggle button: a push button with a bindable Boolean value that flips on
// each left click, Enter or Space. The value True is drawn with the pressed face of the chosen
// look, so the button stays down until the next click; each value has its own caption, picture
// and, in the Normal look, its own fill colour.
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

class SwitchingButton3 final : public Control, public button::FontPart<SwitchingButton3> {
 public:
  // A new toggle in its initial state; the host sends InitProperties or ReadProperties next.
  explicit SwitchingButton3(Site& site);

  // Shows the toggle button's About dialog modally; a failure to show it is ignored.
  void ShowAboutBox();

  // Properties. Every setter stores the value unchecked, tells the host that the property
  // changed and redraws, except where noted; a failing host call ends the setter and travels to
  // its caller as HostError.
  zolb::Picture PictureTrue() const { return picBild1_.picture; }
  void setPictureTrue(zolb::Picture picture);
  zolb::Picture PictureFalse() const { return picBild_.picture; }
  void setPictureFalse(zolb::Picture picture);
  const std::string& CaptionTrue() const { return captionTrue_; }
  // Both caption setters give the caption's access key to Zugriffstaste, so the access key
  // follows whichever caption was assigned last.
  void setCaptionTrue(std::string_view caption);
  const std::string& CaptionFalse() const { return captionFalse_; }
  void setCaptionFalse(std::string_view caption);
  axSWBtnAlignment Alignment() const { return alignment_; }
  void setAlignment(axSWBtnAlignment value);
  axSWBtnStyle BtnStyle() const { return btnStyle_; }
  void setBtnStyle(axSWBtnStyle value);
  axSWBtnPictureAlignment AlignmentPicture() const { return alignmentPicture_; }
  void setAlignmentPicture(axSWBtnPictureAlignment value);
  SWFocusRectDistance AbstandRahmen() const { return abstandRahmen_; }
  void setAbstandRahmen(SWFocusRectDistance value);
  OLE_COLOR BackColorFalse() const { return backColorFalse_; }
  void setBackColorFalse(OLE_COLOR value);
  OLE_COLOR BackColorForm() const { return backColorForm_; }
  void setBackColorForm(OLE_COLOR value);
  OLE_COLOR BackColorTrue() const { return backColorTrue_; }
  void setBackColorTrue(OLE_COLOR value);
  OLE_COLOR ForeColor() const { return foreColor_; }
  void setForeColor(OLE_COLOR value);
  bool Enabled() const { return enabled_; }
  void setEnabled(bool value);
  // The surface's current font, as the last redraw applied it, not the object last assigned.
  zolb::Font Font() const;
  // Keeps the reference and copies the font's attributes through the six font setters (each of
  // which notifies and redraws), then notifies "Font" and redraws once more. The font
  // attributes and Zugriffstaste come from button::FontPart.
  void setFont(zolb::Font font);
  // The bindable value. The host is asked first; when it refuses, nothing changes.
  bool Steuerelementinhalt() const { return steuerelementinhalt_; }
  void setSteuerelementinhalt(bool value);
  // Stores the value and copies it into Steuerelementinhalt through its setter, so a bound host
  // may still refuse that part. Clicks never change Wert.
  bool Wert() const { return wert_; }
  void setWert(bool value);

  // The interaction flags and the picture width of the last redraw, for tests and hosts.
  const button::InteractionState& interaction() const { return state_; }
  float pictureWidthPx() const { return PictureWidthPx; }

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
  friend class button::FontPart<SwitchingButton3>;

  // A hidden holder that keeps one of the two pictures; the toggle paints it itself.
  struct PictureHolder {
    zolb::Picture picture;
  };

  // Notifies the host and redraws, after a setter has stored its value.
  void changed(std::string_view property);
  // The caption and picture of the current value.
  const std::string& currentCaption() const;
  const zolb::Picture& currentPicture() const;

  // The whole face anew: never reports a failure, skips a failing step.
  void DrawSwitchingButton();
  // The colours, pressed face and caption the shared XP and Vista looks draw with.
  button::LookInput lookInput(Surface& surface);
  void drawXPLook(Surface& surface);
  void drawVistaLook(Surface& surface);
  void drawNormalLook(Surface& surface);
  void DrawCaptionAndPicture(Surface& surface, float pictureWidthPx, bool enabled);
  // Clears a pending keyboard click and redraws in the released state.
  void releaseKeyClick();

  // Assigns the opposite value through its setter, then signals the change once more, whether
  // the host allowed it or not.
  void flip();
  // The toggle as the shared input handlers see it: a left click flips the value.
  button::InputTarget input();

  Site& site_;
  PictureHolder picBild_;   // PictureFalse
  PictureHolder picBild1_;  // PictureTrue
  std::string captionTrue_;
  std::string captionFalse_;
  axSWBtnAlignment alignment_ = axSWBtnAlignment::sw_Links;
  axSWBtnStyle btnStyle_ = axSWBtnStyle::sw_XPStyle;
  axSWBtnPictureAlignment alignmentPicture_ = axSWBtnPictureAlignment::sw_Bild_Oben;
  SWFocusRectDistance abstandRahmen_ = SWFocusRectDistance::sw_ohne;
  OLE_COLOR backColorFalse_ = 0;
  OLE_COLOR backColorForm_ = 0;
  OLE_COLOR backColorTrue_ = 0;
  OLE_COLOR foreColor_ = 0;
  bool enabled_ = false;
  zolb::Font StoredFont;  // kept as the host passed it, never read again
  bool steuerelementinhalt_ = false;
  bool wert_ = false;
  button::InteractionState state_;
  float PictureWidthPx = 0;  // kept by the redraw for the layout, unrounded
};

}  // namespace zolb
