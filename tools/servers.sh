#!/usr/bin/env bash
# Builds and starts both stand-in servers on loopback until Ctrl-C: the game
# server on port 8081 and the ranking and report server on 8082, data kept
# under build/servers/. Extra arguments go to the report server (--white).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target game_server rank_server
mkdir -p build/servers
tools/content_server/serve.sh &
./build/release/tools/game_server/game_server --port 8081 --db build/servers/game_server.db &
game=$!
./build/release/tools/rank_server/rank_server --port 8082 --db build/servers/rank_server.db "$@" &
rank=$!
trap 'kill $game $rank 2>/dev/null; wait' INT TERM EXIT
wait -n $game $rank
