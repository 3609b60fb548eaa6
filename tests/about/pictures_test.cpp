/*
 * Checks the built-in pictures of the about dialogs: each one's pixel size, kind and ARGB buffer
 * length, that repeated calls return the same picture, the icons' alpha masks, and the hand
 * cursor's hot spot. It also checks the generated info page picture and how it clamps requested
 * sizes. Alpha is the top byte of each ARGB value read through at(x, y).
 */
#include <gtest/gtest.h>

#include "zolb/about/about_dialog.h"
#include "zolb/about/pictures.h"

namespace zolb {
namespace {

TEST(AboutPictures, HaveTheirFixedSizesAndAreShared) {
  struct Case {
    Picture picture;
    std::int32_t w, h;
    PictureData::Kind kind;
  };
  const Case cases[] = {
      {aboutIcon(), 16, 16, PictureData::Kind::Icon},
      {aboutLogo(), 32, 32, PictureData::Kind::Bitmap},
      {aboutBanner(), 72, 16, PictureData::Kind::Bitmap},
      {linkCursor(), 32, 32, PictureData::Kind::Icon},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.picture, nullptr);
    EXPECT_EQ(c.picture->widthPx, c.w);
    EXPECT_EQ(c.picture->heightPx, c.h);
    EXPECT_EQ(c.picture->kind, c.kind);
    // One ARGB value per pixel, so the buffer holds exactly w times h entries.
    EXPECT_EQ(c.picture->argb.size(), static_cast<std::size_t>(c.w * c.h));
  }
  // Two calls give the same picture, not two equal copies.
  EXPECT_EQ(aboutLogo(), aboutLogo());
  // The icons are masked: corners clear, middle opaque.
  EXPECT_EQ(aboutIcon()->at(0, 0) >> 24, 0u);
  EXPECT_EQ(aboutIcon()->at(8, 8) >> 24, 0xFFu);
  // The hand's fingertip is its hot spot.
  EXPECT_EQ(linkCursor()->at(AboutDialog::kLinkCursorHotSpotX,
                             AboutDialog::kLinkCursorHotSpotY) >> 24, 0xFFu);
  // The pixel just above the hot spot is clear, so the spot sits at the top edge of the opaque
  // fingertip.
  EXPECT_EQ(linkCursor()->at(AboutDialog::kLinkCursorHotSpotX,
                             AboutDialog::kLinkCursorHotSpotY - 1) >> 24, 0u);
}

TEST(AboutPictures, InfoPagePictureFillsThePageAndClampsItsSize) {
  const Picture page = infoPagePicture(395, 233);
  EXPECT_EQ(page->widthPx, 395);
  EXPECT_EQ(page->heightPx, 233);
  // Opaque everywhere, darker at the top than at the bottom.
  for (std::uint32_t px : page->argb) ASSERT_EQ(px >> 24, 0xFFu);
  // Row 232 is the last row of the 233-pixel-high page; the comparison uses the lowest byte of
  // each value.
  EXPECT_LT(page->at(0, 0) & 0xFF, page->at(0, 232) & 0xFF);
  // The width is capped at 1024, and the negative height is raised to 1.
  const Picture huge = infoPagePicture(2'000'000'000, -5);
  EXPECT_EQ(huge->widthPx, 1024);
  EXPECT_EQ(huge->heightPx, 1);
}

}  // namespace
}  // namespace zolb
