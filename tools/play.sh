#!/usr/bin/env bash
# Sets up, builds and starts the game: in a window when a display is there,
# headless otherwise. Extra arguments go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target dragon
exec ./build/release/app/dragon "$@"
