#!/usr/bin/env bash
# Prints, one a line, the CMake options of the build the programs ship from: Release, with the
# compile and link flags Debian's dpkg-buildflags gives a package (all hardening on, which
# adds -z now), so build/ is built as the package is. scripts/show.sh and scripts/test.sh both
# configure build/ with these, so neither builds again what the other built.
set -euo pipefail
cd "$(dirname "$0")/.."
flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
echo "-DCMAKE_BUILD_TYPE=Release"
echo "-DCMAKE_CXX_FLAGS=$(flags CPPFLAGS) $(flags CXXFLAGS)"
echo "-DCMAKE_EXE_LINKER_FLAGS=$(flags LDFLAGS)"
echo "-DCMAKE_SHARED_LINKER_FLAGS=$(flags LDFLAGS)"
