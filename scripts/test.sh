#!/usr/bin/env bash
# Builds Velmar and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"
# Each execution test logs which assemblers it used; one such line is shown here.
awk '/^\[ RUN +\] Cases\/ExecutionCase/ { in_case = 1 }
     in_case && /^(assembled with|no sjasmplus at)/ { print "execution tests: " $0; exit }' \
  build/Testing/Temporary/LastTest.log
