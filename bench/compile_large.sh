#!/usr/bin/env bash
# Compile time and peak memory on generated programs, against the I/O floor:
#   bench/compile_large.sh [LINES...]     (default: 10000 100000 1000000)
# Each program declares 1,000 variables and mixes arithmetic, array elements, string
# concatenation and WRITELN, with an IF every 61 lines. The floor (build/bin/io_floor) does
# the compiler's reads and writes without compiling: it reads the same source byte by byte,
# echoing each byte to the listing, and writes as many output bytes in as many lines, through
# the compiler's own buffered files; "bulk" copies the same bytes in whole buffers, for
# reference. Times are the best of 3 runs. Budgets: at most 3 times the floor for the largest
# program, ten times the lines in at most eleven times the time, peak memory under 32 MiB
# and the same for every size. Exits 1 when one is missed.
# Also a program with 100,000 variables, whose lookups must not be linear.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
velmarc=${VELMARC:-$root/build/bin/velmarc}  # VELMARC=... times another build
floor=$root/build/bin/io_floor
[ -x "$velmarc" ] && [ -x "$floor" ] || "$root/scripts/build.sh" >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

generate() {  # LINES
    awk -v n="$1" 'BEGIN {
        printf "VAR "; for (v = 0; v < 1000; v++) printf "V%d: WORD;\r\n", v
        printf "T: ARRAYBYTE[10]; W: ARRAYWORD[4, 8]; S: STRING[40];\r\nBEGIN\r\n"
        for (i = 0; i < n; i++) {
            a = i % 1000; b = i * 7 % 1000; c = i * 13 % 1000; k = i % 6
            if (i % 61 == 60) printf "  IF V%d %s V%d THEN V%d := V%d + 1 ELSE T[%d] := V%d;\r\n", a, i % 2 ? ">" : ">=", b, c, c, i % 10 + 1, a
            else if (k == 0) printf "  V%d := V%d + V%d * %d - V%d / 3;\r\n", a, b, c, i % 100, a
            else if (k == 1) printf "  T[%d] := V%d - V%d;\r\n", i % 10 + 1, a, b
            else if (k == 2) printf "  W[%d, %d] := W[%d, %d] + V%d;\r\n", i % 4 + 1, i % 8 + 1, (i + 1) % 4 + 1, i % 8 + 1, a
            else if (k == 3) printf "  S := %cline%c + S;\r\n", 39, 39
            else if (k == 4) printf "  WRITELN(V%d, S);\r\n", a
            else printf "  V%d := (V%d %% 7) + V%d;\r\n", a, b, c
        }
        printf "END.\r\n" }'
}

# Prints "SECONDS KIB" for the best of 3 runs of the command (peak memory of the last).
# The files a run writes are removed before each run: truncating them would be timed.
best_of_3() {
    local best="" start end seconds kib
    for _ in 1 2 3; do
        rm -f ./*.asm floor.lst error.prg
        start=$EPOCHREALTIME
        kib=$(/usr/bin/time -f "%M" "$@" 2>&1 >/dev/null | tail -1)
        end=$EPOCHREALTIME
        seconds=$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f", e - s }')
        best=$(awk -v b="$best" -v s="$seconds" 'BEGIN { print (b == "" || s < b) ? s : b }')
    done
    echo "$best $kib"
}

missed=0
check() {  # CONDITION TEXT
    if awk "BEGIN { exit !($1) }"; then echo "  met: $2"; else echo "  MISSED: $2"; missed=1; fi
}

printf "%9s %10s %8s %6s %8s %6s %10s %9s %10s\n" lines "compile s" "floor s" ratio \
    "bulk s" ratio "x previous" "peak KiB" "output MB"
previous="" peaks=()
for lines in ${@:-10000 100000 1000000}; do
    generate "$lines" > "lines$lines.prg"
    read -r seconds kib < <(best_of_3 "$velmarc" "lines$lines.prg")
    bytes=$(stat -c %s "lines$lines.prg.asm")
    output_lines=$(wc -l < "lines$lines.prg.asm")
    read -r floor_seconds _ < <(best_of_3 "$floor" "lines$lines.prg" "$bytes" "$output_lines")
    read -r bulk_seconds _ < <(best_of_3 "$floor" --bulk "lines$lines.prg" "$bytes")
    ratio=$(awk -v a="$seconds" -v b="$floor_seconds" 'BEGIN { printf "%.2f", a / b }')
    bulk_ratio=$(awk -v a="$seconds" -v b="$bulk_seconds" 'BEGIN { printf "%.2f", a / b }')
    growth=-
    [ -n "$previous" ] && growth=$(awk -v a="$seconds" -v b="$previous" 'BEGIN { printf "%.2f", a / b }')
    printf "%9s %10s %8s %6s %8s %6s %10s %9s %10.1f\n" "$lines" "$seconds" "$floor_seconds" "$ratio" \
        "$bulk_seconds" "$bulk_ratio" "$growth" "$kib" "$(awk -v b="$bytes" 'BEGIN { print b / 1e6 }')"
    [ "$growth" = - ] || check "$growth <= 11" "$lines lines in at most 11 times the time of a tenth"
    previous=$seconds
    peaks+=("$kib")
    rm -f ./*.asm floor.lst error.prg
done
check "$ratio <= 3" "the largest program in at most 3 times the floor"
check "$(printf '%s\n' "${peaks[@]}" | sort -n | tail -1) < 32768" "peak memory under 32 MiB"
check "$(printf '%s\n' "${peaks[@]}" | sort -n | tail -1) - $(printf '%s\n' "${peaks[@]}" | sort -n | head -1) < 1024" \
    "peak memory within 1 MiB for every size"

awk 'BEGIN {
    printf "VAR "; for (i = 0; i < 100000; i++) printf "V%d: WORD; ", i
    printf "\r\nBEGIN\r\n"; for (i = 0; i < 100000; i += 7) printf "  V%d := V%d;\r\n", i, 99999 - i
    printf "END.\r\n" }' > vars.prg
read -r seconds kib < <(best_of_3 "$velmarc" vars.prg)
echo "100000 variables: $seconds s, $kib KiB"
exit "$missed"
