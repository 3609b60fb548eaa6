// The surface's state: scale modes, colours kept as given, clearing, resizing, size limits and
// the font object handed out.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <utility>

#include "raster_fixture.h"
#include "zolb/platform/system_colors.h"

namespace zolb::testing {
namespace {

// A surface built directly starts in twips with a white back colour, fore colour 0 and the default
// font shown.
TEST(RasterSurface, StartsWhiteInTheGivenModeWithTheFormDefaults) {
  platform::RasterSurface s(4, 3, std::make_shared<FixedTextEngine>());
  EXPECT_EQ(s.scaleMode(), ScaleMode::Twips);
  EXPECT_EQ(picture(s), (std::vector<std::string>(3, "....")));
  EXPECT_EQ(s.backColor(), RGB(255, 255, 255));
  EXPECT_EQ(s.foreColor(), 0u);
  EXPECT_EQ(s.font()->name, "MS Sans Serif");
  EXPECT_FLOAT_EQ(s.font()->size, 8.25f);
}

// One mode with the 96 × 48 surface's expected size in that mode's units.
struct ScaleCase {
  ScaleMode mode;
  float width, height;
};

// Per pixel there are 15 twips, 0.75 points and 2540/96 HIMETRIC, so 96 pixels give 1440, 72 and
// 2540.
TEST(RasterSurface, ScaleSizeInEveryMode) {
  auto s = pixelSurface(96, 48);
  for (const ScaleCase c : {ScaleCase{ScaleMode::Pixels, 96, 48}, {ScaleMode::Twips, 1440, 720},
                            {ScaleMode::Points, 72, 36}, {ScaleMode::Himetric, 2540, 1270}}) {
    s.setScaleMode(c.mode);
    EXPECT_EQ(s.scaleMode(), c.mode);
    EXPECT_FLOAT_EQ(s.scaleWidth(), c.width);
    EXPECT_FLOAT_EQ(s.scaleHeight(), c.height);
  }
  // The user mode keeps the scale in force, here HIMETRIC.
  s.setScaleMode(ScaleMode::User);
  // User mode keeps the HIMETRIC scale that was in force, so the width stays 2540.
  EXPECT_EQ(s.scaleMode(), ScaleMode::User);
  EXPECT_FLOAT_EQ(s.scaleWidth(), 2540);
}

TEST(RasterSurface, ScaleConversionIsUnrounded) {
  auto s = pixelSurface(10, 10);
  // 1000 × 96/2540 = 37.795…, 847 × 96/2540 = 32.0126…, 247.5/15 = 16.5 and 3 × 0.75 = 2.25 all
  // keep their fractions.
  EXPECT_FLOAT_EQ(s.scaleX(1000, ScaleMode::Himetric, ScaleMode::Pixels), 37.795276f);
  EXPECT_FLOAT_EQ(s.scaleY(847, ScaleMode::Himetric, ScaleMode::Pixels), 32.012598f);
  EXPECT_FLOAT_EQ(s.scaleX(247.5f, ScaleMode::Twips, ScaleMode::Pixels), 16.5f);
  EXPECT_FLOAT_EQ(s.scaleY(3, ScaleMode::Pixels, ScaleMode::Points), 2.25f);
  s.setScaleMode(ScaleMode::Twips);
  // The user scale is twips, set just before, so 2 units are 2/15 of a pixel.
  EXPECT_FLOAT_EQ(s.scaleX(2, ScaleMode::User, ScaleMode::Pixels), 2.0f / 15);
}

TEST(RasterSurface, WholePixelsInOtherUnitsFloorToThemselves) {
  auto s = pixelSurface(100, 1);
  s.setScaleMode(ScaleMode::Himetric);
  s.pset(2540, 0, 0);  // exactly 96 pixels
  s.pset(1270, 0, 0);  // exactly 48 pixels
  s.setScaleMode(ScaleMode::Points);
  s.pset(0.75f, 0, 0);  // exactly 1 pixel
  // 0.74 points is about 0.987 pixel, which lands on pixel 0, while 0.75 reaches pixel 1.
  s.pset(0.74f, 0, 0);  // just short of it
  std::string expected(100, '.');
  expected[0] = expected[1] = expected[48] = expected[96] = '#';
  EXPECT_EQ(picture(s, {{0, '#'}})[0], expected);
}

TEST(RasterSurface, BackColourFillsAtOnceAndClearUsesIt) {
  auto s = pixelSurface(3, 2);
  // setBackColor repaints the whole surface at once, wiping this black pixel.
  s.pset(1, 1, 0);
  s.setBackColor(RGB(1, 2, 3));
  EXPECT_EQ(picture(s, {{RGB(1, 2, 3), 'b'}}), (std::vector<std::string>{"bbb", "bbb"}));
  s.pset(1, 1, 0);
  // cls fills with the current back colour, not white.
  s.cls();
  EXPECT_EQ(picture(s, {{RGB(1, 2, 3), 'b'}}), (std::vector<std::string>{"bbb", "bbb"}));
}

TEST(RasterSurface, ResizeKeepsTheImageAndExtendsWithTheBackColour) {
  auto s = pixelSurface(2, 2);
  s.setBackColor(RGB(1, 2, 3));
  s.pset(1, 1, 0);
  // Growing keeps the old pixels where they were and fills the new area with the back colour;
  // shrinking then crops.
  s.resize(3, 3);
  const std::map<OLE_COLOR, char> legend{{RGB(1, 2, 3), 'b'}, {0, '#'}};
  EXPECT_EQ(picture(s, legend), (std::vector<std::string>{"bbb", "b#b", "bbb"}));
  s.resize(2, 1);
  EXPECT_EQ(picture(s, legend), (std::vector<std::string>{"bb"}));
  s.resize(0, 0);
  EXPECT_EQ(s.scaleWidth(), 0);
  // A refused resize leaves the previous size, here 0.
  EXPECT_THROW(s.resize(platform::kMaxSide + 1, 1), platform::SizeLimitError);
  EXPECT_EQ(s.widthPx(), 0);
}

TEST(RasterSurface, SizeLimits) {
  // Each pair must fail: negative sides, a side above kMaxSide, 8192 × 8193 and 2^40 square.
  for (const auto& [w, h] : {std::pair<std::int64_t, std::int64_t>{-1, 1}, {1, -1},
                             {platform::kMaxSide + 1, 1}, {1, platform::kMaxSide + 1},
                             {8192, 8193}, {std::int64_t{1} << 40, std::int64_t{1} << 40}})
    EXPECT_THROW(platform::checkSize(w, h, "a test image"), platform::SizeLimitError)
        << w << " x " << h;
  EXPECT_NO_THROW(platform::checkSize(0, 0, "a test image"));
  EXPECT_NO_THROW(platform::checkSize(platform::kMaxSide, 4096, "a test image"));
  EXPECT_THROW(platform::RasterSurface(70000, 70000, std::make_shared<FixedTextEngine>()),
               platform::SizeLimitError);
}

TEST(RasterSurface, SystemColoursAreKeptAndResolvedWhenDrawing) {
  auto s = pixelSurface(2, 1);
  // Getters return system colour values exactly as set; they are resolved only when pixels are
  // written, as the two reads below show.
  s.setBackColor(kSysButtonShadow);
  EXPECT_EQ(s.backColor(), kSysButtonShadow);
  s.setForeColor(0x80000012u);
  EXPECT_EQ(s.foreColor(), 0x80000012u);
  s.pset(1, 0, 0x80000016u);
  EXPECT_EQ(s.pixel(0, 0), RGB(0xAC, 0xA8, 0x99));
  EXPECT_EQ(s.pixel(1, 0), RGB(0xF1, 0xEF, 0xE2));
}

TEST(RasterSurface, FontChangesMakeANewObjectAndLeaveHandedOutOnesAlone) {
  auto s = pixelSurface(2, 2);
  // Font is compared by identity, so setting a value equal to the current one must keep the same
  // object.
  const Font before = s.font();
  s.setFontBold(false);  // no change: the same object
  s.setFontName("MS Sans Serif");
  EXPECT_EQ(s.font(), before);
  s.setFontBold(true);
  s.setFontName("Tahoma");
  s.setFontSize(11.25f);
  s.setFontItalic(true);
  s.setFontUnderline(true);
  s.setFontStrikethru(true);
  // Changes build a new font object, and the handed-out one keeps its old values.
  EXPECT_NE(s.font(), before);
  EXPECT_FALSE(before->bold);
  EXPECT_EQ(before->name, "MS Sans Serif");
  const FontDesc& now = *s.font();
  EXPECT_TRUE(now.bold && now.italic && now.underline && now.strikethrough);
  EXPECT_EQ(now.name, "Tahoma");
  EXPECT_FLOAT_EQ(now.size, 11.25f);
}

TEST(RasterSurface, TextUsesTheCurrentFontAndScale) {
  auto engine = std::make_shared<FixedTextEngine>();
  // The surface is 40 × 20 pixels with twips as its scale, so measurements come back multiplied by
  // 15.
  platform::RasterSurface s(40, 20, engine, ScaleMode::Twips);
  s.setFontName("Courier");
  // Fixed metrics: 6 pixels per character ("&" included), 13 pixels per line.
  EXPECT_FLOAT_EQ(s.textWidth("ab&"), 18 * 15);
  // One line of 13 pixels is 13 × 15 twips.
  EXPECT_FLOAT_EQ(s.textHeight("ab"), 13 * 15);
  // Measuring hands the current font to the engine, whose last realised font can then be checked.
  ASSERT_TRUE(engine->lastRealised());
  EXPECT_EQ(engine->lastRealised()->name, "Courier");
  s.setFontBold(true);
  // The bold change and the switch to pixels both apply to the next measurement: 6 pixels for one
  // character, in bold.
  s.setScaleMode(ScaleMode::Pixels);
  EXPECT_FLOAT_EQ(s.textWidth("x"), 6);
  EXPECT_TRUE(engine->lastRealised()->bold);
}

TEST(RasterSurface, TextIsDrawnInTheResolvedForeColour) {
  auto s = pixelSurface(20, 15);
  s.setForeColor(0x8000000Du);  // the highlight colour of the palette
  s.drawText("a", {0, 0, 20, 15}, DT_SINGLELINE);
  bool found = false;
  // Any pixel may carry the glyph, since the engine decides where it draws, so the whole image is
  // searched for the resolved colour.
  for (const std::uint32_t px : s.image().px)
    found = found || platform::toRgb(px) == RGB(0x31, 0x6A, 0xC5);
  EXPECT_TRUE(found);
}

// A host presents the surface again when its revision moved, so every call that can change a
// pixel or the size must move it (even one that clips to nothing), and the others must not.
TEST(RasterSurface, EveryDrawingCallMovesTheRevisionAndNothingElseDoes) {
  auto s = pixelSurface(8, 6);
  const std::array<TriVertex, 2> band{TriVertex{0, 0, 0, 0, 0, 0},
                                      TriVertex{8, 6, 0xFF00, 0, 0, 0}};
  const Picture dot = makePicture(PictureData::Kind::Bitmap, 1, 1, {0xFF000000u});
  const std::array<GradientRect, 1> rect{GradientRect{0, 1}};
  const std::array<GradientTriangle, 1> triangle{GradientTriangle{0, 1, 1}};
  // Every entry can change a pixel or the size; the far-off pset shows one that clips to nothing
  // still counts.
  const std::pair<const char*, std::function<void()>> drawing[] = {
      {"resize", [&] { s.resize(9, 6); }},
      {"cls", [&] { s.cls(); }},
      {"setBackColor", [&] { s.setBackColor(RGB(1, 2, 3)); }},
      {"line", [&] { s.line(0, 0, 5, 3, 0); }},
      {"box", [&] { s.box(1, 1, 4, 4, 0); }},
      {"filledBox", [&] { s.filledBox(1, 1, 4, 4, 0); }},
      {"pset", [&] { s.pset(100, 100, 0); }},  // outside, and still counted
      {"circle", [&] { s.circle(3, 3, 2, 0); }},
      {"paintPicture", [&] { s.paintPicture(dot, 0, 0); }},
      {"drawText", [&] { s.drawText("a", {0, 0, 8, 6}, DT_SINGLELINE); }},
      {"drawFocusRect", [&] { s.drawFocusRect({0, 0, 8, 6}); }},
      {"drawEdge", [&] { s.drawEdge({0, 0, 8, 6}, 5, 15); }},
      {"gradientFill rect", [&] { s.gradientFill(band, rect, 1); }},
      {"gradientFill triangle", [&] { s.gradientFill(band, triangle); }},
  };
  // Each call must strictly raise the revision, not merely leave it unchanged.
  for (const auto& [name, call] : drawing) {
    const std::uint64_t before = s.revision();
    call();
    EXPECT_GT(s.revision(), before) << name;
  }
  // State setters, measuring, reading the image and refresh must all leave the revision where it
  // is.
  const std::uint64_t settled = s.revision();
  s.setForeColor(RGB(9, 9, 9));
  s.setFillStyle(0);
  s.setFontBold(true);
  s.setScaleMode(ScaleMode::Twips);
  (void)s.textWidth("abc");
  (void)s.image();
  s.refresh();
  EXPECT_EQ(s.revision(), settled);
}

// refreshCount counts refresh calls, which, as the previous test shows, do not move the revision.
TEST(RasterSurface, CountsRefreshes) {
  auto s = pixelSurface(1, 1);
  s.refresh();
  s.refresh();
  EXPECT_EQ(s.refreshCount(), 2);
}

}  // namespace
}  // namespace zolb::testing
