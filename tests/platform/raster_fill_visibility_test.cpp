// Clearing and setting the back colour fill the whole surface. The surface may write that fill
// late, so these tests check that every operation after a fill sees it exactly as if it had been
// written at once, and that only a gradient that really paints every pixel hides it.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "raster_fixture.h"
#include "zolb/foundation/errors.h"

namespace zolb::testing {
namespace {

constexpr OLE_COLOR kRed = 0x0000FF;
constexpr OLE_COLOR kBlue = 0xFF0000;

TriVertex vertex(std::int32_t x, std::int32_t y, std::uint16_t grey) {
  return {x, y, grey, grey, grey, 0};
}

struct Operation {
  const char* name;
  std::function<void(platform::RasterSurface&)> run;
};

// Operations that read the pixels they draw over (blending, inverting) or draw only some of
// them; each must show the back colour around and under what it draws.
const std::vector<Operation>& operations() {
  static const std::vector<Operation> ops{
      {"pset", [](auto& s) { s.pset(2, 2, kBlue); }},
      {"line", [](auto& s) { s.line(1, 1, 7, 4, kBlue); }},
      {"box", [](auto& s) { s.box(1, 1, 6, 4, kBlue); }},
      {"filledBox", [](auto& s) { s.filledBox(1, 1, 3, 3, kBlue); }},
      {"circle", [](auto& s) { s.circle(4, 3, 2, kBlue); }},
      {"drawEdge", [](auto& s) { s.drawEdge({0, 0, 8, 6}, EDGE_RAISED, BF_RECT); }},
      {"drawFocusRect", [](auto& s) { s.drawFocusRect({0, 0, 8, 6}); }},
      {"drawText", [](auto& s) { s.drawText("&Ab", {0, 0, 8, 6}, DT_LEFT); }},
      {"paintPicture",
       [](auto& s) {
         s.paintPicture(makePicture(PictureData::Kind::Icon, 2, 2,
                                    {0x80FF0000u, 0x00000000u, 0xFF00FF00u, 0x40000000u}),
                        3, 2);
       }},
      {"partial gradient",
       [](auto& s) {
         const std::array<TriVertex, 2> v{vertex(0, 0, 0xFF00), vertex(8, 3, 0x8000)};
         const std::array<GradientRect, 1> r{{{0, 1}}};
         s.gradientFill(v, r, GRADIENT_FILL_RECT_V);
       }},
      {"triangle gradient",
       [](auto& s) {
         const std::array<TriVertex, 3> v{vertex(0, 0, 0xFF00), vertex(8, 0, 0x4000),
                                          vertex(0, 6, 0x8000)};
         const std::array<GradientTriangle, 1> t{{{0, 1, 2}}};
         s.gradientFill(v, t);
       }},
      {"resize", [](auto& s) { s.resize(10, 7); }},
  };
  return ops;
}

TEST(RasterFillVisibility, EveryOperationDrawsOverTheFillAsIfItWereWrittenAtOnce) {
  for (const bool viaCls : {false, true}) {
    for (const Operation& op : operations()) {
      SCOPED_TRACE(std::string(op.name) + (viaCls ? " after cls" : " after setBackColor"));
      auto late = pixelSurface(8, 6);
      auto early = pixelSurface(8, 6);
      for (auto* s : {&late, &early}) {
        s->setBackColor(kRed);
        if (viaCls) {
          s->pset(0, 0, kBlue);
          s->cls();
        }
      }
      (void)early.image();  // reading the pixels writes the fill
      op.run(late);
      op.run(early);
      EXPECT_EQ(picture(late, {{kRed, 'r'}}), picture(early, {{kRed, 'r'}}));
      EXPECT_EQ(late.image().px, early.image().px);
    }
  }
}

TEST(RasterFillVisibility, AGradientOverTheWholeSurfaceHidesTheFill) {
  auto s = pixelSurface(4, 3);
  s.setBackColor(kRed);
  const std::array<TriVertex, 2> v{vertex(-1, 0, 0xFF00), vertex(4, 5, 0x0000)};
  const std::array<GradientRect, 1> r{{{0, 1}}};
  s.gradientFill(v, r, GRADIENT_FILL_RECT_H);
  for (std::int32_t y = 0; y < 3; ++y)
    for (std::int32_t x = 0; x < 4; ++x) EXPECT_NE(s.pixel(x, y), kRed) << x << "," << y;
}

TEST(RasterFillVisibility, ARefusedGradientLeavesTheFill) {
  auto s = pixelSurface(4, 3);
  s.setBackColor(kRed);
  const std::array<TriVertex, 2> v{vertex(0, 0, 0xFF00), vertex(4, 3, 0x0000)};
  // The first rectangle covers everything, the second names a vertex that does not exist.
  const std::array<GradientRect, 2> r{{{0, 1}, {0, 2}}};
  EXPECT_THROW(s.gradientFill(v, r, GRADIENT_FILL_RECT_V), HostError);
  EXPECT_EQ(picture(s, {{kRed, 'r'}}), (std::vector<std::string>{"rrrr", "rrrr", "rrrr"}));
}

}  // namespace
}  // namespace zolb::testing
