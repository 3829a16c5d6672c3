<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>About</name>
    <message>
        <source>This desktop could not open the address %1.</source>
        <translation>Deze desktop kon het adres %1 niet openen.</translation>
    </message>
    <message>
        <source>About Quintroll</source>
        <translation>Over Quintroll</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeeminfo...</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeeminformatie is op dit moment niet beschikbaar</translation>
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
        <translation>Enen</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Tweeën</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Drieën</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Vieren</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Vijven</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Zessen</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTAAL</translation>
    </message>
    <message>
        <source>BONUS</source>
        <translation>BONUS</translation>
    </message>
    <message>
        <source>NEW TOTAL</source>
        <translation>NIEUW TOTAAL</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Low Straight</source>
        <translation>Kleine straat</translation>
    </message>
    <message>
        <source>High Straight</source>
        <translation>Grote straat</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>Drie gelijke</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Vier gelijke</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Kans</translation>
    </message>
    <message>
        <source>Quintroll (5 of a kind)</source>
        <translation>Quintroll (5 gelijke)</translation>
    </message>
    <message>
        <source>TOP TOTAL</source>
        <translation>TOTAAL BOVEN</translation>
    </message>
    <message>
        <source>LOW TOTAL</source>
        <translation>TOTAAL ONDER</translation>
    </message>
    <message>
        <source>OVERALL TOTAL</source>
        <translation>EINDTOTAAL</translation>
    </message>
</context>
<context>
    <name>Coach</name>
    <message>
        <source>Coach</source>
        <translation>Coach</translation>
    </message>
    <message>
        <source>&amp;Show best</source>
        <translation>&amp;Toon beste</translation>
    </message>
    <message>
        <source>&amp;Keep mine</source>
        <translation>&amp;Houd de mijne</translation>
    </message>
    <message>
        <source>&amp;Try again</source>
        <translation>Probeer &amp;opnieuw</translation>
    </message>
    <message>
        <source>Yours is %1.</source>
        <extracomment>%1: the choice&apos;s rank among all, as &quot;ranked 3 of 32&quot;.</extracomment>
        <translation>Uw keuze: %1.</translation>
    </message>
    <message>
        <source>Throwing with these dice held loses %1 points against the Expert&apos;s hold. %2</source>
        <extracomment>%1: the points lost, as &quot;1.25&quot;; %2: the hold&apos;s rank, as &quot;Yours is ranked 3 of 32.&quot;</extracomment>
        <translation>Gooien met deze vastgehouden dobbelstenen kost %1 punten tegenover wat de Expert vasthoudt. %2</translation>
    </message>
    <message>
        <source>%1 loses %2 points against the Expert&apos;s row. %3</source>
        <extracomment>%1: the row chosen; %2: the points lost, as &quot;1.25&quot;; %3: the row&apos;s rank, as &quot;Yours is ranked 3 of 13.&quot;</extracomment>
        <translation>%1 kost %2 punten tegenover de rij van de Expert. %3</translation>
    </message>
    <message>
        <source>%1 scores 0 while another open row scores more. %2</source>
        <extracomment>%1: the row chosen, which scores 0; %2: what it loses, the sentence above.</extracomment>
        <translation>%1 levert 0 op, terwijl een andere open rij meer oplevert. %2</translation>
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
        <translation>Gebruik: quintroll [OPTIE]
Een dobbelspel voor twee, tegen een vriend of tegen de computer.

  -h, --help     deze hulp tonen en afsluiten
  -v, --version  de versie tonen en afsluiten

Menu&apos;s:
  Bestand  Nieuw spel (F2, Ctrl+N), Expertcomputer, Scoreblad (F3),
           Stand (F4), Afsluiten (Ctrl+X, Ctrl+Q)
  Opties   Tempo zoals beschreven, Snel tempo, Stap voor stap, Geluid, Coach,
           Coach boven 0,5 punt, Coach boven 1 punt,
           Coach boven 2 punten, Coach boven 5 punten
  Help     Instructies (Ctrl+I, F1), Over (Ctrl+A), Tip (Ctrl+H)

Toetsen: Spatie gooit, 1 tot 5 houden een dobbelsteen vast of laten hem los,
Omhoog en Omlaag kiezen een rij en Enter vult die in; Tab verplaatst de
focus; F10 opent de menu&apos;s. Bij Stap voor stap laat Spatie of een klik de
computer verdergaan.
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>The document %1 cannot be read.</source>
        <translation>Het document %1 kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>This desktop could not open the address %1.</source>
        <translation>Deze desktop kon het adres %1 niet openen.</translation>
    </message>
</context>
<context>
    <name>DocumentViewer</name>
    <message>
        <source>Open in &amp;Browser</source>
        <translation>Openen in &amp;browser</translation>
    </message>
    <message>
        <source>The web browser could not be started.</source>
        <translation>De webbrowser kon niet worden gestart.</translation>
    </message>
</context>
<context>
    <name>EndOfGame</name>
    <message>
        <source>Draw!</source>
        <translation>Gelijkspel!</translation>
    </message>
    <message>
        <source>End scores :</source>
        <translation>Eindscores:</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Winner -&gt; %1</source>
        <translation>Winnaar -&gt; %1</translation>
    </message>
    <message>
        <source>End of Game!</source>
        <translation>Einde van het spel!</translation>
    </message>
    <message>
        <source>End scores: %1 %2, %3 %4. %5</source>
        <translation>Eindscores: %1 %2, %3 %4. %5</translation>
    </message>
    <message>
        <source>Winner: %1.</source>
        <translation>Winnaar: %1.</translation>
    </message>
    <message>
        <source>Congratulations %1!</source>
        <translation>Gefeliciteerd, %1!</translation>
    </message>
</context>
<context>
    <name>Expert</name>
    <message>
        <source>The Expert is getting ready: usual play for now.</source>
        <translation>De Expert bereidt zich voor: voorlopig gewoon spel.</translation>
    </message>
    <message>
        <source>The Expert&apos;s table cannot be used: usual play.</source>
        <translation>De tabel van de Expert is onbruikbaar: gewoon spel.</translation>
    </message>
    <message>
        <source>Expert Computer</source>
        <translation>Expertcomputer</translation>
    </message>
    <message>
        <source>%1 The computer plays at its usual level.</source>
        <translation>%1 De computer speelt op zijn gewone niveau.</translation>
    </message>
    <message>
        <source>The Expert&apos;s table changed: working it out again.</source>
        <translation>De tabel van de Expert is veranderd: die wordt herberekend.</translation>
    </message>
    <message>
        <source>The Expert computer&apos;s table was never loaded.</source>
        <translation>De tabel van de Expertcomputer is nooit geladen.</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>New Game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Expert Computer</source>
        <translation>Expertcomputer</translation>
    </message>
    <message>
        <source>Score Sheet</source>
        <translation>Scoreblad</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>Instructions</source>
        <translation>Instructies</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tip</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Hint</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>: expected final score %1</source>
        <translation>: verwacht eindtotaal %1</translation>
    </message>
    <message>
        <source>die %1 (%2)</source>
        <translation>dobbelsteen %1 (%2)</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation>Houd %1 vast</translation>
    </message>
    <message>
        <source>Keep %1 and %2</source>
        <translation>Houd %1 en %2 vast</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>There is nothing to decide yet.</source>
        <translation>Er valt nog niets te beslissen.</translation>
    </message>
    <message>
        <source>%1 There is no hint without it.</source>
        <translation>%1 Zonder de tabel is er geen tip.</translation>
    </message>
    <message>
        <source>The Expert is still getting ready.</source>
        <translation>De Expert bereidt zich nog voor.</translation>
    </message>
    <message>
        <source>Keep the framed dice</source>
        <translation>Houd de omkaderde stenen vast</translation>
    </message>
    <message>
        <source>Throw all five again</source>
        <translation>Gooi alle vijf opnieuw</translation>
    </message>
    <message>
        <source>Take the framed row</source>
        <translation>Neem de omkaderde rij</translation>
    </message>
    <message>
        <source>The Expert&apos;s table cannot be used.</source>
        <translation>De tabel van de Expert is onbruikbaar.</translation>
    </message>
</context>
<context>
    <name>HintTable</name>
    <message>
        <source>%1th</source>
        <extracomment>A place in a ranking: 1st, 2nd, 3rd, 4th, 11th, 21st …; each form a translation of its own.</extracomment>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>Throw all five again</source>
        <translation>Gooi alle vijf opnieuw</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <extracomment>A hold: %1 the faces kept, apart by spaces, as &quot;Keep 6 6&quot;.</extracomment>
        <translation>Houd %1 vast</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>A row to score: %1 the row, %2 its points, as &quot;Chance for 21&quot;.</extracomment>
        <translation>%1 voor %2</translation>
    </message>
    <message>
        <source>Hint: every choice ranked</source>
        <translation>Tip: elke keuze op volgorde</translation>
    </message>
    <message>
        <source>%1 of %2, %3</source>
        <extracomment>%1: the place, as &quot;4th&quot;; %2: how many choices there are; %3: the points given up, as &quot;−2.73&quot;.</extracomment>
        <translation>%1 van %2, %3</translation>
    </message>
    <message>
        <source>%1 (yours)</source>
        <extracomment>The player&apos;s own choice in the table.</extracomment>
        <translation>%1 (uw keuze)</translation>
    </message>
    <message>
        <source>%1 (%2&apos;s)</source>
        <extracomment>A player&apos;s choice in the table; %2: the player&apos;s name.</extracomment>
        <translation>%1 (van %2)</translation>
    </message>
    <message>
        <source>Your choice: %1</source>
        <extracomment>%1: where the choice stands, as &quot;4th of 18, −2.73&quot;.</extracomment>
        <translation>Uw keuze: %1</translation>
    </message>
    <message>
        <source>%1&apos;s choice: %2</source>
        <extracomment>%1: the player&apos;s name; %2: where the choice stands, as &quot;4th of 18, −2.73&quot;.</extracomment>
        <translation>Keuze van %1: %2</translation>
    </message>
    <message>
        <source>The chances to win after each choice are being reckoned.</source>
        <translation>De winkansen na elke keuze worden berekend.</translation>
    </message>
    <message>
        <source>The chances to win are exact: the game is over after each choice.</source>
        <translation>De winkansen zijn exact: na elke keuze is het spel voorbij.</translation>
    </message>
    <message>
        <source>Each chance to win is from %1 games played out, with a standard error of at most %2 %.</source>
        <extracomment>%1: the games played out (a large number); %2: the error in percent, as &quot;0.61&quot;.</extracomment>
        <translation>Elke winkans komt uit %1 uitgespeelde spellen, met een standaardfout van hoogstens %2 %.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A choice and its expected final score, as &quot;Keep 6 6, 187.4&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Best: %1.</source>
        <extracomment>For a screen reader: %1 the best three choices with their expected final scores, apart by &quot;; &quot;.</extracomment>
        <translation>Beste: %1.</translation>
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
        <translation>Keuze</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Verwacht</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Verschil</translation>
    </message>
    <message>
        <source>Chance to win</source>
        <translation>Winkans</translation>
    </message>
    <message>
        <source>Every choice ranked</source>
        <translation>Elke keuze op volgorde</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A chance to win in percent, %1 as &quot;48.2&quot;.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>The final total expected after each choice, best first.</source>
        <translation>Het verwachte eindtotaal na elke keuze, de beste eerst.</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>%1 is filled</source>
        <translation>%1 is al ingevuld</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>THROW DICE</source>
        <extracomment>A square button about 65 pixels wide, in two lines at most.</extracomment>
        <translation>GOOIEN</translation>
    </message>
    <message>
        <source>Hold</source>
        <extracomment>The lamp under each die, about 50 pixels wide: one short word.</extracomment>
        <translation>Vast</translation>
    </message>
    <message>
        <source>Throw</source>
        <extracomment>Beside the dice, about 40 pixels wide.</extracomment>
        <translation>Worp</translation>
    </message>
    <message>
        <source>Game Setup</source>
        <extracomment>The status line, about 135 pixels wide: the two seats&apos; kinds.</extracomment>
        <translation>Spel instellen</translation>
    </message>
    <message>
        <source>Leading Player :</source>
        <extracomment>The status line, about 130 pixels wide, the leader&apos;s name beside it.</extracomment>
        <translation>Aan kop:</translation>
    </message>
    <message>
        <source>Exit?</source>
        <translation>Afsluiten?</translation>
    </message>
    <message>
        <source>Are you sure you want to Exit?</source>
        <translation>Weet u zeker dat u wilt afsluiten?</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Comp</source>
        <translation>Comp</translation>
    </message>
    <message>
        <source>%1 vs. %2</source>
        <translation>%1 vs. %2</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Gelijkspel</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Speelveld</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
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
        <translation>Aanbod: geen</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <extracomment>How many more rows the throw offers than the few read out.</extracomment>
        <translation>
            <numerusform>nog %n rij</numerusform>
            <numerusform>nog %n rijen</numerusform>
        </translation>
    </message>
    <message>
        <source>Offers: %1</source>
        <extracomment>%1: the best rows offered with their values, as &quot;Full House 25, Chance 21&quot;.</extracomment>
        <translation>Aanbod: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Die %1: %2, held</source>
        <extracomment>%1: the die&apos;s number, %2: its face.</extracomment>
        <translation>Dobbelsteen %1: %2, vastgehouden</translation>
    </message>
    <message>
        <source>Die %1: %2, not held</source>
        <translation>Dobbelsteen %1: %2, niet vastgehouden</translation>
    </message>
    <message>
        <source>Keeps none</source>
        <translation>Houdt niets vast</translation>
    </message>
    <message>
        <source>Keeps %1</source>
        <extracomment>A computer&apos;s holds: %1 the faces it keeps, apart by spaces.</extracomment>
        <translation>Houdt %1 vast</translation>
    </message>
    <message>
        <source>%1 bonus %2 total %3</source>
        <extracomment>%1: the row scored with its value, %2: the bonus, %3: the seat&apos;s total. No commas: a reader pauses at each.</extracomment>
        <translation>%1 bonus %2 totaal %3</translation>
    </message>
    <message>
        <source>%1 total %2</source>
        <extracomment>%1: the row scored with its value, %2: the seat&apos;s total. No commas: a reader pauses at each.</extracomment>
        <translation>%1 totaal %2</translation>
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
        <translation>%1 Eindscores: %2</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <extracomment>%1: the player&apos;s name.</extracomment>
        <translation>%1 is aan de beurt</translation>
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
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>You are currently playing a game, are you sure you wish to start a new one?</source>
        <translation>U speelt nu een spel. Weet u zeker dat u een nieuw spel wilt beginnen?</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>Pace as Described</source>
        <translation>Tempo zoals beschreven</translation>
    </message>
    <message>
        <source>Quick Pace</source>
        <translation>Snel tempo</translation>
    </message>
    <message>
        <source>Step by Step</source>
        <translation>Stap voor stap</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Coach</translation>
    </message>
    <message>
        <source>Coach Beyond 0.5 Points</source>
        <translation>Coach boven 0,5 punt</translation>
    </message>
    <message>
        <source>Coach Beyond 1 Point</source>
        <translation>Coach boven 1 punt</translation>
    </message>
    <message>
        <source>Coach Beyond 2 Points</source>
        <translation>Coach boven 2 punten</translation>
    </message>
    <message>
        <source>Coach Beyond 5 Points</source>
        <translation>Coach boven 5 punten</translation>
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
        <translation>leeg</translation>
    </message>
    <message>
        <source>open</source>
        <translation>open</translation>
    </message>
    <message>
        <source>%1, offered</source>
        <extracomment>%1: the value a row offers.</extracomment>
        <translation>%1, aangeboden</translation>
    </message>
    <message>
        <source>%1 name</source>
        <extracomment>The name box of a seat in the setup window; %1: the seat&apos;s heading, as &quot;Player 1&quot;.</extracomment>
        <translation>Naam van %1</translation>
    </message>
    <message>
        <source>not thrown</source>
        <translation>niet gegooid</translation>
    </message>
    <message>
        <source>%1, held</source>
        <extracomment>%1: a die&apos;s face.</extracomment>
        <translation>%1, vastgehouden</translation>
    </message>
    <message>
        <source>%1, keep</source>
        <extracomment>%1: a die&apos;s face, and whether it is held; the hint&apos;s frame advises keeping the die.</extracomment>
        <translation>%1, vasthouden</translation>
    </message>
    <message>
        <source>%1, framed</source>
        <extracomment>%1: a row&apos;s value; the keyboard&apos;s frame is on the row.</extracomment>
        <translation>%1, omkaderd</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No player leads.</extracomment>
        <translation>niemand</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Dobbelsteen %1</translation>
    </message>
    <message>
        <source>Hold lamp %1</source>
        <translation>Vasthoudlamp %1</translation>
    </message>
    <message>
        <source>flashing</source>
        <translation>knippert</translation>
    </message>
    <message>
        <source>off</source>
        <translation>uit</translation>
    </message>
    <message>
        <source>throw %1 of %2</source>
        <extracomment>%1: the throw a press makes or the one rolling, %2: the throws a turn has.</extracomment>
        <translation>worp %1 van %2</translation>
    </message>
    <message>
        <source>Score card</source>
        <translation>Scorekaart</translation>
    </message>
    <message>
        <source>Leading Player</source>
        <translation>Aan kop</translation>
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
        <translation>Grafiek van het verwachte eindtotaal na elke beslissing</translation>
    </message>
    <message>
        <source>Expected final total</source>
        <translation>Verwacht eindtotaal</translation>
    </message>
    <message>
        <source>a new card&apos;s average total (%1)</source>
        <translation>gemiddeld totaal van een nieuwe kaart (%1)</translation>
    </message>
    <message>
        <source> (final total)</source>
        <translation> (eindtotaal)</translation>
    </message>
    <message>
        <source>Chart of the luck of the dice so far after each throw</source>
        <translation>Grafiek van het geluk met de dobbelstenen tot nu toe, na elke worp</translation>
    </message>
    <message>
        <source>Luck so far, points</source>
        <translation>Geluk tot nu toe, punten</translation>
    </message>
    <message>
        <source>even luck (%1)</source>
        <translation>geluk en pech in evenwicht (%1)</translation>
    </message>
    <message>
        <source> (the game&apos;s luck)</source>
        <translation> (geluk van het spel)</translation>
    </message>
    <message>
        <source>Chart of each player&apos;s chance to win after every throw and decision</source>
        <translation>Grafiek van de winkans van elke speler na elke worp en beslissing</translation>
    </message>
    <message>
        <source>Chance to win, %</source>
        <translation>Winkans, %</translation>
    </message>
    <message>
        <source>even chances (%1 %)</source>
        <translation>gelijke kansen (%1 %)</translation>
    </message>
    <message>
        <source> (the result)</source>
        <translation> (de uitslag)</translation>
    </message>
    <message>
        <source>%1 from %2 to %3%4, lowest %5</source>
        <extracomment>A player&apos;s line for a screen reader: %1 the name; %2 and %3 the first and last values; %4 &quot; (final total)&quot; or nothing; %5 the lowest value.</extracomment>
        <translation>%1 van %2 tot %3%4, laagste %5</translation>
    </message>
    <message>
        <source>No decisions yet.</source>
        <translation>Nog geen beslissingen.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Ronde</translation>
    </message>
</context>
<context>
    <name>ScoreSheet</name>
    <message>
        <source>Score Sheet</source>
        <translation>Scoreblad</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Plaats %1</translation>
    </message>
    <message>
        <source>Game over: %1 wins, %2 to %3.</source>
        <extracomment>%1: the winner&apos;s name; %2 and %3: the winner&apos;s and the other&apos;s totals.</extracomment>
        <translation>Spel voorbij: %1 wint, %2 tegen %3.</translation>
    </message>
    <message>
        <source>Game over: a draw at %1.</source>
        <extracomment>%1: both players&apos; total.</extracomment>
        <translation>Spel voorbij: gelijkspel, beide spelers %1.</translation>
    </message>
    <message>
        <source>Round %1 of %2: %3 to play.</source>
        <extracomment>%1: the round in play; %2: the rounds a game has; %3: the name of the player at play.</extracomment>
        <translation>Ronde %1 van %2: %3 is aan de beurt.</translation>
    </message>
    <message>
        <source>No game in play: File &gt; New Game starts one.</source>
        <extracomment>&quot;File &gt; New Game&quot; names the menu command as the menus show it.</extracomment>
        <translation>Er is geen spel bezig: Bestand &gt; Nieuw spel begint er een.</translation>
    </message>
    <message>
        <source>The Expert computer&apos;s table is still being read; the review shows once it is.</source>
        <translation>De tabel van de Expertcomputer wordt nog gelezen; de terugblik verschijnt zodra dat klaar is.</translation>
    </message>
    <message>
        <source>%1 The review needs it; the score sheet works without it.</source>
        <extracomment>%1: why the Expert&apos;s table cannot be used, a sentence or more.</extracomment>
        <translation>%1 De terugblik heeft de tabel nodig; het scoreblad werkt zonder.</translation>
    </message>
    <message>
        <source>level with three of each face</source>
        <translation>gelijk met drie van elke waarde</translation>
    </message>
    <message>
        <source>%1 ahead of three of each face</source>
        <translation>%1 voor op drie van elke waarde</translation>
    </message>
    <message>
        <source>%1 behind three of each face</source>
        <translation>%1 achter op drie van elke waarde</translation>
    </message>
    <message>
        <source>%1: upper rows %2 in %3 of 6, %4</source>
        <extracomment>%1: the player&apos;s name; %2: the upper rows&apos; points; %3: how many of the six are filled; %4: how they stand against three of each face, as &quot;2 ahead of three of each face&quot;. What the bonus needs follows.</extracomment>
        <translation>%1: bovenste rijen %2 in %3 van 6, %4</translation>
    </message>
    <message>
        <source>; bonus %1 won</source>
        <extracomment>Follows the upper rows&apos; line; %1: the bonus won.</extracomment>
        <translation>; bonus %1 gewonnen</translation>
    </message>
    <message>
        <source>; no bonus.</source>
        <translation>; geen bonus.</translation>
    </message>
    <message>
        <source>; %1 more for a bonus of %2.</source>
        <extracomment>Ends the upper rows&apos; line; %1: the points still needed; %2: the bonus they win.</extracomment>
        <translation>; nog %1 voor een bonus van %2.</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Ronde</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>First throw</source>
        <translation>Eerste worp</translation>
    </message>
    <message>
        <source>First throw&apos;s luck</source>
        <translation>Geluk 1e worp</translation>
    </message>
    <message>
        <source>Held</source>
        <translation>Vastgehouden</translation>
    </message>
    <message>
        <source>Expert held</source>
        <translation>Expert hield vast</translation>
    </message>
    <message>
        <source>Hold cost</source>
        <translation>Kosten vasthouden</translation>
    </message>
    <message>
        <source>Chance lost by hold</source>
        <translation>Kansverlies vasthouden</translation>
    </message>
    <message>
        <source>Final hand</source>
        <translation>Eindworp</translation>
    </message>
    <message>
        <source>Second throw&apos;s luck</source>
        <translation>Geluk 2e worp</translation>
    </message>
    <message>
        <source>Row taken</source>
        <translation>Gekozen rij</translation>
    </message>
    <message>
        <source>Expert&apos;s row</source>
        <translation>Rij van de Expert</translation>
    </message>
    <message>
        <source>Row cost</source>
        <translation>Kosten rij</translation>
    </message>
    <message>
        <source>Chance lost by row</source>
        <translation>Kansverlies rij</translation>
    </message>
    <message>
        <source>The Expert is the computer player (File &gt; Expert Computer) whose every choice gives the best final total on average; the cost of a hold or a row is the points it lost, on average, against the Expert&apos;s choice. A throw&apos;s luck is what its dice changed in the total expected under the Expert&apos;s play from there. Choose a decision in the table to see every choice ranked at its moment.</source>
        <translation>De Expert is de computerspeler (Bestand &gt; Expertcomputer) van wie elke keuze gemiddeld het beste eindtotaal geeft; de kosten van vasthouden of van een rij zijn de punten die die keuze gemiddeld verloor tegenover de keuze van de Expert. Het geluk van een worp is wat de dobbelstenen veranderden aan het totaal dat vanaf dat moment te verwachten was bij spel als de Expert. Kies een beslissing in de tabel om elke keuze van dat moment op volgorde te zien.</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>leeg</translation>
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
        <translation>geen</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>row and points</comment>
        <extracomment>A row and its points, as &quot;Full House 25&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 chose as the Expert would every time.</source>
        <translation>%1 koos elke keer zoals de Expert.</translation>
    </message>
    <message>
        <source>%1&apos;s decisions cost %2 points against the Expert&apos;s: %3 by holds, %4 by rows.</source>
        <extracomment>%1: the player&apos;s name; %2: the points lost in all; %3 and %4: those lost by holds and by rows.</extracomment>
        <translation>De beslissingen van %1 kostten %2 punten tegenover die van de Expert: %3 door vasthouden, %4 door rijen.</translation>
    </message>
    <message>
        <source>%1 %2 luck</source>
        <extracomment>%1: a plus or minus sign; %2: the points the dice&apos;s luck gave or took, as &quot;+ 3.2 luck&quot;.</extracomment>
        <translation>%1 %2 geluk</translation>
    </message>
    <message>
        <source>now expects %1</source>
        <extracomment>%1: the total a player&apos;s game expects so far.</extracomment>
        <translation>verwacht nu %1</translation>
    </message>
    <message>
        <source>%1 %2 = %3 expected %4 %5 %6 lost by decisions</source>
        <extracomment>A sum: %1 the player&apos;s name; %2 the final total or &quot;now expects 187.4&quot;; %3 a new card&apos;s expectation; %4 the luck, as &quot;+ 3.2 luck&quot;; %5 a minus sign; %6 the points lost by decisions.</extracomment>
        <translation>%1 %2 = %3 verwacht %4 %5 %6 verloren door keuzes</translation>
    </message>
    <message>
        <source>The chances to win are being reckoned.</source>
        <translation>De winkansen worden berekend.</translation>
    </message>
    <message>
        <source>Chance to win: %1 %2 %, %3 %4 %</source>
        <extracomment>%1 and %3: the players&apos; names; %2 and %4: their chances in percent, as &quot;48.2&quot;.</extracomment>
        <translation>Winkans: %1 %2 %, %3 %4 %</translation>
    </message>
    <message>
        <source> (standard error %1 %, %2 games played out)</source>
        <extracomment>Follows the chances to win; %1: the error in percent, as &quot;0.61&quot;; %2: the games played out.</extracomment>
        <translation> (standaardfout %1 %, %2 uitgespeelde spellen)</translation>
    </message>
    <message>
        <source>; %1 of %2 moves reckoned so far</source>
        <extracomment>Follows the chances to win while they are reckoned; %1 of %2 moves.</extracomment>
        <translation>; %1 van %2 zetten tot nu toe berekend</translation>
    </message>
    <message>
        <source>%1%2 %</source>
        <extracomment>A cost in the chance to win: %1 a minus sign or nothing; %2 percentage points, as &quot;4.5&quot;.</extracomment>
        <translation>%1%2 %</translation>
    </message>
    <message>
        <source>Both cards</source>
        <translation>Beide kaarten</translation>
    </message>
    <message>
        <source>Every decision against the Expert&apos;s</source>
        <translation>Elke beslissing tegenover die van de Expert</translation>
    </message>
    <message>
        <source>&amp;Cards</source>
        <translation>&amp;Kaarten</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Terugblik</translation>
    </message>
    <message>
        <source>C&amp;harts</source>
        <translation>&amp;Grafieken</translation>
    </message>
    <message>
        <source>%1 (to play)</source>
        <extracomment>A card&apos;s heading: %1 the player&apos;s name.</extracomment>
        <translation>%1 (aan de beurt)</translation>
    </message>
    <message>
        <source>%1 (winner)</source>
        <extracomment>A card&apos;s heading: %1 the player&apos;s name.</extracomment>
        <translation>%1 (winnaar)</translation>
    </message>
    <message>
        <source>%1 (draw)</source>
        <extracomment>A card&apos;s heading: %1 the player&apos;s name.</extracomment>
        <translation>%1 (gelijkspel)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A card&apos;s cell as a screen reader reads it first in its row: %1 the row, %2 the player&apos;s name.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>open</source>
        <translation>open</translation>
    </message>
    <message>
        <source>This game was played with the coach on (Options &gt; Coach).</source>
        <translation>Dit spel is gespeeld met de coach aan (Opties &gt; Coach).</translation>
    </message>
</context>
<context>
    <name>Seat</name>
    <message>
        <source>Player %1</source>
        <translation>Speler %1</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>QR Player Setup</source>
        <translation>QR Spelers instellen</translation>
    </message>
    <message>
        <source>[ Player Setup ]</source>
        <translation>[ Spelers instellen ]</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>The setup&apos;s seat buttons, about 90 pixels wide, one line.</extracomment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Mens</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>Standings</name>
    <message>
        <source>No game in play.</source>
        <translation>Er is geen spel bezig.</translation>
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
        <translation>Spel voorbij. %1. %2</translation>
    </message>
    <message>
        <source>A draw.</source>
        <translation>Gelijkspel.</translation>
    </message>
    <message>
        <source>%1 wins.</source>
        <translation>%1 wint.</translation>
    </message>
    <message>
        <source>Round %1 of %2. %3. %4</source>
        <extracomment>%1: the round in play, %2: the rounds a game has, %3: both players&apos; names and totals, %4: who leads, the sentence &quot;Level.&quot; or &quot;Ann leads.&quot;</extracomment>
        <translation>Ronde %1 van %2. %3. %4</translation>
    </message>
    <message>
        <source>Level.</source>
        <translation>Gelijke stand.</translation>
    </message>
    <message>
        <source>%1 leads.</source>
        <translation>%1 staat voor.</translation>
    </message>
</context>
</TS>
