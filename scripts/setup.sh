#!/usr/bin/env bash
# Installs what is missing from Debian's packages, and says what it installs.
#   scripts/setup.sh           what building and running the two programs needs
#   scripts/setup.sh --tests   that, and what the tests, benchmarks and fuzzers need
#   scripts/setup.sh --bench   that, and what the benchmarks compare against (feh)
# Does nothing when everything is there; uses sudo when not run as root.
set -euo pipefail

# Building: compiler, CMake, Ninja, Qt Widgets with Qt's platform headers, the X11 headers
# (Xlib, XCB and its shared memory extension, the screen-saver extension) and the Wayland
# client library with the protocols (xdg-shell, idle-inhibit) and their scanner, which the
# screen layer uses.
# Running: Qt's X11 platform comes with qt6-base; its Wayland platform is qt6-wayland.
programs=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-private-dev libgl-dev libx11-dev libxcb-shm0-dev libxss-dev
    libwayland-dev libwayland-bin wayland-protocols qt6-wayland fonts-dejavu-core
)
# Tests: GoogleTest, Google Benchmark, clang with libFuzzer, a private X server with input
# and screenshots, a small window manager (twm), nested Wayland compositors (weston; sway with
# swayidle, whose idle timeout the show must hold off, and grim, which reads back what each of
# its outputs shows), a session bus with the accessibility
# bus and a Python client of it (a screen reader's view of the dialog), the screen-saver daemons
# the show runs under (xscreensaver, xsecurelock), useradd for the ordinary user those daemons
# (and sway) need when the tests run as root, and the checkers of the package
# (lintian among them).
tests=(
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    clang libclang-rt-14-dev
    xvfb xauth xdotool x11-apps x11-utils x11-xserver-utils libxfixes-dev weston dbus dbus-x11 imagemagick twm
    at-spi2-core python3-pyatspi
    sway swayidle grim xscreensaver xsecurelock passwd
    desktop-file-utils appstream libxml2-utils groff man-db dpkg-dev file lintian
)
# Benchmarks only, never a run-time dependency: the image viewer whose start and slide show
# the show's benchmarks measure beside ours.
bench=(feh stress-ng)

wanted=("${programs[@]}")
purpose="building and running the programs"
case ${1:-} in
--tests)
    wanted+=("${tests[@]}")
    purpose="building, running and testing the programs"
    ;;
--bench)
    wanted+=("${tests[@]}" "${bench[@]}")
    purpose="building, testing and benchmarking the programs"
    ;;
esac

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "setup: installing for $purpose: ${missing[*]}" >&2
as_root=()
if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null || { echo "setup: need root or sudo to install packages" >&2; exit 1; }
    as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
