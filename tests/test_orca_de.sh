#!/bin/bash
# A person's turn played by keys in German, with Orca listening (run it under
# with_xvfb.sh, with_atspi.sh and with_orca.sh): the game alone speaks German
# (LANGUAGE=de), Orca its own English around it. What Orca speaks must carry
# whose turn it is, the throw's offers, a die held, a row by its German
# caption, the row committed with the total, the next player's turn and the
# standings, all in the game's German.
# Prints what Orca spoke, step by step.
# Usage: test_orca_de.sh <path of the quintroll program>
set -euo pipefail

readonly program=$1

# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/support/game_process.sh"
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/support/orca_steps.sh"

export LANGUAGE=de

readonly face='[1-6]'
readonly faces="$face $face $face $face $face"
readonly caption='(Einser|Zweier|Dreier|Vierer|Fünfer|Sechser|Full House|Kleine Straße|Große Straße|Dreierpasch|Viererpasch|Chance|Quintroll \(5 gleiche\))'

mark=$(log_lines)
start_game_at_rest "$main_title" "$program"
wait_spoken "the main window" "^Quintroll - v1.0 - Orvandel Software"

step "Neues Spiel" F2 "the setup window" "Spieler einrichten"
for ((tabs = 0; tabs < 10; ++tabs)); do
  spoken_since "$mark" | grep -q "^Weiter push button" && break
  step "next control" Tab "the control with the focus" "(button|box|text)( [a-z ]+)?\.?$"
done
step "Weiter" space "the first player's turn" "Spieler 1 ist am Zug" "WÜRFELN with the focus" "^WÜRFELN"
step "first throw" space "the faces" "^(notification )?$faces"
step "hold die 1" 1 "die 1 held" "Würfel 1: $face, gehalten"
step "second throw" space "the faces" "^(notification )?$faces" \
  "an offer with its value" "Angebote: $caption [0-9]+"
step "next open row" Down "the row by its German caption" "^$caption: "
step "commit" Return "the committed row with the total" "^(notification )?$caption [0-9]+( Bonus [0-9]+)? Summe [0-9]+\.?\$" \
  "the computer's turn" "^(notification )?[A-Z][a-z]+ ist am Zug" \
  "the person's turn again" "^(notification )?Spieler 1 ist am Zug"
step "standings" F4 "the round, both totals and the leader" "^Runde [0-9]+ von 13\. .*[0-9]+, .*[0-9]+\. .*(führt|Gleichstand)\.?$"
echo "PASS: Orca spoke the German turn, offers, hold, row, commit, the next turns and the standings"
