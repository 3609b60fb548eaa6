// MarvoltCheckbox3: an owner-drawn check box. A square box of 12 to 36 pixels (or of a
// user-defined size) stands at the top-left corner, a mark is drawn in it while the check state
// is True, and the caption of the current state stands to its right. The check state
// (Steuerelementinhalt) is the data-bound property; clicks, Space and Enter flip it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "button/font_part.h"
#include "button/input_handlers.h"
#include "button/interaction.h"
#include "zolb/foundation/control.h"
#include "zolb/foundation/enums.h"
#include "zolb/foundation/site.h"
#include "zolb/foundation/types.h"

namespace zolb {

class MarvoltCheckbox3 final : public Control, public button::FontPart<MarvoltCheckbox3> {
 public:
  explicit MarvoltCheckbox3(Site& site);

  // --- Properties. Every setter stores the value unchecked, tells the host that the property
  // changed and redraws; a failing host notification travels to the caller as HostError, with
  // the value already stored.
  const std::string& CaptionTrue() const { return captionTrue_; }
  void setCaptionTrue(std::string_view caption);
  const std::string& CaptionFalse() const { return captionFalse_; }
  void setCaptionFalse(std::string_view caption);
  axSChkAlignment Alignment() const { return alignment_; }
  void setAlignment(axSChkAlignment v);
  axSChkStyle BtnStyle() const { return btnStyle_; }
  void setBtnStyle(axSChkStyle v);
  axSChkSymbolStyle SymbolStyle() const { return symbolStyle_; }
  void setSymbolStyle(axSChkSymbolStyle v);
  SChkFocusRectDistance AbstandRahmen() const { return abstandRahmen_; }
  void setAbstandRahmen(SChkFocusRectDistance v);
  axSChkGroesse ChkboxGroesse() const { return chkboxGroesse_; }
  void setChkboxGroesse(axSChkGroesse v);
  OLE_COLOR SymbolColor() const { return symbolColor_; }
  void setSymbolColor(OLE_COLOR c);
  OLE_COLOR BackColorForm() const { return backColorForm_; }
  void setBackColorForm(OLE_COLOR c);
  OLE_COLOR ForeColor() const { return foreColor_; }
  void setForeColor(OLE_COLOR c);
  bool Enabled() const { return enabled_; }
  void setEnabled(bool on);
  // The surface's current font object, not the one last assigned.
  zolb::Font Font() const;
  // Copies the font's attributes into the six font properties; a missing font is an error.
  // The font attributes and Zugriffstaste come from button::FontPart.
  void setFont(const zolb::Font& font);
  bool Steuerelementinhalt() const { return steuerelementinhalt_; }
  // Asks the host first; when the host refuses, nothing changes.
  void setSteuerelementinhalt(bool checked);
  bool Wert() const { return wert_; }
  // Stores Wert and assigns the check state through its setter.
  void setWert(bool value);
  float UserGroesse() const { return userGroesse_; }
  void setUserGroesse(float pixels);

  // Shows the check box's About dialog modally.
  void ShowAboutBox();

  // The box edge length S that every drawing routine works with.
  std::int32_t BoxSize() const;
  const button::InteractionState& interaction() const { return state_; }
  // The rectangle last handed to the text call or, when a focus frame was drawn, to the
  // focus-rectangle call.
  const Rect& TextRect() const { return textRect_; }

  // --- Control.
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
  friend class button::FontPart<MarvoltCheckbox3>;

  // Stores through a member, notifies the host by name and redraws: the common setter.
  template <typename T, typename V>
  void assign(T& field, V value, std::string_view name);
  void notify(std::string_view name);
  // Notifies the host and redraws, after a setter has stored its value.
  void changed(std::string_view name);
  void afterCaptionChange(const std::string& caption);

  // Input helpers.
  void flipCheckState();
  // The check box as the shared input handlers see it: a left click flips the check state.
  button::InputTarget input();

  // Redraw pipeline and the faces it chooses from.
  void DrawCheckbox();
  void drawXPLook();
  void drawVistaLook();
  void drawNormalLook();
  void releaseKeyClick();
  OLE_COLOR SymbolDrawColor() const;

  // Box renderers.
  void DrawBoxNormal(bool grey);
  void FillBoxXP(bool pressed);
  void FillBoxVista(bool highlight);
  void DrawFrameXPNormal();
  void DrawFrameXPHover();
  void DrawBorderXP();
  void DrawBoxXPDisabled();
  void DrawBoxVistaDisabled();
  void DrawFrameVista();
  void DrawFrameVistaHover();

  // Marks and caption.
  void DrawSymbol();
  void DrawSymbolVista();
  void DrawCheckboxCaption(bool enabledLook);

  Site& site_;
  Surface& surface_;

  std::string captionTrue_;
  std::string captionFalse_;
  axSChkAlignment alignment_{};
  axSChkStyle btnStyle_{};
  axSChkSymbolStyle symbolStyle_{};
  SChkFocusRectDistance abstandRahmen_{};
  axSChkGroesse chkboxGroesse_{};
  OLE_COLOR symbolColor_ = 0;
  OLE_COLOR backColorForm_ = 0;
  OLE_COLOR foreColor_ = 0;
  bool enabled_ = false;
  bool steuerelementinhalt_ = false;
  bool wert_ = false;
  float userGroesse_ = 0;

  button::InteractionState state_;
  Rect textRect_;
};

}  // namespace zolb
