// Pictures on the surface and images: transparency, clipping, stretching by the nearest source
// pixel, and copies between images.
#include <gtest/gtest.h>

#include <limits>

#include "raster_fixture.h"
#include "zolb/foundation/errors.h"

namespace zolb::testing {
namespace {

// Colours are ARGB words with alpha in the top byte; kClear has zero alpha, so the picture leaves
// the surface pixel under it unchanged.
constexpr std::uint32_t kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu;
constexpr std::uint32_t kClear = 0x00000000u;
// The legend turns surface colours into letters for picture(); colours not in it, such as the
// white background, show as '.'.
const std::map<OLE_COLOR, char> kLegend{
    {RGB(255, 0, 0), 'r'}, {RGB(0, 255, 0), 'g'}, {RGB(0, 0, 255), 'b'}};

// An icon whose mask leaves its top-right and bottom-left corners clear.
Picture icon() {
  // Pixels run row by row: row 0 is red, green, clear and row 1 is clear, blue, red, which gives
  // the diagonal pattern seen in the expected pictures.
  return makePicture(PictureData::Kind::Icon, 3, 2, {kRed, kGreen, kClear, kClear, kBlue, kRed});
}

TEST(RasterPicture, PaintsAtNaturalSizeThroughTheMask) {
  auto s = pixelSurface(5, 4);
  // The position is in pixels here, so the icon's top-left pixel lands on (1, 1).
  s.paintPicture(icon(), 1, 1);
  EXPECT_EQ(picture(s, kLegend), (std::vector<std::string>{".....", ".rg..", "..br.", "....."}));
}

TEST(RasterPicture, PartialAlphaBlendsWithRounding) {
  auto s = pixelSurface(2, 1);
  // Each channel mixes towards the picture by its alpha: half-alpha red over white keeps 255 in
  // red and leaves 255 - 128 = 127 in green and blue; black at 0x40 leaves 255 - 64 = 191 in every
  // channel.
  s.paintPicture(makePicture(PictureData::Kind::Bitmap, 2, 1, {0x80FF0000u, 0x40000000u}), 0,
                 0);
  EXPECT_EQ(s.pixel(0, 0), RGB(255, 127, 127));
  EXPECT_EQ(s.pixel(1, 0), RGB(191, 191, 191));
}

// Rows without transparency are copied and others blended; a clear or partly clear pixel
// anywhere in a row, among the first four or after them, must be blended like the rest.
TEST(RasterPicture, RowsWithSomeTransparencyAreBlendedWherever) {
  // Even indices get half-alpha red and odd ones a fully clear pixel, so both kinds appear among
  // the first four columns and after them.
  for (std::size_t clear = 0; clear < 6; ++clear) {
    std::vector<std::uint32_t> row(6, kRed);
    row[clear] = clear % 2 ? kClear : 0x80FF0000u;
    auto s = pixelSurface(6, 1);
    s.paintPicture(makePicture(PictureData::Kind::Bitmap, 6, 1, row), 0, 0);
    for (std::int32_t x = 0; x < 6; ++x) {
      // A fully clear pixel shows the white background, and a half-alpha red one gives the blend
      // from the previous test.
      const OLE_COLOR expected = static_cast<std::size_t>(x) != clear ? RGB(255, 0, 0)
                                 : clear % 2                         ? RGB(255, 255, 255)
                                                                     : RGB(255, 127, 127);
      EXPECT_EQ(s.pixel(x, 0), expected) << "clear pixel " << clear << ", x " << x;
    }
  }
}

TEST(RasterPicture, ClipsAndConvertsItsPlace) {
  auto s = pixelSurface(3, 3);
  // At (-1, 2) only icon row 0 reaches the surface, and its red pixel falls left of column 0, so
  // green lands at (0, 2) and the clear pixel leaves (1, 2) white.
  s.paintPicture(icon(), -1, 2);
  EXPECT_EQ(picture(s, kLegend), (std::vector<std::string>{"...", "...", "g.."}));
  auto t = pixelSurface(4, 3);
  t.setScaleMode(ScaleMode::Twips);
  // At 15 twips per pixel, 16 twips is about 1.07 pixels; the fraction does not move the icon off
  // row 1.
  t.paintPicture(icon(), 15, 16);  // (1, 1) in pixels
  EXPECT_EQ(picture(t, kLegend), (std::vector<std::string>{"....", ".rg.", "..br"}));
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  // NaN, infinite and far-off positions, including -3e9 beyond the 32-bit range, must draw nothing
  // rather than wrap onto the surface.
  for (const auto& [x, y] : {std::pair<float, float>{kNaN, 0}, {0, kNaN}, {-1e30f, 0},
                             {1e30f, 0}, {0, -3e9f}, {-std::numeric_limits<float>::infinity(), 0}})
    t.paintPicture(icon(), x, y);
  EXPECT_EQ(picture(t, kLegend), (std::vector<std::string>{"....", ".rg.", "..br"}));
}

TEST(RasterPicture, NothingIsAHostFailureAndBrokenPixelDataDrawsNothing) {
  auto s = pixelSurface(2, 2);
  // A null picture is an error, while the broken data below is skipped without one.
  EXPECT_THROW(s.paintPicture(nullptr, 0, 0), HostError);
  auto broken = std::make_shared<PictureData>();
  broken->widthPx = 4;
  broken->heightPx = 4;
  // Three pixels are fewer than the 4 × 4 = 16 the size claims, so painting leaves the surface
  // white.
  broken->argb.assign(3, kRed);
  s.paintPicture(broken, 0, 0);
  EXPECT_EQ(picture(s), (std::vector<std::string>{"..", ".."}));
}

// strip builds a one-row picture whose width is its pixel count.
PictureData strip(std::vector<std::uint32_t> px) {
  PictureData p;
  p.widthPx = static_cast<std::int32_t>(px.size());
  p.heightPx = 1;
  p.argb = std::move(px);
  return p;
}

TEST(RasterImage, StretchingSamplesTheNearestSourcePixel) {
  platform::Image wide(5, 2);
  // Each destination column takes the source pixel under its centre: column 2 centres at 2.5 × 3/5
  // = 1.5, source pixel 1, green; columns 0-1 give red and 3-4 blue.
  platform::drawPicture(wide, strip({kRed, kGreen, kBlue}), 0, 0, 5, 2, true);
  EXPECT_EQ(picture(wide, kLegend), (std::vector<std::string>{"rrgbb", "rrgbb"}));
  platform::Image narrow(3, 1);
  // Four pixels squeezed into two columns at x = 1: centres 0.5 × 2 = 1 and 1.5 × 2 = 3 pick green
  // and red.
  platform::drawPicture(narrow, strip({kRed, kGreen, kBlue, kRed}), 1, 0, 2, 1, true);
  EXPECT_EQ(picture(narrow, kLegend), (std::vector<std::string>{".gr"}));
  // Clipping on the left keeps the sampling of the whole stretched picture.
  platform::Image clipped(3, 1);
  // The visible columns are stretched columns 2 to 4 of the whole 5-wide picture, not the picture
  // stretched again over 3 columns.
  platform::drawPicture(clipped, strip({kRed, kGreen, kBlue}), -2, 0, 5, 1, true);
  EXPECT_EQ(picture(clipped, kLegend), (std::vector<std::string>{"gbb"}));
}

TEST(RasterImage, NaturalSizeIsClippedByTheGivenSize) {
  platform::Image img(4, 1);
  // Without stretching the given size only cuts the picture, here to its first 2 pixels.
  platform::drawPicture(img, strip({kRed, kGreen, kBlue}), 0, 0, 2, 1, false);
  EXPECT_EQ(picture(img, kLegend), (std::vector<std::string>{"rg.."}));
  // A given size larger than the picture adds nothing; the single pixel lands at column 3.
  platform::drawPicture(img, strip({kBlue}), 3, 0, 5, 5, false);
  EXPECT_EQ(picture(img, kLegend), (std::vector<std::string>{"rg.b"}));
  // A zero width draws nothing, and a position at the int32 maximum must not overflow when the
  // width is added.
  platform::drawPicture(img, strip({kBlue}), 0, 0, 0, 1, true);
  platform::drawPicture(img, strip({kBlue}), std::numeric_limits<std::int32_t>::max(), 0,
                        std::numeric_limits<std::int32_t>::max(), 1, true);
  EXPECT_EQ(picture(img, kLegend), (std::vector<std::string>{"rg.b"}));
}

TEST(RasterImage, BlitClipsOnEverySide) {
  // All red except pixel 3, the bottom-right one in row-major order, which is blue.
  platform::Image src(2, 2, kRed);
  src.px[3] = kBlue;
  platform::Image dst(3, 3);
  // At (-1, -1) only the blue corner lands on (0, 0); at (2, 2) only the red top-left lands on (2,
  // 2); the extreme offsets draw nothing.
  platform::blit(dst, src, -1, -1);
  platform::blit(dst, src, 2, 2);
  platform::blit(dst, src, std::numeric_limits<std::int32_t>::max(), 0);
  platform::blit(dst, src, std::numeric_limits<std::int32_t>::min(), 0);
  EXPECT_EQ(picture(dst, kLegend), (std::vector<std::string>{"b..", "...", "..r"}));
}

TEST(RasterImage, RefusesImagesBeyondTheLimits) {
  // Negative sides and sides above kMaxSide throw, while a zero side is allowed.
  EXPECT_THROW(platform::Image(platform::kMaxSide + 1, 1), platform::SizeLimitError);
  EXPECT_THROW(platform::Image(-1, 1), platform::SizeLimitError);
  EXPECT_NO_THROW(platform::Image(0, 5));
}

}  // namespace
}  // namespace zolb::testing
