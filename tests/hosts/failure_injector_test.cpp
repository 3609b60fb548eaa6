// The failure injector: which call fails, how calls are counted, and that the host asks it
// before every site, surface and store operation.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "core/property_store.h"
#include "headless/host.h"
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

// The rules as plainly stated: each rule counts the calls of its operation from when it was
// set, failNth fails the nth of them once, failAlways fails every one; clear drops rules and
// counts. The injector keeps its rules as precomputed call numbers instead, so scripts of
// rules and calls are run on both and must agree call by call.
class RuleModel {
 public:
  void failNth(std::string_view op, std::int64_t n) { rules_.push_back({std::string(op), n}); }
  void failAlways(std::string_view op) { rules_.push_back({std::string(op), -1}); }
  void clear() {
    rules_.clear();
    calls_.clear();
  }
  bool check(std::string_view op) {
    ++calls_[std::string(op)];
    bool fail = false;
    for (auto rule = rules_.begin(); rule != rules_.end();) {
      if (rule->op == op && (rule->remaining < 0 || --rule->remaining == 0)) {
        fail = true;
        if (rule->remaining == 0) {
          rule = rules_.erase(rule);
          continue;
        }
      }
      ++rule;
    }
    return fail;
  }
  std::int64_t calls(const std::string& op) { return calls_[op]; }

 private:
  struct Rule {
    std::string op;
    std::int64_t remaining;
  };
  std::vector<Rule> rules_;
  std::map<std::string, std::int64_t> calls_;
};

struct Step {
  enum Kind { Nth, Always, Clear, Calls } kind;
  const char* op = "";
  std::int64_t n = 0;  // Nth: the call; Calls: how many calls
};

TEST(FailureInjector, PrecomputedRulesFailTheSameCallsAsTheRulesStated) {
  constexpr std::int64_t kHuge = std::numeric_limits<std::int64_t>::max();
  const std::vector<std::vector<Step>> scripts = {
      // A rule set after calls were counted, through a counter fetched before it.
      {{Step::Calls, "line", 4}, {Step::Nth, "line", 2}, {Step::Calls, "line", 4}},
      // Two rules on one call fail it once; rules on neighbouring calls fail both.
      {{Step::Nth, "pset", 3}, {Step::Nth, "pset", 3}, {Step::Nth, "pset", 4},
       {Step::Calls, "pset", 6}},
      // A later rule due before an earlier one.
      {{Step::Nth, "cls", 5}, {Step::Calls, "cls", 1}, {Step::Nth, "cls", 1},
       {Step::Calls, "cls", 6}},
      // failAlways together with failNth on the same operation, then cleared.
      {{Step::Nth, "box", 2}, {Step::Always, "box"}, {Step::Calls, "box", 3}, {Step::Clear},
       {Step::Calls, "box", 3}, {Step::Nth, "box", 1}, {Step::Calls, "box", 2}},
      // failAlways set after calls; rules of one operation leave others alone.
      {{Step::Calls, "refresh", 3}, {Step::Always, "refresh"}, {Step::Nth, "line", 1},
       {Step::Calls, "refresh", 2}, {Step::Calls, "line", 2}},
      // A rule cleared before it is due does not come back; the counts start again.
      {{Step::Nth, "circle", 3}, {Step::Calls, "circle", 2}, {Step::Clear},
       {Step::Calls, "circle", 4}, {Step::Nth, "circle", 2}, {Step::Calls, "circle", 3}},
      // Call numbers at the end of the 64-bit range are never reached and overflow nothing.
      {{Step::Calls, "line", 3}, {Step::Nth, "line", kHuge}, {Step::Nth, "line", kHuge - 1},
       {Step::Nth, "line", 2}, {Step::Calls, "line", 4}},
  };
  for (std::size_t s = 0; s < scripts.size(); ++s) {
    FailureInjector injector;
    RuleModel model;
    // Half the checks go through counters fetched before any rule was set, as surfaces do.
    FailureInjector::Counter& line = injector.counter("line");
    FailureInjector::Counter& pset = injector.counter("pset");
    int call = 0;
    for (const Step& step : scripts[s]) {
      switch (step.kind) {
        case Step::Nth:
          injector.failNth(step.op, step.n);
          model.failNth(step.op, step.n);
          break;
        case Step::Always:
          injector.failAlways(step.op);
          model.failAlways(step.op);
          break;
        case Step::Clear:
          injector.clear();
          model.clear();
          break;
        case Step::Calls:
          for (std::int64_t i = 0; i < step.n; ++i, ++call) {
            const std::string_view op = step.op;
            bool failed = false;
            try {
              if (call % 2 == 0 && op == "line")
                FailureInjector::check(line);
              else if (call % 2 == 0 && op == "pset")
                FailureInjector::check(pset);
              else
                injector.check(op);
            } catch (const HostError&) {
              failed = true;
            }
            EXPECT_EQ(failed, model.check(op)) << "script " << s << ", call " << call;
          }
          EXPECT_EQ(injector.calls(step.op), model.calls(step.op)) << "script " << s;
          break;
      }
    }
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
  host::PropertyStore store("ProbeControl");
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
  host::PropertyStore out("ProbeControl");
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
