#!/usr/bin/env bash
# The command-line tools' own output: --help prints the usage on stdout and
# exits 0; a write that fails (a full disk, a closed pipe) is told on stderr
# and exits 3, never 0; an output closed before the start is told as such.
# Usage: test_tool_output.sh <quintroll-autoplay> <quintroll-monkey>
set -euo pipefail
readonly runner=$1 monkey=$2
fail() { echo "FAIL: $*"; exit 1; }

# Runs the tool with its stdout on a pipe whose reader has already gone.
into_closed_pipe() {
    python3 -c 'import os, subprocess, sys
r, w = os.pipe()
os.close(r)
sys.exit(subprocess.run(sys.argv[1:], stdout=w).returncode)' "$@"
}

while IFS='|' read -r name tool args; do
    [ -n "$name" ] || continue
    out=$("$tool" --help 2>&1 >/dev/null) || fail "$name --help exited $?"
    [ -z "$out" ] || fail "$name --help wrote on stderr: $out"
    case "$("$tool" --help)" in "usage: $name "*"[--help]"*) ;; *) fail "$name --help printed no usage line" ;; esac
    for target in full closed shut; do
        status=0
        told="$name: cannot write the output: "
        # shellcheck disable=SC2086
        case $target in
            full) message=$("$tool" $args 2>&1 >/dev/full) || status=$? ;;
            closed) message=$(into_closed_pipe "$tool" $args 2>&1) || status=$? ;;
            shut)
                message=$("$tool" $args 2>&1 >&-) || status=$?
                told="$name: cannot write the output: the output is closed"
                ;;
        esac
        [ "$status" -eq 3 ] || fail "$name $args into a $target output exited $status, not 3"
        case "$message" in "$told"*) ;;
            *) fail "$name $args into a $target output told '$message'" ;; esac
    done
done <<CASES
quintroll-autoplay|$runner|--games 2
quintroll-autoplay|$runner|--games 2 --json
quintroll-autoplay|$runner|--expected
quintroll-autoplay|$runner|--help
quintroll-monkey|$monkey|--events 1000
quintroll-monkey|$monkey|--help
CASES
echo "1 passed, 0 failed"
