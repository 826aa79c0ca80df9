#!/usr/bin/env bash
# Compiles generated programs of growing size and prints time and peak memory of each:
#   bench/compile_large.sh [LINES...]     (default: 10000 100000 1000000)
# Also a program with 100,000 variables, whose lookups must not be linear.
# (IF statements are kept rare: a program may use at most 65536 labels.)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
velmarc=$root/build/bin/velmarc
[ -x "$velmarc" ] || "$root/scripts/build.sh" >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

measure() {  # NAME FILE
    /usr/bin/time -f "%e s  %M KiB" "$velmarc" "$2" 2>&1 >/dev/null | sed "s/^/$1: /"
}

for lines in "${@:-10000 100000 1000000}"; do
    for n in $lines; do
        awk -v n="$n" 'BEGIN {
            printf "VAR A, B: WORD; T: ARRAYBYTE[10]; S: STRING[40];\r\nBEGIN\r\n"
            for (i = 0; i < n; i++) {
                if (i % 4 == 0) printf "  A := A + B * %d;\r\n", i % 100
                else if (i % 256 == 1) printf "  IF A > B THEN T[%d] := A;\r\n", i % 10 + 1
                else if (i % 4 == 1) printf "  T[%d] := A - B;\r\n", i % 10 + 1
                else if (i % 4 == 2) printf "  S := %cline%c + S;\r\n", 39, 39
                else printf "  WRITELN(A, S);\r\n"
            }
            printf "END.\r\n" }' > "lines$n.prg"
        measure "$n lines" "lines$n.prg"
    done
done

awk 'BEGIN {
    printf "VAR "; for (i = 0; i < 100000; i++) printf "V%d: WORD; ", i
    printf "\r\nBEGIN\r\n"; for (i = 0; i < 100000; i += 7) printf "  V%d := V%d;\r\n", i, 99999 - i
    printf "END.\r\n" }' > vars.prg
measure "100000 variables" vars.prg
