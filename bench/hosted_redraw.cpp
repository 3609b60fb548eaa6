#include "hosted_redraw.h"

#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench_sizes.h"
#include "registry/registry.h"

namespace zolb::bench {
namespace {

bool libraryHas(std::string_view className) {
  const auto classes = availableClasses();
  return std::find(classes.begin(), classes.end(), className) != classes.end();
}

void applyStep(headless::HostedControl& hosted, const Step& step) {
  if (step.kind == Step::Kind::Set)
    hosted.control().setProperty(step.name, step.value);
  else
    hosted.deliver(step.name);
}

// What a window system does after a redraw: it takes the pixels of the control and of its
// embedded controls to the screen. Reading them writes whatever the surfaces still hold back
// (a pending fill, bands not yet painted), so that work is timed with the redraw that made it.
void present(headless::HostedControl& hosted) {
  benchmark::DoNotOptimize(hosted.surface().image().px.data());
  for (headless::HostedControl* embedded : hosted.embeddedControls()) present(*embedded);
}

void runRedraw(benchmark::State& state, const std::string& className, const RedrawCase& c,
               Size size) {
  if (!libraryHas(className)) {
    state.SkipWithError((className + " is not in the library yet").c_str());
    return;
  }
  headless::Host host;
  headless::HostedControl& hosted = host.create(className, "Bench1", size.width, size.height);
  hosted.initProperties();
  hosted.deliver("Resize");
  for (const Step& step : c.setup) applyStep(hosted, step);
  // The trace grows by a line or two per iteration; clearing it now and then keeps a long run
  // from measuring a growing vector.
  std::int64_t iteration = 0;
  for (auto _ : state) {
    c.trigger(hosted, iteration++);
    present(hosted);
    benchmark::ClobberMemory();
    if (host.trace().size() > 4096) host.clearTrace();
  }
}

}  // namespace

Trigger resetProperty(std::string name) {
  return [name = std::move(name)](headless::HostedControl& hosted, std::int64_t) {
    Control& control = hosted.control();
    control.setProperty(name, control.getProperty(name));
  };
}

Trigger deliverInTurn(std::vector<std::string> events) {
  return [events = std::move(events)](headless::HostedControl& hosted, std::int64_t iteration) {
    hosted.deliver(events[static_cast<std::size_t>(iteration) % events.size()]);
  };
}

void registerRedraws(std::string_view className, std::vector<RedrawCase> cases) {
  const std::string name(className);
  for (const Size size : scaledSizes(designSize(className)))
    for (const RedrawCase& c : cases)
      benchmark::RegisterBenchmark(
          ("Redraw/" + name + "/" + c.look + "/" + c.state + "/" + sizeName(size)).c_str(),
          [name, c, size](benchmark::State& state) { runRedraw(state, name, c, size); })
      ->MeasureProcessCPUTime();
}

}  // namespace zolb::bench
