<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>About</name>
    <message>
        <source>This desktop could not open the address %1.</source>
        <translation>Dieser Desktop konnte die Adresse %1 nicht öffnen.</translation>
    </message>
    <message>
        <source>About Quintroll</source>
        <translation>Über Quintroll</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformationen sind derzeit nicht verfügbar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Aces</source>
        <translation>Einser</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Zweier</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Dreier</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Vierer</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Fünfer</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Sechser</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>SUMME</translation>
    </message>
    <message>
        <source>BONUS</source>
        <translation>BONUS</translation>
    </message>
    <message>
        <source>NEW TOTAL</source>
        <translation>NEUE SUMME</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Low Straight</source>
        <translation>Kleine Straße</translation>
    </message>
    <message>
        <source>High Straight</source>
        <translation>Große Straße</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>Dreierpasch</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Viererpasch</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Quintroll (5 of a kind)</source>
        <translation>Quintroll (5 gleiche)</translation>
    </message>
    <message>
        <source>TOP TOTAL</source>
        <translation>SUMME OBEN</translation>
    </message>
    <message>
        <source>LOW TOTAL</source>
        <translation>SUMME UNTEN</translation>
    </message>
    <message>
        <source>OVERALL TOTAL</source>
        <translation>ENDSUMME</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: quintroll [OPTION]
A dice game for two, against a friend or the computer.

  -h, --help     show this help and exit
  -v, --version  show the version and exit

Menus:
  File     New Game (F2, Ctrl+N), Expert Computer, Score Sheet (F3),
           Standings (F4), Exit (Ctrl+X, Ctrl+Q)
  Options  Pace as Described, Quick Pace, Step by Step, Sound, Coach,
           Coach Beyond 0.5 Points, Coach Beyond 1 Point,
           Coach Beyond 2 Points, Coach Beyond 5 Points
  Help     Instructions (Ctrl+I, F1), About (Ctrl+A), Hint (Ctrl+H)

Keys: Space throws, 1 to 5 hold or free a die, Up and Down choose a row and
Enter scores it; Tab moves the focus; F10 opens the menus. In Step by Step
Space or a click lets the computer go on.
</source>
        <extracomment>The whole of --help, printed to a terminal: keep its lines within 80 columns.</extracomment>
        <translation>Aufruf: quintroll [OPTION]
Ein Würfelspiel für zwei, gegen Freunde oder den Computer.

  -h, --help     diese Hilfe zeigen und beenden
  -v, --version  die Version zeigen und beenden

Menüs:
  Datei     Neues Spiel (F2, Strg+N), Experten-Computer, Spielblatt (F3),
            Spielstand (F4), Beenden (Strg+X, Strg+Q)
  Optionen  Tempo wie beschrieben, Schnelles Tempo, Schritt für Schritt, Ton,
            Trainer, Trainer ab 0,5 Punkten, Trainer ab 1 Punkt,
            Trainer ab 2 Punkten, Trainer ab 5 Punkten
  Hilfe     Anleitung (Strg+I, F1), Über (Strg+A), Tipp (Strg+H)

Tasten: Leertaste wirft, 1 bis 5 halten einen Würfel oder geben ihn frei,
Pfeil hoch und runter wählen eine Zeile, Eingabe trägt ein; Tab bewegt den
Fokus; F10 öffnet die Menüs. Schritt für Schritt lässt die Leertaste oder
ein Klick den Computer weitermachen.
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>The document %1 cannot be read.</source>
        <translation>Das Dokument %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>This desktop could not open the address %1.</source>
        <translation>Dieser Desktop konnte die Adresse %1 nicht öffnen.</translation>
    </message>
</context>
<context>
    <name>DocumentViewer</name>
    <message>
        <source>Open in &amp;Browser</source>
        <translation>Im &amp;Browser öffnen</translation>
    </message>
    <message>
        <source>The web browser could not be started.</source>
        <translation>Der Webbrowser konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>EndOfGame</name>
    <message>
        <source>Draw!</source>
        <translation>Unentschieden!</translation>
    </message>
    <message>
        <source>End scores :</source>
        <translation>Endstand :</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Winner -&gt; %1</source>
        <translation>Sieger -&gt; %1</translation>
    </message>
    <message>
        <source>End of Game!</source>
        <translation>Spielende!</translation>
    </message>
    <message>
        <source>End scores: %1 %2, %3 %4. %5</source>
        <translation>Endstand: %1 %2, %3 %4. %5</translation>
    </message>
    <message>
        <source>Winner: %1.</source>
        <translation>Sieger: %1.</translation>
    </message>
    <message>
        <source>Congratulations %1!</source>
        <translation>Glückwunsch, %1!</translation>
    </message>
</context>
<context>
    <name>Expert</name>
    <message>
        <source>The Expert is getting ready: usual play for now.</source>
        <translation>Der Experte bereitet sich vor: vorerst übliches Spiel.</translation>
    </message>
    <message>
        <source>The Expert&apos;s table cannot be used: usual play.</source>
        <translation>Die Tabelle des Experten ist unbrauchbar: übliches Spiel.</translation>
    </message>
    <message>
        <source>Expert Computer</source>
        <translation>Experten-Computer</translation>
    </message>
    <message>
        <source>%1 The computer plays at its usual level.</source>
        <translation>%1 Der Computer spielt auf seiner üblichen Stufe.</translation>
    </message>
    <message>
        <source>The Expert&apos;s table changed: working it out again.</source>
        <translation>Die Tabelle des Experten hat sich geändert: sie wird neu berechnet.</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Expert Computer</source>
        <translation>Experten-Computer</translation>
    </message>
    <message>
        <source>Score Sheet</source>
        <translation>Spielblatt</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Spielstand</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>: expected final score %1</source>
        <translation>: erwartete Endsumme %1</translation>
    </message>
    <message>
        <source>die %1 (%2)</source>
        <translation>Würfel %1 (%2)</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation>Behalte %1</translation>
    </message>
    <message>
        <source>Keep %1 and %2</source>
        <translation>Behalte %1 und %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>There is nothing to decide yet.</source>
        <translation>Noch gibt es nichts zu entscheiden.</translation>
    </message>
    <message>
        <source>%1 There is no hint without it.</source>
        <translation>%1 Ohne sie gibt es keinen Tipp.</translation>
    </message>
    <message>
        <source>The Expert is still getting ready.</source>
        <translation>Der Experte bereitet sich noch vor.</translation>
    </message>
    <message>
        <source>Keep the framed dice</source>
        <translation>Behalte die umrahmten Würfel</translation>
    </message>
    <message>
        <source>Throw all five again</source>
        <translation>Wirf alle fünf noch einmal</translation>
    </message>
    <message>
        <source>Take the framed row</source>
        <translation>Nimm die umrahmte Zeile</translation>
    </message>
    <message>
        <source>The Expert&apos;s table cannot be used.</source>
        <translation>Die Tabelle des Experten ist unbrauchbar.</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>%1 is filled</source>
        <translation>%1 ist belegt</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>THROW DICE</source>
        <extracomment>A square button about 65 pixels wide, in two lines at most.</extracomment>
        <translation>WÜRFELN</translation>
    </message>
    <message>
        <source>Hold</source>
        <extracomment>The lamp under each die, about 50 pixels wide: one short word.</extracomment>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Throw</source>
        <extracomment>Beside the dice, about 40 pixels wide.</extracomment>
        <translation>Wurf</translation>
    </message>
    <message>
        <source>Game Setup</source>
        <extracomment>The status line, about 135 pixels wide: the two seats&apos; kinds.</extracomment>
        <translation>Spiel einrichten</translation>
    </message>
    <message>
        <source>Leading Player :</source>
        <extracomment>The status line, about 130 pixels wide, the leader&apos;s name beside it.</extracomment>
        <translation>In Führung :</translation>
    </message>
    <message>
        <source>Exit?</source>
        <translation>Beenden?</translation>
    </message>
    <message>
        <source>Are you sure you want to Exit?</source>
        <translation>Möchten Sie das Spiel wirklich beenden?</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Comp</source>
        <translation>Comp</translation>
    </message>
    <message>
        <source>%1 vs. %2</source>
        <translation>%1 gg. %2</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Gleichstand</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>NewGame</name>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>You are currently playing a game, are you sure you wish to start a new one?</source>
        <translation>Sie spielen gerade ein Spiel. Möchten Sie wirklich ein neues beginnen?</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>Pace as Described</source>
        <translation>Tempo wie beschrieben</translation>
    </message>
    <message>
        <source>Quick Pace</source>
        <translation>Schnelles Tempo</translation>
    </message>
    <message>
        <source>Step by Step</source>
        <translation>Schritt für Schritt</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <source>Coach Beyond 0.5 Points</source>
        <translation>Trainer ab 0,5 Punkten</translation>
    </message>
    <message>
        <source>Coach Beyond 1 Point</source>
        <translation>Trainer ab 1 Punkt</translation>
    </message>
    <message>
        <source>Coach Beyond 2 Points</source>
        <translation>Trainer ab 2 Punkten</translation>
    </message>
    <message>
        <source>Coach Beyond 5 Points</source>
        <translation>Trainer ab 5 Punkten</translation>
    </message>
</context>
<context>
    <name>Seat</name>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>QR Player Setup</source>
        <translation>QR Spieler einrichten</translation>
    </message>
    <message>
        <source>[ Player Setup ]</source>
        <translation>[ Spieler einrichten ]</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>The setup&apos;s seat buttons, about 90 pixels wide, one line.</extracomment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Mensch</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
