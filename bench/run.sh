#!/usr/bin/env bash
# Builds zolb_bench in Release below build/bench and runs it. Run as root on Debian, it first
# installs Google Benchmark and Qt 6 when they are missing, so the Qt Fusion peers are built in.
# Arguments go to the benchmark program (for example --benchmark_filter=Redraw/MarvoltButton3).
# The run ends with the ratio table: each benchmark's CPU time against the fill of the same size
# and against Qt Fusion's own control of the same size. Every benchmark runs three times, the
# repetitions of all of them shuffled together, and the table takes the least time of each: on a
# shared machine a busy spell then slows one repetition of a benchmark rather than all of them.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
cd "$(dirname "$0")/.."

missing=()
for package in libbenchmark-dev qt6-base-dev; do
  dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
if [ "${#missing[@]}" -gt 0 ] && [ "$(id -u)" -eq 0 ]; then
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# Link-time optimisation lets the compiler work across the layers, as a release build of a
# program using the library may: the host's checked surface calls into the raster surface
# are inlined, for instance.
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOLB_BUILD_BENCH=ON \
      -DZOLB_BUILD_TESTS=OFF -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON
cmake --build build/bench -j2 --target zolb_bench
build/bench/bench/zolb_bench --benchmark_min_time=0.1 --benchmark_repetitions=3 \
  --benchmark_enable_random_interleaving=true "$@"
