// The toggle's variant of the push button's caption-and-picture layout: inner margins one pixel
// narrower, the caption moving with a press under the mouse in every look (the Vista look too),
// no picture centred across the face, and a fitted focus frame one pixel wider on the sides,
// one pixel shorter below a caption under its picture, and one pixel further right of centred
// content without a picture.
#pragma once

#include "button/caption_layout.h"

namespace zolb::switching {

constexpr button::CaptionLayoutVariant toggleLayout() {
  button::CaptionLayoutVariant v;
  v.margin = 3;
  v.captionMovesInVista = true;
  v.centrePictureAcross = false;
  v.fittedInset = 4;
  v.fittedAboveBottom = 1;
  v.fittedCentredInset = 4;
  return v;
}

}  // namespace zolb::switching
