#!/usr/bin/env bash
# The layer check passes this checkout, and in a small tree of its own it
# passes downward includes and fails each kind of upward one, naming the
# file and line.
set -uo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
check="$here/tools/check_layers.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

if ! out=$(bash "$check" "$here" 2>&1); then
  fail "this checkout: $out"
fi

# A tree whose includes all go downward, with the real layer order.
make_tree() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree/docs"
  cp "$here/docs/ARCHITECTURE.md" "$work/tree/docs/"
  put engine/core/Context.h ''
  put core/boot/Boot.cpp '#include "core/boot/Boot.h"' '#include "engine/core/Context.h"'
  put config/level_tables/关卡配置.cpp '#include "core/common/Common.h"'
  put net/Server.cpp '#include "player/User.h"' '#include "config/level_tables/关卡配置.h"'
  put ui/ui层.cpp '#include "net/Server.h"'
  put tests/core/BootTest.cpp '#include "core/boot/Boot.h"' '#include "tests/support/EngineFixture.h"'
  put tests/player/UserTest.cpp '#include "tests/config/support/ConfigTest.h"' '#include "player/User.h"'
  put tests/app/StackTest.cpp '#include "app/游戏装配.h"' '#include "startup/startup层.h"'
  put app/main.cpp '#include "startup/startup层.h"'
}
put() {
  local path=$1
  shift
  mkdir -p "$(dirname "$work/tree/$path")"
  printf '%s\n' "$@" > "$work/tree/$path"
}

make_tree
if ! out=$(bash "$check" "$work/tree" 2>&1); then
  fail "downward includes only: $out"
fi

# Each upward include on its own: (file, its text, the line reported).
cases=(
  'core/boot/Boot.cpp|#include "player/User.h"'
  'core/common/Common.h|  #  include "net/Server.h"'
  'player/UserHelp.cpp|#include "net/Server.h"'
  'config/misc_tables/任务数据.cpp|#include "startup/data_bundles/KABManager.h"'
  'engine/core/Scene.cpp|#include "core/boot/Boot.h"'
  'battle/战场管理.cpp|#include "battle_ui/hud/战场Ui.h"'
  'tests/core/GameButtonTest.cpp|#include "player/User.h"'
  'tests/config/TableTest.cpp|#include "tests/player/support/PlayerTest.h"'
)
for c in "${cases[@]}"; do
  file=${c%%|*}
  text=${c#*|}
  make_tree
  put "$file" '#include <string>' "$text"
  out=$(bash "$check" "$work/tree" 2>&1)
  rc=$?
  if [ "$rc" -ne 1 ]; then
    fail "$file with '$text': exit $rc, expected 1"
  elif ! grep -qF "$file:2: includes" <<<"$out"; then
    fail "$file with '$text': not reported: $out"
  fi
done

# Without an order line in the document the check cannot run.
make_tree
grep -v '^`core' "$here/docs/ARCHITECTURE.md" > "$work/tree/docs/ARCHITECTURE.md"
bash "$check" "$work/tree" >/dev/null 2>&1
rc=$?
[ "$rc" -eq 2 ] || fail "no order line: exit $rc, expected 2"

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)" >&2
  exit 1
fi
echo "check_layers: all cases behave"
