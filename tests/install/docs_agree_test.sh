#!/usr/bin/env bash
# The reference (docs/reference.md) and the manual page (data/halvarin.1) name
# every option the program's help texts print, name no option the help texts
# do not, and name the same environment variables.
#   docs_agree_test.sh PROGRAM SOURCE_DIR
set -euo pipefail
program="$1"
reference="$(<"$2/docs/reference.md")"
manual="$(sed 's/\\-/-/g' "$2/data/halvarin.1")"
failed=0

help="$("$program" --help)"$'\n'
for command in reading zones places symbols batch births timeline now calendar; do
  help+="$("$program" "$command" --help)"$'\n'
done
options="$(grep -oE -- '--[a-z][a-z-]+' <<<"$help" | sort -u)"
[[ -n "$options" ]] || { echo "the help texts name no option"; exit 1; }
count=0
while IFS= read -r option; do
  count=$((count + 1))
  grep -qF -- "$option" <<<"$reference" || { echo "docs/reference.md lacks $option"; failed=1; }
  grep -qF -- "$option" <<<"$manual" || { echo "data/halvarin.1 lacks $option"; failed=1; }
done <<<"$options"

# The other way round: an option the documents name that no help text prints is
# one that was renamed or never was.
options_in() { grep -oE -- '--[a-z][a-z-]+' <<<"$1" | sort -u; }
for document in reference manual; do
  while IFS= read -r option; do
    [[ -z "$option" ]] && continue
    grep -qxF -- "$option" <<<"$options" || { echo "$document names $option, which no help text prints"; failed=1; }
  done <<<"$(options_in "${!document}")"
done

variables_in() { grep -oE 'HALVARIN_[A-Z_]+' <<<"$1" | sort -u; }
in_reference="$(variables_in "$reference")"
in_manual="$(variables_in "$manual")"
if [[ "$in_reference" != "$in_manual" ]]; then
  echo "environment variables differ: reference: $in_reference; manual page: $in_manual"
  failed=1
fi

((failed == 0)) && echo "reference and manual page name all $count options"
exit "$failed"
