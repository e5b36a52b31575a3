#!/usr/bin/env bash
# Builds every program and test with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-sanitize/ and runs the whole test suite there. Any report (a bad access, a leak in our
# code, undefined behaviour) stops the program that made it and fails its test. Not part of CI:
# run it by hand after changing code that handles memory.
#   bash tools/sanitize.sh            (VM_JOBS=n sets the build and test jobs, default 3)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
build=build-sanitize
jobs=${VM_JOBS:-3}

# The instrumented code makes GCC's flow warnings (maybe-uninitialized) guess wrong: warnings are
# checked by the normal build, not here.
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -O1 -g -Wno-maybe-uninitialized"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVM_WERROR=OFF -DVM_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS_DEBUG="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
nice cmake --build "$build" --parallel "$jobs"

# Leaks inside Qt's platform plugins and fontconfig (caches kept for the process's life) are
# suppressed by name in tools/lsan.supp; nothing of ours is.
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=0:detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1:check_initialization_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$top/tools/lsan.supp:print_suppressions=0
cd "$build"
ctest --parallel "$jobs" --output-on-failure --timeout 1800
