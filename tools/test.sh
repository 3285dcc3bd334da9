#!/usr/bin/env bash
# Sets up, builds and runs every test: the debug build, the release build the
# game and the benchmarks ship as (optimised and link-time optimised, which
# also fails on any type defined differently in two files), then the debug
# suites under the address and undefined-behaviour sanitizers (skip those
# with DRAGON_SKIP_ASAN=1). The tests that play minutes of battle through the
# game run once, in the release build, the fastest that still checks them
# (DRAGON_SKIP_LONG_RUNS=1 skips them in the other two).
#
# A debug, sanitizer or no-developer-tools tree this run made for itself is removed once its
# suites have passed, so a clean checkout needs disk for one tree at a time;
# trees that were there before the run are kept for incremental builds, and
# the release tree always stays (it holds the game tools/play.sh runs).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
jobs=$(nproc)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
made_here=()
for tree in debug asan nodev; do
  [ -d "build/$tree" ] || made_here+=("$tree")
done
drop_if_made_here() {
  local t
  for t in "${made_here[@]}"; do
    if [ "$t" = "$1" ]; then rm -rf "build/$1"; fi
  done
}

cmake --preset debug >/dev/null
cmake --build --preset debug -j"$jobs"
DRAGON_SKIP_LONG_RUNS=1 ctest --preset debug -j"$jobs"
# The shipped design data must pass its checker.
check_dir=$(mktemp -d)
./build/debug/app/dragon --check-data --log-level off --user-dir "$check_dir"
rm -rf "$check_dir"
drop_if_made_here debug

# Faults that show only under optimisation fail here.
cmake --preset release >/dev/null
cmake --build --preset release -j"$jobs"
ctest --preset release -j"$jobs"

if [ "${DRAGON_SKIP_ASAN:-0}" != "1" ]; then
  cmake --preset asan >/dev/null
  cmake --build --preset asan -j"$jobs"
  # A sanitized test and the game it runs hold up to a GB or two together,
  # so one test runs for every 2 GB available (a full machine thrashes and
  # the kernel kills tests at random); freed blocks wait in a smaller
  # quarantine than the default 256 MB a process.
  avail_gb=$(awk '/^MemAvailable:/ {print int($2 / 1048576)}' /proc/meminfo)
  asan_jobs=$((avail_gb / 2))
  [ "$asan_jobs" -ge 1 ] || asan_jobs=1
  [ "$asan_jobs" -le "$jobs" ] || asan_jobs=$jobs
  DRAGON_SKIP_LONG_RUNS=1 ASAN_OPTIONS=detect_leaks=0:quarantine_size_mb=64 ctest --preset asan -j"$asan_jobs"
  drop_if_made_here asan
fi

# The executable without the developer tools builds and checks its data
# (a debug build: its objects are the debug tree's, from the compiler cache).
cmake -S . -B build/nodev -DCMAKE_BUILD_TYPE=Debug -DDRAGON_DEVTOOLS=OFF -DDRAGON_BUILD_TESTS=OFF \
  -DDRAGON_BUILD_BENCH=OFF >/dev/null
cmake --build build/nodev -j"$jobs" --target dragon
nodev_dir=$(mktemp -d)
./build/nodev/app/dragon --check-data --log-level off --user-dir "$nodev_dir"
rm -rf "$nodev_dir"
drop_if_made_here nodev
