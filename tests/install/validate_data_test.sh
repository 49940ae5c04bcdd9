#!/usr/bin/env bash
# The desktop entry, the AppStream metainfo and the manual page pass their
# validators without complaint.
#   validate_data_test.sh SOURCE_DIR
set -euo pipefail
data="$1/data"
failed=0

out="$(desktop-file-validate "$data/halvarin.desktop" 2>&1)" || failed=1
[[ -z "$out" ]] || { echo "desktop-file-validate: $out"; failed=1; }

out="$(appstreamcli validate --no-net "$data/io.github.halvarin.Halvarin.metainfo.xml" 2>&1)" || {
  echo "appstreamcli: $out"
  failed=1
}
grep -qE "^(E|W):" <<<"$out" && { echo "appstreamcli: $out"; failed=1; }

out="$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
  "$data/halvarin.1" 2>&1 >/dev/null)" || failed=1
[[ -z "$out" ]] || { echo "man: $out"; failed=1; }

for command in reading zones symbols batch; do
  grep -q "^\.B[RI]\? *$command\|$command" "$data/halvarin.1" || {
    echo "the manual page does not cover '$command'"
    failed=1
  }
done
((failed == 0)) && echo "desktop entry, metainfo and manual page: OK"
exit "$failed"
