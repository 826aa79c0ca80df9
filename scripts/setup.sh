#!/usr/bin/env bash
# Installs the Debian packages that Velmar builds, tests and benchmarks with (only the
# missing ones), and any further packages named on the command line: python3 checks the
# font against its drawing, time measures peak memory in bench/compile_large.sh, sdcc builds
# the C side of bench/versus_c, dpkg-dev and file let CPack find the Debian packages of the
# libraries the programs link (scripts/package.sh).
set -euo pipefail
packages=(cmake g++ make libgtest-dev libfltk1.3-dev libz80ex-dev pasmo opense-basic
          libpng-dev xvfb xdotool x11-utils libgtk2.0-0 python3 time sdcc dpkg-dev file "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
