#!/usr/bin/env bash
# Installs what is missing, configures and builds into build/ (or $MV_BUILD_DIR).
# Extra arguments go to CMake's configure step, e.g. -DMV_SANITIZE=ON. MV_JOBS sets how many
# compile jobs run at once (default: one per processor); MV_BUILD_TARGETS builds only those
# targets (default: everything).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MV_BUILD_DIR:-$root/build}

bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja "$@"
jobs=${MV_JOBS:-$(nproc)}
targets=()
for target in ${MV_BUILD_TARGETS:-}; do
  targets+=(--target "$target")
done
cmake --build "$build" -j "$jobs" "${targets[@]}"
