// DrawCheckbox: clears the surface and paints box, caption and mark anew for the look and the
// interaction state. Every step is guarded on its own inside the routines it calls, so the
// redraw never reports a failure.
#include "button/input_handlers.h"
#include "checkbox/marvolt_checkbox3.h"
#include "zolb/foundation/errors.h"

namespace zolb {

void MarvoltCheckbox3::DrawCheckbox() {
  skipOnFailure([&] { surface_.setScaleMode(ScaleMode::Pixels); });
  skipOnFailure([&] { surface_.cls(); });
  switch (btnStyle_) {
    case axSChkStyle::cb_XPStyle: drawXPLook(); break;
    case axSChkStyle::cb_VistaStyle: drawVistaLook(); break;
    default: drawNormalLook(); break;
  }
  skipOnFailure([&] { surface_.refresh(); });
}

// A key click shows its pressed look for one pass: the flags are cleared and the whole
// check box is drawn once more, released, before this pass goes on.
void MarvoltCheckbox3::releaseKeyClick() { button::releaseKeyClick(input()); }

void MarvoltCheckbox3::drawXPLook() {
  const auto& st = state_;
  if (!enabled_) {
    state_.HasFocus = false;
    DrawCheckboxCaption(false);
  } else {
    skipOnFailure([&] { surface_.setBackColor(backColorForm_); });
    skipOnFailure([&] { surface_.setForeColor(foreColor_); });
    if (st.HasFocus && st.Pressed) {
      FillBoxXP(true);
      DrawCheckboxCaption(true);
      DrawSymbol();
    } else if (st.Pressed) {
      // The idle face goes over the pressed gradient: apart from the mark the box looks idle.
      FillBoxXP(true);
      DrawCheckboxCaption(true);
      DrawFrameXPNormal();
      DrawSymbol();
    } else if (st.Hovering) {
      FillBoxXP(false);
      DrawCheckboxCaption(true);
      DrawFrameXPHover();
      if (steuerelementinhalt_) DrawSymbol();
    } else {
      FillBoxXP(false);
      DrawCheckboxCaption(true);
      DrawFrameXPNormal();
      if (steuerelementinhalt_) DrawSymbol();
    }
  }
  releaseKeyClick();
  if (enabled_) {
    DrawBorderXP();
  } else {
    DrawBoxXPDisabled();
  }
}

void MarvoltCheckbox3::drawVistaLook() {
  const auto& st = state_;
  const bool marked = steuerelementinhalt_;
  if (!enabled_) {
    state_.HasFocus = false;
    DrawCheckboxCaption(false);
  } else {
    skipOnFailure([&] { surface_.setBackColor(backColorForm_); });
    skipOnFailure([&] { surface_.setForeColor(foreColor_); });
    if (st.HasFocus && st.Pressed) {
      FillBoxVista(false);
      DrawCheckboxCaption(true);
      DrawFrameVistaHover();
      DrawSymbolVista();
    } else if (st.Pressed) {
      FillBoxVista(true);
      DrawFrameVistaHover();
      DrawCheckboxCaption(true);
      DrawSymbolVista();
    } else if (st.Hovering && marked && st.HasFocus) {
      FillBoxVista(true);
      DrawCheckboxCaption(true);
      DrawFrameVistaHover();
      DrawSymbolVista();
    } else if (st.Hovering && marked) {
      FillBoxVista(true);
      DrawFrameVistaHover();
      DrawCheckboxCaption(true);
      DrawSymbolVista();
    } else if (st.Hovering) {
      FillBoxVista(true);
      DrawFrameVistaHover();
      DrawCheckboxCaption(true);
    } else if (marked) {
      FillBoxVista(false);
      DrawCheckboxCaption(true);
      DrawFrameVista();
      DrawSymbolVista();
    } else {
      FillBoxVista(false);
      DrawCheckboxCaption(true);
      DrawFrameVista();
    }
  }
  releaseKeyClick();
  if (!enabled_) DrawBoxVistaDisabled();
}

// The flat look: the foreground colour is left as it is, and focus and hover change nothing.
void MarvoltCheckbox3::drawNormalLook() {
  if (!enabled_) {
    DrawBoxNormal(true);
    state_.HasFocus = false;
    DrawCheckboxCaption(false);
    if (steuerelementinhalt_) DrawSymbol();
  } else {
    skipOnFailure([&] { surface_.setBackColor(backColorForm_); });
    if (state_.Pressed) {
      DrawBoxNormal(true);
      DrawCheckboxCaption(true);
      DrawSymbol();
    } else {
      DrawBoxNormal(false);
      DrawCheckboxCaption(true);
      if (steuerelementinhalt_) DrawSymbol();
    }
  }
  releaseKeyClick();
}

}  // namespace zolb
