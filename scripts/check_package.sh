#!/usr/bin/env bash
# Checks the Debian package that scripts/package.sh made, without installing it: apt-get
# finds everything it depends on, and unpacked into a scratch root its programs run, velmarc
# compiles with the installed library from a folder that has none, and zxrun runs the result.
set -euo pipefail
cd "$(dirname "$0")/.."
deb=$(ls build/velmar_*_amd64.deb)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "package check: $1" >&2; exit 1; }

depends=$(dpkg-deb -f "$deb" Depends)
for needed in pasmo opense-basic libfltk1.3 libz80ex1 libpng16-16; do
  [[ ", $depends" == *", $needed"* ]] || fail "Depends lacks $needed: $depends"
done
apt-get install --simulate -qq "./$deb" >"$root/apt.log" 2>&1 || { cat "$root/apt.log" >&2; fail "apt-get cannot install $deb"; }

dpkg-deb -x "$deb" "$root"
version=$("$root/usr/bin/velmarc" --version)
[ "$version" == "velmarc $(dpkg-deb -f "$deb" Version)" ] || fail "velmarc --version says: $version"
mkdir "$root/work"
cp examples/hello.prg "$root/work/"
(cd "$root/work" && "$root/usr/bin/velmarc" hello.prg >/dev/null 2>"$root/velmarc.err") || fail "velmarc failed"
[ -s "$root/velmarc.err" ] && fail "velmarc: $(cat "$root/velmarc.err")"
(cd "$root/work" && "$root/usr/bin/zxrun" hello.prg.asm | grep -q '^│HELLO, WORLD!') || fail "zxrun does not show HELLO"
"$root/usr/bin/zxrun" --help >/dev/null || fail "zxrun --help failed"
echo "package check: $(basename "$deb") installs, $version, compiles and runs hello.prg"
