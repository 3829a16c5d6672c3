#!/bin/bash
# A whole turn played by keys as a person who cannot see the game plays it,
# and a computer turn after it, with Orca listening (run it under
# with_xvfb.sh, with_atspi.sh and with_orca.sh): what Orca speaks must carry
# the faces of each throw, the dice held, an offer with its value, the row
# committed, the next player's name, and the computer's turn as its few
# phrases in order (its holds, its last throw, its row and total). Then Orca's
# flat review, which met the window while the setup panel covered the board,
# must read the board whole, and the menus must read what opens: the next
# menu on Right, File on a second F10, Expert Computer with its check state;
# F4 must say the standings; About, closed, must give the focus back to
# where the person acts next; the Score Sheet must open as a window with its
# title and read its status line, Tab reaching its cards, Down reading a
# row with its caption and both seats, Escape there closing the sheet. No
# throw may pass the focus over a control it greys.
# Prints what Orca spoke, step by step.
# Usage: test_orca.sh <path of the quintroll program>
set -euo pipefail

readonly program=$1

# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/support/game_process.sh"

# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/support/orca_steps.sh"

readonly face='[1-6]'
readonly faces="$face $face $face $face $face"

mark=$(log_lines)
start_game_at_rest "$main_title" "$program"
wait_spoken "the main window" "^Quintroll - v1.0 - Orvandel Software"

step "New Game" F2 "the setup window" "Player Setup"
# Tab to Continue, as a person who hears the buttons does, and press it.
readonly control_spoken='(button|box|text)( [a-z ]+)?\.?$'
for ((tabs = 0; tabs < 10; ++tabs)); do
  spoken_since "$mark" | grep -q "^Continue push button" && break
  step "next control" Tab "the control with the focus" "$control_spoken"
done
step "Continue" space "the first player's turn" "Player 1's turn" \
  "THROW DICE with the focus" "^THROW DICE"
# While the dice roll, the focus waits in the play area: passed on to the
# next Tab stop, it would read a greyed card row before the faces.
no_greyed_focus() {
  spoken_since "$mark" | grep -q "grayed" && fail "the $1 passed the focus over a greyed control"
  return 0
}
step "first throw" space "the faces" "^(notification )?$faces"
no_greyed_focus "first throw"
step "hold die 1" 1 "die 1 held" "Die 1: $face, held"
step "hold die 2" 2 "die 2 held" "Die 2: $face, held"
step "second throw" space "the faces" "^(notification )?$faces" \
  "an offer with its value" "Offers: .*[A-Za-z] [0-9]+"
no_greyed_focus "second throw"
step "next open row" Down "the row under the focus" "^[A-Z][A-Za-z ()0-9]*: "
readonly scored='[A-Z][A-Za-z ()0-9]* [0-9]+( bonus [0-9]+)? total [0-9]+'
readonly thrown="$face( $face){0,4}" # the dice a computer's last throw threw
step "commit" Return "the committed row with the total" "^(notification )?$scored\.?\$" \
  "the next player's name" "^(notification )?[A-Z][a-z]+'s turn" \
  "the next person's turn" "^(notification )?Player 1's turn"

# The computer's turn, from its name to the person's turn after it, is a
# few short phrases in the game's order: the dice it keeps, if any, the
# dice its last throw threw, unless it kept all five, its row with its total.
computer_turn=$(spoken_since "$mark" | sed -E 's/^notification //; s/\.$//' |
  sed -n "/^[A-Z][a-z]*'s turn\$/,/^Player 1's turn\$/p" | grep -v "^Player 1's turn\$")
echo "== the computer's turn as spoken"
sed 's/^/   /' <<<"$computer_turn"
readonly nl=$'\n'
readonly turn_heard="^[A-Z][a-z]*'s turn$nl(Keeps ($face( $face)*|none)$nl)?($thrown$nl)?$scored\$"
[[ $computer_turn =~ $turn_heard ]] || fail "the computer's turn was not its name, its holds, its throw, its row and total"

# Flat review at the next person's turn, line by line up to the top of the
# window and down to its foot.
readonly review_lines=28
readonly review_gap_s=0.3 # apart enough that Orca takes each press as one
wait_spoken "the next person's turn" "^(notification )?Player 1's turn" >/dev/null
echo "== flat review of the board"
mark=$(log_lines)
xdotool key KP_Subtract
wait_spoken "flat review" "^Entering flat review"
for key in KP_Home KP_Page_Up; do
  for ((line = 0; line < review_lines; ++line)); do
    xdotool key "$key"
    sleep "$review_gap_s"
  done
done
sleep 0.5
reviewed=$(spoken_since "$mark")
spoken_since "$mark" | sed "s/^/   /"
for part in "Die 1: " "Die 5: " "THROW DICE" "Throw: [0-9]" "Aces: " "Chance: " "TOTAL: " "OVERALL TOTAL: " \
  "Score card: [A-Z]" "Status: " "Leading Player: "; do
  grep -q -- "$part" <<<"$reviewed" || fail "flat review did not read /$part/"
done
step "leave flat review" KP_Subtract "flat review left" "^Leaving flat review"
step "standings" F4 "the round, both totals and the leader" "^Round [0-9]+ of 13\. .*[0-9]+, .*[0-9]+\. .*(leads|Level)\.?$"

step "File" F10 "the File menu" "^File"
step "Right" Right "the Options menu's command" "^Pace as Described"
spoken_since "$mark" | grep -q "THROW DICE" && fail "Right read the window's control, not the menu that opened"
step "F10 again" F10 "the File menu" "^File"
step "up to Exit" Up "the last command" "^Exit"
step "up to Standings" Up "the command above it" "^Standings"
step "up to Score Sheet" Up "the command above that" "^Score Sheet"
step "up to Expert Computer" Up "the check command" "^Expert Computer check box not checked"
step "close the menu" Escape "the focus back in the window" "^THROW DICE"
step "About" ctrl+a "the About window" "^About Quintroll"
step "close About" Escape "the focus where the person acts next" "^THROW DICE"
step "Score Sheet" F3 "the sheet's title" "^Score Sheet" "its status line" "Round [0-9]+ of 13: Player 1 to play"
# Each Tab waits for the part it reached: Orca echoes the key at once and
# may read the part a while later, after which a Tab pressed early has
# already moved on.
step "the sheet's pages" Tab "the pages' tabs" "^Cards page tab list"
step "the sheet's cards" Tab "the cards" "^Both cards"
# Orca reads the row under the cursor whole: its caption with the first
# seat's cell, then the second seat's.
readonly cell='(open|[0-9]+)'
step "down the cards" Down "a row with its caption and the first seat" "^[A-Z][A-Za-z ()0-9]*: Player 1 $cell\.?\$" \
  "the second seat's cell" "^[A-Z][a-z]+ $cell\.?\$"
step "close the sheet from its cards" Escape
wait_for "the Score Sheet to close" has_no_shown_window '^Score Sheet$'
echo "PASS: Orca spoke every throw, hold, offer and commit of the turn, reviewed the board whole, read the menus and the Score Sheet, and gave the focus back to THROW DICE"
