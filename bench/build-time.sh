#!/usr/bin/env bash
# Times a clean Release build and the whole test run of a fresh clone, pinned to two cores with
# ccache off, and prints both. Not a test: run it by hand to watch the cost of a clean build.
#   bash bench/build-time.sh [commit]      (default: HEAD)
# VM_BUILD_CORES names the two cores it is pinned to (default 0,1), for a machine whose first
# cores are busy.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
rev=${1:-HEAD}
work=$(mktemp -d /tmp/velmora-build-time.XXXXXX)
trap 'rm -rf "$work"' EXIT
git -C "$top" worktree add -q --detach "$work/src" "$rev"
trap 'git -C "$top" worktree remove --force "$work/src"; rm -rf "$work"' EXIT
export CCACHE_DISABLE=1 QT_QPA_PLATFORM=offscreen
pin=(taskset -c "${VM_BUILD_CORES:-0,1}")
cd "$work/src"
cmake -S . -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVM_WERROR=ON >/dev/null
# CPU seconds of the children (user + system) beside the wall clock: on a busy machine the wall
# clock grows, the CPU seconds barely, and half of them is what two idle cores would take.
# `times` runs in this shell (never in a $(...) subshell, which has no children of its own).
cpu() { tail -1 "$1" | awk '{ n = 0; for (i = 1; i <= 2; i++) { split($i, a, "m"); n += a[1] * 60 + a[2] } print n }'; }
t0=$(date +%s); times >"$work/times0"
"${pin[@]}" cmake --build "$work/build" --parallel 2 >"$work/build.log" 2>&1 || { tail -30 "$work/build.log"; exit 1; }
t1=$(date +%s); times >"$work/times1"
printf 'build %d s (%.0f CPU s)\n' $((t1 - t0)) "$(awk "BEGIN { print $(cpu "$work/times1") - $(cpu "$work/times0") }")"
(cd "$work/build" && "${pin[@]}" ctest --parallel 2 --timeout 900 >"$work/test.log" 2>&1) || { tail -30 "$work/test.log"; exit 1; }
t2=$(date +%s); times >"$work/times2"
printf 'tests %d s (%.0f CPU s), total %d s (%s, 2 cores, ccache off)\n' \
  $((t2 - t1)) "$(awk "BEGIN { print $(cpu "$work/times2") - $(cpu "$work/times1") }")" \
  $((t2 - t0)) "$(git -C "$top" rev-parse --short "$rev")"
