#!/usr/bin/env bash
# Installs what building and running need, builds the two programs and their data in build/,
# and starts the picture show (on the bundled pictures until the setup program has stored a
# choice). build/ is the Release build with the distribution's package flags; tests and
# benchmarks are left to scripts/test.sh, which builds them in the same build/ with the same
# flags (scripts/buildflags.sh), so nothing built here is built again there.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
if [[ ! -f build/CMakeCache.txt ]]; then
    mapfile -t release < <(scripts/buildflags.sh)
    cmake -S . -B build -G Ninja "${release[@]}" -DTAVRIN_TESTS=OFF -DTAVRIN_BENCH=OFF >/dev/null
fi
cmake --build build --target tavrin tavrcfg tavrin_data tavrin_desktop
exec build/bin/tavrin
