#!/usr/bin/env bash
# Builds the Debian package in its own build folder (the program only: no tests, no benchmarks)
# and checks it with lintian. The package is left in build-package/ (or $MV_BUILD_DIR).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MV_BUILD_DIR:-$root/build-package}

bash "$root/scripts/install-deps.sh" --package
# Debian's hardening flags (fortified functions, read-only relocations bound at start).
export CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
export LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DMV_BUILD_TESTS=OFF \
  -DMV_BUILD_BENCH=OFF "$@"
cmake --build "$build" -j "${MV_JOBS:-$(nproc)}" --target mvinstallable
(cd "$build" && cpack -G DEB)
package=$(ls -t "$build"/mvconverter_*.deb | head -n 1)
echo "package: $package"
lintian --info "$package"
