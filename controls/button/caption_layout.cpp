/*
 * Places the caption, picture and focus frame on a button face and draws them. captionInput copies
 * the control's properties and interaction flags into a CaptionLayoutInput. placeCaption turns
 * that input and the measured sizes into text, picture and focus positions, and the focus frame
 * comes from focusFrame or fittedFrame. DrawCaptionAndPicture runs the whole path on a surface:
 * colour, font, measuring, placing, then text, picture and frame. Each surface call is wrapped in
 * skipOnFailure.
 */
#include "button/caption_layout.h"

#include <algorithm>

#include "zolb/foundation/errors.h"

namespace zolb::button {
namespace {

// Replaces ForeColor while the control is disabled.
constexpr OLE_COLOR kDisabledCaption = RGB(157, 157, 161);
// placeCaption accepts only alignments from kLeft to kRight; any other value gives no placement.
constexpr std::int32_t kLeft = value(axBtnAlignment::btn_Links);
constexpr std::int32_t kCentre = value(axBtnAlignment::btn_Zentriert);
constexpr std::int32_t kRight = value(axBtnAlignment::btn_rechts);
// Picture above or below the caption: single line, no vertical centring. Picture beside the
// caption: single line, centred vertically.
constexpr std::uint32_t kSingleLine = DT_SINGLELINE;
constexpr std::uint32_t kSingleLineCentred = DT_SINGLELINE | DT_VCENTER;

// rint of the layout: nearest integer, ties to even, saturating at the 32-bit range.
std::int32_t rint(double v) { return roundHalfEven(v); }

// Empty or spaces only: "" and "   " are blank, " a" is not. A blank caption is not measured, so
// its width and height stay 0.
bool isBlank(std::string_view s) {
  return s.find_first_not_of(' ') == std::string_view::npos;
}

// The focus frame fitted around the content (AbstandRahmen btn_mittig).
std::optional<Rect> fittedFrame(const CaptionLayoutInput& in, const CaptionMeasures& m,
                                const CaptionLayoutVariant& v) {
  // B is the stacked height, and Mh and Mw are the larger of picture and text. Example: P=16,
  // th=13, tw=40 gives B=29, Mh=16, Mw=40; with W=75, cx = rint(17.5) = 18.
  const double W = m.w, H = m.h, P = m.picture;
  const double B = m.textHeight + P;
  const double Mh = std::max(P, m.textHeight);
  const double Mw = std::max(P, m.textWidth);
  const double cx = rint((W - Mw) / 2);
  // yB and yM are bottoms counted up from H. Example: H=23 and B=29 give rint(23 + 3) = 26, below
  // the face.
  const double yB = rint(H - (H - B) / 2);
  const double yM = rint(H - (H - Mh) / 2);
  const double stackedTop = (H - B) / 2;
  const double sideTop = rint((H - Mh) / 2) - 2.0;
  const bool hasPicture = P != 0;
  auto rect = [](double l, double t, double r, double b) {
    return Rect{rint(l), rint(t), rint(r), rint(b)};
  };

  // placeCaption returns nothing for other picture sides before asking for a frame, so only the
  // right and left sides reach the default branch.
  switch (in.pictureAlignment) {
    case value(axBtnPictureAlignment::btn_Bild_Oben):
      if (in.alignment == kCentre)
        return rect(cx - 2, stackedTop - 2, W - cx + 2, yB + v.fittedAboveBottom);
      return rect(v.fittedInset, stackedTop - 2, W - v.fittedInset, yB + v.fittedAboveBottom);
    case value(axBtnPictureAlignment::btn_Bild_Unten):
      if (in.alignment == kLeft)
        return rect(v.fittedInset, stackedTop - 1, W - v.fittedInset, yB + 3);
      if (in.alignment == kRight)
        return rect(v.fittedInset, stackedTop - 1, W - v.fittedInset, yB + 2);
      return rect(cx - 2, stackedTop - 2, W - cx + 2, yB + 2);
    default:  // picture right or left of the caption
      // Without a picture, a left-aligned caption gets a fixed inset of 3 on both sides, whatever
      // the variant.
      if (in.alignment == kLeft && !hasPicture) return rect(3, sideTop, W - 3, yM);
      if (in.alignment == kCentre && !hasPicture)
        return rect(cx - v.fittedCentredInset, sideTop, W - cx + 2, yM + 3);
      // With SWbtn and a centred picture, the frame is sized like the stacked layout from B rather
      // than Mh.
      if (in.alignment == kCentre && v.centrePictureAcross)
        return rect(cx - 1, stackedTop - 2, W - cx + 3, yB + 2);
      return rect(3, sideTop, W - 3, yM + 3);
  }
}

// No frame without focus. Distances from btn_Pix2 to btn_Pix8 inset the frame by d on every side,
// btn_mittig fits it around the content, and any other value draws none.
std::optional<Rect> focusFrame(const CaptionLayoutInput& in, const CaptionMeasures& m,
                               const CaptionLayoutVariant& v, double d) {
  if (!in.hasFocus) return std::nullopt;
  const std::int32_t distance = in.frameDistance;
  if (distance >= value(FocusRectDistance::btn_Pix2) &&
      distance <= value(FocusRectDistance::btn_Pix8))
    return Rect{rint(d), rint(d), rint(m.w - d), rint(m.h - d)};
  if (distance == value(FocusRectDistance::btn_mittig)) return fittedFrame(in, m, v);
  return std::nullopt;
}

}  // namespace

// Each assignment is skipped on its own, so a failing name still leaves the later strikethrough
// and underline applied.
void applyFont(Surface& surface, const FontProperties& font) {
  skipOnFailure([&] { surface.setFontBold(font.bold); });
  skipOnFailure([&] { surface.setFontItalic(font.italic); });
  skipOnFailure([&] { surface.setFontSize(font.size == 0 ? 8.0f : font.size); });
  skipOnFailure([&] { surface.setFontName(font.name.empty() ? "MS Sans Serif" : font.name); });
  skipOnFailure([&] { surface.setFontStrikethru(font.strikethru); });
  skipOnFailure([&] { surface.setFontUnderline(font.underline); });
}

// Copies the values unchecked; placeCaption handles out-of-range members.
CaptionLayoutInput captionInput(std::string_view caption, std::int32_t alignment,
                                std::int32_t pictureAlignment, std::int32_t frameDistance,
                                std::int32_t style, const InteractionState& state) {
  CaptionLayoutInput in;
  in.caption = caption;
  in.alignment = alignment;
  in.pictureAlignment = pictureAlignment;
  in.frameDistance = frameDistance;
  in.style = style;
  in.pressed = state.Pressed;
  in.hovering = state.Hovering;
  in.hasFocus = state.HasFocus;
  return in;
}

std::optional<CaptionPlacement> placeCaption(const CaptionLayoutInput& in,
                                             const CaptionMeasures& m,
                                             const CaptionLayoutVariant& v) {
  const std::int32_t a = in.alignment;
  // Nothing is placed, so nothing is drawn, not even the picture.
  if (a < kLeft || a > kRight) return std::nullopt;

  const double W = m.w, H = m.h, P = m.picture, th = m.textHeight;
  const double B = th + P;
  // Distances below 2, including 0, 1 and negatives, count as 2. Example: frameDistance 5 gives
  // d=5, and with margin 4 an inset of 9.
  const double d = in.frameDistance >= 2 ? in.frameDistance : 2;
  const double inset = d + v.margin;
  // The pressed offset applies only while the mouse is still over the button.
  const bool pressedUnderMouse = in.pressed && in.hovering;
  const bool captionStill =
      in.style == value(axBtnStyle::btn_VistaStyle) && !v.captionMovesInVista;
  // o moves the caption one pixel, except in the Vista look unless the variant lets it move; q
  // always moves the picture.
  const double o = pressedUnderMouse && !captionStill ? 1 : 0;
  const double q = pressedUnderMouse ? 1 : 0;
  const std::uint32_t alignFlag = static_cast<std::uint32_t>(a);

  CaptionPlacement out;
  switch (in.pictureAlignment) {
    case value(axBtnPictureAlignment::btn_Bild_Oben):
    case value(axBtnPictureAlignment::btn_Bild_Unten): {
      const bool above = in.pictureAlignment == value(axBtnPictureAlignment::btn_Bild_Oben);
      const std::int32_t right = rint(W - inset + o);
      // With the picture above, text starts below it; with it below, text starts one pixel above
      // the stacked block. Example: H=40, P=16, th=13, above: top = rint(21.5) = 22, picture Y =
      // rint(5.5) = 6.
      out.textRect = {rint(inset + o),
                      above ? rint((H - B) / 2 + P + o) : rint((H - B) / 2 + o - 1), right,
                      rint(H)};
      out.format = alignFlag + kSingleLine;
      if (a == kLeft) out.pictureX = static_cast<float>(inset + 2 * o);
      else if (a == kCentre) out.pictureX = static_cast<float>(rint((W - P) / 2) + o);
      else out.pictureX = static_cast<float>(right - (P + 1) + o);
      out.pictureY = static_cast<float>(above ? rint((H - B) / 2) + q
                                              : rint((H - B) / 2 + th + q));
      break;
    }
    case value(axBtnPictureAlignment::btn_Bild_Rechts): {
      const double narrow = inset - 1;  // d + 3 for the push button
      if (a == kLeft) out.textRect = {rint(narrow + o), rint(o), rint(W - inset + o), rint(H)};
      else if (a == kCentre) out.textRect = {rint(o), rint(o), rint(W - (P + narrow)), rint(H)};
      else out.textRect = {rint(o), rint(o), rint(W - P - (inset + 1) + o), rint(H)};
      out.format = alignFlag + kSingleLineCentred;
      out.pictureX = static_cast<float>(a == kCentre && v.centrePictureAcross
                                            ? rint((W - P) / 2) + 1 + q
                                            : W - P - narrow + q);
      out.pictureY = static_cast<float>(rint((H - P) / 2) + q);
      break;
    }
    case value(axBtnPictureAlignment::btn_Bild_Links): {
      // The 4-pixel gap between picture and caption exists only when there is a picture. Example:
      // P=16, d=2, margin 4, o=0 puts left-aligned text at 16+2+4+3 = 25.
      const double g = P > 0 ? 4 : 0;
      const double left = a == kLeft ? rint(P + o + d + g + (v.margin - 1)) : rint(P + o);
      out.textRect = {static_cast<std::int32_t>(left), rint(o), rint(W - inset + o), rint(H)};
      out.format = alignFlag + kSingleLineCentred;
      // The picture's own offsets on this side do not follow the margin.
      if (a == kLeft) out.pictureX = static_cast<float>(d + 4 + q);
      else if (a == kCentre && v.centrePictureAcross)
        out.pictureX = static_cast<float>(rint((W - P) / 2) + 1 + q);
      else out.pictureX = static_cast<float>(d + 3 + q);
      out.pictureY = static_cast<float>(rint((H - P) / 2) + q);
      break;
    }
    // An unknown picture side yields no placement.
    default:
      return std::nullopt;
  }
  // Uses the same clamped d as the text, so frame and text insets match.
  out.focusRect = focusFrame(in, m, v, d);
  return out;
}

void DrawCaptionAndPicture(Surface& surface, const CaptionLayoutInput& in,
                           const CaptionLayoutVariant& variant, const FontProperties& font,
                           OLE_COLOR foreColor, bool enabled, const Picture& picture,
                           float pictureWidthPx) {
  skipOnFailure([&] { surface.setForeColor(enabled ? foreColor : kDisabledCaption); });
  applyFont(surface, font);

  CaptionMeasures m;
  m.picture = pictureWidthPx;
  if (!isBlank(in.caption)) {
    skipOnFailure([&] { m.textWidth = surface.textWidth(in.caption); });
    skipOnFailure([&] { m.textHeight = surface.textHeight(in.caption); });
  }
  // Without the surface size nothing can be placed, so the drawing steps below have no input.
  bool sized = false;
  // Without both dimensions the placement would be meaningless, so nothing further is drawn.
  skipOnFailure([&] {
    m.w = surface.scaleWidth();
    m.h = surface.scaleHeight();
    sized = true;
  });
  if (!sized) return;
  const auto placement = placeCaption(in, m, variant);
  if (!placement) return;

  skipOnFailure([&] { surface.drawText(in.caption, placement->textRect, placement->format); });
  // A null picture or one without pixels skips only the picture; text and frame still draw.
  if (picture && !picture->argb.empty())
    skipOnFailure([&] { surface.paintPicture(picture, placement->pictureX, placement->pictureY); });
  // Drawn last so the frame lies over text and picture.
  if (placement->focusRect) skipOnFailure([&] { surface.drawFocusRect(*placement->focusRect); });
}

}  // namespace zolb::button
