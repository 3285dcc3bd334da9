#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/platform/LargePages.h"

int main(int argc, char** argv) {
  // Measured as the game runs.
  eng::LargePages::Prefer(argv);
  // Benchmarks never open a window or a sound device.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
