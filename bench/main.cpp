// Runs the benchmarks, then prints a table of each one's time relative to "Baseline/Fill/<size>"
// of the same size from this run, so the numbers stay comparable across machines. CPU time is
// compared, which other work on a shared machine disturbs less than wall time.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && !run.error_occurred)
        times_[run.benchmark_name()] = run.GetAdjustedCPUTime();
    ConsoleReporter::ReportRuns(runs);
  }

  void printRatios() const {
    const std::string baseline = "Baseline/Fill/";
    std::printf("\n%-40s %12s\n", "Benchmark", "x Fill");
    for (const auto& [name, time] : times_) {
      if (name.rfind(baseline, 0) == 0) continue;
      const auto fill = times_.find(baseline + name.substr(name.rfind('/') + 1));
      if (fill == times_.end() || fill->second <= 0) continue;
      std::printf("%-40s %12.2f\n", name.c_str(), time / fill->second);
    }
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios();
  benchmark::Shutdown();
  return 0;
}
