#!/usr/bin/env bash
# Installs what the benchmarks compare against and nothing the programs need at run time:
# feh, the image viewer whose start and slide show the show's benchmarks measure beside ours.
# Does nothing when it is there; uses sudo when not run as root.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

packages=(feh)
missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "bench-setup: installing ${missing[*]}" >&2
as_root=()
if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null || { echo "bench-setup: need root or sudo to install packages" >&2; exit 1; }
    as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
