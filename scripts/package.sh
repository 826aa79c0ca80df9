#!/usr/bin/env bash
# Builds Velmar (scripts/build.sh) and its Debian package build/velmar_VERSION_amd64.deb,
# which `sudo apt-get install ./build/velmar_*.deb` installs with the packages it needs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh >/dev/null
(cd build && cpack -G DEB >cpack.log 2>&1) || { cat build/cpack.log >&2; exit 1; }
ls build/velmar_*.deb
