#!/usr/bin/env bash
# Builds the Debian package halvek_<version>_amd64.deb from the build folder
# (build/ unless one is given) and prints the package's path as its last line.
#   tools/package.sh [BUILD_FOLDER]
# The folder is configured and built as tools/build.sh does when it is new;
# an existing one is reused as it is configured. Needs dpkg-dev (for the
# dependencies read from the programs' libraries).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
if [ ! -f "$build/CPackConfig.cmake" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$build" --target halvek-cli halvek_gz_man_halvek-cli.1 halvek_gz_debian_changelog
if grep -q '^HALVEK_BUILD_GUI:BOOL=ON' "$build/CMakeCache.txt"; then
  cmake --build "$build" --target halvek halvek-cli-vector halvek_gz_man_halvek.1
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! (cd "$build" && cpack -G DEB) >"$log" 2>&1; then
  cat "$log" >&2
  echo "package.sh: cpack failed" >&2
  exit 1
fi
package=$(sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p' "$log")
if [ -z "$package" ] || [ ! -f "$package" ]; then
  cat "$log" >&2
  echo "package.sh: cpack named no package" >&2
  exit 1
fi
echo "$package"
