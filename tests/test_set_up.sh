#!/bin/bash
# The set-up of ./run and ./test on a machine that lacks everything, with
# dpkg-query, apt-get, sudo and cmake stood in for by stubs that log their
# calls: ./run without a display says so before it installs or builds
# anything; with one, it asks apt for the player's packages alone, and
# ./test for the test tools as well.
# Usage: test_set_up.sh <source folder>
set -euo pipefail

readonly source=$1
# Some of what only the tests need, and some of what the game needs.
readonly test_tools=(lintian xvfb xdotool strace openbox weston pulseaudio python3-pyatspi)
readonly game_needs=(qt6-base-dev qt6-multimedia-dev libgif-dev cmake g++ qt6-wayland)

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
for tool in apt-get sudo cmake; do
  # apt-get installs nothing, so the set-up gives up after asking.
  cat >"$work/bin/$tool" <<STUB
#!/bin/bash
echo "$tool \$*" >>"$work/calls.log"
[[ $tool == sudo ]] && exec "\$@"
[[ $tool != apt-get || \$1 == update ]]
STUB
done
printf '#!/bin/bash\necho "dpkg-query $*" >>"%s/calls.log"\nexit 1\n' "$work" >"$work/bin/dpkg-query"
chmod +x "$work"/bin/*

# Runs the script (run or test) with the stubs first on the PATH and the
# environment changes given to env; its status and what it said are left in
# $work. Usage: set_up <script> [env arguments...]
set_up() {
  local script=$1 status=0
  shift
  rm -f "$work/calls.log"
  touch "$work/calls.log"
  env "$@" PATH="$work/bin:$PATH" "$source/$script" >"$work/out.log" 2>&1 || status=$?
  echo "$status" >"$work/status"
}

# The packages of the first install apt was asked for.
asked_for() { grep -m1 '^apt-get install' "$work/calls.log" | sed 's/^apt-get install -y //'; }

set_up run -u DISPLAY -u WAYLAND_DISPLAY
[[ $(cat "$work/status") != 0 ]] || fail "./run without a display went on"
grep -q 'no display' "$work/out.log" || fail "./run without a display did not say so: $(cat "$work/out.log")"
[[ ! -s $work/calls.log ]] || fail "./run without a display set up first: $(cat "$work/calls.log")"

set_up run DISPLAY=:99
asked=" $(asked_for) "
for package in "${game_needs[@]}"; do
  [[ $asked == *" $package "* ]] || fail "./run did not install $package: $asked"
done
for package in "${test_tools[@]}"; do
  [[ $asked != *" $package "* ]] || fail "./run installs the test tool $package"
done
grep -q '^cmake' "$work/calls.log" && fail "./run built although its packages were missing"

set_up test
asked=" $(asked_for) "
for package in "${game_needs[@]}" "${test_tools[@]}"; do
  [[ $asked == *" $package "* ]] || fail "./test did not install $package: $asked"
done
echo "PASS: ./run says at once that it has no display, and installs the player's packages only; ./test the test tools too"
