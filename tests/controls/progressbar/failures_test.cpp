// A failing drawing or layout step is skipped and the rest of the redraw still runs; nothing
// reaches the caller.
#include <gtest/gtest.h>

#include "bar_fixture.h"

namespace zolb::testing {
namespace {

using ProgressbarFailures = BarTest;

TEST_F(ProgressbarFailures, AFailingFrameLineIsSkippedAndTheRestDrawn) {
  MarvoltProgressbar3& b = place();
  host_.failures().failNth("line", 1);  // the top outline of the XP frame
  EXPECT_NO_THROW(b.setWert(50));
  EXPECT_EQ(pixel(50, 0), 0xFFFFFFu);
  EXPECT_EQ(pixel(50, 1), 0xBEBEBEu);  // the next line
  EXPECT_EQ(pixel(8, 3), RGB(185, 222, 176));  // the segments
}

TEST_F(ProgressbarFailures, FailingGradientsAndRefreshesLeaveTheFrame) {
  MarvoltProgressbar3& b = place();
  host_.failures().failAlways("gradientFill");
  host_.failures().failAlways("refresh");
  EXPECT_NO_THROW(b.setWert(80));
  EXPECT_EQ(pixel(8, 3), 0xFFFFFFu);
  EXPECT_EQ(pixel(175, 7), 0x898989u);  // the right edge after the fill
}

TEST_F(ProgressbarFailures, UnreadableSizeDrawsNoFill) {
  MarvoltProgressbar3& b = place();
  host_.failures().failAlways("scaleWidth");
  EXPECT_NO_THROW(b.setWert(100));
  host_.failures().clear();
  EXPECT_EQ(pixel(8, 3), 0xFFFFFFu);
}

TEST_F(ProgressbarFailures, VistaLayoutGoesOnWhenTheHeightCannotBeSet) {
  MarvoltProgressbar3& b = place(176, 30);
  host_.failures().failAlways("setHeightTwips");
  EXPECT_NO_THROW(b.setBarBorderStyle(5));
  EXPECT_EQ(surface().heightPx(), 30);
  EXPECT_EQ(surface().scaleMode(), ScaleMode::Pixels);
  for (ImageElement* e : hosted().site().imageElements())
    if (e->name == "Barright") {
      EXPECT_FLOAT_EQ(e->left, 2610);
    }
}

TEST_F(ProgressbarFailures, ControlWithoutItsImageElementsStillDraws) {
  host_.failures().failAlways("addImageElement");
  MarvoltProgressbar3& b = place();
  host_.failures().clear();
  EXPECT_TRUE(hosted().site().imageElements().empty());
  EXPECT_NO_THROW(b.setBarBorderStyle(5));
  EXPECT_NO_THROW(b.setBarBorderStyle(0));
  EXPECT_EQ(pixel(8, 3), RGB(185, 222, 176));
}

}  // namespace
}  // namespace zolb::testing
