// Composition of a control's image: image elements in twips over the drawn surface (stretched
// or at natural size, visible or not, in their stacking order) and embedded controls placed in
// the container's scale units.
#include <gtest/gtest.h>

#include <limits>

#include "probe_control.h"

namespace zolb::host_test {
namespace {

constexpr std::uint32_t kRed = 0xFFFF0000u;
constexpr std::uint32_t kGreen = 0xFF00FF00u;
constexpr std::uint32_t kBlue = 0xFF0000FFu;
constexpr std::uint32_t kYellow = 0xFFFFFF00u;

Picture solid(std::int32_t w, std::int32_t h, std::uint32_t argb) {
  return makePicture(PictureData::Kind::Bitmap, w, h,
                     std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h, argb));
}

// One row of an image as pixels.
std::vector<std::uint32_t> row(const platform::Image& image, std::int32_t y) {
  return {image.row(y), image.row(y) + image.width};
}

class CompositionTest : public ProbeHostTest {
 protected:
  // A probe of w x h pixels filled blue, with the given elements added in order.
  headless::HostedControl& withElements(std::int32_t w, std::int32_t h,
                                        std::vector<ImageElement> elements) {
    auto& hosted = place("ProbeControl", w, h);
    for (auto& e : elements) hosted.site().addImageElement(std::move(e));
    return hosted;
  }
};

TEST_F(CompositionTest, StretchedElementsSampleTheNearestSourcePixel) {
  // Two columns, red and green, stretched to 5 pixels: source x = floor((x + 0.5) * 2 / 5),
  // so the middle pixel (2.5 * 2 / 5 = 1) already takes the second column.
  const Picture twoColumns =
      makePicture(PictureData::Kind::Bitmap, 2, 1, {kRed, kGreen});
  auto& hosted = withElements(7, 1, {{"strip", "z", twoColumns, 15, 0, 75, 15, true}});
  EXPECT_EQ(row(hosted.compose(), 0),
            (std::vector<std::uint32_t>{kBlue, kRed, kRed, kGreen, kGreen, kGreen, kBlue}));
}

TEST_F(CompositionTest, UnstretchedElementsKeepTheirNaturalSize) {
  auto& hosted = withElements(6, 1, {{"cap", "z", solid(2, 1, kRed), 15, 0, 75, 15, false}});
  EXPECT_EQ(row(hosted.compose(), 0),
            (std::vector<std::uint32_t>{kBlue, kRed, kRed, kBlue, kBlue, kBlue}));
}

TEST_F(CompositionTest, TwipsBecomePixelsRoundedHalfToEven) {
  // 247.5 twips is 16.5 pixels, placed at 16; 262.5 twips is 17.5, placed at 18.
  auto& hosted = withElements(20, 2, {{"a", "", solid(1, 1, kRed), 247.5f, 0, 15, 15, false},
                                      {"b", "", solid(1, 1, kGreen), 262.5f, 15, 15, 15, false}});
  const platform::Image image = hosted.compose();
  EXPECT_EQ(image.at(16, 0), kRed);
  EXPECT_EQ(image.at(15, 0), kBlue);
  EXPECT_EQ(image.at(17, 0), kBlue);
  EXPECT_EQ(image.at(18, 1), kGreen);
  EXPECT_EQ(image.at(17, 1), kBlue);
}

TEST_F(CompositionTest, ElementsStackTopmostFirstAndHiddenOnesAreNotShown) {
  // Added topmost first: red over green over the yellow background strip.
  auto& hosted = withElements(
      6, 1,
      {{"top", "z", solid(1, 1, kRed), 0, 0, 30, 15, true},
       {"middle", "z", solid(1, 1, kGreen), 0, 0, 60, 15, true},
       {"hidden", "y", solid(1, 1, kRed), 0, 0, 90, 15, true, false},
       {"back", "z", solid(1, 1, kYellow), 0, 0, 75, 15, true}});
  const auto list = hosted.site().imageElements();
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0]->name, "top");
  EXPECT_EQ(list[3]->name, "back");
  EXPECT_EQ(row(hosted.compose(), 0),
            (std::vector<std::uint32_t>{kRed, kRed, kGreen, kGreen, kYellow, kBlue}));

  // Elements are changed in place through the references the site handed out.
  list[0]->visible = false;
  list[2]->visible = true;
  EXPECT_EQ(row(hosted.compose(), 0),
            (std::vector<std::uint32_t>{kGreen, kGreen, kGreen, kGreen, kRed, kRed}));
}

TEST_F(CompositionTest, ElementsKeepTheirPlaceWhileMoreAreAdded) {
  // Controls keep the reference addImageElement returns and add further elements after it.
  auto& hosted = place("ProbeControl", 2, 1);
  ImageElement& first =
      hosted.site().addImageElement({"first", "z", solid(1, 1, kRed), 0, 0, 15, 15, false});
  for (int i = 0; i < 100; ++i)
    hosted.site().addImageElement({"filler", "", solid(1, 1, kGreen), 15, 0, 15, 15, false, false});
  first.left = 15;
  const auto list = hosted.site().imageElements();
  ASSERT_EQ(list.size(), 101u);
  EXPECT_EQ(list[0], &first);
  EXPECT_EQ(row(hosted.compose(), 0), (std::vector<std::uint32_t>{kBlue, kRed}));
}

TEST_F(CompositionTest, ElementsBeyondTheSurfaceAreClippedWithoutWork) {
  const float huge = std::numeric_limits<float>::max();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  auto& hosted = withElements(
      3, 1,
      {{"wide", "", solid(1, 1, kRed), 15, 0, huge, 15, true},
       {"far", "", solid(1, 1, kGreen), huge, 0, 15, 15, true},
       {"before", "", solid(1, 1, kGreen), -huge, 0, 15, 15, true},
       {"negative", "", solid(1, 1, kGreen), 0, 0, -30, 15, true},
       {"undefined", "", solid(1, 1, kGreen), nan, nan, nan, nan, true},
       {"none", "", nullptr, 0, 0, 15, 15, true}});
  EXPECT_EQ(row(hosted.compose(), 0), (std::vector<std::uint32_t>{kBlue, kRed, kRed}));
}

TEST_F(CompositionTest, EmbeddedControlsArePlacedInTheContainersUnitsLaterAboveEarlier) {
  // The box is in twips: 33 x 2 pixels is 495 twips wide, so each half is 247.5 twips, 16.5
  // pixels: the left probe 16 wide at 0, the right one 16 wide at 16 (half to even).
  auto& box = place("ProbeBox", 33, 2);
  Probe& left = probe(*box.embeddedControls()[0]);
  Probe& right = probe(*box.embeddedControls()[1]);
  left.fill = RGB(255, 0, 0);
  right.fill = RGB(0, 255, 0);
  box.embeddedControls()[0]->deliver("Resize");
  box.embeddedControls()[1]->deliver("Resize");

  auto& handle = *dynamic_cast<ProbeBox&>(box.control()).children[1];
  EXPECT_EQ(handle.left(), 240);  // 16 pixels in the container's twips
  EXPECT_EQ(handle.width(), 240);
  EXPECT_EQ(box.embeddedControls()[1]->placeLeft(), 16);

  platform::Image image = box.compose();
  EXPECT_EQ(image.at(0, 0), kRed);
  EXPECT_EQ(image.at(15, 1), kRed);
  EXPECT_EQ(image.at(16, 0), kGreen);
  EXPECT_EQ(image.at(31, 1), kGreen);
  EXPECT_EQ(image.at(32, 0), kYellow);  // the box's own surface shows beside them

  // Moved over the left one, the right probe (added later) covers it.
  handle.setLeft(120);
  image = box.compose();
  EXPECT_EQ(image.at(7, 0), kRed);
  EXPECT_EQ(image.at(8, 0), kGreen);
  EXPECT_EQ(image.at(23, 0), kGreen);
  EXPECT_EQ(image.at(24, 0), kYellow);
}

TEST_F(CompositionTest, EmbeddedControlsFollowTheContainersScaleMode) {
  auto& box = place("ProbeBox", 40, 20);
  box.surface().setScaleMode(ScaleMode::Pixels);
  auto& handle = *dynamic_cast<ProbeBox&>(box.control()).children[1];
  handle.setTop(3);
  handle.setHeight(7.5f);  // half to even: 8
  EXPECT_EQ(box.embeddedControls()[1]->placeTop(), 3);
  EXPECT_EQ(box.embeddedControls()[1]->surface().heightPx(), 8);
  EXPECT_EQ(handle.height(), 8);
}

}  // namespace
}  // namespace zolb::host_test
