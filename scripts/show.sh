#!/usr/bin/env bash
# Sets up, builds, and starts the picture show (on the bundled pictures until the setup
# program has stored a choice).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build
exec build/bin/tavrin
