#!/bin/bash
# Installs the built tree into a temporary DESTDIR, checks the layout and the
# desktop's files with their validators, plays the installed game from
# another folder through its link on the PATH, and sees its window carry the
# menu entry's name on X11 and on Wayland.
# Usage: test_install.sh <build folder>
set -euo pipefail

readonly build=$1 prefix=/usr
support=$(dirname "${BASH_SOURCE[0]}")/support
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/support/installed_tree.sh"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

DESTDIR=$root cmake --install "$build" --prefix "$prefix" >/dev/null
check_layout "$root$prefix"
desktop-file-validate "$root$prefix/share/applications/$app_id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root$prefix/share/metainfo/$app_id.metainfo.xml" >/dev/null ||
  fail "appstreamcli validate: $(appstreamcli validate --no-net "$root$prefix/share/metainfo/$app_id.metainfo.xml")"
"$support/with_xvfb.sh" "$support/play_installed.sh" "$root$prefix/bin/quintroll" "$root$prefix/lib/quintroll"
"$support/with_weston.sh" "$support/wayland_app_id.sh" "$root$prefix/bin/quintroll" "$app_id"
echo "PASS: installed layout, menu entry and metainfo valid, names agree on X11 and Wayland"
