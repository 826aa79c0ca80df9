#!/usr/bin/env bash
# Runs each fuzz target of build-asan/ (made by scripts/sanitize.sh) for SECONDS seconds
# (default 60), seeded with the examples and the test sources. A crash fails the run and
# prints the input that caused it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
# The targets write their files for every input: a memory file system keeps that cheap.
[ -w /dev/shm ] && export TMPDIR=/dev/shm
work=$PWD/build-asan/fuzz
rm -rf "$work/crashes"
mkdir -p "$work/compile" "$work/library" "$work/crashes"
find examples tests -name '*.prg' -exec cp {} "$work/compile/" \;
cp tests/robust/compile/* "$work/compile/" 2>/dev/null || true
{ printf '\377\377\037'; cat runtime/libasm.lib; } > "$work/library/libasm.lib"
cp tests/robust/library/* "$work/library/" 2>/dev/null || true

# Both targets at once, one core each; each writes its own log, shown afterwards.
pids=()
for target in compile library; do
  build-asan/bin/${target}_fuzzer "$work/$target" -dict="$PWD/tests/fuzz/keywords.dict" \
    -max_total_time="$seconds" -artifact_prefix="$work/crashes/" -print_final_stats=1 \
    > "$work/$target.log" 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
for target in compile library; do
  echo "== ${target}_fuzzer, $seconds s"
  grep -v -E '^#[0-9]+\s+(NEW|REDUCE|pulse)' "$work/$target.log" || true
done
for input in "$work"/crashes/*; do
  [ -e "$input" ] || continue
  echo "== input that broke a target: $input (base64)"
  base64 "$input"
  status=1
done
exit $status
