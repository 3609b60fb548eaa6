// StepDown and StepUp through clicks on the inner buttons: the limits, steps that are not
// taken, and sums beyond the 32-bit range.
#include <limits>

#include "updown_fixture.h"

namespace zolb::updown_test {
namespace {

constexpr std::int32_t kMaxLong = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMinLong = std::numeric_limits<std::int32_t>::min();

enum class Click { Down, Up };

struct StepCase {
  std::int32_t wert, min, max, increment;
  Click click;
  std::int32_t expected;
};

class UpDownStepping : public UpDownTest {
 protected:
  // A horizontal control with the four numbers set; the trace is cleared.
  void setNumbers(std::int32_t wert, std::int32_t min, std::int32_t max, std::int32_t increment) {
    place();
    updown().setMin(min);
    updown().setMax(max);
    updown().setWert(wert);
    updown().setIncrement(increment);
    host_.clearTrace();
  }
  void click(Click c) { deliver(c == Click::Down ? "LeftClick:5,5" : "LeftClick:20,5"); }
};

TEST_F(UpDownStepping, AStepPastALimitIsNotTakenButTheEventFollows) {
  const StepCase cases[] = {
      {98, 0, 100, 5, Click::Up, 98},
      {95, 0, 100, 5, Click::Up, 100},
      {3, 0, 100, 5, Click::Down, 3},
      {5, 0, 100, 5, Click::Down, 0},
      {0, 0, 100, 1, Click::Down, 0},
      {0, 0, 100, 1, Click::Up, 1},
      {7, 0, 100, 0, Click::Up, 7},
      // A negative step turns the directions round: only Max limits the up button, only Min
      // the down button.
      {5, 0, 100, -1, Click::Up, 4},
      {-1000, 0, 100, -1, Click::Up, -1001},
      {100, 0, 100, -1, Click::Down, 101},
      // Limits in any relation to each other and to the value.
      {20, 50, 10, 1, Click::Up, 20},
      {20, 50, 10, 1, Click::Down, 20},
      {500, 0, 100, 1, Click::Up, 500},
      {500, 0, 100, 1, Click::Down, 499},
      {kMaxLong - 1, kMinLong, kMaxLong, 1, Click::Up, kMaxLong},
      {kMinLong + 1, kMinLong, kMaxLong, 1, Click::Down, kMinLong},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "Wert " << c.wert << " Min " << c.min << " Max "
                                      << c.max << " Increment " << c.increment
                                      << (c.click == Click::Up ? " up" : " down"));
    setNumbers(c.wert, c.min, c.max, c.increment);
    click(c.click);
    EXPECT_EQ(updown().Wert(), c.expected);
    EXPECT_EQ(trace(), (Trace{"changed Wert", c.click == Click::Up ? "event UpClick"
                                                                   : "event DownClick"}));
  }
}

// The sum or difference is computed before it is compared, so a result beyond the 32-bit range
// fails even where the step would not be taken: the value stays, no event is raised, and the
// host hears of the error.
TEST_F(UpDownStepping, AStepBeyondTheLongRangeFailsCleanly) {
  const StepCase cases[] = {
      {kMaxLong, 0, kMaxLong, 1, Click::Up, kMaxLong},
      {kMaxLong, 0, 100, 1, Click::Up, kMaxLong},
      {kMinLong, kMinLong, 0, 1, Click::Down, kMinLong},
      {0, 0, 100, kMinLong, Click::Down, 0},
      {-1, 0, 100, kMinLong, Click::Up, -1},
      {kMinLong, 0, 100, -1, Click::Up, kMinLong},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "Wert " << c.wert << " Increment " << c.increment);
    setNumbers(c.wert, c.min, c.max, c.increment);
    click(c.click);
    EXPECT_EQ(updown().Wert(), c.expected);
    EXPECT_EQ(trace(), Trace{"error Click: overflow"});
  }
}

TEST_F(UpDownStepping, AnOverflowFromTheControlsOwnKeyIsReportedToo) {
  setNumbers(kMaxLong, 0, kMaxLong, 1);
  deliver("self:KeyDown:13,0");
  EXPECT_EQ(updown().Wert(), kMaxLong);
  EXPECT_EQ(trace(), Trace{"error KeyDown: overflow"});
}

// The inner button's key handler goes on past a failing event, as it does for any handler of
// its Click; the step still fails cleanly.
TEST_F(UpDownStepping, AnOverflowFromAnInnerButtonsKeyKeepsTheValue) {
  setNumbers(kMinLong, kMinLong, 0, 1);
  deliver("GotFocus");
  deliver("KeyDown:32,0");
  EXPECT_EQ(updown().Wert(), kMinLong);
  EXPECT_EQ(trace(), Trace{});
}

TEST_F(UpDownStepping, TheHostsHandlerMayChangeTheNumbersBetweenSteps) {
  setNumbers(0, 0, 100, 1);
  host_.setEventHandler([](headless::HostedControl& source, std::string_view event,
                           std::span<std::int32_t>) {
    if (event == "UpClick") source.control().setProperty("Increment", 10);
  });
  click(Click::Up);
  click(Click::Up);
  EXPECT_EQ(updown().Wert(), 11);
}

}  // namespace
}  // namespace zolb::updown_test
