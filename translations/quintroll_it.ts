<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>About</name>
    <message>
        <source>This desktop could not open the address %1.</source>
        <translation>Questo desktop non è riuscito ad aprire l&apos;indirizzo %1.</translation>
    </message>
    <message>
        <source>About Quintroll</source>
        <translation>Informazioni su Quintroll</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Informazioni di &amp;sistema...</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Le informazioni di sistema non sono disponibili al momento</translation>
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
        <translation>Assi</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Due</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Tre</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Quattro</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Cinque</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Sei</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTALE</translation>
    </message>
    <message>
        <source>BONUS</source>
        <translation>BONUS</translation>
    </message>
    <message>
        <source>NEW TOTAL</source>
        <translation>NUOVO TOTALE</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Low Straight</source>
        <translation>Scala minore</translation>
    </message>
    <message>
        <source>High Straight</source>
        <translation>Scala maggiore</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>Tris</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Poker</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Quintroll (5 of a kind)</source>
        <translation>Quintroll (5 uguali)</translation>
    </message>
    <message>
        <source>TOP TOTAL</source>
        <translation>TOTALE SUPERIORE</translation>
    </message>
    <message>
        <source>LOW TOTAL</source>
        <translation>TOTALE INFERIORE</translation>
    </message>
    <message>
        <source>OVERALL TOTAL</source>
        <translation>TOTALE GENERALE</translation>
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
        <translation>Uso: quintroll [OPZIONE]
Un gioco di dadi per due, contro un amico o contro il computer.

  -h, --help     mostra questo aiuto ed esce
  -v, --version  mostra la versione ed esce

Menu:
  File     Nuova partita (F2, Ctrl+N), Computer esperto,
           Foglio segnapunti (F3), Classifica (F4), Esci (Ctrl+X, Ctrl+Q)
  Opzioni  Ritmo originale, Ritmo veloce, Passo passo, Suono, Allenatore,
           Allenatore oltre 0,5 punti, Allenatore oltre 1 punto,
           Allenatore oltre 2 punti, Allenatore oltre 5 punti
  Aiuto    Istruzioni (Ctrl+I, F1), Informazioni (Ctrl+A),
           Suggerimento (Ctrl+H)

Tasti: Spazio lancia, da 1 a 5 tengono o liberano un dado, Su e Giù scelgono
una casella e Invio la segna; Tab sposta il fuoco; F10 apre i menu. In Passo
passo Spazio o un clic fanno proseguire il computer.
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>The document %1 cannot be read.</source>
        <translation>Impossibile leggere il documento %1.</translation>
    </message>
    <message>
        <source>This desktop could not open the address %1.</source>
        <translation>Questo desktop non è riuscito ad aprire l&apos;indirizzo %1.</translation>
    </message>
</context>
<context>
    <name>DocumentViewer</name>
    <message>
        <source>Open in &amp;Browser</source>
        <translation>Apri nel &amp;browser</translation>
    </message>
    <message>
        <source>The web browser could not be started.</source>
        <translation>Impossibile avviare il browser web.</translation>
    </message>
</context>
<context>
    <name>EndOfGame</name>
    <message>
        <source>Draw!</source>
        <translation>Pareggio!</translation>
    </message>
    <message>
        <source>End scores :</source>
        <translation>Punteggi finali:</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Winner -&gt; %1</source>
        <translation>Vincitore -&gt; %1</translation>
    </message>
    <message>
        <source>End of Game!</source>
        <translation>Fine della partita!</translation>
    </message>
    <message>
        <source>End scores: %1 %2, %3 %4. %5</source>
        <translation>Punteggi finali: %1 %2, %3 %4. %5</translation>
    </message>
    <message>
        <source>Winner: %1.</source>
        <translation>Vincitore: %1.</translation>
    </message>
    <message>
        <source>Congratulations %1!</source>
        <translation>Complimenti %1!</translation>
    </message>
</context>
<context>
    <name>Expert</name>
    <message>
        <source>The Expert is getting ready: usual play for now.</source>
        <translation>L&apos;Esperto si sta preparando: per ora gioco normale.</translation>
    </message>
    <message>
        <source>The Expert&apos;s table cannot be used: usual play.</source>
        <translation>La tabella dell&apos;Esperto non è utilizzabile: gioco normale.</translation>
    </message>
    <message>
        <source>Expert Computer</source>
        <translation>Computer esperto</translation>
    </message>
    <message>
        <source>%1 The computer plays at its usual level.</source>
        <translation>%1 Il computer gioca al suo livello abituale.</translation>
    </message>
    <message>
        <source>The Expert&apos;s table changed: working it out again.</source>
        <translation>La tabella dell&apos;Esperto è cambiata: viene ricalcolata.</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>New Game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Expert Computer</source>
        <translation>Computer esperto</translation>
    </message>
    <message>
        <source>Score Sheet</source>
        <translation>Foglio segnapunti</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>Instructions</source>
        <translation>Istruzioni</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Suggerimento</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Hint</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>: expected final score %1</source>
        <translation>: totale finale atteso %1</translation>
    </message>
    <message>
        <source>die %1 (%2)</source>
        <translation>dado %1 (%2)</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation>Tieni %1</translation>
    </message>
    <message>
        <source>Keep %1 and %2</source>
        <translation>Tieni %1 e %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>There is nothing to decide yet.</source>
        <translation>Non c&apos;è ancora niente da decidere.</translation>
    </message>
    <message>
        <source>%1 There is no hint without it.</source>
        <translation>%1 Senza di essa non c&apos;è suggerimento.</translation>
    </message>
    <message>
        <source>The Expert is still getting ready.</source>
        <translation>L&apos;Esperto si sta ancora preparando.</translation>
    </message>
    <message>
        <source>Keep the framed dice</source>
        <translation>Tieni i dadi riquadrati</translation>
    </message>
    <message>
        <source>Throw all five again</source>
        <translation>Lancia di nuovo tutti e cinque</translation>
    </message>
    <message>
        <source>Take the framed row</source>
        <translation>Prendi la casella riquadrata</translation>
    </message>
    <message>
        <source>The Expert&apos;s table cannot be used.</source>
        <translation>La tabella dell&apos;Esperto non è utilizzabile.</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>%1 is filled</source>
        <translation>%1: casella già occupata</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>THROW DICE</source>
        <extracomment>A square button about 65 pixels wide, in two lines at most.</extracomment>
        <translation>LANCIA I DADI</translation>
    </message>
    <message>
        <source>Hold</source>
        <extracomment>The lamp under each die, about 50 pixels wide: one short word.</extracomment>
        <translation>Tieni</translation>
    </message>
    <message>
        <source>Throw</source>
        <extracomment>Beside the dice, about 40 pixels wide.</extracomment>
        <translation>Lancio</translation>
    </message>
    <message>
        <source>Game Setup</source>
        <extracomment>The status line, about 135 pixels wide: the two seats&apos; kinds.</extracomment>
        <translation>Preparazione</translation>
    </message>
    <message>
        <source>Leading Player :</source>
        <extracomment>The status line, about 130 pixels wide, the leader&apos;s name beside it.</extracomment>
        <translation>In testa:</translation>
    </message>
    <message>
        <source>Exit?</source>
        <translation>Uscire?</translation>
    </message>
    <message>
        <source>Are you sure you want to Exit?</source>
        <translation>Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Umano</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Esperto</translation>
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
        <translation>Pareggio</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tavolo da gioco</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
</context>
<context>
    <name>NewGame</name>
    <message>
        <source>New Game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>You are currently playing a game, are you sure you wish to start a new one?</source>
        <translation>C&apos;è una partita in corso: vuoi davvero iniziarne una nuova?</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>Pace as Described</source>
        <translation>Ritmo originale</translation>
    </message>
    <message>
        <source>Quick Pace</source>
        <translation>Ritmo veloce</translation>
    </message>
    <message>
        <source>Step by Step</source>
        <translation>Passo passo</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Allenatore</translation>
    </message>
    <message>
        <source>Coach Beyond 0.5 Points</source>
        <translation>Allenatore oltre 0,5 punti</translation>
    </message>
    <message>
        <source>Coach Beyond 1 Point</source>
        <translation>Allenatore oltre 1 punto</translation>
    </message>
    <message>
        <source>Coach Beyond 2 Points</source>
        <translation>Allenatore oltre 2 punti</translation>
    </message>
    <message>
        <source>Coach Beyond 5 Points</source>
        <translation>Allenatore oltre 5 punti</translation>
    </message>
</context>
<context>
    <name>Seat</name>
    <message>
        <source>Player %1</source>
        <translation>Gioc. %1</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>QR Player Setup</source>
        <translation>QR Impostazione giocatori</translation>
    </message>
    <message>
        <source>[ Player Setup ]</source>
        <translation>[ Impostazione giocatori ]</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>The setup&apos;s seat buttons, about 90 pixels wide, one line.</extracomment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Umano</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
</TS>
