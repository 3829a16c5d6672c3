#!/bin/bash
# Builds the Debian package from the built tree twice and compares the two,
# checks its name, contents, Depends and Recommends, lets lintian judge it,
# and plays the game unpacked from it.
# Usage: test_package.sh <build folder>
set -euo pipefail

readonly build=$1
support=$(dirname "${BASH_SOURCE[0]}")/support
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/support/installed_tree.sh"

# The libraries the game links, found by dpkg-shlibdeps, and what no library
# names: the card's font.
readonly needed=(libc6 libqt6core6 libqt6gui6 libqt6widgets6 libpulse0 fonts-liberation2 qt6-translations-l10n)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

deb_name=quintroll_1.0_$(dpkg --print-architecture).deb
readonly deb_name
# Packs the tree into the folder. cpack first brings the game up to date
# through make; the suite packs what the build made and never builds, since
# other tests run those files meanwhile, so make only reports what it would do.
pack() {
  MAKEFLAGS=-n cpack -G DEB --config "$build/CPackConfig.cmake" -B "$1" >"$1.log" || fail "cpack: $(cat "$1.log")"
  [[ -f $1/$deb_name ]] || fail "no $deb_name; cpack made: $(ls "$1")"
}

pack "$work/first"
deb=$work/first/$deb_name
# Packed again, the tree gives the same package, byte for byte.
pack "$work/second"
cmp -s "$deb" "$work/second/$deb_name" || fail "two packages of the same tree differ"

listing=$(dpkg-deb -c "$deb")
grep -qE '^lrwxrwxrwx root/root .* \./usr/bin/quintroll -> \.\./lib/quintroll/quintroll$' <<<"$listing" ||
  fail "usr/bin/quintroll is not a link to ../lib/quintroll/quintroll: $listing"
outside=$(awk '{print $6}' <<<"$listing" | grep -vE '^\./(usr/|usr/lib/)?$|^\./usr/(bin|games|lib/quintroll|share)/' || true)
[[ -z $outside ]] || fail "files outside the game's folders: $outside"
owners=$(awk '{print $2}' <<<"$listing" | sort -u)
[[ $owners == root/root ]] || fail "files not owned by root: $owners"

depends=$(dpkg-deb -f "$deb" Depends)
for package in "${needed[@]}"; do
  grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done
[[ $(dpkg-deb -f "$deb" Recommends) == "fonts-noto-color-emoji, fonts-noto-cjk, xdg-utils, qt6-wayland" ]] ||
  fail "the emoji and CJK fonts, the desktop's opener and Qt's Wayland platform are not recommended"

dpkg-deb -x "$deb" "$work/root"
check_layout "$work/root/usr"

# lintian has nothing to say: no error and no warning. (As root it says so
# on stderr.)
findings=$(lintian "$deb" 2>/dev/null) || fail "lintian found errors: $findings"
[[ -z $findings ]] || fail "lintian: $findings"

"$support/with_xvfb.sh" "$support/play_installed.sh" "$work/root/usr/bin/quintroll" "$work/root/usr/lib/quintroll"
echo "PASS: $(basename "$deb"), $(stat -c %s "$deb") bytes, Depends: $depends"
