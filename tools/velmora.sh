#!/usr/bin/env bash
# Installs what is missing, builds the programs (not the tests nor the benchmarks), and starts
# Velmora on its default archive. tools/build.sh builds everything.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DVM_WERROR=ON >/dev/null
cmake --build build --parallel "$(nproc)" --target velmora quirendal
exec ./build/apps/velmora/velmora
