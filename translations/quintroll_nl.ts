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
</TS>
