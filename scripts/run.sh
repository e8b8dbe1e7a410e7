#!/usr/bin/env bash
# Builds the converter window (only what it needs, not the tests) and starts it; arguments are
# files or folders to add to its list.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MV_BUILD_DIR:-$root/build}
MV_BUILD_DIR=$build MV_BUILD_TARGETS=${MV_BUILD_TARGETS:-mvconverter} bash "$root/scripts/build.sh"
exec "$build/bin/mvconverter" "$@"
