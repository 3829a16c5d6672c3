#!/bin/bash
# Starts the program on the current Wayland compositor (run it under
# with_weston.sh) and checks the app ID its main window gives, as the
# protocol log of the Wayland client library shows it; then ends it.
# Usage: wayland_app_id.sh <program> <app ID>
set -euo pipefail

readonly program=$1 app_id=$2
readonly main_title='Quintroll - v1.0 - Orvandel Software'
readonly bound_tries=200 # of 0.05 s each

log=$(mktemp)
pid=
finish() {
  if [[ -n $pid ]]; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  rm -f "$log"
}
trap finish EXIT

WAYLAND_DEBUG=client "$program" 2>"$log" &
pid=$!
tries=0
# The main window gives its title, then its app ID.
until grep -A1 -F "set_title(\"$main_title\")" "$log" | grep -q set_app_id; do
  if ((++tries > bound_tries)) || ! kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: no main window on Wayland; the program said:" >&2
    grep -v -- ' -> \| <- \|^\[' "$log" >&2 || true
    exit 1
  fi
  sleep 0.05
done
given=$(grep -A1 -F "set_title(\"$main_title\")" "$log" | sed -n 's/.*set_app_id("\(.*\)").*/\1/p' | head -n 1)
[[ $given == "$app_id" ]] || { echo "FAIL: the main window's Wayland app ID is '$given', not $app_id" >&2; exit 1; }
echo "PASS: the main window's Wayland app ID is $app_id"
