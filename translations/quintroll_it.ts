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
    <name>Coach</name>
    <message>
        <source>Coach</source>
        <translation>Allenatore</translation>
    </message>
    <message>
        <source>&amp;Show best</source>
        <translation>&amp;Mostra la migliore</translation>
    </message>
    <message>
        <source>&amp;Keep mine</source>
        <translation>&amp;Tieni la mia</translation>
    </message>
    <message>
        <source>&amp;Try again</source>
        <translation>&amp;Riprova</translation>
    </message>
    <message>
        <source>Yours is %1.</source>
        <extracomment>%1: the choice&apos;s rank among all, as &quot;ranked 3 of 32&quot;.</extracomment>
        <translation>La tua scelta: %1.</translation>
    </message>
    <message>
        <source>Throwing with these dice held loses %1 points against the Expert&apos;s hold. %2</source>
        <extracomment>%1: the points lost, as &quot;1.25&quot;; %2: the hold&apos;s rank, as &quot;Yours is ranked 3 of 32.&quot;</extracomment>
        <translation>Lanciare tenendo questi dadi fa perdere %1 punti rispetto ai dadi tenuti dall&apos;Esperto. %2</translation>
    </message>
    <message>
        <source>%1 loses %2 points against the Expert&apos;s row. %3</source>
        <extracomment>%1: the row chosen; %2: the points lost, as &quot;1.25&quot;; %3: the row&apos;s rank, as &quot;Yours is ranked 3 of 13.&quot;</extracomment>
        <translation>%1 fa perdere %2 punti rispetto alla casella dell&apos;Esperto. %3</translation>
    </message>
    <message>
        <source>%1 scores 0 while another open row scores more. %2</source>
        <extracomment>%1: the row chosen, which scores 0; %2: what it loses, the sentence above.</extracomment>
        <translation>%1 vale 0, mentre un&apos;altra casella aperta vale di più. %2</translation>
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
    <message>
        <source>The Expert computer&apos;s table was never loaded.</source>
        <translation>La tabella dell&apos;Esperto non è mai stata caricata.</translation>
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
    <name>HintTable</name>
    <message>
        <source>%1th</source>
        <extracomment>A place in a ranking: 1st, 2nd, 3rd, 4th, 11th, 21st …; each form a translation of its own.</extracomment>
        <translation>%1°</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>Throw all five again</source>
        <translation>Rilancia tutti e cinque</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <extracomment>A hold: %1 the faces kept, apart by spaces, as &quot;Keep 6 6&quot;.</extracomment>
        <translation>Tieni %1</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>A row to score: %1 the row, %2 its points, as &quot;Chance for 21&quot;.</extracomment>
        <translation>%1 da %2</translation>
    </message>
    <message>
        <source>Hint: every choice ranked</source>
        <translation>Suggerimento: tutte le scelte in ordine</translation>
    </message>
    <message>
        <source>%1 of %2, %3</source>
        <extracomment>%1: the place, as &quot;4th&quot;; %2: how many choices there are; %3: the points given up, as &quot;−2.73&quot;.</extracomment>
        <translation>%1 su %2, %3</translation>
    </message>
    <message>
        <source>%1 (yours)</source>
        <extracomment>The player&apos;s own choice in the table.</extracomment>
        <translation>%1 (tua)</translation>
    </message>
    <message>
        <source>%1 (%2&apos;s)</source>
        <extracomment>A player&apos;s choice in the table; %2: the player&apos;s name.</extracomment>
        <translation>%1 (di %2)</translation>
    </message>
    <message>
        <source>Your choice: %1</source>
        <extracomment>%1: where the choice stands, as &quot;4th of 18, −2.73&quot;.</extracomment>
        <translation>La tua scelta: %1</translation>
    </message>
    <message>
        <source>%1&apos;s choice: %2</source>
        <extracomment>%1: the player&apos;s name; %2: where the choice stands, as &quot;4th of 18, −2.73&quot;.</extracomment>
        <translation>Scelta di %1: %2</translation>
    </message>
    <message>
        <source>The chances to win after each choice are being reckoned.</source>
        <translation>Si stanno calcolando le probabilità di vittoria dopo ogni scelta.</translation>
    </message>
    <message>
        <source>The chances to win are exact: the game is over after each choice.</source>
        <translation>Le probabilità di vittoria sono esatte: dopo ogni scelta la partita è finita.</translation>
    </message>
    <message>
        <source>Each chance to win is from %1 games played out, with a standard error of at most %2 %.</source>
        <extracomment>%1: the games played out (a large number); %2: the error in percent, as &quot;0.61&quot;.</extracomment>
        <translation>Ogni probabilità di vittoria viene da %1 partite giocate fino in fondo, con un errore standard di al massimo %2 %.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A choice and its expected final score, as &quot;Keep 6 6, 187.4&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Best: %1.</source>
        <extracomment>For a screen reader: %1 the best three choices with their expected final scores, apart by &quot;; &quot;.</extracomment>
        <translation>Migliori: %1.</translation>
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
        <translation>Scelta</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Atteso</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenza</translation>
    </message>
    <message>
        <source>Chance to win</source>
        <translation>Probabilità di vittoria</translation>
    </message>
    <message>
        <source>Every choice ranked</source>
        <translation>Tutte le scelte in ordine</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A chance to win in percent, %1 as &quot;48.2&quot;.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>The final total expected after each choice, best first.</source>
        <translation>Il totale finale atteso dopo ogni scelta, dalla migliore.</translation>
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
    <name>Narration</name>
    <message>
        <source>%1 %2</source>
        <comment>row and value</comment>
        <extracomment>A row of the card and its value, as a screen reader says it: &quot;Full House 25&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Offers: none</source>
        <translation>Proposte: nessuna</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <extracomment>How many more rows the throw offers than the few read out.</extracomment>
        <translation>
            <numerusform>%n in più</numerusform>
            <numerusform>%n in più</numerusform>
        </translation>
    </message>
    <message>
        <source>Offers: %1</source>
        <extracomment>%1: the best rows offered with their values, as &quot;Full House 25, Chance 21&quot;.</extracomment>
        <translation>Proposte: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Die %1: %2, held</source>
        <extracomment>%1: the die&apos;s number, %2: its face.</extracomment>
        <translation>Dado %1: %2, tenuto</translation>
    </message>
    <message>
        <source>Die %1: %2, not held</source>
        <translation>Dado %1: %2, non tenuto</translation>
    </message>
    <message>
        <source>Keeps none</source>
        <translation>Non tiene dadi</translation>
    </message>
    <message>
        <source>Keeps %1</source>
        <extracomment>A computer&apos;s holds: %1 the faces it keeps, apart by spaces.</extracomment>
        <translation>Tiene %1</translation>
    </message>
    <message>
        <source>%1 bonus %2 total %3</source>
        <extracomment>%1: the row scored with its value, %2: the bonus, %3: the seat&apos;s total. No commas: a reader pauses at each.</extracomment>
        <translation>%1 bonus %2 totale %3</translation>
    </message>
    <message>
        <source>%1 total %2</source>
        <extracomment>%1: the row scored with its value, %2: the seat&apos;s total. No commas: a reader pauses at each.</extracomment>
        <translation>%1 totale %2</translation>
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
        <translation>%1 Punteggi finali: %2</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <extracomment>%1: the player&apos;s name.</extracomment>
        <translation>Tocca a %1</translation>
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
    <name>Reader</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A control as a screen reader reads it: %1 its name, %2 what it shows, as &quot;Die 3: 5, held&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vuoto</translation>
    </message>
    <message>
        <source>open</source>
        <translation>aperta</translation>
    </message>
    <message>
        <source>%1, offered</source>
        <extracomment>%1: the value a row offers.</extracomment>
        <translation>%1, proposto</translation>
    </message>
    <message>
        <source>%1 name</source>
        <extracomment>The name box of a seat in the setup window; %1: the seat&apos;s heading, as &quot;Player 1&quot;.</extracomment>
        <translation>Nome di %1</translation>
    </message>
    <message>
        <source>not thrown</source>
        <translation>non lanciato</translation>
    </message>
    <message>
        <source>%1, held</source>
        <extracomment>%1: a die&apos;s face.</extracomment>
        <translation>%1, tenuto</translation>
    </message>
    <message>
        <source>%1, keep</source>
        <extracomment>%1: a die&apos;s face, and whether it is held; the hint&apos;s frame advises keeping the die.</extracomment>
        <translation>%1, da tenere</translation>
    </message>
    <message>
        <source>%1, framed</source>
        <extracomment>%1: a row&apos;s value; the keyboard&apos;s frame is on the row.</extracomment>
        <translation>%1, evidenziato</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No player leads.</extracomment>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Dado %1</translation>
    </message>
    <message>
        <source>Hold lamp %1</source>
        <translation>Spia Tieni %1</translation>
    </message>
    <message>
        <source>flashing</source>
        <translation>lampeggia</translation>
    </message>
    <message>
        <source>off</source>
        <translation>spenta</translation>
    </message>
    <message>
        <source>throw %1 of %2</source>
        <extracomment>%1: the throw a press makes or the one rolling, %2: the throws a turn has.</extracomment>
        <translation>lancio %1 di %2</translation>
    </message>
    <message>
        <source>Score card</source>
        <translation>Scheda segnapunti</translation>
    </message>
    <message>
        <source>Leading Player</source>
        <translation>In testa</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
</context>
<context>
    <name>ReviewChart</name>
    <message>
        <source>Chart of the expected final total after each decision</source>
        <translation>Grafico del totale finale atteso dopo ogni decisione</translation>
    </message>
    <message>
        <source>Expected final total</source>
        <translation>Totale finale atteso</translation>
    </message>
    <message>
        <source>a new card&apos;s average total (%1)</source>
        <translation>totale medio di una scheda nuova (%1)</translation>
    </message>
    <message>
        <source> (final total)</source>
        <translation> (totale finale)</translation>
    </message>
    <message>
        <source>Chart of the luck of the dice so far after each throw</source>
        <translation>Grafico della fortuna dei dadi finora, dopo ogni lancio</translation>
    </message>
    <message>
        <source>Luck so far, points</source>
        <translation>Fortuna finora, punti</translation>
    </message>
    <message>
        <source>even luck (%1)</source>
        <translation>fortuna pari (%1)</translation>
    </message>
    <message>
        <source> (the game&apos;s luck)</source>
        <translation> (fortuna della partita)</translation>
    </message>
    <message>
        <source>Chart of each player&apos;s chance to win after every throw and decision</source>
        <translation>Grafico della probabilità di vittoria di ogni giocatore dopo ogni lancio e decisione</translation>
    </message>
    <message>
        <source>Chance to win, %</source>
        <translation>Probabilità di vittoria, %</translation>
    </message>
    <message>
        <source>even chances (%1 %)</source>
        <translation>probabilità pari (%1 %)</translation>
    </message>
    <message>
        <source> (the result)</source>
        <translation> (il risultato)</translation>
    </message>
    <message>
        <source>%1 from %2 to %3%4, lowest %5</source>
        <extracomment>A player&apos;s line for a screen reader: %1 the name; %2 and %3 the first and last values; %4 &quot; (final total)&quot; or nothing; %5 the lowest value.</extracomment>
        <translation>%1 da %2 a %3%4, minimo %5</translation>
    </message>
    <message>
        <source>No decisions yet.</source>
        <translation>Ancora nessuna decisione.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Giro</translation>
    </message>
</context>
<context>
    <name>ScoreSheet</name>
    <message>
        <source>Score Sheet</source>
        <translation>Foglio segnapunti</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Posto %1</translation>
    </message>
    <message>
        <source>Game over: %1 wins, %2 to %3.</source>
        <extracomment>%1: the winner&apos;s name; %2 and %3: the winner&apos;s and the other&apos;s totals.</extracomment>
        <translation>Partita finita: vince %1, %2 a %3.</translation>
    </message>
    <message>
        <source>Game over: a draw at %1.</source>
        <extracomment>%1: both players&apos; total.</extracomment>
        <translation>Partita finita: pareggio a %1.</translation>
    </message>
    <message>
        <source>Round %1 of %2: %3 to play.</source>
        <extracomment>%1: the round in play; %2: the rounds a game has; %3: the name of the player at play.</extracomment>
        <translation>Giro %1 di %2: tocca a %3.</translation>
    </message>
    <message>
        <source>No game in play: File &gt; New Game starts one.</source>
        <extracomment>&quot;File &gt; New Game&quot; names the menu command as the menus show it.</extracomment>
        <translation>Nessuna partita in corso: File &gt; Nuova partita ne inizia una.</translation>
    </message>
    <message>
        <source>The Expert computer&apos;s table is still being read; the review shows once it is.</source>
        <translation>La tabella dell&apos;Esperto è ancora in lettura; l&apos;analisi appare appena è pronta.</translation>
    </message>
    <message>
        <source>%1 The review needs it; the score sheet works without it.</source>
        <extracomment>%1: why the Expert&apos;s table cannot be used, a sentence or more.</extracomment>
        <translation>%1 L&apos;analisi ne ha bisogno; il foglio segnapunti funziona anche senza.</translation>
    </message>
    <message>
        <source>level with three of each face</source>
        <translation>in pari con tre dadi per faccia</translation>
    </message>
    <message>
        <source>%1 ahead of three of each face</source>
        <translation>%1 in vantaggio su tre dadi per faccia</translation>
    </message>
    <message>
        <source>%1 behind three of each face</source>
        <translation>%1 in ritardo su tre dadi per faccia</translation>
    </message>
    <message>
        <source>%1: upper rows %2 in %3 of 6, %4</source>
        <extracomment>%1: the player&apos;s name; %2: the upper rows&apos; points; %3: how many of the six are filled; %4: how they stand against three of each face, as &quot;2 ahead of three of each face&quot;. What the bonus needs follows.</extracomment>
        <translation>%1: sezione superiore %2 in %3 caselle su 6, %4</translation>
    </message>
    <message>
        <source>; bonus %1 won</source>
        <extracomment>Follows the upper rows&apos; line; %1: the bonus won.</extracomment>
        <translation>; bonus di %1 vinto</translation>
    </message>
    <message>
        <source>; no bonus.</source>
        <translation>; nessun bonus.</translation>
    </message>
    <message>
        <source>; %1 more for a bonus of %2.</source>
        <extracomment>Ends the upper rows&apos; line; %1: the points still needed; %2: the bonus they win.</extracomment>
        <translation>; mancano %1 per un bonus di %2.</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Giro</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>First throw</source>
        <translation>1° lancio</translation>
    </message>
    <message>
        <source>First throw&apos;s luck</source>
        <translation>Fortuna del 1° lancio</translation>
    </message>
    <message>
        <source>Held</source>
        <translation>Tenuti</translation>
    </message>
    <message>
        <source>Expert held</source>
        <translation>Tenuti dall&apos;Esperto</translation>
    </message>
    <message>
        <source>Hold cost</source>
        <translation>Costo dei dadi tenuti</translation>
    </message>
    <message>
        <source>Chance lost by hold</source>
        <translation>Probabilità persa coi tenuti</translation>
    </message>
    <message>
        <source>Final hand</source>
        <translation>Combinazione finale</translation>
    </message>
    <message>
        <source>Second throw&apos;s luck</source>
        <translation>Fortuna del 2° lancio</translation>
    </message>
    <message>
        <source>Row taken</source>
        <translation>Casella scelta</translation>
    </message>
    <message>
        <source>Expert&apos;s row</source>
        <translation>Casella dell&apos;Esperto</translation>
    </message>
    <message>
        <source>Row cost</source>
        <translation>Costo della casella</translation>
    </message>
    <message>
        <source>Chance lost by row</source>
        <translation>Probabilità persa con la casella</translation>
    </message>
    <message>
        <source>The Expert is the computer player (File &gt; Expert Computer) whose every choice gives the best final total on average; the cost of a hold or a row is the points it lost, on average, against the Expert&apos;s choice. A throw&apos;s luck is what its dice changed in the total expected under the Expert&apos;s play from there. Choose a decision in the table to see every choice ranked at its moment.</source>
        <translation>L&apos;Esperto è il giocatore computer (File &gt; Computer esperto) che a ogni scelta ottiene in media il miglior totale finale; il costo dei dadi tenuti o di una casella è quanto hanno fatto perdere in punti, in media, rispetto alla scelta dell&apos;Esperto. La fortuna di un lancio è quanto i suoi dadi hanno cambiato il totale atteso giocando da lì in poi come l&apos;Esperto. Scegli una decisione nella tabella per vedere tutte le scelte in ordine in quel momento.</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vuoto</translation>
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
        <translation>nessuno</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>row and points</comment>
        <extracomment>A row and its points, as &quot;Full House 25&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 chose as the Expert would every time.</source>
        <translation>%1 ha scelto sempre come l&apos;Esperto.</translation>
    </message>
    <message>
        <source>%1&apos;s decisions cost %2 points against the Expert&apos;s: %3 by holds, %4 by rows.</source>
        <extracomment>%1: the player&apos;s name; %2: the points lost in all; %3 and %4: those lost by holds and by rows.</extracomment>
        <translation>Le decisioni di %1 sono costate %2 punti rispetto all&apos;Esperto: %3 con i dadi tenuti, %4 con le caselle.</translation>
    </message>
    <message>
        <source>%1 %2 luck</source>
        <extracomment>%1: a plus or minus sign; %2: the points the dice&apos;s luck gave or took, as &quot;+ 3.2 luck&quot;.</extracomment>
        <translation>%1 %2 di fortuna</translation>
    </message>
    <message>
        <source>now expects %1</source>
        <extracomment>%1: the total a player&apos;s game expects so far.</extracomment>
        <translation>ora prevede %1</translation>
    </message>
    <message>
        <source>%1 %2 = %3 expected %4 %5 %6 lost by decisions</source>
        <extracomment>A sum: %1 the player&apos;s name; %2 the final total or &quot;now expects 187.4&quot;; %3 a new card&apos;s expectation; %4 the luck, as &quot;+ 3.2 luck&quot;; %5 a minus sign; %6 the points lost by decisions.</extracomment>
        <translation>%1 %2 = %3 attesi %4 %5 %6 persi nelle decisioni</translation>
    </message>
    <message>
        <source>The chances to win are being reckoned.</source>
        <translation>Si stanno calcolando le probabilità di vittoria.</translation>
    </message>
    <message>
        <source>Chance to win: %1 %2 %, %3 %4 %</source>
        <extracomment>%1 and %3: the players&apos; names; %2 and %4: their chances in percent, as &quot;48.2&quot;.</extracomment>
        <translation>Probabilità di vittoria: %1 %2 %, %3 %4 %</translation>
    </message>
    <message>
        <source> (standard error %1 %, %2 games played out)</source>
        <extracomment>Follows the chances to win; %1: the error in percent, as &quot;0.61&quot;; %2: the games played out.</extracomment>
        <translation> (errore standard %1 %, %2 partite giocate fino in fondo)</translation>
    </message>
    <message>
        <source>; %1 of %2 moves reckoned so far</source>
        <extracomment>Follows the chances to win while they are reckoned; %1 of %2 moves.</extracomment>
        <translation>; finora calcolate %1 mosse su %2</translation>
    </message>
    <message>
        <source>%1%2 %</source>
        <extracomment>A cost in the chance to win: %1 a minus sign or nothing; %2 percentage points, as &quot;4.5&quot;.</extracomment>
        <translation>%1%2 %</translation>
    </message>
    <message>
        <source>Both cards</source>
        <translation>Entrambe le schede</translation>
    </message>
    <message>
        <source>Every decision against the Expert&apos;s</source>
        <translation>Ogni decisione rispetto a quella dell&apos;Esperto</translation>
    </message>
    <message>
        <source>&amp;Cards</source>
        <translation>&amp;Schede</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Analisi</translation>
    </message>
    <message>
        <source>C&amp;harts</source>
        <translation>&amp;Grafici</translation>
    </message>
    <message>
        <source>%1 (to play)</source>
        <extracomment>A card&apos;s heading: %1 the player&apos;s name.</extracomment>
        <translation>%1 (di turno)</translation>
    </message>
    <message>
        <source>%1 (winner)</source>
        <extracomment>A card&apos;s heading: %1 the player&apos;s name.</extracomment>
        <translation>%1 (vincitore)</translation>
    </message>
    <message>
        <source>%1 (draw)</source>
        <extracomment>A card&apos;s heading: %1 the player&apos;s name.</extracomment>
        <translation>%1 (pareggio)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A card&apos;s cell as a screen reader reads it first in its row: %1 the row, %2 the player&apos;s name.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>open</source>
        <translation>aperta</translation>
    </message>
    <message>
        <source>This game was played with the coach on (Options &gt; Coach).</source>
        <translation>Questa partita è stata giocata con l&apos;allenatore attivo (Opzioni &gt; Allenatore).</translation>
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
<context>
    <name>Standings</name>
    <message>
        <source>No game in play.</source>
        <translation>Nessuna partita in corso.</translation>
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
        <translation>Partita finita. %1. %2</translation>
    </message>
    <message>
        <source>A draw.</source>
        <translation>Pareggio.</translation>
    </message>
    <message>
        <source>%1 wins.</source>
        <translation>Vince %1.</translation>
    </message>
    <message>
        <source>Round %1 of %2. %3. %4</source>
        <extracomment>%1: the round in play, %2: the rounds a game has, %3: both players&apos; names and totals, %4: who leads, the sentence &quot;Level.&quot; or &quot;Ann leads.&quot;</extracomment>
        <translation>Giro %1 di %2. %3. %4</translation>
    </message>
    <message>
        <source>Level.</source>
        <translation>In parità.</translation>
    </message>
    <message>
        <source>%1 leads.</source>
        <translation>%1 è in testa.</translation>
    </message>
</context>
</TS>
