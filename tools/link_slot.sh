#!/bin/sh
# Runs a link command in one of three link slots of the build tree (LOCKDIR):
# the debug test programs are large, and a dozen linked side by side can run
# a shared machine out of memory (the kernel then kills the linker). The slot
# stays held while the command runs (the lock's descriptor is inherited).
dir=$1
shift
for slot in 1 2 3; do
  exec 9>"$dir/link$slot.lock"
  if flock -n 9; then exec "$@"; fi
done
exec 9>"$dir/link1.lock"
flock 9
exec "$@"
