#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each one for a set time, two at a time.
#   bash fuzz/run.sh [SECONDS] [TARGET...]     (default: 600 seconds, every target)
# The corpus each run grows is kept in build-fuzz/corpus/<target>/ (seeded from
# fuzz/corpus/<target>/); findings are written to build-fuzz/findings/ and replayed with
#   build-fuzz/fuzz/fuzz_<target> FILE
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(stored_set property input picture form)

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DZOLB_BUILD_FUZZ=ON -DZOLB_BUILD_TESTS=OFF >/dev/null
cmake --build build-fuzz -j2 --target "${targets[@]/#/fuzz_}"
mkdir -p build-fuzz/findings
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/fuzz/lsan.supp}"

run() {
  local target=$1
  mkdir -p "build-fuzz/corpus/$target"
  # A unit slower than the timeout is a finding: every redraw must stay bounded.
  "build-fuzz/fuzz/fuzz_$target" "build-fuzz/corpus/$target" "fuzz/corpus/$target" \
    -max_total_time="$seconds" -timeout=60 -rss_limit_mb=3072 -max_len=8192 \
    -artifact_prefix="build-fuzz/findings/$target-" -print_final_stats=1 \
    >"build-fuzz/findings/$target.log" 2>&1 || echo "fuzz_$target: finding, see build-fuzz/findings/"
}

for ((i = 0; i < ${#targets[@]}; i += 2)); do
  run "${targets[i]}" &
  [ $((i + 1)) -lt ${#targets[@]} ] && run "${targets[i + 1]}" &
  wait
done
ls build-fuzz/findings | grep -v '\.log$' || echo "no findings"
