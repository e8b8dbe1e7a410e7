#!/usr/bin/env bash
# Builds everything and starts the converter window.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MV_BUILD_DIR:-$root/build}
MV_BUILD_DIR=$build bash "$root/scripts/build.sh"
exec "$build/bin/mvconverter" "$@"
