// The failure injector: which call fails, how calls are counted, and that the host asks it
// before every site, surface and store operation.
#include <gtest/gtest.h>

#include "headless/host.h"
#include "headless/property_store.h"
#include "probe_control.h"
#include "zolb/foundation/errors.h"

namespace zolb::host_test {
namespace {

using headless::FailureInjector;

// Runs check n times and returns, for each call, whether it failed.
std::vector<bool> outcomes(FailureInjector& f, std::string_view op, int n) {
  std::vector<bool> failed;
  for (int i = 0; i < n; ++i) {
    try {
      f.check(op);
      failed.push_back(false);
    } catch (const HostError&) {
      failed.push_back(true);
    }
  }
  return failed;
}

TEST(FailureInjector, FailsExactlyTheNthCallCountedFromWhenItWasSet) {
  FailureInjector f;
  f.check("line");
  f.check("line");
  f.failNth("line", 3);
  EXPECT_EQ(outcomes(f, "line", 5), (std::vector<bool>{false, false, true, false, false}));
  // Other operations are not affected and are counted apart.
  EXPECT_EQ(outcomes(f, "pset", 3), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(f.calls("line"), 7);
  EXPECT_EQ(f.calls("pset"), 3);
  EXPECT_EQ(f.calls("box"), 0);
}

TEST(FailureInjector, TwoRulesFailTwoCallsAndAlwaysFailsUntilCleared) {
  FailureInjector f;
  f.failNth("cls", 1);
  f.failNth("cls", 3);
  EXPECT_EQ(outcomes(f, "cls", 4), (std::vector<bool>{true, false, true, false}));

  f.failAlways("refresh");
  EXPECT_EQ(outcomes(f, "refresh", 3), (std::vector<bool>{true, true, true}));
  f.clear();
  EXPECT_EQ(f.calls("refresh"), 0);
  EXPECT_EQ(outcomes(f, "refresh", 2), (std::vector<bool>{false, false}));
}

TEST(FailureInjector, RefusesACallNumberBelowOne) {
  FailureInjector f;
  EXPECT_THROW(f.failNth("line", 0), std::invalid_argument);
  EXPECT_THROW(f.failNth("line", -4), std::invalid_argument);
}

TEST(FailureInjector, TheFailingMessageNamesTheOperation) {
  FailureInjector f;
  f.failNth("setBackColor", 1);
  try {
    f.check("setBackColor");
    FAIL() << "no failure";
  } catch (const HostError& e) {
    EXPECT_NE(std::string(e.what()).find("setBackColor"), std::string::npos) << e.what();
  }
}

class InjectedHostTest : public ProbeHostTest {};

TEST_F(InjectedHostTest, SiteAndSurfaceOperationsFailWithoutTakingEffect) {
  auto& hosted = place("ProbeControl", 4, 3);
  host_.failures().failNth("setBackColor", 1);
  host_.failures().failNth("propertyChanged", 1);
  Surface& surface = hosted.site().surface();

  EXPECT_THROW(surface.setBackColor(RGB(255, 0, 0)), HostError);
  EXPECT_EQ(hosted.surface().pixel(0, 0), RGB(0, 0, 255));  // still the Resize fill
  surface.setBackColor(RGB(255, 0, 0));
  EXPECT_EQ(hosted.surface().pixel(0, 0), RGB(255, 0, 0));

  EXPECT_THROW(hosted.site().propertyChanged("Caption"), HostError);
  EXPECT_TRUE(host_.trace().empty());
  hosted.site().propertyChanged("Caption");
  EXPECT_EQ(host_.trace(), (std::vector<std::string>{"changed Caption"}));
}

TEST_F(InjectedHostTest, ConstQueriesOfTheSurfaceAreCountedAndCanFail) {
  auto& hosted = place("ProbeControl", 4, 3);
  host_.failures().failAlways("scaleWidth");
  const Surface& surface = hosted.site().surface();
  EXPECT_THROW((void)surface.scaleWidth(), HostError);
  EXPECT_NO_THROW((void)surface.scaleHeight());
  EXPECT_EQ(host_.failures().calls("scaleWidth"), 1);
  // The site's own surface() is an operation too.
  EXPECT_GE(host_.failures().calls("surface"), 1);
}

TEST_F(InjectedHostTest, StoreReadsAndWritesOfTheLifeCycleCallsCanFail) {
  auto& hosted = place("ProbeControl", 4, 3);
  headless::PropertyStore store("ProbeControl");
  store.set("Caption", "stored");
  store.set("Level", std::int32_t{3});

  host_.failures().failNth("read", 2);  // the Level read
  EXPECT_FALSE(hosted.readProperties(store));
  EXPECT_EQ(probe(hosted).caption, "stored");  // what was applied before the failure stays
  EXPECT_EQ(probe(hosted).level, 7);
  EXPECT_EQ(host_.trace(),
            (std::vector<std::string>{"error ReadProperties: key \"Level\": injected failure of read"}));

  host_.clearTrace();
  host_.failures().failNth("write", 1);
  headless::PropertyStore out("ProbeControl");
  EXPECT_FALSE(hosted.writeProperties(out));
  EXPECT_EQ(host_.trace(),
            (std::vector<std::string>{"error WriteProperties: key \"Caption\": injected failure of write"}));
  EXPECT_TRUE(hosted.writeProperties(out));
  EXPECT_EQ(out.values().size(), 1u);  // Level 7 is its default and left out
}

TEST_F(InjectedHostTest, EmbeddedGeometryOperationsCanFail) {
  auto& box = place("ProbeBox", 40, 20);
  auto& left = *dynamic_cast<ProbeBox&>(box.control()).children[0];
  host_.failures().failNth("setWidth", 1);
  EXPECT_THROW(left.setWidth(15), HostError);
  EXPECT_EQ(box.embeddedControls()[0]->surface().widthPx(), 20);
  left.setWidth(15);
  EXPECT_EQ(box.embeddedControls()[0]->surface().widthPx(), 1);
}

}  // namespace
}  // namespace zolb::host_test
