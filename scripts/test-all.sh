#!/usr/bin/env bash
# Installs what the build needs (as root on Debian), then builds and runs every test twice: in
# a Release build and in an AddressSanitizer + UndefinedBehaviorSanitizer build. Between the
# two it installs the Release build to a prefix and builds and runs examples/embed against it.
# Everything is built below build/ in the checkout.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
cd "$(dirname "$0")/.."

packages=(g++ cmake ninja-build pkg-config libfreetype-dev libfontconfig-dev libpng-dev
          nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-wine
          fonts-dejavu-core)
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
