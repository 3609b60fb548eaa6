// Clearing and setting the back colour fill the whole surface. The surface may write that fill
// late, so these tests check that every operation after a fill sees it exactly as if it had been
// written at once, and that only a gradient that really paints every pixel hides it.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>
#include <span>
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

// Random sequences of fills and of the operations that paint rectangles opaque (which the
// surface paints at once, writing a pending fill only around them), mixed with operations that
// need the fill written. The same sequence on a surface whose pixels are read after every
// step, which writes every fill at once, must give the same image.
TEST(RasterFillVisibility, RectanglesPaintedOverAPendingFillGiveTheImageOfAFillWrittenAtOnce) {
  const std::array<OLE_COLOR, 4> colours{kRed, kBlue, 0x00FF00, 0x80000005};
  // Small surfaces write the fill at once; larger ones keep holes, walking round large ones
  // and keeping the pixels of tiny ones aside.
  for (const auto& [w, h] :
       {std::pair{1, 1}, std::pair{7, 5}, std::pair{13, 9}, std::pair{70, 60}, std::pair{9, 500}}) {
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
      SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " seed " + std::to_string(seed));
      Sequence random(seed);
      auto late = pixelSurface(w, h);
      auto early = pixelSurface(w, h);
      auto coordinate = [&](std::int32_t size) -> float {
        switch (random.next(0, 15)) {
          case 0: return -1e9f;
          case 1: return 1e9f;
          case 2: return std::numeric_limits<float>::quiet_NaN();
          default: return static_cast<float>(random.next(-2, size + 1));
        }
      };
      for (int step = 0; step < 40; ++step) {
        const OLE_COLOR c = colours[random.next(0, 3)];
        const float x1 = coordinate(w), y1 = coordinate(h), x2 = coordinate(w), y2 = coordinate(h);
        const std::int64_t op = random.next(0, 9);
        const bool solid = random.next(0, 1) == 1;
        const std::array<TriVertex, 2> v{
            vertex(static_cast<std::int32_t>(random.next(-2, w + 1)),
                   static_cast<std::int32_t>(random.next(-2, h + 1)), 0xFF00),
            vertex(static_cast<std::int32_t>(random.next(-2, w + 1)),
                   static_cast<std::int32_t>(random.next(-2, h + 1)), 0x2000)};
        const std::array<GradientRect, 2> rects{{{0, 1}, {1, 0}}};
        const std::array<GradientRect, 2> refused{{{0, 1}, {0, 2}}};
        for (auto* s : {&late, &early}) {
          switch (op) {
            case 0: s->cls(); break;
            case 1: s->setBackColor(c); break;
            case 2: s->filledBox(x1, y1, x2, y2, c); break;
            case 3:
              s->setFillStyle(solid ? kFillSolid : kFillTransparent);
              s->setFillColor(c);
              s->box(x1, y1, x2, y2, colours[0]);
              break;
            case 4:
            case 5: s->pset(x1, y1, c); break;
            case 6: s->gradientFill(v, std::span(rects).first(solid ? 2 : 1), GRADIENT_FILL_RECT_V); break;
            case 7: s->gradientFill(v, rects, GRADIENT_FILL_RECT_H); break;
            case 8: EXPECT_THROW(s->gradientFill(v, refused, GRADIENT_FILL_RECT_V), HostError); break;
            default: s->line(x1, y1, x2, y2, c); break;
          }
        }
        (void)early.image();
      }
      ASSERT_EQ(late.image().px, early.image().px);
    }
  }
}

}  // namespace
}  // namespace zolb::testing
