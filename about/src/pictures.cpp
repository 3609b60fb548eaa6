/*
 * Draws the built-in pictures into a Canvas, a row-major grid of 0xAARRGGBB pixels. The pictures
 * come either from character art, mapped through a palette, or from gradients, frames and scaled 5
 * x 7 glyph text. The fixed pictures are each built once in a function-local static and returned
 * by value afterwards. Canvas::picture takes the pixels by move, so a canvas is finished once it
 * is turned into a picture. Only infoPagePicture draws afresh on every call, at a size clamped to
 * 1..1024.
 */
#include "zolb/about/pictures.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace zolb {
namespace {

// The project's colours, as 0xAARRGGBB pixels.
constexpr std::uint32_t kClear = 0x00000000u;
// Every colour except kClear has alpha 0xFF.
constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kNavy = 0xFF1A3A8Au;
constexpr std::uint32_t kBlue = 0xFF3F78D8u;
constexpr std::uint32_t kSky = 0xFFCFE2FFu;
constexpr std::uint32_t kGold = 0xFFF2C230u;

// Palette of the character pictures below.
std::uint32_t paletteColour(char c) {
  // Any character outside the palette, including '.', maps to kClear, whose alpha is 0.
  switch (c) {
    case 'K': return kBlack;
    case 'W': return kWhite;
    case 'N': return kNavy;
    case 'B': return kBlue;
    case 'S': return kSky;
    case 'Y': return kGold;
    default: return kClear;
  }
}

// The window icon: a white "Z" on a blue tile.
constexpr std::array<std::string_view, 16> kIconArt = {
    "................",
    "..NNNNNNNNNNNN..",
    ".NBBBBBBBBBBBBN.",
    ".NBWWWWWWWWWWBN.",
    ".NBWWWWWWWWWWBN.",
    ".NBBBBBBBWWWBBN.",
    ".NBBBBBBWWWBBBN.",
    ".NBBBBBWWWBBBBN.",
    ".NBBBBWWWBBBBBN.",
    ".NBBBWWWBBBBBBN.",
    ".NBBWWWBBBBBBBN.",
    ".NBWWWWWWWWWWBN.",
    ".NBWWWWWWWWWWBN.",
    ".NBBBBBBBBBBBBN.",
    "..NNNNNNNNNNNN..",
    "................",
};

// The pointing hand over link labels; the fingertip is the hot spot (12, 2).
constexpr std::array<std::string_view, 32> kHandArt = {
    "................................",
    "................................",
    "...........KK...................",
    "..........KWWK..................",
    "..........KWWK..................",
    "..........KWWK..................",
    "..........KWWK..................",
    "..........KWWKKK................",
    "..........KWWKWWKKK.............",
    "..........KWWKWWKWWKK...........",
    ".......KK.KWWKWWKWWKWK..........",
    ".......KWKKWWWWWWWWKWK..........",
    ".......KWWKWWWWWWWWWWK..........",
    "........KWKWWWWWWWWWWK..........",
    "........KWWWWWWWWWWWWK..........",
    ".........KWWWWWWWWWWWK..........",
    ".........KWWWWWWWWWWK...........",
    "..........KWWWWWWWWWK...........",
    "..........KWWWWWWWWK............",
    "...........KWWWWWWWK............",
    "...........KWWWWWWWK............",
    "...........KKKKKKKKK............",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};

// A 5 x 7 letter for each character of the project's name.
struct Glyph {
  // rows[gy][gx] is '#' where the glyph has a pixel; any other character leaves that pixel
  // untouched.
  char c;
  std::array<std::string_view, 7> rows;
};
// A character missing from this table draws nothing but still takes up its advance.
constexpr Glyph kGlyphs[] = {
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'_', {".....", ".....", ".....", ".....", ".....", ".....", "#####"}},
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'3', {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}},
};
constexpr std::int32_t kGlyphWidth = 5;
constexpr std::int32_t kGlyphHeight = 7;
// The advance is the glyph width plus one empty column between letters.
constexpr std::int32_t kGlyphAdvance = 6;

class Canvas {
 public:
  // The pixel count is computed in size_t, so w * h cannot overflow int; every pixel starts as
  // fill.
  Canvas(std::int32_t w, std::int32_t h, std::uint32_t fill)
      : w_(w), h_(h), px_(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {}

  // Out-of-range coordinates are silently dropped, and frame and text rely on this when they reach
  // past the edges.
  void set(std::int32_t x, std::int32_t y, std::uint32_t c) {
    // Row-major order: pixel (x, y) is at y * width + x.
    if (x >= 0 && y >= 0 && x < w_ && y < h_) px_[static_cast<std::size_t>(y) * w_ + x] = c;
  }

  // A vertical blend from top to bottom colour, row by row.
  void verticalGradient(std::uint32_t top, std::uint32_t bottom) {
    for (std::int32_t y = 0; y < h_; ++y) {
      // t runs from 0 on the top row to 1 on the bottom row; for a height of 32, row 31 gets t =
      // 31 / 31 = 1. With a single row, t is 0 and only the top colour is used.
      const std::uint32_t c = blend(top, bottom, h_ > 1 ? double(y) / (h_ - 1) : 0.0);
      for (std::int32_t x = 0; x < w_; ++x) set(x, y, c);
    }
  }

  void frame(std::uint32_t c) {
    // With a height of 1 the top and bottom edges are the same row.
    for (std::int32_t x = 0; x < w_; ++x) set(x, 0, c), set(x, h_ - 1, c);
    for (std::int32_t y = 0; y < h_; ++y) set(0, y, c), set(w_ - 1, y, c);
  }

  // Writes text in the glyphs above, each glyph pixel a scale x scale square.
  void text(std::string_view s, std::int32_t x, std::int32_t y, std::int32_t scale,
            std::uint32_t c) {
    // Each character is matched against the glyph table, and each glyph pixel is filled as a scale
    // x scale square at x + gx * scale, y + gy * scale.
    for (char ch : s) {
      for (const Glyph& g : kGlyphs) {
        if (g.c != ch) continue;
        for (std::int32_t gy = 0; gy < kGlyphHeight; ++gy)
          for (std::int32_t gx = 0; gx < kGlyphWidth; ++gx)
            if (g.rows[gy][gx] == '#')
              for (std::int32_t dy = 0; dy < scale; ++dy)
                for (std::int32_t dx = 0; dx < scale; ++dx)
                  set(x + gx * scale + dx, y + gy * scale + dy, c);
      }
      // The pen advances by 6 * scale per character, whether or not a glyph was drawn.
      x += kGlyphAdvance * scale;
    }
  }

  // The && qualifier allows this only on an rvalue, so callers write std::move(canvas); the pixel
  // vector is moved out.
  Picture picture(PictureData::Kind kind) && { return makePicture(kind, w_, h_, std::move(px_)); }

 private:
  // Only the three low bytes (shifts 0, 8 and 16) are mixed, and the result is always opaque. For
  // example, a channel of 0 blended toward 200 at t = 0.25 gives 50.
  static std::uint32_t blend(std::uint32_t a, std::uint32_t b, double t) {
    std::uint32_t out = 0xFF000000u;
    for (int shift = 0; shift <= 16; shift += 8) {
      const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
      out |= static_cast<std::uint32_t>(roundHalfEven(ca + (cb - ca) * t)) << shift;
    }
    return out;
  }

  std::int32_t w_, h_;
  std::vector<std::uint32_t> px_;
};

std::int32_t textWidth(std::string_view s, std::int32_t scale) {
  // The trailing gap column is left out. For example, "ZOLB" is (4 * 6 - 1) * 1 = 23 pixels, so on
  // a 32-pixel logo it starts at (32 - 23) / 2 = 4.
  return (static_cast<std::int32_t>(s.size()) * kGlyphAdvance - 1) * scale;
}

template <std::size_t N>
Picture fromArt(const std::array<std::string_view, N>& rows) {
  // The width is taken from the first row, so every row of the art must have the same length.
  const auto w = static_cast<std::int32_t>(rows[0].size());
  Canvas canvas(w, static_cast<std::int32_t>(N), kClear);
  for (std::int32_t y = 0; y < static_cast<std::int32_t>(N); ++y)
    for (std::int32_t x = 0; x < w; ++x) canvas.set(x, y, paletteColour(rows[y][x]));
  return std::move(canvas).picture(PictureData::Kind::Icon);
}

}  // namespace

Picture aboutIcon() {
  // The art is drawn on the first call only; later calls return the stored picture.
  static const Picture icon = fromArt(kIconArt);
  return icon;
}

Picture linkCursor() {
  static const Picture hand = fromArt(kHandArt);
  return hand;
}

Picture aboutLogo() {
  static const Picture logo = [] {
    Canvas c(32, 32, kNavy);
    c.verticalGradient(kNavy, kBlue);
    c.frame(kBlack);
    // "AX3" on the next line is 17 pixels wide and starts at x 7.
    c.text("ZOLB", (32 - textWidth("ZOLB", 1)) / 2, 6, 1, kWhite);
    c.text("AX3", (32 - textWidth("AX3", 1)) / 2, 18, 1, kGold);
    return std::move(c).picture(PictureData::Kind::Bitmap);
  }();
  return logo;
}

Picture aboutBanner() {
  static const Picture banner = [] {
    Canvas c(72, 16, kSky);
    c.frame(kBlue);
    // "ZOLB_AX3" is 47 pixels wide, so it starts at (72 - 47) / 2 = 12.
    c.text("ZOLB_AX3", (72 - textWidth("ZOLB_AX3", 1)) / 2, 4, 1, kNavy);
    return std::move(c).picture(PictureData::Kind::Bitmap);
  }();
  return banner;
}

Picture infoPagePicture(std::int32_t widthPx, std::int32_t heightPx) {
  // A side of 0 or less becomes 1, and 5000 becomes 1024.
  const std::int32_t w = std::clamp(widthPx, 1, 1024);
  const std::int32_t h = std::clamp(heightPx, 1, 1024);
  Canvas c(w, h, kNavy);
  c.verticalGradient(kNavy, kSky);
  constexpr std::int32_t kScale = 4;
  // At scale 4 the text is 188 pixels wide and 28 tall. On a page narrower than 188 the start x is
  // negative, and Canvas::set clips whatever falls off the edges.
  c.text("ZOLB_AX3", (w - textWidth("ZOLB_AX3", kScale)) / 2, 24, kScale, kWhite);
  return std::move(c).picture(PictureData::Kind::Bitmap);
}

}  // namespace zolb
