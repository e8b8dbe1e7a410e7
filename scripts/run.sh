#!/usr/bin/env bash
# Builds the converter window and what installing it takes (not the tests), so that
# `cmake --install` works afterwards too, and starts it; arguments are files or folders to add
# to its list.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MV_BUILD_DIR:-$root/build}
MV_BUILD_DIR=$build MV_BUILD_TARGETS=${MV_BUILD_TARGETS:-mvinstallable} bash "$root/scripts/build.sh"
exec "$build/bin/mvconverter" "$@"
