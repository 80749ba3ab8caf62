#!/usr/bin/env bash
# Installs what is needed, builds the game and starts it from its game folder.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/setup.sh"

build="${TARVOKIN_BUILD:-$top/build/release}"
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVOKIN_TESTS=OFF -DTARVOKIN_BENCH=OFF "${launcher[@]}"
cmake --build "$build" -j "$(nproc)" --target tarvokin game_folder

cd "$build/game"
exec ./tarvokin "$@"
