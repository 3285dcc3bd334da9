#!/usr/bin/env bash
# Packs data/ into build/servers/content and serves it on loopback port 8083
# (or the port given) until stopped, or until the script that started it
# ends (tools/servers.sh starts it with the other stand-ins).
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target content_server content_pack
mkdir -p build/servers
./build/release/tools/content_server/content_pack --out build/servers/content
./build/release/tools/content_server/content_server --root build/servers/content --port "${1:-8083}" &
server=$!
parent=$PPID
trap 'kill $server 2>/dev/null; wait' INT TERM EXIT
while kill -0 "$parent" 2>/dev/null && kill -0 "$server" 2>/dev/null; do sleep 1; done
