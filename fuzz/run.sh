#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each one for a set time, two at a time.
#   bash fuzz/run.sh [SECONDS] [TARGET...]     (default: 600 seconds, every target)
# Each run starts from the seeds in fuzz/corpus/<target>/, so every kept finding is tried
# again first, and from the corpus earlier runs grew in build-fuzz/corpus/<target>/. A finding
# (a crash, a failed check, a leak, a timeout, running out of memory) stops its target; its
# input is kept as build-fuzz/findings/<target>-<kind>-<hash> and replayed with
#   build-fuzz/fuzz/fuzz_<target> FILE
# At the end every target's runs per second and finding are listed, and the exit status is 1
# when any target had a finding, so CI can run this script as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(stored_set property input picture form)

launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" -DZOLB_BUILD_FUZZ=ON >/dev/null
cmake --build build-fuzz -j2 --target "${targets[@]/#/fuzz_}"
findings=build-fuzz/findings
mkdir -p "$findings"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/fuzz/lsan.supp}"

run() {
  local target=$1 status=0
  # The form and stored-set seeds include documents nested 100,000 levels deep (200 KB), which
  # a smaller limit would cut short; the other inputs stay small.
  local maxLen=8192
  case $target in form | stored_set) maxLen=262144 ;; esac
  mkdir -p "build-fuzz/corpus/$target"
  # A unit slower than the timeout is a finding: every redraw must stay bounded.
  "build-fuzz/fuzz/fuzz_$target" "build-fuzz/corpus/$target" "fuzz/corpus/$target" \
    -max_total_time="$seconds" -timeout=60 -rss_limit_mb=3072 -max_len="$maxLen" \
    -artifact_prefix="$findings/$target-" -print_final_stats=1 \
    >"$findings/$target.log" 2>&1 || status=$?
  echo "$status" >"$findings/$target.status"
}

for ((i = 0; i < ${#targets[@]}; i += 2)); do
  run "${targets[i]}" &
  if [ $((i + 1)) -lt ${#targets[@]} ]; then run "${targets[i + 1]}" & fi
  wait
done

# One line per target; a finding adds the first line saying what went wrong and where its
# input is kept.
failed=0
for target in "${targets[@]}"; do
  log=$findings/$target.log
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
  kept=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | grep -v -- '-slow-unit-' || true)
  if [ "$(cat "$findings/$target.status")" = 0 ] && [ -z "$kept" ]; then
    echo "fuzz_$target: ${rate:-?} runs/s, no finding"
    continue
  fi
  failed=1
  what=$(grep -a -m 1 -E 'invariant broken:|ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:|out-of-memory' \
    "$log" || echo "exit status $(cat "$findings/$target.status")")
  echo "fuzz_$target: ${rate:-?} runs/s, FINDING: $what"
  echo "  input kept in ${kept:-(none written; see $log)}"
done
if [ "$failed" = 1 ]; then
  echo "Keep each finding as a regression test: copy its input to fuzz/corpus/<target>/ under a"
  echo "name that says what it was."
fi
exit "$failed"
