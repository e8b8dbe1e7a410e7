#!/usr/bin/env bash
# Builds everything and runs the whole suite through CTest (offscreen, no display needed).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MV_BUILD_DIR:-$root/build}
MV_BUILD_DIR=$build bash "$root/scripts/build.sh" "$@"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
cd "$build"
ctest --output-on-failure -j "${MV_JOBS:-$(nproc)}"
