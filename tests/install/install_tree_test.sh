#!/usr/bin/env bash
# Installs the build folder into a fresh prefix and holds the files that
# land there against the expected list: nothing missing, nothing extra (no
# test programs, static libraries or headers), the programs executable and
# the icons of the sizes their folders name.
#   install_tree_test.sh BUILD_FOLDER EXPECTED_LIST
set -euo pipefail
build=$1
expected=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
actual=$(cd "$prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort)
if ! diff -u <(LC_ALL=C sort "$expected") <(printf '%s\n' "$actual"); then
  echo "FAIL: the installed files differ from $expected (- expected, + installed)"
  exit 1
fi

status=0
for program in bin/halvek bin/halvek-cli; do
  if [ ! -x "$prefix/$program" ]; then
    echo "FAIL: $program is not executable"
    status=1
  fi
done
for icon in "$prefix"/share/icons/hicolor/*x*/apps/*.png; do
  side=$(basename "$(dirname "$(dirname "$icon")")")
  # The PNG header holds the width and height as big-endian 32-bit numbers.
  read -r width height < <(od -An -tu1 -j16 -N8 "$icon" |
    awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
  if [ "${width}x${height}" != "$side" ]; then
    echo "FAIL: $icon is ${width}x${height}"
    status=1
  fi
done
if [ "$(gzip -dc "$prefix/share/man/man1/halvek-cli.1.gz" | head -c 3)" != ".TH" ]; then
  echo "FAIL: halvek-cli.1.gz is not a compressed manual page"
  status=1
fi
[ "$status" -eq 0 ] && echo "install tree: $(printf '%s\n' "$actual" | wc -l) files as expected"
exit "$status"
