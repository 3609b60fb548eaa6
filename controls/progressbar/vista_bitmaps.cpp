/*
 * Builds the small bitmaps of the Vista look from per-row colour tables. Every bitmap has two
 * columns of 15 pixels. framedTrack takes the 13 track rows of a colour version and puts a top and
 * a bottom pixel around them. bitmap packs a left and a right column into row-major opaque ARGB.
 * Each public function builds its pictures once, in a static initialised on the first call, and
 * afterwards returns those same pictures.
 */
#include "progressbar/vista_bitmaps.h"

#include <array>
#include <cstdint>
#include <vector>

namespace zolb::progressbar {
namespace {

constexpr int kWidth = 2;
constexpr int kHeight = 15;
using Column = std::array<std::uint32_t, kHeight>;  // RRGGBB, row 0 first
using TrackRows = std::array<std::uint32_t, kHeight - 2>;  // rows 1 to 13

// The outer edge of both end caps.
constexpr Column kEdge{0xF7F7F7, 0xBDBDBD, 0xAEAEAE, 0xABABAB, 0xA8A8A8,
                       0xA5A5A5, 0xA1A1A1, 0x9E9E9E, 0x9E9E9E, 0x9B9B9B,
                       0x979797, 0x949494, 0x919191, 0xA1A1A1, 0xF3F3F3};

// The empty background strip, the same in both columns.
constexpr Column kBackground{0xB2B2B2, 0xF3F3F3, 0xFCFCFC, 0xEFEFEF, 0xE6E6E6,
                             0xDEDEDE, 0xDBDBDB, 0xCACACA, 0xCACACA, 0xCCCCCC,
                             0xCECECE, 0xD1D1D1, 0xD5D5D5, 0xEAEAEA, 0x8C8C8C};

// Track colours of rows 1 to 13 by version (the order of Track).
constexpr std::array<TrackRows, 6> kTracks{{
    {0xDADADA, 0xF3F3F3, 0xEDEDED, 0xE5E5E5, 0xE0E0E0, 0xDDDDDD, 0xD1D1D1, 0xD1D1D1, 0xD1D1D1,
     0xD2D2D2, 0xD1D1D1, 0xD3D3D3, 0xC3C3C3},
    {0xCDFFCD, 0xCDFFCD, 0xC5FAC9, 0xADF3B8, 0xA2EFAF, 0x9CEDAC, 0x00D228, 0x00D228, 0x01D329,
     0x05D62A, 0x0AD92C, 0x10DE2E, 0x1CE133},
    {0xE0E1FF, 0xD4D5F7, 0xC4C6F5, 0xB4B6ED, 0x9EA1F7, 0x9396E6, 0x6666CC, 0x0000FF, 0x0000FF,
     0x0000FF, 0x0000FF, 0x0000FF, 0x0000FF},
    {0xFFE3E3, 0xFFCFCF, 0xFFBDBD, 0xFFA8A8, 0xFF8C8C, 0xFF7373, 0xFF4F4F, 0xFF0000, 0xFF0000,
     0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000},
    {0xF2F2F2, 0xE6E6E6, 0xDEDEDE, 0xCFCFCF, 0xC4C4C4, 0xB8B8B8, 0xA8A8A8, 0x999999, 0x999999,
     0x999999, 0x999999, 0x999999, 0x999999},
    {0xFFFAE5, 0xFAF3E6, 0xF7EFE1, 0xF7ECD7, 0xF5E6C7, 0xF2DCB1, 0xEDD29C, 0xCC9933, 0xCC9933,
     0xCC9933, 0xCC9933, 0xCC9933, 0xCC9933},
}};

// The top and bottom pixels framing the track in a fill strip and in a cap's inner column.
constexpr std::uint32_t kStripTop = 0xB2B2B2;
constexpr std::uint32_t kStripBottom = 0x8C8C8C;
constexpr std::uint32_t kCapTop = 0xC9C9C9;
constexpr std::uint32_t kCapBottom = 0x9E9E9E;

// The blue fill strip was drawn with one odd pixel: row 5 of its left column repeats the
// colour of row 6.
constexpr int kBlueOddRow = 5;
constexpr std::uint32_t kBlueOddColour = 0x9396E6;

// Row 0 is the top pixel, rows 1 to 13 come from the track table shifted by one (row 1 reads entry
// 0), and row 14 is the bottom pixel. The table is indexed by the enum's value, with Off as 0.
Column framedTrack(Track track, std::uint32_t top, std::uint32_t bottom) {
  Column c{};
  c[0] = top;
  const TrackRows& rows = kTracks[static_cast<int>(track)];
  for (int y = 1; y < kHeight - 1; ++y) c[y] = rows[y - 1];
  c[kHeight - 1] = bottom;
  return c;
}

// Pixel (column, row) lands at row * 2 + column, so row 3 fills indices 6 and 7. Setting the top
// byte makes every pixel opaque.
Picture bitmap(const Column& left, const Column& right) {
  std::vector<std::uint32_t> argb(kWidth * kHeight);
  for (int y = 0; y < kHeight; ++y) {
    argb[y * kWidth] = 0xFF000000u | left[y];
    argb[y * kWidth + 1] = 0xFF000000u | right[y];
  }
  return makePicture(PictureData::Kind::Bitmap, kWidth, kHeight, std::move(argb));
}

}  // namespace

Picture FillStripBitmap(Track track) {
  static const std::array<Picture, 6> pictures = [] {
    std::array<Picture, 6> all;
    // The loop starts at 1, so the Off slot keeps a default Picture, and
    // FillStripBitmap(Track::Off) returns that.
    for (int t = 1; t < 6; ++t) {
      const Column column = framedTrack(static_cast<Track>(t), kStripTop, kStripBottom);
      Column left = column;
      // Only the left column takes the odd pixel; the right column keeps the plain profile.
      if (static_cast<Track>(t) == Track::Blue) left[kBlueOddRow] = kBlueOddColour;
      all[t] = bitmap(left, column);
    }
    return all;
  }();
  return pictures[static_cast<int>(track)];
}

Picture LeftCapBitmap(Track track) {
  static const std::array<Picture, 6> pictures = [] {
    std::array<Picture, 6> all;
    for (int t = 0; t < 6; ++t)
      all[t] = bitmap(kEdge, framedTrack(static_cast<Track>(t), kCapTop, kCapBottom));
    return all;
  }();
  return pictures[static_cast<int>(track)];
}

Picture RightCapBitmap(Track track) {
  static const std::array<Picture, 6> pictures = [] {
    std::array<Picture, 6> all;
    for (int t = 0; t < 6; ++t)
      all[t] = bitmap(framedTrack(static_cast<Track>(t), kCapTop, kCapBottom), kEdge);
    return all;
  }();
  return pictures[static_cast<int>(track)];
}

Picture BackgroundBitmap() {
  static const Picture picture = bitmap(kBackground, kBackground);
  return picture;
}

}  // namespace zolb::progressbar
