// The caption right of the box and the focus frame around it.
#include <algorithm>
#include <string_view>

#include "button/caption_layout.h"
#include "checkbox/box_colors.h"
#include "checkbox/marvolt_checkbox3.h"
#include "zolb/foundation/errors.h"

namespace zolb {
namespace {

// Leading and trailing blanks removed; a caption of blanks only has no extent and no frame.
std::string_view trimBlanks(std::string_view s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::uint32_t horizontalFormat(axSChkAlignment alignment, std::int32_t pressOffset) {
  switch (alignment) {
    case axSChkAlignment::cb_Links: return DT_LEFT;
    case axSChkAlignment::cb_Zentriert: return DT_CENTER;
    case axSChkAlignment::cb_Rechts: return DT_RIGHT;
  }
  // Any other value takes the press offset as its format: left, or centred while pressed.
  return static_cast<std::uint32_t>(pressOffset);
}

}  // namespace

void MarvoltCheckbox3::DrawCheckboxCaption(bool enabledLook) {
  const double S = BoxSize();
  const std::string& caption = steuerelementinhalt_ ? captionTrue_ : captionFalse_;

  skipOnFailure([&] { surface_.setForeColor(enabledLook ? foreColor_ : checkbox::kDisabledGrey); });
  button::applyFont(surface_, font_);

  // The extent is measured on the untrimmed caption in the font just set.
  const bool hasText = !trimBlanks(caption).empty();
  double TW = 0, TH = 0;
  std::int32_t TW2 = 0;
  if (hasText) {
    skipOnFailure([&] { TW = surface_.textWidth(caption); });
    skipOnFailure([&] { TH = surface_.textHeight(caption); });
    TW2 = roundHalfEven(TW / 2);
  }
  const double FH = S > TH ? S : TH;

  // The text moves one pixel right and down only while pressed under the mouse; it stands at
  // the top of its rectangle, level with the box.
  const std::int32_t d = state_.Pressed && state_.Hovering ? 1 : 0;
  textRect_.left = roundHalfEven(S + 5 + d);
  textRect_.top = d;
  skipOnFailure([&] { textRect_.right = roundHalfEven(surface_.scaleWidth() - 2.0 + d); });
  skipOnFailure([&] { textRect_.bottom = roundHalfEven(surface_.scaleHeight() - 1.0); });
  const std::uint32_t format = horizontalFormat(alignment_, d) | DT_SINGLELINE;
  skipOnFailure([&] { surface_.drawText(caption, textRect_, format); });

  if (!hasText || !state_.HasFocus) return;
  skipOnFailure([&] {
    const double W = surface_.scaleWidth();
    const auto frame = [&](double left, double right) {
      return Rect{roundHalfEven(left), 0, roundHalfEven(right), roundHalfEven(FH)};
    };
    Rect r;
    if (abstandRahmen_ == SChkFocusRectDistance::cb_default) {
      r = frame(S + 3, W);
    } else if (abstandRahmen_ != SChkFocusRectDistance::cb_passend) {
      return;
    } else if (alignment_ == axSChkAlignment::cb_Links) {
      // Fitted frames leave 2 pixels before and after the text.
      r = frame(S + 3, S + 3 + TW + 4);
    } else if (alignment_ == axSChkAlignment::cb_Zentriert) {
      // Centred on the text's centre, (W + S + 3) / 2, and 2 pixels wider on each side.
      const double R = roundHalfEven((W - (S + 3)) / 2);
      r = frame(R + S + 1 - TW2, R + S + 5 - TW2 + TW);
    } else if (alignment_ == axSChkAlignment::cb_Rechts) {
      r = frame(W - TW - 4, W);
    } else {
      return;
    }
    textRect_ = r;
    surface_.drawFocusRect(textRect_);
  });
}

}  // namespace zolb
