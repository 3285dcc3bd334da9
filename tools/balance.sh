#!/usr/bin/env bash
# The balance table of the shipped data (see tools/balance.py --help); builds
# the release game first.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target dragon
exec python3 tools/balance.py "$@"
