#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs the installed program.
#   install_prefix_test.sh BUILD_DIR
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/halvarin libexec/halvarin/halvarin-gui share/applications/halvarin.desktop \
    share/metainfo/io.github.halvarin.Halvarin.metainfo.xml share/man/man1/halvarin.1.gz \
    share/icons/hicolor/scalable/apps/halvarin.svg share/icons/hicolor/48x48/apps/halvarin.png \
    share/icons/hicolor/256x256/apps/halvarin.png share/doc/halvarin/copyright \
    share/halvarin/atlas.bin; do
  [[ -f "$prefix/$file" ]] || { echo "not installed: $file" >&2; exit 1; }
done

# The menu's entry starts the installed window program itself, and stays
# a valid entry.
entry="$(cat "$prefix/share/applications/halvarin.desktop")"
[[ "$entry" == *$'\nExec='"$prefix/libexec/halvarin/halvarin-gui"$'\n'* ]] || {
  echo "the installed menu entry does not start $prefix/libexec/halvarin/halvarin-gui:" >&2
  printf '%s\n' "$entry" >&2
  exit 1
}
[[ -x "$prefix/libexec/halvarin/halvarin-gui" ]] || { echo "the window program cannot run" >&2; exit 1; }
if command -v desktop-file-validate >/dev/null; then
  out="$(desktop-file-validate "$prefix/share/applications/halvarin.desktop" 2>&1)" || true
  [[ -z "$out" ]] || { echo "desktop-file-validate: $out" >&2; exit 1; }
fi

version="$("$prefix/bin/halvarin" --version)"
[[ "$version" == "Halvarin v1.40"* ]] || { echo "unexpected --version: $version" >&2; exit 1; }
reading="$("$prefix/bin/halvarin" reading --name Ravi --date 1990-07-15 --time 08:30 --zone 34 \
  --lon 77:13E --lat 28:36N)"
grep -q "Karmic Condition: 22º Cancer (112)" <<<"$reading" || {
  echo "the installed program's reading is not the expected one" >&2
  exit 1
}
# The installed program hands a command that draws to the installed program
# that draws.
env -u HALVARIN_ATLAS "$prefix/bin/halvarin" reading --name Ravi --date 1990-07-15 --time 08:30 \
  --zone 34 --lon 77:13E --lat 28:36N --format svg --output "$prefix/chart.svg"
[[ -s "$prefix/chart.svg" ]] || { echo "the installed program drew no chart" >&2; exit 1; }
# The installed program finds its atlas in its data folder.
places="$(env -u HALVARIN_ATLAS "$prefix/bin/halvarin" places "Pune, India" --limit 1)"
[[ "$places" == "Pune, Maharashtra, India"* ]] || {
  echo "the installed program did not find Pune in its atlas: $places" >&2
  exit 1
}
# Built with the ephemeris files, the installed program reads its almanac from
# its data folder.
if [[ -f "$build/almanac.bin" ]]; then
  [[ -f "$prefix/share/halvarin/almanac.bin" ]] || { echo "not installed: almanac.bin" >&2; exit 1; }
  precise="$(env -u HALVARIN_ALMANAC "$prefix/bin/halvarin" reading --name Ravi --date 1990-07-15 \
    --time 08:30 --zone 34 --lon 77:13E --lat 28:36N --sky precise --json)"
  [[ "$precise" == *'"ephemeris": "almanac"'* ]] || {
    echo "the installed program did not read its almanac: $precise" >&2
    exit 1
  }
fi
echo "installed into $prefix and ran: OK"
