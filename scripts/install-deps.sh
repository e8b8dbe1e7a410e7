#!/usr/bin/env bash
# Installs every package the build, the tests, the benchmarks and the window need on Debian 12.
# Safe to run again: apt-get skips what is already there.
# With --bench it also installs what the benchmarks compare against, with --package the package checker.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake pkg-config ninja-build ccache
  # Qt 6
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-multimedia-dev libgl-dev libxkbcommon-dev
  qt6-qpa-plugins
  # media
  libavformat-dev libavcodec-dev libavfilter-dev libswscale-dev libswresample-dev libavutil-dev
  libdvdread-dev libbluray-dev libcue-dev
  # test time: fixture media and discs, comparisons, a display for the window
  ffmpeg dvdauthor genisoimage xorriso xvfb xauth x11-utils xdotool imagemagick
  # the command line's shares run side by side, as over several machines
  parallel
  # a private message bus with doubles of the login manager and the notification service
  dbus dbus-daemon
  # a private sound server with a null sink: the preview's path with a sound device
  pulseaudio pulseaudio-utils
  # fonts so that text renders under the offscreen platform
  fonts-dejavu-core
  # translations, the desktop files' validators and the icon's PNG sizes
  qt6-l10n-tools qt6-tools-dev qt6-tools-dev-tools desktop-file-utils appstream librsvg2-bin
)

case "${1:-}" in
  --bench) packages+=(handbrake-cli mkvtoolnix) ;;
  --package) packages+=(lintian) ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
