#!/usr/bin/env bash
# Compares the plain and -O builds of COUNT generated programs (default 10000), seeds
# FIRST on (default 1000001, past the 200 that the test suite runs), on the emulated
# Spectrum, one half per core. Programs whose builds differ are saved with their
# differences in build/differences/; the run fails when there is any.
set -euo pipefail
cd "$(dirname "$0")/.."
count=${1:-10000}
first=${2:-1000001}
[ -x build/bin/differential_run ] || { scripts/build.sh >/dev/null; }
cmake --build build --target differential_run runtime_library >/dev/null
[ -w /dev/shm ] && export TMPDIR=/dev/shm
out=build/differences
rm -rf "$out"
half=$(( (count + 1) / 2 ))
build/bin/differential_run "$half" "$first" "$out" > build/differential.1.log &
first_half=$!
build/bin/differential_run $(( count - half )) $(( first + half )) "$out" > build/differential.2.log &
second_half=$!
status=0
wait "$first_half" || status=1
wait "$second_half" || status=1
cat build/differential.1.log build/differential.2.log
exit "$status"
