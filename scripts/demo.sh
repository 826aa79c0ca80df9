#!/usr/bin/env bash
# Builds Velmar, compiles an example program and shows what it prints on an emulated
# ZX Spectrum, in the terminal and as a picture. The keys of the program's { keys: ... }
# comments are typed as it runs, one comment after the other.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh >/dev/null
example=${1:-examples/hello.prg}
work=build/demo
mkdir -p "$work"
cp "$example" "$work/"
name=$(basename "$example")
cd "$work"
../bin/velmarc --tap "$name"
keys=$(sed -n 's/^{ keys: \(.*\) }\r\?$/\1/p' "$name" | tr -d '\n')
../bin/zxrun "$name.asm" --png "${name%.prg}.png" ${keys:+--keys "$keys"}
echo "Assembler text: $work/$name.asm    screen picture: $work/${name%.prg}.png"
echo "Tape for an emulator or a Spectrum (LOAD \"\"): $work/${name%.prg}.tap"
