#!/usr/bin/env bash
# Sets up, builds and runs every test: the suite, the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a short run of every fuzz target.
# build/ is the Release build with the distribution's compiler and package flags
# (scripts/buildflags.sh), the one scripts/show.sh makes too, so the programs it built are not
# built again, and the one the Debian package and its lintian check are made from. Warnings
# fail the run: build/ must build without any, and build-asan/ treats them as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests

jobs=$(nproc)
fuzz_seconds=${TAVRIN_FUZZ_SECONDS:-60}
passed=0
failed=0

count() {  # adds the counts of a ctest log to the totals
    local line
    line=$(grep -E '[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$1" | tail -1 || true)
    [[ -n "$line" ]] || return 0
    local total bad
    bad=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$line")
    total=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\2/' <<<"$line")
    passed=$((passed + total - bad))
    failed=$((failed + bad))
}

echo "== house rules"
# Qt's headers belong to the Qt screen (platform/qt) and its tests (tests/platform/qt, whose
# probe gives the tests of the layers above what they read of its widgets in plain C++).
misplaced=()
while read -r file; do
    case "$file" in
        platform/qt/* | tests/platform/qt/*) ;;
        *) misplaced+=("$file") ;;
    esac
done < <(git grep -l -E '#include *<Q' -- '*.h' '*.hpp' '*.cpp')
if ((${#misplaced[@]})); then
    printf '%s\n' "${misplaced[@]}"
    echo "Qt headers outside platform/qt and tests/platform/qt (above)" >&2
    exit 1
fi

status=0
run_suite() {  # run_suite DIR [cmake options...]
    local dir=$1
    shift
    echo "== build $dir"
    mkdir -p "$dir"
    scripts/build.sh "$dir" "$@" 2>&1 | tee "$dir/build.log"
    if grep -q 'warning:' "$dir/build.log"; then
        echo "compiler warnings in $dir (above)" >&2
        exit 1
    fi
    echo "== tests in $dir"
    local log="$dir/ctest.log"
    set +e
    ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 300 </dev/null 2>&1 | tee "$log"
    local rc=${PIPESTATUS[0]}
    set -e
    count "$log"
    [[ $rc -eq 0 ]] || status=1
}

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

mapfile -t release < <(scripts/buildflags.sh)
run_suite build "${release[@]}" -DTAVRIN_TESTS=ON -DTAVRIN_BENCH=ON
run_suite build-asan -DTAVRIN_WERROR=ON -DTAVRIN_SANITIZE=ON -DTAVRIN_BENCH=OFF

echo "== fuzz targets, ${fuzz_seconds}s each"
scripts/build.sh build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DTAVRIN_FUZZ=ON
pids=()
names=()
for fuzzer in build-fuzz/fuzz/*_fuzzer; do
    [[ -x "$fuzzer" ]] || continue
    name=$(basename "$fuzzer")
    work="build-fuzz/corpus/$name"
    mkdir -p "$work"
    [[ -d "fuzz/corpus/$name" ]] && cp -r "fuzz/corpus/$name/." "$work/"
    "$fuzzer" -max_total_time="$fuzz_seconds" -rss_limit_mb=2048 -timeout=10 \
        -artifact_prefix="build-fuzz/$name-" "$work" >"build-fuzz/$name.log" 2>&1 </dev/null &
    pids+=($!)
    names+=("$name")
done
for i in "${!pids[@]}"; do
    if wait "${pids[$i]}"; then
        echo "fuzz ${names[$i]}: ok, corpus of $(ls "build-fuzz/corpus/${names[$i]}" | wc -l)"
        passed=$((passed + 1))
    else
        echo "fuzz ${names[$i]}: FAILED, see build-fuzz/${names[$i]}.log" >&2
        tail -40 "build-fuzz/${names[$i]}.log" >&2
        failed=$((failed + 1))
        status=1
    fi
done

echo "tests: $passed passed, $failed failed"
exit $status
