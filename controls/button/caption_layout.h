// Placement and drawing of caption, picture and focus frame on a button face. The push button
// and the toggle button share this routine; the toggle passes the caption and picture of its
// current value and its own CaptionLayoutVariant (margins one pixel narrower, the caption moving
// with the press in the Vista look too, no centred-picture variant).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "button/interaction.h"
#include "zolb/foundation/enums.h"
#include "zolb/foundation/surface.h"
#include "zolb/foundation/types.h"

namespace zolb::button {

// The six font properties a caption is drawn with. Size 0 draws at 8 points and an empty name
// with "MS Sans Serif".
struct FontProperties {
  bool bold = false;
  bool italic = false;
  float size = 0;
  std::string name;
  bool strikethru = false;
  bool underline = false;
};

// Gives the surface the caption font, in the order bold, italic, size (8 for 0), name ("MS Sans
// Serif" for an empty one), strikethrough, underline. Each assignment is skipped when it fails.
void applyFont(Surface& surface, const FontProperties& font);

// What differs between the controls that share the layout.
struct CaptionLayoutVariant {
  // Inner margin beside the frame distance d: the caption runs from d + margin to
  // W - (d + margin) and the picture sides follow it (4 for the push button).
  std::int32_t margin = 4;
  // Whether the caption moves with a press under the mouse in the Vista look too; the picture
  // always moves.
  bool captionMovesInVista = false;
  // The push button's SWbtn: a centred picture beside the caption is centred across the face.
  bool centrePictureAcross = false;
  // The fitted focus frame: its side inset for a caption aligned left or right with the picture
  // above or below (5), the distance of its bottom below the stacked content with the picture
  // above (2), and its left inset from the centred content without a picture beside it (5).
  std::int32_t fittedInset = 5;
  std::int32_t fittedAboveBottom = 2;
  std::int32_t fittedCentredInset = 5;
};

// The push button's variant; swBtn is its SWbtn property.
constexpr CaptionLayoutVariant pushButtonLayout(bool swBtn) {
  CaptionLayoutVariant v;
  v.centrePictureAcross = swBtn;
  return v;
}

// The state the layout is computed from, read by the caller from its properties and flags.
struct CaptionLayoutInput {
  std::string_view caption;
  std::int32_t alignment = 1;         // axBtnAlignment values
  std::int32_t pictureAlignment = 0;  // axBtnPictureAlignment values
  std::int32_t frameDistance = 0;     // FocusRectDistance values (AbstandRahmen)
  std::int32_t style = 0;             // axBtnStyle values
  bool pressed = false;
  bool hovering = false;
  bool hasFocus = false;
};

// The layout input of a face from the control's properties (enumeration values) and its
// interaction flags.
CaptionLayoutInput captionInput(std::string_view caption, std::int32_t alignment,
                                std::int32_t pictureAlignment, std::int32_t frameDistance,
                                std::int32_t style, const InteractionState& state);

// The sizes the layout works with: the surface W x H, the picture width P (also its height) and
// the caption extent tw x th (0 for a blank caption).
struct CaptionMeasures {
  double w = 0, h = 0;
  double picture = 0;
  double textWidth = 0, textHeight = 0;
};

struct CaptionPlacement {
  Rect textRect;
  std::uint32_t format = 0;
  float pictureX = 0, pictureY = 0;
  std::optional<Rect> focusRect;  // only while focused with a frame distance that draws one
};

// Where caption, picture and focus frame go; nothing for a picture side or, beside the picture,
// an alignment outside its members. Every value is computed in double and saturates at the
// 32-bit range, so any property value gives a placement.
std::optional<CaptionPlacement> placeCaption(const CaptionLayoutInput& in,
                                             const CaptionMeasures& m,
                                             const CaptionLayoutVariant& variant);

// Draws the caption (in ForeColor when enabled, grey when not), the picture and the focus frame.
// Each step that fails is skipped; nothing is reported.
void DrawCaptionAndPicture(Surface& surface, const CaptionLayoutInput& in,
                           const CaptionLayoutVariant& variant, const FontProperties& font,
                           OLE_COLOR foreColor, bool enabled, const Picture& picture,
                           float pictureWidthPx);

}  // namespace zolb::button
