#!/usr/bin/env bash
# Sets up the machine, builds the game (Release) and starts it from the build tree.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DMORVASK_TESTS=OFF
cmake --build build/release -j "$(nproc)"
exec build/release/game/morvask "$@"
