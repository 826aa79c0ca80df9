#!/usr/bin/env bash
# Builds Velmar and turns every example program into a tape in build/tapes/, ready for an
# emulator or a Spectrum (LOAD "").
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh >/dev/null
work=build/tapes
mkdir -p "$work"
cp examples/*.prg "$work/"
cd "$work"
for source in *.prg; do
  ../bin/velmarc --tap "$source" >/dev/null
  echo "$work/${source%.prg}.tap"
done
