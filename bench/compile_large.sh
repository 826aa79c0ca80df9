#!/usr/bin/env bash
# Compile time and peak memory on generated programs, against the I/O floor:
#   bench/compile_large.sh [LINES...]     (default: 10000 100000 1000000)
# Each program declares 1,000 variables and mixes arithmetic, array elements, string
# concatenation and WRITELN, with an IF every 61 lines. The floor (build/bin/io_floor) does
# the compiler's reads and writes without compiling: it reads the same source byte by byte,
# echoing each byte to the listing, and writes as many output bytes in as many lines, through
# the compiler's own buffered files; "bulk" copies the same bytes in whole buffers, for
# reference. Times are the best of 5 runs (15 up to 100,000 lines). Budgets: at most 3 times
# the floor for the largest program, ten times the lines in at most eleven times the time,
# peak memory under 32 MiB and the same for every size; with -O, the largest program in at
# most 10 times the plain compile's processor time and under 32 MiB, and 1,100 lines (about
# 40 KB of code, what a 48K Spectrum holds) in at most 50 ms. Exits 1 when one is missed.
# Also a program with 100,000 variables, whose lookups must not be linear.
set -euo pipefail
if [ ! -x /usr/bin/time ]; then
    echo "bench/compile_large.sh: /usr/bin/time is missing: install the package time (scripts/setup.sh does)" >&2
    exit 1
fi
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

# Seconds of processor time (user and system) that the shell's children have used, as
# `times` wrote them to FILE.
child_seconds() {
    awk 'NR == 2 { for (i = 1; i <= 2; i++) { split($i, t, /[ms]/); s += t[1] * 60 + t[2] } }
         END { printf "%.4f", s }' "$1"
}

least() { awk -v b="$1" -v s="$2" 'BEGIN { print (b == "" || s < b) ? s : b }'; }

# Prints "WALL CPU KIB": the least wall-clock and processor seconds of $runs runs of the
# command, and its peak memory. The files a run writes are removed before each run:
# truncating them would be timed.
best() {
    local wall="" cpu="" start end
    for _ in $(seq "$runs"); do
        rm -f ./*.asm floor.lst error.prg
        times > "$work/before"
        start=$EPOCHREALTIME
        /usr/bin/time -f "%M" -o "$work/kib" "$@" >/dev/null 2>&1
        end=$EPOCHREALTIME
        times > "$work/after"
        wall=$(least "$wall" "$(awk -v s="$start" -v e="$end" 'BEGIN { print e - s }')")
        cpu=$(least "$cpu" "$(awk -v s="$(child_seconds "$work/before")" \
            -v e="$(child_seconds "$work/after")" 'BEGIN { print e - s }')")
    done
    echo "$wall $cpu $(tail -1 "$work/kib")"
}

missed=0
check() {  # CONDITION TEXT
    if awk "BEGIN { exit !($1) }"; then echo "  met: $2"; else echo "  MISSED: $2"; missed=1; fi
}

quotient() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

printf "%9s %16s %16s %12s %7s %6s %16s %9s %7s\n" lines "compile s (cpu)" "floor s (cpu)" \
    "ratio (cpu)" "bulk s" ratio "x previous (cpu)" "peak KiB" "out MB"
previous="" peaks=()
for lines in ${@:-10000 100000 1000000}; do
    generate "$lines" > "lines$lines.prg"
    runs=$((lines > 100000 ? 5 : 15))  # short runs vary more with the machine's load
    read -r seconds cpu kib < <(best "$velmarc" "lines$lines.prg")
    bytes=$(stat -c %s "lines$lines.prg.asm")
    output_lines=$(wc -l < "lines$lines.prg.asm")
    read -r floor_seconds floor_cpu _ < <(best "$floor" "lines$lines.prg" "$bytes" "$output_lines")
    read -r bulk_seconds _ _ < <(best "$floor" --bulk "lines$lines.prg" "$bytes")
    ratio=$(quotient "$seconds" "$floor_seconds")
    growth="-" cpu_growth="-"
    if [ -n "$previous" ]; then
        growth=$(quotient "$seconds" "${previous% *}")
        cpu_growth=$(quotient "$cpu" "${previous#* }")
    fi
    printf "%9s %7.3f (%6.3f) %7.3f (%6.3f) %5s (%4s) %7.3f %6s %6s (%6s) %9s %7.1f\n" \
        "$lines" "$seconds" "$cpu" "$floor_seconds" "$floor_cpu" "$ratio" \
        "$(quotient "$cpu" "$floor_cpu")" "$bulk_seconds" "$(quotient "$seconds" "$bulk_seconds")" \
        "$growth" "$cpu_growth" "$kib" "$(awk -v b="$bytes" 'BEGIN { print b / 1e6 }')"
    [ "$growth" = - ] ||
        check "$cpu_growth <= 11" "$lines lines in at most 11 times the processor time of a tenth"
    previous="$seconds $cpu"
    peaks+=("$kib")
    rm -f ./*.asm floor.lst error.prg
done
check "$ratio <= 3" "the largest program in at most 3 times the floor"
read -r opt_seconds opt_cpu opt_kib < <(best "$velmarc" -O "lines$lines.prg")
printf "%9s lines with -O: %.3f s (%.3f), %s KiB, %s times the plain compile (cpu)\n" "$lines" \
    "$opt_seconds" "$opt_cpu" "$opt_kib" "$(quotient "$opt_cpu" "$cpu")"
check "$opt_cpu <= 10 * $cpu" "-O in at most 10 times the processor time of the plain compile"
check "$opt_kib < 32768" "-O: peak memory under 32 MiB"
# About 40 KB of code with -O: the most a 48K Spectrum holds beside the library.
generate 1100 > spectrum.prg
runs=15
read -r spectrum_seconds spectrum_cpu spectrum_kib < <(best "$velmarc" -O spectrum.prg)
printf "1100 lines (a 48K Spectrum's worth) with -O: %.4f s (%.4f), %s KiB\n" "$spectrum_seconds" \
    "$spectrum_cpu" "$spectrum_kib"
check "$spectrum_cpu <= 0.05" "-O on a 48K Spectrum's worth of code in at most 50 ms of processor time"
largest=$(printf '%s\n' "${peaks[@]}" | sort -n | tail -1)
smallest=$(printf '%s\n' "${peaks[@]}" | sort -n | head -1)
check "$largest < 32768" "peak memory under 32 MiB"
check "$largest - $smallest < 1024" "peak memory within 1 MiB for every size"

awk 'BEGIN {
    printf "VAR "; for (i = 0; i < 100000; i++) printf "V%d: WORD; ", i
    printf "\r\nBEGIN\r\n"; for (i = 0; i < 100000; i += 7) printf "  V%d := V%d;\r\n", i, 99999 - i
    printf "END.\r\n" }' > vars.prg
runs=5
read -r seconds cpu kib < <(best "$velmarc" vars.prg)
printf "100000 variables: %.3f s (%.3f), %s KiB\n" "$seconds" "$cpu" "$kib"
exit "$missed"
