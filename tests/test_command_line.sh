#!/bin/bash
# The program's own options answer and exit as a desktop program's do, with
# no display to open a window on: --help and -h print the usage, --version
# and -v the version. Usage: test_command_line.sh <path of the quintroll program>
set -euo pipefail

readonly program=$1

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Runs the program with the option, which must print the first line given
# and exit with status 0, without a window.
answers() {
  local option=$1 first=$2 out status=0
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "${language[@]}" "$program" "$option" 2>&1) || status=$?
  ((status == 0)) || fail "$option ended with status $status: $out"
  [[ $(head -n 1 <<<"$out") == "$first" ]] || fail "$option printed: $out"
}

language=(LANGUAGE= LC_ALL= LC_MESSAGES= LANG=C)
for option in --help -h; do
  answers "$option" 'Usage: quintroll [OPTION]'
done
# The usage speaks the desktop's language, as the game does.
language=(LANGUAGE=de LANG=C.UTF-8)
answers --help 'Aufruf: quintroll [OPTION]'
language=(LANGUAGE=xx LANG=C)
answers --help 'Usage: quintroll [OPTION]'
language=(LANGUAGE= LC_ALL= LC_MESSAGES= LANG=C)
for option in --version -v; do
  answers "$option" 'Quintroll 1.0'
done
echo "PASS: --help, -h, --version and -v print and exit; --help in the desktop's language"
