<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>About</name>
    <message>
        <source>This desktop could not open the address %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Quintroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Aces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BONUS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEW TOTAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full House</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Straight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Straight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quintroll (5 of a kind)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOP TOTAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOW TOTAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OVERALL TOTAL</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>The document %1 cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This desktop could not open the address %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentViewer</name>
    <message>
        <source>Open in &amp;Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The web browser could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EndOfGame</name>
    <message>
        <source>Draw!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End scores :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winner -&gt; %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of Game!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End scores: %1 %2, %3 %4. %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winner: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulations %1!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Expert</name>
    <message>
        <source>The Expert is getting ready: usual play for now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Expert&apos;s table cannot be used: usual play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 The computer plays at its usual level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Expert&apos;s table changed: working it out again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>Instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: expected final score %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep %1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is nothing to decide yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 There is no hint without it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Expert is still getting ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the framed dice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throw all five again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the framed row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Expert&apos;s table cannot be used.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>%1 is filled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>THROW DICE</source>
        <extracomment>A square button about 65 pixels wide, in two lines at most.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold</source>
        <extracomment>The lamp under each die, about 50 pixels wide: one short word.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throw</source>
        <extracomment>Beside the dice, about 40 pixels wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Setup</source>
        <extracomment>The status line, about 135 pixels wide: the two seats&apos; kinds.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leading Player :</source>
        <extracomment>The status line, about 130 pixels wide, the leader&apos;s name beside it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to Exit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 vs. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewGame</name>
    <message>
        <source>New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are currently playing a game, are you sure you wish to start a new one?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>Pace as Described</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Pace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step by Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coach Beyond 0.5 Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coach Beyond 1 Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coach Beyond 2 Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coach Beyond 5 Points</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Seat</name>
    <message>
        <source>Player %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>QR Player Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ Player Setup ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>The setup&apos;s seat buttons, about 90 pixels wide, one line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Human</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
