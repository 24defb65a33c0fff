#!/usr/bin/env bash
# Installs what the benchmarks need and compare against (feh): scripts/setup.sh --bench.
set -euo pipefail
exec "$(dirname "$0")/setup.sh" --bench
