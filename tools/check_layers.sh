#!/usr/bin/env bash
# Fails when a file includes a header of a later layer.
#
# The order of the game layers is read from docs/ARCHITECTURE.md (its line
# "`core → config → …`", lowest first). A game layer's files may include
# engine/ and the layers up to its own; engine/ includes no game layer. A
# test suite's files (tests/<layer>/) may include what their layer may, and
# the test support of that layer and the ones below it (tests/support/ is
# shared). app/, bench/ and tests/app/ stand above every layer.
#
# Usage: tools/check_layers.sh [source root]   (default: this checkout)
set -euo pipefail
export LC_ALL=C.UTF-8

root=${1:-"$(cd "$(dirname "$0")/.." && pwd)"}
doc="$root/docs/ARCHITECTURE.md"
if [ ! -f "$doc" ]; then
  echo "check_layers: no $doc" >&2
  exit 2
fi

order_line=$(grep -m1 -E '^`core( → [a-z_]+)+`$' "$doc" || true)
if [ -z "$order_line" ]; then
  echo "check_layers: no layer order line (\`core → …\`) in $doc" >&2
  exit 2
fi
order_line=${order_line//\`/}
declare -A rank=()
i=0
for layer in ${order_line//→/ }; do
  i=$((i + 1))
  rank[$layer]=$i
done
top=$((i + 1))

# Sets r to the rank a file's includes are held to, from its path (empty:
# not checked). No subshells: the loop below runs for every include.
rank_of_path() {
  local rel=$1 first rest
  r=
  first=${rel%%/*}
  case "$first" in
    engine) r=0 ;;
    app | bench) r=$top ;;
    tests)
      rest=${rel#tests/}
      rest=${rest%%/*}
      if [ "$rest" = engine ]; then r=0
      elif [ "$rest" = app ] || [ "$rest" = support ]; then r=$top
      else r=${rank[$rest]:-}
      fi ;;
    *) r=${rank[$first]:-} ;;
  esac
}

# Sets r to the rank a header needs, from its include path (empty: not a
# layer's).
rank_of_include() {
  local inc=$1 first rest
  r=
  first=${inc%%/*}
  case "$first" in
    engine) r=0 ;;
    app) r=$top ;;
    tests)
      rest=${inc#tests/}
      rest=${rest%%/*}
      if [ "$rest" = engine ] || [ "$rest" = support ]; then r=0
      elif [ "$rest" = app ]; then r=$top
      else r=${rank[$rest]:-}
      fi ;;
    *) r=${rank[$first]:-} ;;
  esac
}

dirs=()
for d in engine app bench tests "${!rank[@]}"; do
  [ -d "$root/$d" ] && dirs+=("$d")
done
found=0
cd "$root"
# file:line:text of every quoted include.
while IFS= read -r hit; do
  file=${hit%%:*}
  rest=${hit#*:}
  line=${rest%%:*}
  inc=${rest#*:}
  inc=${inc#*\"}
  inc=${inc%%\"*}
  rank_of_path "$file"
  own=$r
  [ -n "$own" ] || continue
  rank_of_include "$inc"
  [ -n "$r" ] || continue
  if [ "$r" -gt "$own" ]; then
    echo "$file:$line: includes \"$inc\" of a later layer" >&2
    found=1
  fi
done < <(grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "${dirs[@]}")

if [ "$found" -ne 0 ]; then
  echo "check_layers: upward includes found (layer order: $order_line)" >&2
  exit 1
fi
echo "check_layers: no upward include (layer order: $order_line)"
