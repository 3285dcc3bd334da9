#!/bin/sh
# Runs a link command in one of three link slots: the debug test programs
# are large, and a dozen linked side by side can run a shared machine out of
# memory (the kernel then kills the linker). The slots are the machine's,
# shared by every checkout and tree of this user, so several builds at once
# stay within three links too. The slot stays held while the command runs
# (the lock's descriptor is inherited).
dir="${TMPDIR:-/tmp}/dragon-link-slots-$(id -u)"
mkdir -p "$dir"
# Whichever slot frees first: waiting on one slot would queue every later
# link behind that one while the other two stand free.
while :; do
  for slot in 1 2 3; do
    exec 9>"$dir/link$slot.lock"
    if flock -n 9; then exec "$@"; fi
  done
  sleep 0.5
done
