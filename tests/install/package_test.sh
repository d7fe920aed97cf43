#!/usr/bin/env bash
# Builds the Debian package with tools/package.sh from the build folder and
# checks it as a user's machine would see it: unpacked, its halvek-cli makes
# mazes (the SVG through the module in its private library folder), and
# Debian's and freedesktop's validators pass its desktop entry, metainfo,
# manual pages and the package itself. Ends with 77 (skipped) when a tool
# is missing; tools/setup.sh installs them.
#   package_test.sh SOURCE_FOLDER BUILD_FOLDER
set -uo pipefail
source_folder=$1
build=$2

missing=()
for tool in cpack dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli mandoc lintian file pdfinfo; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if ((${#missing[@]} > 0)); then
  echo "SKIPPED: missing ${missing[*]} (tools/setup.sh installs them)"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

package=$("$source_folder/tools/package.sh" "$build" | tail -n 1)
if [ ! -f "$package" ]; then
  echo "FAIL: tools/package.sh named no package (last line: '$package')"
  exit 1
fi
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ "$(basename "$package")" = "halvek_${version}_amd64.deb" ] || fail "package is named $(basename "$package")"
[ "$(dpkg-deb -f "$package" Version)" = "$version" ] || fail "package version is $(dpkg-deb -f "$package" Version)"
depends=$(dpkg-deb -f "$package" Depends)
for library in libc6 libpng16-16 libqt6gui6 libqt6widgets6 libpodofo0.9.8; do
  [[ $depends == *"$library "* ]] || fail "Depends lacks $library: $depends"
done
[[ $depends == *fonts-wqy-microhei* ]] || fail "Depends lacks fonts-wqy-microhei: $depends"

root=$work/root
dpkg -x "$package" "$root"
cli=$root/usr/bin/halvek-cli
for format in png svg pdf; do
  if ! (cd "$work" && "$cli" --cols 12 --rows 8 --width 120 --height 80 --seed 3 --solution --quiet \
      --output "maze.$format") >"$work/cli.log" 2>&1; then
    fail "the installed halvek-cli could not make maze.$format: $(cat "$work/cli.log")"
  fi
done
# A book draws text through Qt's offscreen platform, whatever the
# environment says, and prints nothing but what went wrong.
if ! (cd "$work" && env -u DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR "$cli" --cols 8 --rows 8 --seed 3 \
    --book 3 --per-page 2 --answers --title '迷宫 Mazes' --quiet) >"$work/book.log" 2>&1; then
  fail "the installed halvek-cli could not make a book: $(cat "$work/book.log")"
fi
[ ! -s "$work/book.log" ] || fail "the installed halvek-cli said more than nothing on a book: $(cat "$work/book.log")"
pdfinfo "$work/maze-book.pdf" 2>/dev/null | grep -q '^Pages: *3$' || fail "maze-book.pdf: $(pdfinfo "$work/maze-book.pdf" 2>&1)"
file -b "$work/maze.png" | grep -q '^PNG image data, 150 x 110' || fail "maze.png: $(file -b "$work/maze.png")"
file -b "$work/maze.svg" | grep -q 'SVG' || fail "maze.svg: $(file -b "$work/maze.svg")"
file -b "$work/maze.pdf" | grep -q '^PDF document' || fail "maze.pdf: $(file -b "$work/maze.pdf")"
[ "$(env -u DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/halvek" --version)" = "halvek $version" ] ||
  fail "halvek --version did not print 'halvek $version'"

for entry in "$root"/usr/share/applications/*.desktop; do
  desktop-file-validate "$entry" || fail "desktop-file-validate $entry"
done
for metainfo in "$root"/usr/share/metainfo/*.xml; do
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate $metainfo"
  grep -q "<release version=\"$version\"" "$metainfo" || fail "$metainfo names no release $version"
done
for page in "$root"/usr/share/man/man1/*.1.gz; do
  mandoc -Tlint -W warning "$page" || fail "mandoc -Tlint $page"
done
bash -n "$root/usr/share/bash-completion/completions/halvek-cli" || fail "the completion is not valid bash"

# Lintian's errors fail; its warnings are shown for whoever reads the log.
lintian "$package" >"$work/lintian.log" 2>&1
cat "$work/lintian.log"
if grep -q '^E: ' "$work/lintian.log"; then fail "lintian reports errors"; fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "package: $(basename "$package") built, unpacked and validated"
