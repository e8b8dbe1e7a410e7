#!/usr/bin/env bash
# Installs what is missing, configures and builds into build/ (or $MV_BUILD_DIR).
# Extra arguments go to CMake's configure step, e.g. -DMV_SANITIZE=ON.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MV_BUILD_DIR:-$root/build}

bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja "$@"
cmake --build "$build" -j "$(nproc)"
