# Shared by scripts/run, scripts/test and scripts/bench: installs what the
# build needs (Debian packages) and configures and builds a tree.
# shellcheck shell=bash

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Everything a build and its tests need, by Debian package name.
PACKAGES=(
  cmake ninja-build g++ pkg-config poppler-utils
  dpkg-dev lintian desktop-file-utils appstream
  qt6-base-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  libswe-dev swe-basic-data
)

halvarin_install_packages() {
  local missing=() package
  for package in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$package")
    fi
  done
  ((${#missing[@]} == 0)) && return 0
  local sudo=()
  if [[ "$(id -u)" -ne 0 ]]; then sudo=(sudo); fi
  echo "Installing: ${missing[*]}" >&2
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}" >&2
}

# halvarin_build DIR [CMAKE OPTIONS...] [--target TARGETS...]
halvarin_build() {
  local dir="$ROOT/$1"
  shift
  local options=() targets=()
  while (($#)); do
    if [[ "$1" == --target ]]; then
      shift
      targets=("$@")
      break
    fi
    options+=("$1")
    shift
  done
  cmake -S "$ROOT" -B "$dir" -G Ninja "${options[@]}" >&2
  if ((${#targets[@]})); then
    cmake --build "$dir" --target "${targets[@]}" >&2
  else
    cmake --build "$dir" >&2
  fi
}
