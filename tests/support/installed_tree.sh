# shellcheck shell=bash
# What an installed game looks like under its prefix, for test_install.sh and
# test_package.sh, which check a tree against it and play it.

readonly app_id=example.orvandel.Quintroll
readonly icon_sizes=(16 22 24 32 48 64 128 256)
readonly program_files=(quintroll modules/libquintroll_sound.so Read_Me.htm expert_policy.bin
  Read_Me.de.htm translations/quintroll_de.qm translations/de/gfx/p1.gif translations/de/gfx/p2.gif
  gfx/1.gif gfx/2.gif gfx/3.gif gfx/4.gif gfx/5.gif gfx/6.gif gfx/spinner.gif gfx/p1.gif gfx/p2.gif
  sfx/QR001.wav sfx/QRRD.wav sfx/QRPB.wav sfx/QRB1.wav sfx/QRP1.wav sfx/QRP2.wav sfx/QREG1.wav)

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The desktop knows the game by one name: the menu entry's file, the window
# class it expects, the icon, and the metainfo's ID and launchable agree.
check_names() {
  local top=$1 entry=$1/share/applications/$app_id.desktop metainfo=$1/share/metainfo/$app_id.metainfo.xml key
  [[ -f $entry ]] || fail "the menu entry is missing"
  [[ -f $metainfo ]] || fail "the metainfo is missing"
  for key in "StartupWMClass=$app_id" "Icon=$app_id" "StartupNotify=true"; do
    grep -qxF "$key" "$entry" || fail "the menu entry lacks $key"
  done
  grep -qF "<id>$app_id</id>" "$metainfo" || fail "the metainfo's ID is not $app_id"
  grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $app_id.desktop"
}

# Checks the tree under the prefix: the program's folder, the links to it,
# the menu entry, metadata and icons; and that the headless runner and the
# tests stayed behind.
check_layout() {
  local top=$1 file link size
  for file in "${program_files[@]}"; do
    [[ -f $top/lib/quintroll/$file ]] || fail "lib/quintroll/$file is missing"
  done
  [[ -x $top/lib/quintroll/quintroll ]] || fail "lib/quintroll/quintroll is not executable"
  for link in bin/quintroll games/quintroll; do
    [[ $(readlink "$top/$link") == ../lib/quintroll/quintroll ]] ||
      fail "$link is not a relative link to ../lib/quintroll/quintroll"
  done
  check_names "$top"
  for size in "${icon_sizes[@]}"; do
    file -b "$top/share/icons/hicolor/${size}x$size/apps/$app_id.png" | grep -q "^PNG image data, $size x $size," ||
      fail "no ${size}x$size PNG icon"
  done
  for file in scalable/apps/$app_id.svg symbolic/apps/$app_id-symbolic.svg; do
    python3 -c 'import sys, xml.etree.ElementTree as t; sys.exit(t.parse(sys.argv[1]).getroot().tag != "{http://www.w3.org/2000/svg}svg")' \
      "$top/share/icons/hicolor/$file" 2>/dev/null || fail "no SVG icon hicolor/$file"
  done
  [[ -f $top/share/doc/quintroll/copyright ]] || fail "the copyright file is missing"
  if find "$top" -name '*autoplay*' -o -name 'test_*' | grep -q .; then
    fail "the headless runner or a test was installed"
  fi
}
