#!/usr/bin/env bash
# Every command block of the user's guide (```sh) runs and exits 0, in the
# order the guide gives them, as a reader would type them: in a folder of its
# own, with a library of saved births of its own, at a fixed moment.
#   guide_commands_test.sh PROGRAM SOURCE_DIR
set -euo pipefail
program="$(realpath "$1")"
source_dir="$(realpath "$2")"
guide="$source_dir/docs/guide.md"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The guide's commands name files as seen from the top of the tree.
ln -s "$source_dir/docs" "$work/docs"
export HALVARIN_BIRTHS="$work/births.sqlite"
export HALVARIN_NOW=2027-01-04T12:00:00Z
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export QT_QPA_PLATFORM=offscreen

# Each block becomes a script of its own; 'halvarin' is the program built here.
blocks=0
in_block=0
block=""
start=0
number=0
failed=0
run_block() {
  blocks=$((blocks + 1))
  local script="$work/block-$blocks.sh" status=0 output
  {
    printf 'set -euo pipefail\n'
    printf 'halvarin() { "%s" "$@"; }\n' "$program"
    printf '%s\n' "$block"
  } >"$script"
  output="$(cd "$work" && bash "$script" 2>&1)" || status=$?
  if ((status != 0)); then
    echo "docs/guide.md:$start: the block exits $status:"
    printf '%s\n' "$block" | sed 's/^/    /'
    printf '%s\n' "$output" | sed 's/^/  > /'
    failed=1
  fi
}
while IFS= read -r line || [[ -n "$line" ]]; do
  number=$((number + 1))
  if ((in_block)); then
    if [[ "$line" =~ ^[[:space:]]*\`\`\`[[:space:]]*$ ]]; then
      run_block
      in_block=0
    else
      block+="$line"$'\n'
    fi
  elif [[ "$line" =~ ^[[:space:]]*\`\`\`sh[[:space:]]*$ ]]; then
    in_block=1
    block=""
    start=$number
  fi
done <"$guide"

if ((in_block)); then
  echo "docs/guide.md:$start: a command block is never closed"
  exit 1
fi
if ((blocks == 0)); then
  echo "docs/guide.md has no command block"
  exit 1
fi
((failed == 0)) && echo "all $blocks command blocks of the guide run and exit 0"
exit "$failed"
