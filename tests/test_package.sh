#!/bin/bash
# Builds the Debian package from the built tree, checks its name, contents
# and Depends, lets lintian judge it, and plays the game unpacked from it.
# Usage: test_package.sh <build folder>
set -euo pipefail

readonly build=$1
support=$(dirname "${BASH_SOURCE[0]}")/support
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/support/installed_tree.sh"

# The libraries the game links, found by dpkg-shlibdeps, and what no library
# names: the card's font and the media player's GStreamer elements.
readonly needed=(libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6
  fonts-liberation2 gstreamer1.0-plugins-base gstreamer1.0-plugins-good)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# cpack first brings the tree up to date through make; the suite packages what
# the build made and never builds, since other tests run those files meanwhile,
# so make only reports what it would do.
MAKEFLAGS=-n cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" ||
  fail "cpack: $(cat "$work/cpack.log")"
deb=$work/quintroll_1.0_$(dpkg --print-architecture).deb
[[ -f $deb ]] || fail "no $(basename "$deb"); cpack made: $(ls "$work")"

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
[[ $(dpkg-deb -f "$deb" Recommends) == fonts-noto-color-emoji ]] || fail "the emoji font is not recommended"

dpkg-deb -x "$deb" "$work/root"
check_layout "$work/root/usr"

if command -v lintian >/dev/null; then
  # lintian fails on errors only; it warns about running as root.
  lintian "$deb" 2>/dev/null || fail "lintian found errors: $(lintian "$deb" 2>/dev/null)"
fi

"$support/with_xvfb.sh" "$support/play_installed.sh" "$work/root/usr/bin/quintroll" "$work/root/usr/lib/quintroll"
echo "PASS: $(basename "$deb"), $(stat -c %s "$deb") bytes, Depends: $depends"
