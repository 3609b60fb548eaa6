// Runs the benchmarks, then prints a table of each one's CPU time and its ratios to
// "Baseline/Fill/<size>" and, where Qt was built in, to Qt Fusion's peer control
// "Peer/QtFusion/<Control>/<size>" of the same size, both from this run, so the numbers stay
// comparable across machines. CPU time is compared, which other work on a shared machine
// disturbs less than wall time, and it is the CPU time of the whole process: Qt hands part of
// its progress bar's work to threads of its own, which the calling thread's CPU time would
// leave out. Our redraws and the fill run on the calling thread alone, so for them the two are
// the same. A ratio below 1 is faster than what it is compared with.
// When the benchmarks are repeated, a benchmark's time in the table is the least of its
// repetitions: other work only ever adds time, so the least is the best estimate of the code's
// own cost, and it is taken alike for the redraws, the fills and the peers.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The Qt control a class of ours is compared with; the up/down control has no peer.
std::string_view peerOf(std::string_view className) {
  if (className == "MarvoltButton3" || className == "SwitchingButton3") return "PushButton";
  if (className == "MarvoltCheckbox3") return "CheckBox";
  if (className == "MarvoltProgressbar3") return "ProgressBar";
  return {};
}

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      // Every benchmark is timed by the process's CPU time, so the "/process_time" Google
      // Benchmark adds to each name tells nothing in the table, which leaves it out.
      benchmark::BenchmarkName named = run.run_name;
      named.time_type.clear();
      const std::string name = named.str();
      const double time = run.GetAdjustedCPUTime();
      const auto [known, added] = times_.emplace(name, time);
      if (added) order_.emplace(std::pair(run.family_index, run.per_family_instance_index), name);
      else known->second = std::min(known->second, time);
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // One line per benchmark that is neither a fill nor a peer: its time in nanoseconds, then
  // "x Fill" and "x QtFusion" ("-" where there is nothing to compare with).
  void printRatios() const {
    std::printf("\n%-60s %12s %10s %10s\n", "Benchmark", "CPU ns", "x Fill", "x QtFusion");
    for (const auto& [registered, name] : order_) {
      if (name.rfind("Baseline/", 0) == 0 || name.rfind("Peer/", 0) == 0) continue;
      const double time = times_.at(name);
      const std::string size = name.substr(name.rfind('/') + 1);
      std::printf("%-60s %12.1f %10s %10s\n", name.c_str(), time,
                  ratio(time, "Baseline/Fill/" + size).c_str(),
                  ratio(time, peerName(name, size)).c_str());
    }
  }

 private:
  // "Peer/QtFusion/<Control>/<size>" for "Redraw/<Class>/...", empty otherwise.
  static std::string peerName(const std::string& name, const std::string& size) {
    const std::string prefix = "Redraw/";
    if (name.rfind(prefix, 0) != 0) return {};
    const std::size_t end = name.find('/', prefix.size());
    const std::string_view peer =
        peerOf(std::string_view(name).substr(prefix.size(), end - prefix.size()));
    return peer.empty() ? std::string() : "Peer/QtFusion/" + std::string(peer) + "/" + size;
  }

  std::string ratio(double time, const std::string& other) const {
    const auto found = times_.find(other);
    if (found == times_.end() || found->second <= 0) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", time / found->second);
    return text;
  }

  std::map<std::string, double> times_;
  // The benchmarks in the order they were registered, however their repetitions were shuffled.
  std::map<std::pair<std::int64_t, std::int64_t>, std::string> order_;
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
