#!/usr/bin/env bash
# Installs what the build needs (as root on Debian), then builds and runs every test three times:
# in a Release build with g++, in an AddressSanitizer + UndefinedBehaviorSanitizer build, and in
# a Release build with clang++. After the first it installs the Release build to a prefix and
# builds and runs examples/embed against it; at the end it runs every fuzz target for a short
# while from its seed corpus (any finding fails the run). Everything is built below build/ and
# build-fuzz/ in the checkout.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
cd "$(dirname "$0")/.."

packages=(g++ cmake ninja-build pkg-config libfreetype-dev libfontconfig-dev libpng-dev
          libicu-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-wine
          fonts-dejavu-core clang libclang-rt-14-dev)
if [ "$(id -u)" -eq 0 ]; then
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${packages[@]}"
fi

jobs=2
root=$PWD

echo "== Release build and tests"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOLB_BUILD_BENCH=ON
cmake --build build/release -j"$jobs"
ctest --test-dir build/release --output-on-failure -j"$jobs"

echo "== Installed package and examples/embed"
rm -rf build/prefix build/embed
cmake --install build/release --prefix build/prefix
cmake -S examples/embed -B build/embed -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_PREFIX_PATH="$root/build/prefix"
cmake --build build/embed -j"$jobs"
build/embed/zolb_embed build/embed/embed.png

echo "== Main job with the installed command"
build/prefix/bin/zolb form examples/gallery.form.json --out build/gallery.png

echo "== Sanitizer build and tests"
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZOLB_SANITIZE=ON
cmake --build build/sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/sanitize --output-on-failure -j"$jobs"

echo "== clang build and tests"
cmake -S . -B build/clang -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++
cmake --build build/clang -j"$jobs"
ctest --test-dir build/clang --output-on-failure -j"$jobs"

echo "== Fuzz targets, 30 seconds each"
bash fuzz/run.sh 30
