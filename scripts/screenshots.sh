#!/usr/bin/env bash
# Makes the screenshots the AppStream file names: the window tests at 1920x1080 and 1024x600 grab
# the window offscreen (English, German, a dark palette), and the ones shown go to data/screenshots/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MV_BUILD_DIR:-$root/build}
MV_BUILD_DIR=$build MV_BUILD_TARGETS="tst_desktopfit" bash "$root/scripts/build.sh"
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest -R '^tst_desktopfit(_large)?$' --output-on-failure)
shots=$build/screenshots
mkdir -p "$root/data/screenshots"
cp "$shots/fit_1920x1080_converting_en.png" "$root/data/screenshots/window.png"
cp "$shots/fit_1024x600_dark.png" "$root/data/screenshots/window-dark.png"
cp "$shots/fit_1024x600_converting_de.png" "$root/data/screenshots/window-de.png"
ls -l "$root/data/screenshots"
