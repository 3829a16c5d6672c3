#!/bin/bash
# Help on a desktop that cannot open it readably (run it under with_xvfb.sh):
# with no opener on the PATH, with one that fails, and with one that would
# hand the page to a text editor, Help > Instructions shows the instructions
# in the game's own window; a link of the About window that cannot be opened
# says so in a message box.
# Usage: test_help_opens.sh <path of the quintroll program>
set -euo pipefail

readonly program=$1
readonly viewer_title='^Quintroll — Instructions$'
readonly about_title='^About Quintroll$'
readonly box_title='^Quintroll$'
readonly link_at=(168 96) # the About window's first link, in its client area

# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/support/game_process.sh"

work=$(mktemp -d)
finish() {
  end_game
  rm -rf "$work"
}
trap finish EXIT
mkdir "$work/no-opener" "$work/failing-opener" "$work/editor-opener" "$work/applications"
# The desktop's opener where its browser fails to start: it says so and
# fails, as xdg-open does.
cat >"$work/failing-opener/xdg-open" <<EOF_OPENER
#!/bin/sh
echo "\$1" >"$work/asked"
exit 3
EOF_OPENER
cat >"$work/failing-opener/xdg-mime" <<'EOF_MIME'
#!/bin/sh
echo browser.desktop
EOF_MIME
chmod +x "$work/failing-opener/xdg-open" "$work/failing-opener/xdg-mime"
printf '%s\n' '[Desktop Entry]' Type=Application Name=Browser 'Exec=browser %u' 'Categories=Network;WebBrowser;' \
  >"$work/applications/browser.desktop"
# A desktop whose pages open in a text editor: its opener would succeed.
cat >"$work/editor-opener/xdg-open" <<EOF_OPENER
#!/bin/sh
echo "\$1" >"$work/asked-editor"
EOF_OPENER
cat >"$work/editor-opener/xdg-mime" <<'EOF_MIME'
#!/bin/sh
echo editor.desktop
EOF_MIME
chmod +x "$work/editor-opener/xdg-open" "$work/editor-opener/xdg-mime"
printf '%s\n' '[Desktop Entry]' Type=Application Name=Editor 'Exec=editor %F' 'Categories=Utility;TextEditor;' \
  'MimeType=text/html;' >"$work/applications/editor.desktop"

# Starts the game with only the folder on its PATH and waits for its main window.
start_with_path() {
  end_game
  PATH=$1 XDG_DATA_HOME=$work XDG_DATA_DIRS=$work:${XDG_DATA_DIRS:-/usr/local/share:/usr/share} \
    start_game "$program" 2>/dev/null
  wait_for "the main window" has_shown_window "$main_title"
  main=$(shown_window "$main_title")
}

instructions_shown() {
  xdotool windowfocus --sync "$main" key F1
  wait_for "the instructions' own window" has_shown_window "$viewer_title"
}

start_with_path "$work/no-opener"
instructions_shown
xdotool windowfocus --sync "$main" key ctrl+a
wait_for "the About window" has_shown_window "$about_title"
xdotool mousemove --window "$(shown_window "$about_title")" "${link_at[@]}" click 1
wait_for "the message for the link" has_shown_window "$box_title"

start_with_path "$work/failing-opener"
instructions_shown
[[ $(cat "$work/asked") == */Read_Me.htm ]] || fail "the opener was asked for $(cat "$work/asked")"

start_with_path "$work/editor-opener"
instructions_shown
[[ ! -e $work/asked-editor ]] || fail "the opener was asked to hand the page to a text editor"
echo "PASS: with no opener, a failing one and one for a text editor the game shows its instructions itself; a link it cannot open says so"
