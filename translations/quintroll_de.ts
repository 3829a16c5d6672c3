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
    <name>Coach</name>
    <message>
        <source>Coach</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <source>&amp;Show best</source>
        <translation>&amp;Bestes zeigen</translation>
    </message>
    <message>
        <source>&amp;Keep mine</source>
        <translation>&amp;Meins behalten</translation>
    </message>
    <message>
        <source>&amp;Try again</source>
        <translation>&amp;Noch einmal</translation>
    </message>
    <message>
        <source>Yours is %1.</source>
        <extracomment>%1: the choice&apos;s rank among all, as &quot;ranked 3 of 32&quot;.</extracomment>
        <translation>Ihre Wahl: %1.</translation>
    </message>
    <message>
        <source>Throwing with these dice held loses %1 points against the Expert&apos;s hold. %2</source>
        <extracomment>%1: the points lost, as &quot;1.25&quot;; %2: the hold&apos;s rank, as &quot;Yours is ranked 3 of 32.&quot;</extracomment>
        <translation>Mit diesen gehaltenen Würfeln zu werfen kostet %1 Punkte gegenüber dem Halten des Experten. %2</translation>
    </message>
    <message>
        <source>%1 loses %2 points against the Expert&apos;s row. %3</source>
        <extracomment>%1: the row chosen; %2: the points lost, as &quot;1.25&quot;; %3: the row&apos;s rank, as &quot;Yours is ranked 3 of 13.&quot;</extracomment>
        <translation>%1 kostet %2 Punkte gegenüber der Zeile des Experten. %3</translation>
    </message>
    <message>
        <source>%1 scores 0 while another open row scores more. %2</source>
        <extracomment>%1: the row chosen, which scores 0; %2: what it loses, the sentence above.</extracomment>
        <translation>%1 bringt 0, während eine andere offene Zeile mehr bringt. %2</translation>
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
    <message>
        <source>The Expert computer&apos;s table was never loaded.</source>
        <translation>Die Tabelle des Experten-Computers wurde nie geladen.</translation>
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
    <name>HintTable</name>
    <message>
        <source>%1th</source>
        <extracomment>A place in a ranking: 1st, 2nd, 3rd, 4th, 11th, 21st …; each form a translation of its own.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Throw all five again</source>
        <translation>Wirf alle fünf noch einmal</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <extracomment>A hold: %1 the faces kept, apart by spaces, as &quot;Keep 6 6&quot;.</extracomment>
        <translation>Behalte %1</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>A row to score: %1 the row, %2 its points, as &quot;Chance for 21&quot;.</extracomment>
        <translation>%1 für %2</translation>
    </message>
    <message>
        <source>Hint: every choice ranked</source>
        <translation>Tipp: jede Wahl in ihrem Rang</translation>
    </message>
    <message>
        <source>%1 of %2, %3</source>
        <extracomment>%1: the place, as &quot;4th&quot;; %2: how many choices there are; %3: the points given up, as &quot;−2.73&quot;.</extracomment>
        <translation>%1 von %2, %3</translation>
    </message>
    <message>
        <source>%1 (yours)</source>
        <extracomment>The player&apos;s own choice in the table.</extracomment>
        <translation>%1 (Ihre)</translation>
    </message>
    <message>
        <source>%1 (%2&apos;s)</source>
        <extracomment>A player&apos;s choice in the table; %2: the player&apos;s name.</extracomment>
        <translation>%1 (von %2)</translation>
    </message>
    <message>
        <source>Your choice: %1</source>
        <extracomment>%1: where the choice stands, as &quot;4th of 18, −2.73&quot;.</extracomment>
        <translation>Ihre Wahl: %1</translation>
    </message>
    <message>
        <source>%1&apos;s choice: %2</source>
        <extracomment>%1: the player&apos;s name; %2: where the choice stands, as &quot;4th of 18, −2.73&quot;.</extracomment>
        <translation>Wahl von %1: %2</translation>
    </message>
    <message>
        <source>The chances to win after each choice are being reckoned.</source>
        <translation>Die Gewinnchancen nach jeder Wahl werden berechnet.</translation>
    </message>
    <message>
        <source>The chances to win are exact: the game is over after each choice.</source>
        <translation>Die Gewinnchancen sind genau: nach jeder Wahl ist das Spiel vorbei.</translation>
    </message>
    <message>
        <source>Each chance to win is from %1 games played out, with a standard error of at most %2 %.</source>
        <extracomment>%1: the games played out (a large number); %2: the error in percent, as &quot;0.61&quot;.</extracomment>
        <translation>Jede Gewinnchance stammt aus %1 zu Ende gespielten Spielen, mit einem Standardfehler von höchstens %2 %.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A choice and its expected final score, as &quot;Keep 6 6, 187.4&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Best: %1.</source>
        <extracomment>For a screen reader: %1 the best three choices with their expected final scores, apart by &quot;; &quot;.</extracomment>
        <translation>Am besten: %1.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <extracomment>%1: the best choices, the sentence above; %2: the player&apos;s choice, as &quot;Your choice: 4th of 18, −2.73&quot;.</extracomment>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>Choice</source>
        <translation>Wahl</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Erwartet</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Chance to win</source>
        <translation>Gewinnchance</translation>
    </message>
    <message>
        <source>Every choice ranked</source>
        <translation>Jede Wahl in ihrem Rang</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A chance to win in percent, %1 as &quot;48.2&quot;.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>The final total expected after each choice, best first.</source>
        <translation>Die erwartete Endsumme nach jeder Wahl, die beste zuerst.</translation>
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
    <name>Narration</name>
    <message>
        <source>%1 %2</source>
        <comment>row and value</comment>
        <extracomment>A row of the card and its value, as a screen reader says it: &quot;Full House 25&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Offers: none</source>
        <translation>Angebote: keine</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <extracomment>How many more rows the throw offers than the few read out.</extracomment>
        <translation>
            <numerusform>%n weitere</numerusform>
            <numerusform>%n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Offers: %1</source>
        <extracomment>%1: the best rows offered with their values, as &quot;Full House 25, Chance 21&quot;.</extracomment>
        <translation>Angebote: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Die %1: %2, held</source>
        <extracomment>%1: the die&apos;s number, %2: its face.</extracomment>
        <translation>Würfel %1: %2, gehalten</translation>
    </message>
    <message>
        <source>Die %1: %2, not held</source>
        <translation>Würfel %1: %2, nicht gehalten</translation>
    </message>
    <message>
        <source>Keeps none</source>
        <translation>Behält keinen</translation>
    </message>
    <message>
        <source>Keeps %1</source>
        <extracomment>A computer&apos;s holds: %1 the faces it keeps, apart by spaces.</extracomment>
        <translation>Behält %1</translation>
    </message>
    <message>
        <source>%1 bonus %2 total %3</source>
        <extracomment>%1: the row scored with its value, %2: the bonus, %3: the seat&apos;s total. No commas: a reader pauses at each.</extracomment>
        <translation>%1 Bonus %2 Summe %3</translation>
    </message>
    <message>
        <source>%1 total %2</source>
        <extracomment>%1: the row scored with its value, %2: the seat&apos;s total. No commas: a reader pauses at each.</extracomment>
        <translation>%1 Summe %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>name and total</comment>
        <extracomment>A player&apos;s name and final total.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 End scores: %2</source>
        <extracomment>%1: the game&apos;s result, as the end-of-game box says it; %2: each player&apos;s name and final total.</extracomment>
        <translation>%1 Endstand: %2</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <extracomment>%1: the player&apos;s name.</extracomment>
        <translation>%1 ist am Zug</translation>
    </message>
    <message>
        <source>. </source>
        <extracomment>Between the sentences the screen reader hears at once.</extracomment>
        <translation>. </translation>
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
    <name>Reader</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A control as a screen reader reads it: %1 its name, %2 what it shows, as &quot;Die 3: 5, held&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>open</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>%1, offered</source>
        <extracomment>%1: the value a row offers.</extracomment>
        <translation>%1, angeboten</translation>
    </message>
    <message>
        <source>%1 name</source>
        <extracomment>The name box of a seat in the setup window; %1: the seat&apos;s heading, as &quot;Player 1&quot;.</extracomment>
        <translation>Name für %1</translation>
    </message>
    <message>
        <source>not thrown</source>
        <translation>nicht geworfen</translation>
    </message>
    <message>
        <source>%1, held</source>
        <extracomment>%1: a die&apos;s face.</extracomment>
        <translation>%1, gehalten</translation>
    </message>
    <message>
        <source>%1, keep</source>
        <extracomment>%1: a die&apos;s face, and whether it is held; the hint&apos;s frame advises keeping the die.</extracomment>
        <translation>%1, behalten</translation>
    </message>
    <message>
        <source>%1, framed</source>
        <extracomment>%1: a row&apos;s value; the keyboard&apos;s frame is on the row.</extracomment>
        <translation>%1, umrahmt</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No player leads.</extracomment>
        <translation>niemand</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Würfel %1</translation>
    </message>
    <message>
        <source>Hold lamp %1</source>
        <translation>Halte-Lampe %1</translation>
    </message>
    <message>
        <source>flashing</source>
        <translation>blinkt</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>throw %1 of %2</source>
        <extracomment>%1: the throw a press makes or the one rolling, %2: the throws a turn has.</extracomment>
        <translation>Wurf %1 von %2</translation>
    </message>
    <message>
        <source>Score card</source>
        <translation>Spielblock</translation>
    </message>
    <message>
        <source>Leading Player</source>
        <translation>In Führung</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>ReviewChart</name>
    <message>
        <source>Chart of the expected final total after each decision</source>
        <translation>Diagramm der erwarteten Endsumme nach jeder Entscheidung</translation>
    </message>
    <message>
        <source>Expected final total</source>
        <translation>Erwartete Endsumme</translation>
    </message>
    <message>
        <source>a new card&apos;s average total (%1)</source>
        <translation>Durchschnitt eines neuen Blocks (%1)</translation>
    </message>
    <message>
        <source> (final total)</source>
        <translation> (Endsumme)</translation>
    </message>
    <message>
        <source>Chart of the luck of the dice so far after each throw</source>
        <translation>Diagramm des bisherigen Würfelglücks nach jedem Wurf</translation>
    </message>
    <message>
        <source>Luck so far, points</source>
        <translation>Glück bisher, Punkte</translation>
    </message>
    <message>
        <source>even luck (%1)</source>
        <translation>ausgeglichenes Glück (%1)</translation>
    </message>
    <message>
        <source> (the game&apos;s luck)</source>
        <translation> (Glück des Spiels)</translation>
    </message>
    <message>
        <source>Chart of each player&apos;s chance to win after every throw and decision</source>
        <translation>Diagramm der Gewinnchance jedes Spielers nach jedem Wurf und jeder Entscheidung</translation>
    </message>
    <message>
        <source>Chance to win, %</source>
        <translation>Gewinnchance, %</translation>
    </message>
    <message>
        <source>even chances (%1 %)</source>
        <translation>gleiche Chancen (%1 %)</translation>
    </message>
    <message>
        <source> (the result)</source>
        <translation> (das Ergebnis)</translation>
    </message>
    <message>
        <source>%1 from %2 to %3%4, lowest %5</source>
        <extracomment>A player&apos;s line for a screen reader: %1 the name; %2 and %3 the first and last values; %4 &quot; (final total)&quot; or nothing; %5 the lowest value.</extracomment>
        <translation>%1 von %2 bis %3%4, tiefster Wert %5</translation>
    </message>
    <message>
        <source>No decisions yet.</source>
        <translation>Noch keine Entscheidungen.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runde</translation>
    </message>
</context>
<context>
    <name>ScoreSheet</name>
    <message>
        <source>Score Sheet</source>
        <translation>Spielblatt</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Platz %1</translation>
    </message>
    <message>
        <source>Game over: %1 wins, %2 to %3.</source>
        <extracomment>%1: the winner&apos;s name; %2 and %3: the winner&apos;s and the other&apos;s totals.</extracomment>
        <translation>Spiel vorbei: %1 gewinnt, %2 zu %3.</translation>
    </message>
    <message>
        <source>Game over: a draw at %1.</source>
        <extracomment>%1: both players&apos; total.</extracomment>
        <translation>Spiel vorbei: Gleichstand bei %1.</translation>
    </message>
    <message>
        <source>Round %1 of %2: %3 to play.</source>
        <extracomment>%1: the round in play; %2: the rounds a game has; %3: the name of the player at play.</extracomment>
        <translation>Runde %1 von %2: %3 ist am Zug.</translation>
    </message>
    <message>
        <source>No game in play: File &gt; New Game starts one.</source>
        <extracomment>&quot;File &gt; New Game&quot; names the menu command as the menus show it.</extracomment>
        <translation>Kein Spiel läuft: Datei &gt; Neues Spiel beginnt eines.</translation>
    </message>
    <message>
        <source>The Expert computer&apos;s table is still being read; the review shows once it is.</source>
        <translation>Die Tabelle des Experten-Computers wird noch gelesen; der Rückblick erscheint, sobald sie bereit ist.</translation>
    </message>
    <message>
        <source>%1 The review needs it; the score sheet works without it.</source>
        <extracomment>%1: why the Expert&apos;s table cannot be used, a sentence or more.</extracomment>
        <translation>%1 Der Rückblick braucht sie; das Spielblatt geht ohne sie.</translation>
    </message>
    <message>
        <source>level with three of each face</source>
        <translation>gleichauf mit drei von jeder Zahl</translation>
    </message>
    <message>
        <source>%1 ahead of three of each face</source>
        <translation>%1 vor drei von jeder Zahl</translation>
    </message>
    <message>
        <source>%1 behind three of each face</source>
        <translation>%1 hinter drei von jeder Zahl</translation>
    </message>
    <message>
        <source>%1: upper rows %2 in %3 of 6, %4</source>
        <extracomment>%1: the player&apos;s name; %2: the upper rows&apos; points; %3: how many of the six are filled; %4: how they stand against three of each face, as &quot;2 ahead of three of each face&quot;. What the bonus needs follows.</extracomment>
        <translation>%1: obere Zeilen %2 in %3 von 6, %4</translation>
    </message>
    <message>
        <source>; bonus %1 won</source>
        <extracomment>Follows the upper rows&apos; line; %1: the bonus won.</extracomment>
        <translation>; Bonus %1 gewonnen</translation>
    </message>
    <message>
        <source>; no bonus.</source>
        <translation>; kein Bonus.</translation>
    </message>
    <message>
        <source>; %1 more for a bonus of %2.</source>
        <extracomment>Ends the upper rows&apos; line; %1: the points still needed; %2: the bonus they win.</extracomment>
        <translation>; noch %1 für einen Bonus von %2.</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>First throw</source>
        <translation>Erster Wurf</translation>
    </message>
    <message>
        <source>First throw&apos;s luck</source>
        <translation>Glück im ersten Wurf</translation>
    </message>
    <message>
        <source>Held</source>
        <translation>Gehalten</translation>
    </message>
    <message>
        <source>Expert held</source>
        <translation>Experte hielt</translation>
    </message>
    <message>
        <source>Hold cost</source>
        <translation>Kosten Halten</translation>
    </message>
    <message>
        <source>Chance lost by hold</source>
        <translation>Chance verloren Halten</translation>
    </message>
    <message>
        <source>Final hand</source>
        <translation>Letzter Wurf</translation>
    </message>
    <message>
        <source>Second throw&apos;s luck</source>
        <translation>Glück im zweiten Wurf</translation>
    </message>
    <message>
        <source>Row taken</source>
        <translation>Gewählte Zeile</translation>
    </message>
    <message>
        <source>Expert&apos;s row</source>
        <translation>Zeile des Experten</translation>
    </message>
    <message>
        <source>Row cost</source>
        <translation>Kosten Zeile</translation>
    </message>
    <message>
        <source>Chance lost by row</source>
        <translation>Chance verloren Zeile</translation>
    </message>
    <message>
        <source>The Expert is the computer player (File &gt; Expert Computer) whose every choice gives the best final total on average; the cost of a hold or a row is the points it lost, on average, against the Expert&apos;s choice. A throw&apos;s luck is what its dice changed in the total expected under the Expert&apos;s play from there. Choose a decision in the table to see every choice ranked at its moment.</source>
        <translation>Der Experte ist der Computerspieler (Datei &gt; Experten-Computer), dessen jede Wahl im Durchschnitt die beste Endsumme bringt; die Kosten eines Haltens oder einer Zeile sind die Punkte, die sie im Durchschnitt gegenüber der Wahl des Experten verlor. Das Glück eines Wurfs ist, was seine Würfel an der Summe änderten, die bei Spiel wie der Experte von dort an zu erwarten war. Wählen Sie eine Entscheidung in der Tabelle, um jede Wahl in ihrem Rang zu sehen.</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>heading and value</comment>
        <extracomment>A cell of the sheet&apos;s tables as a screen reader reads it: %1 its heading, as &quot;Twos: Ann&quot; or &quot;Held:&quot;, %2 its value.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A column&apos;s heading before the cell&apos;s value, as &quot;Held: 6 6&quot;.</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No dice held.</extracomment>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>row and points</comment>
        <extracomment>A row and its points, as &quot;Full House 25&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 chose as the Expert would every time.</source>
        <translation>%1 wählte jedes Mal wie der Experte.</translation>
    </message>
    <message>
        <source>%1&apos;s decisions cost %2 points against the Expert&apos;s: %3 by holds, %4 by rows.</source>
        <extracomment>%1: the player&apos;s name; %2: the points lost in all; %3 and %4: those lost by holds and by rows.</extracomment>
        <translation>Die Entscheidungen von %1 kosteten %2 Punkte gegen den Experten: %3 durch Halten, %4 durch Zeilen.</translation>
    </message>
    <message>
        <source>%1 %2 luck</source>
        <extracomment>%1: a plus or minus sign; %2: the points the dice&apos;s luck gave or took, as &quot;+ 3.2 luck&quot;.</extracomment>
        <translation>%1 %2 Glück</translation>
    </message>
    <message>
        <source>now expects %1</source>
        <extracomment>%1: the total a player&apos;s game expects so far.</extracomment>
        <translation>erwartet jetzt %1</translation>
    </message>
    <message>
        <source>%1 %2 = %3 expected %4 %5 %6 lost by decisions</source>
        <extracomment>A sum: %1 the player&apos;s name; %2 the final total or &quot;now expects 187.4&quot;; %3 a new card&apos;s expectation; %4 the luck, as &quot;+ 3.2 luck&quot;; %5 a minus sign; %6 the points lost by decisions.</extracomment>
        <translation>%1 %2 = %3 erwartet %4 %5 %6 durch Entscheidungen verloren</translation>
    </message>
    <message>
        <source>The chances to win are being reckoned.</source>
        <translation>Die Gewinnchancen werden berechnet.</translation>
    </message>
    <message>
        <source>Chance to win: %1 %2 %, %3 %4 %</source>
        <extracomment>%1 and %3: the players&apos; names; %2 and %4: their chances in percent, as &quot;48.2&quot;.</extracomment>
        <translation>Gewinnchance: %1 %2 %, %3 %4 %</translation>
    </message>
    <message>
        <source> (standard error %1 %, %2 games played out)</source>
        <extracomment>Follows the chances to win; %1: the error in percent, as &quot;0.61&quot;; %2: the games played out.</extracomment>
        <translation> (Standardfehler %1 %, %2 zu Ende gespielte Spiele)</translation>
    </message>
    <message>
        <source>; %1 of %2 moves reckoned so far</source>
        <extracomment>Follows the chances to win while they are reckoned; %1 of %2 moves.</extracomment>
        <translation>; %1 von %2 Zügen bisher berechnet</translation>
    </message>
    <message>
        <source>%1%2 %</source>
        <extracomment>A cost in the chance to win: %1 a minus sign or nothing; %2 percentage points, as &quot;4.5&quot;.</extracomment>
        <translation>%1%2 %</translation>
    </message>
    <message>
        <source>Both cards</source>
        <translation>Beide Blöcke</translation>
    </message>
    <message>
        <source>Every decision against the Expert&apos;s</source>
        <translation>Jede Entscheidung gegenüber der des Experten</translation>
    </message>
    <message>
        <source>&amp;Cards</source>
        <translation>&amp;Blöcke</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Rückblick</translation>
    </message>
    <message>
        <source>C&amp;harts</source>
        <translation>&amp;Diagramme</translation>
    </message>
    <message>
        <source>%1 (to play)</source>
        <extracomment>A card&apos;s heading: %1 the player&apos;s name.</extracomment>
        <translation>%1 (am Zug)</translation>
    </message>
    <message>
        <source>%1 (winner)</source>
        <extracomment>A card&apos;s heading: %1 the player&apos;s name.</extracomment>
        <translation>%1 (Sieger)</translation>
    </message>
    <message>
        <source>%1 (draw)</source>
        <extracomment>A card&apos;s heading: %1 the player&apos;s name.</extracomment>
        <translation>%1 (Gleichstand)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A card&apos;s cell as a screen reader reads it first in its row: %1 the row, %2 the player&apos;s name.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>open</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>This game was played with the coach on (Options &gt; Coach).</source>
        <translation>Dieses Spiel wurde mit eingeschaltetem Trainer gespielt (Optionen &gt; Trainer).</translation>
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
<context>
    <name>Standings</name>
    <message>
        <source>No game in play.</source>
        <translation>Kein Spiel läuft.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A player&apos;s name and total.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Game over. %1. %2</source>
        <extracomment>%1: both players&apos; names and totals; %2: who won, the sentence &quot;A draw.&quot; or &quot;Ann wins.&quot;</extracomment>
        <translation>Spiel vorbei. %1. %2</translation>
    </message>
    <message>
        <source>A draw.</source>
        <translation>Gleichstand.</translation>
    </message>
    <message>
        <source>%1 wins.</source>
        <translation>%1 gewinnt.</translation>
    </message>
    <message>
        <source>Round %1 of %2. %3. %4</source>
        <extracomment>%1: the round in play, %2: the rounds a game has, %3: both players&apos; names and totals, %4: who leads, the sentence &quot;Level.&quot; or &quot;Ann leads.&quot;</extracomment>
        <translation>Runde %1 von %2. %3. %4</translation>
    </message>
    <message>
        <source>Level.</source>
        <translation>Gleichstand.</translation>
    </message>
    <message>
        <source>%1 leads.</source>
        <translation>%1 führt.</translation>
    </message>
</context>
</TS>
