#!/usr/bin/env bash
# Installs the Debian packages that are missing: those given, or else all that the build needs.
# With --refresh, only brings apt's index up to date.
set -euo pipefail

build_packages=(
  g++ make cmake ninja-build ccache clang-format gettext ca-certificates
  qtbase5-dev libboost-dev libicu-dev libpugixml-dev nlohmann-json3-dev libfmt-dev libcli11-dev libssl-dev
  zlib1g-dev libxxhash-dev liblinear-dev libmd4c-dev libgtest-dev libgmock-dev libbenchmark-dev
)

apt_get() {
  local as_root=()
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -y "$@"
}

if [[ ${1:-} == --refresh ]]; then
  apt_get update
  exit
fi

(($#)) || set -- "${build_packages[@]}"
missing=()
for package; do
  [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0
echo "Installing ${missing[*]}"
apt_get update
apt_get install --no-install-recommends "${missing[@]}"
