// The system's three-dimensional edge: ring pixels, colours per kind, soft and middle flags.
#include <gtest/gtest.h>

#include <limits>

#include "raster_fixture.h"

namespace zolb::testing {
namespace {

// Blue is none of the scheme's colours, so any pixel the edge leaves unpainted shows as '.'.
constexpr OLE_COLOR kBack = RGB(0, 0, 255);
// The blue desktop scheme: 3D light, dark shadow, button highlight, button shadow, face.
const std::map<OLE_COLOR, char> kLegend{{kBack, '.'},
                                        {RGB(0xF1, 0xEF, 0xE2), 'L'},
                                        {RGB(0x71, 0x6F, 0x64), 'D'},
                                        {RGB(0xFF, 0xFF, 0xFF), 'H'},
                                        {RGB(0xAC, 0xA8, 0x99), 'S'},
                                        {RGB(0xEC, 0xE9, 0xD8), 'F'}};

// Draws one edge on a fresh surface filled with kBack and returns it as rows of legend characters,
// so each case compares whole pictures.
std::vector<std::string> edge(std::int32_t w, std::int32_t h, const Rect& r, std::uint32_t kind,
                              std::uint32_t flags) {
  auto s = pixelSurface(w, h);
  s.setBackColor(kBack);
  s.drawEdge(r, kind, flags);
  return picture(s, kLegend);
}

// One parameter set, whose name becomes the test's suffix through the naming lambda below.
struct EdgeCase {
  const char* name;
  std::uint32_t kind, flags;
  std::vector<std::string> expected;
};

class EdgeRings : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(EdgeRings, PaintsTheRingsOfTheKind) {
  const EdgeCase& c = GetParam();
  // The rectangle is left, top, right, bottom with the far two excluded, so it covers the whole
  // 6x5 surface. The two rings leave columns 2 and 3 of row 2, which stay background unless
  // BF_MIDDLE fills them with the face colour.
  EXPECT_EQ(edge(6, 5, {0, 0, 6, 5}, c.kind, c.flags), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Raster, EdgeRings,
    ::testing::Values(
        // The bottom and right sides own the far corners of each ring.
        EdgeCase{"Raised", EDGE_RAISED, BF_RECT,
                 {"LLLLLD", "LHHHSD", "LH..SD", "LSSSSD", "DDDDDD"}},
        EdgeCase{"Sunken", EDGE_SUNKEN, BF_RECT,
                 {"SSSSSH", "SDDDLH", "SD..LH", "SLLLLH", "HHHHHH"}},
        EdgeCase{"RaisedSoft", EDGE_RAISED, BF_RECT | BF_SOFT,
                 {"HHHHHD", "HLLLSD", "HL..SD", "HSSSSD", "DDDDDD"}},
        EdgeCase{"SunkenSoft", EDGE_SUNKEN, BF_RECT | BF_SOFT,
                 {"DDDDDH", "DSSSLH", "DS..LH", "DLLLLH", "HHHHHH"}},
        EdgeCase{"RaisedMiddle", EDGE_RAISED, BF_RECT | BF_MIDDLE,
                 {"LLLLLD", "LHHHSD", "LHFFSD", "LSSSSD", "DDDDDD"}},
        EdgeCase{"OuterOnly", BDR_RAISEDOUTER, BF_RECT,
                 {"LLLLLD", "L....D", "L....D", "L....D", "DDDDDD"}},
        // Without the far sides the near ones run to the rectangle's end.
        EdgeCase{"TopLeftOnly", EDGE_RAISED, BF_TOP | BF_LEFT,
                 {"LLLLLL", "LHHHH.", "LH....", "LH....", "L....."}},
        EdgeCase{"BottomRightOnly", EDGE_RAISED, BF_BOTTOM | BF_RIGHT,
                 {".....D", "....SD", "....SD", ".SSSSD", "DDDDDD"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RasterEdge, RectanglesOffTheSurfaceClip) {
  // Columns -2 to 2 and rows -2 to 1: only the inner ring's bottom row and right column and the
  // outer ring's far sides reach the surface. Row 0 reads S, S (the inner corner goes to the
  // bottom and right), then the outer D.
  EXPECT_EQ(edge(4, 3, {-2, -2, 3, 2}, EDGE_RAISED, BF_RECT),
            (std::vector<std::string>{"SSD.", "DDD.", "...."}));
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  // Every ring lies far off the surface, so only the middle fill shows.
  EXPECT_EQ(edge(3, 2, {kMin, kMin, kMax, kMax}, EDGE_SUNKEN, BF_RECT | BF_MIDDLE),
            (std::vector<std::string>{"FFF", "FFF"}));
  // Right below left and bottom above top paints nothing, not even the middle.
  EXPECT_EQ(edge(3, 2, {2, 1, 1, 0}, EDGE_RAISED, BF_RECT | BF_MIDDLE),
            (std::vector<std::string>{"...", "..."}));
}

}  // namespace
}  // namespace zolb::testing
