# shellcheck shell=bash
# What an installed game looks like under its prefix, for test_install.sh and
# test_package.sh, which check a tree against it and play it.

readonly app_id=example.orvandel.Quintroll
readonly icon_sizes=(16 22 24 32 48 64 128 256)
readonly program_files=(quintroll libquintroll_sound.so Read_Me.htm expert_policy.bin
  gfx/1.gif gfx/2.gif gfx/3.gif gfx/4.gif gfx/5.gif gfx/6.gif gfx/spinner.gif gfx/p1.gif gfx/p2.gif
  sfx/QR001.wav sfx/QRRD.wav sfx/QRPB.wav sfx/QRB1.wav sfx/QRP1.wav sfx/QRP2.wav sfx/QREG1.wav)

fail() {
  echo "FAIL: $*" >&2
  exit 1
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
  [[ -f $top/share/applications/$app_id.desktop ]] || fail "the menu entry is missing"
  [[ -f $top/share/metainfo/$app_id.metainfo.xml ]] || fail "the metainfo is missing"
  for size in "${icon_sizes[@]}"; do
    file -b "$top/share/icons/hicolor/${size}x$size/apps/$app_id.png" | grep -q "^PNG image data, $size x $size," ||
      fail "no ${size}x$size PNG icon"
  done
  [[ -f $top/share/doc/quintroll/copyright ]] || fail "the copyright file is missing"
  if find "$top" -name '*autoplay*' -o -name 'test_*' | grep -q .; then
    fail "the headless runner or a test was installed"
  fi
}
