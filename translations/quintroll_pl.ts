<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>About</name>
    <message>
        <source>This desktop could not open the address %1.</source>
        <translation>Środowisko pulpitu nie mogło otworzyć adresu %1.</translation>
    </message>
    <message>
        <source>About Quintroll</source>
        <translation>O grze Quintroll</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Informacje o &amp;systemie...</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Informacje o systemie są obecnie niedostępne</translation>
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
        <translation>Jedynki</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Dwójki</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Trójki</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Czwórki</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Piątki</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Szóstki</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>SUMA</translation>
    </message>
    <message>
        <source>BONUS</source>
        <translation>PREMIA</translation>
    </message>
    <message>
        <source>NEW TOTAL</source>
        <translation>NOWA SUMA</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Low Straight</source>
        <translation>Mały strit</translation>
    </message>
    <message>
        <source>High Straight</source>
        <translation>Duży strit</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>Trzy jednakowe</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Cztery jednakowe</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Szansa</translation>
    </message>
    <message>
        <source>Quintroll (5 of a kind)</source>
        <translation>Quintroll (5 jednakowych)</translation>
    </message>
    <message>
        <source>TOP TOTAL</source>
        <translation>SUMA GÓRNA</translation>
    </message>
    <message>
        <source>LOW TOTAL</source>
        <translation>SUMA DOLNA</translation>
    </message>
    <message>
        <source>OVERALL TOTAL</source>
        <translation>SUMA KOŃCOWA</translation>
    </message>
</context>
<context>
    <name>Coach</name>
    <message>
        <source>Coach</source>
        <translation>Trener</translation>
    </message>
    <message>
        <source>&amp;Show best</source>
        <translation>&amp;Pokaż najlepszy</translation>
    </message>
    <message>
        <source>&amp;Keep mine</source>
        <translation>Zostaw &amp;mój</translation>
    </message>
    <message>
        <source>&amp;Try again</source>
        <translation>&amp;Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Yours is %1.</source>
        <extracomment>%1: the choice&apos;s rank among all, as &quot;ranked 3 of 32&quot;.</extracomment>
        <translation>Twój wybór: %1.</translation>
    </message>
    <message>
        <source>Throwing with these dice held loses %1 points against the Expert&apos;s hold. %2</source>
        <extracomment>%1: the points lost, as &quot;1.25&quot;; %2: the hold&apos;s rank, as &quot;Yours is ranked 3 of 32.&quot;</extracomment>
        <translation>Rzut z tymi zostawionymi kośćmi traci %1 punktu względem kości zostawionych przez Eksperta. %2</translation>
    </message>
    <message>
        <source>%1 loses %2 points against the Expert&apos;s row. %3</source>
        <extracomment>%1: the row chosen; %2: the points lost, as &quot;1.25&quot;; %3: the row&apos;s rank, as &quot;Yours is ranked 3 of 13.&quot;</extracomment>
        <translation>%1 traci %2 punktu względem wiersza Eksperta. %3</translation>
    </message>
    <message>
        <source>%1 scores 0 while another open row scores more. %2</source>
        <extracomment>%1: the row chosen, which scores 0; %2: what it loses, the sentence above.</extracomment>
        <translation>%1 daje 0, a inny otwarty wiersz daje więcej. %2</translation>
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
        <translation>Użycie: quintroll [OPCJA]
Gra w kości dla dwóch osób, ze znajomym lub z komputerem.

  -h, --help     pokaż tę pomoc i zakończ
  -v, --version  pokaż wersję i zakończ

Menu:
  Plik     Nowa gra (F2, Ctrl+N), Komputer Ekspert, Arkusz wyników (F3),
           Stan gry (F4), Zakończ (Ctrl+X, Ctrl+Q)
  Opcje    Tempo zwykłe, Szybkie tempo, Krok po kroku, Dźwięk, Trener,
           Trener powyżej 0,5 punktu, Trener powyżej 1 punktu,
           Trener powyżej 2 punktów, Trener powyżej 5 punktów
  Pomoc    Instrukcja (Ctrl+I, F1), O grze (Ctrl+A), Podpowiedź (Ctrl+H)

Klawisze: Spacja rzuca, 1 do 5 zostawiają lub zwalniają kość, strzałki
w górę i w dół wybierają wiersz, a Enter go zapisuje; Tab przenosi fokus;
F10 otwiera menu. W trybie Krok po kroku Spacja lub kliknięcie pozwala
komputerowi grać dalej.
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>The document %1 cannot be read.</source>
        <translation>Nie można odczytać dokumentu %1.</translation>
    </message>
    <message>
        <source>This desktop could not open the address %1.</source>
        <translation>Środowisko pulpitu nie mogło otworzyć adresu %1.</translation>
    </message>
</context>
<context>
    <name>DocumentViewer</name>
    <message>
        <source>Open in &amp;Browser</source>
        <translation>Otwórz w &amp;przeglądarce</translation>
    </message>
    <message>
        <source>The web browser could not be started.</source>
        <translation>Nie udało się uruchomić przeglądarki internetowej.</translation>
    </message>
</context>
<context>
    <name>EndOfGame</name>
    <message>
        <source>Draw!</source>
        <translation>Remis!</translation>
    </message>
    <message>
        <source>End scores :</source>
        <translation>Wyniki końcowe:</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Winner -&gt; %1</source>
        <translation>Zwycięzca -&gt; %1</translation>
    </message>
    <message>
        <source>End of Game!</source>
        <translation>Koniec gry!</translation>
    </message>
    <message>
        <source>End scores: %1 %2, %3 %4. %5</source>
        <translation>Wyniki końcowe: %1 %2, %3 %4. %5</translation>
    </message>
    <message>
        <source>Winner: %1.</source>
        <translation>Zwycięzca: %1.</translation>
    </message>
    <message>
        <source>Congratulations %1!</source>
        <translation>Gratulacje, %1!</translation>
    </message>
</context>
<context>
    <name>Expert</name>
    <message>
        <source>The Expert is getting ready: usual play for now.</source>
        <translation>Ekspert się przygotowuje: na razie zwykła gra.</translation>
    </message>
    <message>
        <source>The Expert&apos;s table cannot be used: usual play.</source>
        <translation>Nie można użyć tabeli Eksperta: zwykła gra.</translation>
    </message>
    <message>
        <source>Expert Computer</source>
        <translation>Komputer Ekspert</translation>
    </message>
    <message>
        <source>%1 The computer plays at its usual level.</source>
        <translation>%1 Komputer gra na swoim zwykłym poziomie.</translation>
    </message>
    <message>
        <source>The Expert&apos;s table changed: working it out again.</source>
        <translation>Tabela Eksperta się zmieniła: jest obliczana od nowa.</translation>
    </message>
    <message>
        <source>The Expert computer&apos;s table was never loaded.</source>
        <translation>Tabela Komputera Eksperta nie została wczytana.</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>New Game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Expert Computer</source>
        <translation>Komputer Ekspert</translation>
    </message>
    <message>
        <source>Score Sheet</source>
        <translation>Arkusz wyników</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Stan gry</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>Instructions</source>
        <translation>Instrukcja</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O grze</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Podpowiedź</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Hint</source>
        <translation>Podpowiedź</translation>
    </message>
    <message>
        <source>: expected final score %1</source>
        <translation>: oczekiwana suma końcowa %1</translation>
    </message>
    <message>
        <source>die %1 (%2)</source>
        <translation>kość %1 (%2)</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation>Zostaw %1</translation>
    </message>
    <message>
        <source>Keep %1 and %2</source>
        <translation>Zostaw %1 i %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>There is nothing to decide yet.</source>
        <translation>Na razie nie ma nic do zdecydowania.</translation>
    </message>
    <message>
        <source>%1 There is no hint without it.</source>
        <translation>%1 Bez tabeli nie ma podpowiedzi.</translation>
    </message>
    <message>
        <source>The Expert is still getting ready.</source>
        <translation>Ekspert wciąż się przygotowuje.</translation>
    </message>
    <message>
        <source>Keep the framed dice</source>
        <translation>Zostaw kości w ramce</translation>
    </message>
    <message>
        <source>Throw all five again</source>
        <translation>Przerzuć wszystkie kości</translation>
    </message>
    <message>
        <source>Take the framed row</source>
        <translation>Wybierz wiersz w ramce</translation>
    </message>
    <message>
        <source>The Expert&apos;s table cannot be used.</source>
        <translation>Nie można użyć tabeli Eksperta.</translation>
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
        <translation>Przerzuć wszystkie kości</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <extracomment>A hold: %1 the faces kept, apart by spaces, as &quot;Keep 6 6&quot;.</extracomment>
        <translation>Zostaw %1</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>A row to score: %1 the row, %2 its points, as &quot;Chance for 21&quot;.</extracomment>
        <translation>%1 za %2</translation>
    </message>
    <message>
        <source>Hint: every choice ranked</source>
        <translation>Podpowiedź: ranking wyborów</translation>
    </message>
    <message>
        <source>%1 of %2, %3</source>
        <extracomment>%1: the place, as &quot;4th&quot;; %2: how many choices there are; %3: the points given up, as &quot;−2.73&quot;.</extracomment>
        <translation>%1 z %2, %3</translation>
    </message>
    <message>
        <source>%1 (yours)</source>
        <extracomment>The player&apos;s own choice in the table.</extracomment>
        <translation>%1 (twój wybór)</translation>
    </message>
    <message>
        <source>%1 (%2&apos;s)</source>
        <extracomment>A player&apos;s choice in the table; %2: the player&apos;s name.</extracomment>
        <translation>%1 (wybór gracza %2)</translation>
    </message>
    <message>
        <source>Your choice: %1</source>
        <extracomment>%1: where the choice stands, as &quot;4th of 18, −2.73&quot;.</extracomment>
        <translation>Twój wybór: %1</translation>
    </message>
    <message>
        <source>%1&apos;s choice: %2</source>
        <extracomment>%1: the player&apos;s name; %2: where the choice stands, as &quot;4th of 18, −2.73&quot;.</extracomment>
        <translation>Wybór gracza %1: %2</translation>
    </message>
    <message>
        <source>The chances to win after each choice are being reckoned.</source>
        <translation>Trwa obliczanie szans na wygraną po każdym wyborze.</translation>
    </message>
    <message>
        <source>The chances to win are exact: the game is over after each choice.</source>
        <translation>Szanse na wygraną są dokładne: po każdym wyborze gra się kończy.</translation>
    </message>
    <message>
        <source>Each chance to win is from %1 games played out, with a standard error of at most %2 %.</source>
        <extracomment>%1: the games played out (a large number); %2: the error in percent, as &quot;0.61&quot;.</extracomment>
        <translation>Każda szansa na wygraną pochodzi z %1 gier rozegranych do końca, z błędem standardowym najwyżej %2 %.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A choice and its expected final score, as &quot;Keep 6 6, 187.4&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Best: %1.</source>
        <extracomment>For a screen reader: %1 the best three choices with their expected final scores, apart by &quot;; &quot;.</extracomment>
        <translation>Najlepsze: %1.</translation>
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
        <translation>Wybór</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Oczekiwana</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Różnica</translation>
    </message>
    <message>
        <source>Chance to win</source>
        <translation>Szansa na wygraną</translation>
    </message>
    <message>
        <source>Every choice ranked</source>
        <translation>Ranking wyborów</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A chance to win in percent, %1 as &quot;48.2&quot;.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>The final total expected after each choice, best first.</source>
        <translation>Oczekiwana suma końcowa po każdym wyborze, od najlepszego.</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>%1 is filled</source>
        <translation>Wiersz %1 jest już zajęty</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>THROW DICE</source>
        <extracomment>A square button about 65 pixels wide, in two lines at most.</extracomment>
        <translation>RZUĆ KOŚĆMI</translation>
    </message>
    <message>
        <source>Hold</source>
        <extracomment>The lamp under each die, about 50 pixels wide: one short word.</extracomment>
        <translation>Zostaw</translation>
    </message>
    <message>
        <source>Throw</source>
        <extracomment>Beside the dice, about 40 pixels wide.</extracomment>
        <translation>Rzut</translation>
    </message>
    <message>
        <source>Game Setup</source>
        <extracomment>The status line, about 135 pixels wide: the two seats&apos; kinds.</extracomment>
        <translation>Przygotowanie gry</translation>
    </message>
    <message>
        <source>Leading Player :</source>
        <extracomment>The status line, about 130 pixels wide, the leader&apos;s name beside it.</extracomment>
        <translation>Prowadzi:</translation>
    </message>
    <message>
        <source>Exit?</source>
        <translation>Zakończyć?</translation>
    </message>
    <message>
        <source>Are you sure you want to Exit?</source>
        <translation>Czy na pewno chcesz zakończyć grę?</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Gracz</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Ekspert</translation>
    </message>
    <message>
        <source>Comp</source>
        <translation>Komp</translation>
    </message>
    <message>
        <source>%1 vs. %2</source>
        <translation>%1 vs. %2</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Remis</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Po&amp;moc</translation>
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
        <translation>Nic do wyboru</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <extracomment>How many more rows the throw offers than the few read out.</extracomment>
        <translation>
            <numerusform>jeszcze %n wiersz</numerusform>
            <numerusform>jeszcze %n wiersze</numerusform>
            <numerusform>jeszcze %n wierszy</numerusform>
        </translation>
    </message>
    <message>
        <source>Offers: %1</source>
        <extracomment>%1: the best rows offered with their values, as &quot;Full House 25, Chance 21&quot;.</extracomment>
        <translation>Do wyboru: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Die %1: %2, held</source>
        <extracomment>%1: the die&apos;s number, %2: its face.</extracomment>
        <translation>Kość %1: %2, zostawiona</translation>
    </message>
    <message>
        <source>Die %1: %2, not held</source>
        <translation>Kość %1: %2, niezostawiona</translation>
    </message>
    <message>
        <source>Keeps none</source>
        <translation>Nie zostawia żadnej kości</translation>
    </message>
    <message>
        <source>Keeps %1</source>
        <extracomment>A computer&apos;s holds: %1 the faces it keeps, apart by spaces.</extracomment>
        <translation>Zostawia %1</translation>
    </message>
    <message>
        <source>%1 bonus %2 total %3</source>
        <extracomment>%1: the row scored with its value, %2: the bonus, %3: the seat&apos;s total. No commas: a reader pauses at each.</extracomment>
        <translation>%1 premia %2 suma %3</translation>
    </message>
    <message>
        <source>%1 total %2</source>
        <extracomment>%1: the row scored with its value, %2: the seat&apos;s total. No commas: a reader pauses at each.</extracomment>
        <translation>%1 suma %2</translation>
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
        <translation>%1 Wyniki końcowe: %2</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <extracomment>%1: the player&apos;s name.</extracomment>
        <translation>Teraz gra %1</translation>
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
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>You are currently playing a game, are you sure you wish to start a new one?</source>
        <translation>Trwa rozgrywka. Czy na pewno chcesz rozpocząć nową grę?</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>Pace as Described</source>
        <translation>Tempo zwykłe</translation>
    </message>
    <message>
        <source>Quick Pace</source>
        <translation>Szybkie tempo</translation>
    </message>
    <message>
        <source>Step by Step</source>
        <translation>Krok po kroku</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Trener</translation>
    </message>
    <message>
        <source>Coach Beyond 0.5 Points</source>
        <translation>Trener powyżej 0,5 punktu</translation>
    </message>
    <message>
        <source>Coach Beyond 1 Point</source>
        <translation>Trener powyżej 1 punktu</translation>
    </message>
    <message>
        <source>Coach Beyond 2 Points</source>
        <translation>Trener powyżej 2 punktów</translation>
    </message>
    <message>
        <source>Coach Beyond 5 Points</source>
        <translation>Trener powyżej 5 punktów</translation>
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
        <translation>puste</translation>
    </message>
    <message>
        <source>open</source>
        <translation>wolne</translation>
    </message>
    <message>
        <source>%1, offered</source>
        <extracomment>%1: the value a row offers.</extracomment>
        <translation>%1, do wyboru</translation>
    </message>
    <message>
        <source>%1 name</source>
        <extracomment>The name box of a seat in the setup window; %1: the seat&apos;s heading, as &quot;Player 1&quot;.</extracomment>
        <translation>%1, imię</translation>
    </message>
    <message>
        <source>not thrown</source>
        <translation>nie rzucono</translation>
    </message>
    <message>
        <source>%1, held</source>
        <extracomment>%1: a die&apos;s face.</extracomment>
        <translation>%1, zostawiona</translation>
    </message>
    <message>
        <source>%1, keep</source>
        <extracomment>%1: a die&apos;s face, and whether it is held; the hint&apos;s frame advises keeping the die.</extracomment>
        <translation>%1, zostaw</translation>
    </message>
    <message>
        <source>%1, framed</source>
        <extracomment>%1: a row&apos;s value; the keyboard&apos;s frame is on the row.</extracomment>
        <translation>%1, w ramce</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No player leads.</extracomment>
        <translation>nikt</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Kość %1</translation>
    </message>
    <message>
        <source>Hold lamp %1</source>
        <translation>Lampka Zostaw %1</translation>
    </message>
    <message>
        <source>flashing</source>
        <translation>miga</translation>
    </message>
    <message>
        <source>off</source>
        <translation>zgaszona</translation>
    </message>
    <message>
        <source>throw %1 of %2</source>
        <extracomment>%1: the throw a press makes or the one rolling, %2: the throws a turn has.</extracomment>
        <translation>rzut %1 z %2</translation>
    </message>
    <message>
        <source>Score card</source>
        <translation>Karta wyników</translation>
    </message>
    <message>
        <source>Leading Player</source>
        <translation>Prowadzi</translation>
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
        <translation>Wykres oczekiwanej sumy końcowej po każdej decyzji</translation>
    </message>
    <message>
        <source>Expected final total</source>
        <translation>Oczekiwana suma końcowa</translation>
    </message>
    <message>
        <source>a new card&apos;s average total (%1)</source>
        <translation>średnia suma nowej karty (%1)</translation>
    </message>
    <message>
        <source> (final total)</source>
        <translation> (suma końcowa)</translation>
    </message>
    <message>
        <source>Chart of the luck of the dice so far after each throw</source>
        <translation>Wykres dotychczasowego szczęścia w kościach po każdym rzucie</translation>
    </message>
    <message>
        <source>Luck so far, points</source>
        <translation>Szczęście dotąd, punkty</translation>
    </message>
    <message>
        <source>even luck (%1)</source>
        <translation>ani szczęścia, ani pecha (%1)</translation>
    </message>
    <message>
        <source> (the game&apos;s luck)</source>
        <translation> (szczęście w grze)</translation>
    </message>
    <message>
        <source>Chart of each player&apos;s chance to win after every throw and decision</source>
        <translation>Wykres szansy każdego gracza na wygraną po każdym rzucie i każdej decyzji</translation>
    </message>
    <message>
        <source>Chance to win, %</source>
        <translation>Szansa na wygraną, %</translation>
    </message>
    <message>
        <source>even chances (%1 %)</source>
        <translation>równe szanse (%1 %)</translation>
    </message>
    <message>
        <source> (the result)</source>
        <translation> (wynik)</translation>
    </message>
    <message>
        <source>%1 from %2 to %3%4, lowest %5</source>
        <extracomment>A player&apos;s line for a screen reader: %1 the name; %2 and %3 the first and last values; %4 &quot; (final total)&quot; or nothing; %5 the lowest value.</extracomment>
        <translation>%1 od %2 do %3%4, najniżej %5</translation>
    </message>
    <message>
        <source>No decisions yet.</source>
        <translation>Na razie brak decyzji.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runda</translation>
    </message>
</context>
<context>
    <name>ScoreSheet</name>
    <message>
        <source>Score Sheet</source>
        <translation>Arkusz wyników</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Miejsce %1</translation>
    </message>
    <message>
        <source>Game over: %1 wins, %2 to %3.</source>
        <extracomment>%1: the winner&apos;s name; %2 and %3: the winner&apos;s and the other&apos;s totals.</extracomment>
        <translation>Koniec gry: wygrywa %1, %2 do %3.</translation>
    </message>
    <message>
        <source>Game over: a draw at %1.</source>
        <extracomment>%1: both players&apos; total.</extracomment>
        <translation>Koniec gry: remis, obaj gracze mają %1.</translation>
    </message>
    <message>
        <source>Round %1 of %2: %3 to play.</source>
        <extracomment>%1: the round in play; %2: the rounds a game has; %3: the name of the player at play.</extracomment>
        <translation>Runda %1 z %2: teraz gra %3.</translation>
    </message>
    <message>
        <source>No game in play: File &gt; New Game starts one.</source>
        <extracomment>&quot;File &gt; New Game&quot; names the menu command as the menus show it.</extracomment>
        <translation>Nie trwa żadna gra: Plik &gt; Nowa gra ją rozpoczyna.</translation>
    </message>
    <message>
        <source>The Expert computer&apos;s table is still being read; the review shows once it is.</source>
        <translation>Tabela Komputera Eksperta jest jeszcze wczytywana; analiza pojawi się, gdy będzie gotowa.</translation>
    </message>
    <message>
        <source>%1 The review needs it; the score sheet works without it.</source>
        <extracomment>%1: why the Expert&apos;s table cannot be used, a sentence or more.</extracomment>
        <translation>%1 Analiza jej potrzebuje; arkusz wyników działa bez niej.</translation>
    </message>
    <message>
        <source>level with three of each face</source>
        <translation>tyle, co po trzy z każdej liczby oczek</translation>
    </message>
    <message>
        <source>%1 ahead of three of each face</source>
        <translation>%1 więcej niż po trzy z każdej liczby oczek</translation>
    </message>
    <message>
        <source>%1 behind three of each face</source>
        <translation>%1 mniej niż po trzy z każdej liczby oczek</translation>
    </message>
    <message>
        <source>%1: upper rows %2 in %3 of 6, %4</source>
        <extracomment>%1: the player&apos;s name; %2: the upper rows&apos; points; %3: how many of the six are filled; %4: how they stand against three of each face, as &quot;2 ahead of three of each face&quot;. What the bonus needs follows.</extracomment>
        <translation>%1: górne wiersze %2 w %3 z 6, %4</translation>
    </message>
    <message>
        <source>; bonus %1 won</source>
        <extracomment>Follows the upper rows&apos; line; %1: the bonus won.</extracomment>
        <translation>; premia %1 zdobyta</translation>
    </message>
    <message>
        <source>; no bonus.</source>
        <translation>; bez premii.</translation>
    </message>
    <message>
        <source>; %1 more for a bonus of %2.</source>
        <extracomment>Ends the upper rows&apos; line; %1: the points still needed; %2: the bonus they win.</extracomment>
        <translation>; jeszcze %1 do premii %2.</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runda</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Gracz</translation>
    </message>
    <message>
        <source>First throw</source>
        <translation>Pierwszy rzut</translation>
    </message>
    <message>
        <source>First throw&apos;s luck</source>
        <translation>Szczęście w 1. rzucie</translation>
    </message>
    <message>
        <source>Held</source>
        <translation>Zostawione</translation>
    </message>
    <message>
        <source>Expert held</source>
        <translation>Ekspert zostawił</translation>
    </message>
    <message>
        <source>Hold cost</source>
        <translation>Koszt zostawienia</translation>
    </message>
    <message>
        <source>Chance lost by hold</source>
        <translation>Utrata szansy: zostawienie</translation>
    </message>
    <message>
        <source>Final hand</source>
        <translation>Układ końcowy</translation>
    </message>
    <message>
        <source>Second throw&apos;s luck</source>
        <translation>Szczęście w 2. rzucie</translation>
    </message>
    <message>
        <source>Row taken</source>
        <translation>Wybrany wiersz</translation>
    </message>
    <message>
        <source>Expert&apos;s row</source>
        <translation>Wiersz Eksperta</translation>
    </message>
    <message>
        <source>Row cost</source>
        <translation>Koszt wiersza</translation>
    </message>
    <message>
        <source>Chance lost by row</source>
        <translation>Utrata szansy: wiersz</translation>
    </message>
    <message>
        <source>The Expert is the computer player (File &gt; Expert Computer) whose every choice gives the best final total on average; the cost of a hold or a row is the points it lost, on average, against the Expert&apos;s choice. A throw&apos;s luck is what its dice changed in the total expected under the Expert&apos;s play from there. Choose a decision in the table to see every choice ranked at its moment.</source>
        <translation>Ekspert to komputerowy gracz (Plik &gt; Komputer Ekspert), którego każdy wybór daje średnio najlepszą sumę końcową; koszt zostawienia lub wiersza to punkty, które ten wybór średnio stracił względem wyboru Eksperta. Szczęście w rzucie to to, o ile jego kości zmieniły sumę oczekiwaną od tej chwili przy grze takiej jak Eksperta. Wybierz decyzję w tabeli, aby zobaczyć ranking wszystkich wyborów z tamtej chwili.</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>puste</translation>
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
        <translation>brak</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>row and points</comment>
        <extracomment>A row and its points, as &quot;Full House 25&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 chose as the Expert would every time.</source>
        <translation>%1: każdy wybór taki jak wybór Eksperta.</translation>
    </message>
    <message>
        <source>%1&apos;s decisions cost %2 points against the Expert&apos;s: %3 by holds, %4 by rows.</source>
        <extracomment>%1: the player&apos;s name; %2: the points lost in all; %3 and %4: those lost by holds and by rows.</extracomment>
        <translation>Decyzje gracza %1 kosztowały %2 punktu względem decyzji Eksperta: %3 na zostawieniach, %4 na wierszach.</translation>
    </message>
    <message>
        <source>%1 %2 luck</source>
        <extracomment>%1: a plus or minus sign; %2: the points the dice&apos;s luck gave or took, as &quot;+ 3.2 luck&quot;.</extracomment>
        <translation>%1 %2 szczęścia</translation>
    </message>
    <message>
        <source>now expects %1</source>
        <extracomment>%1: the total a player&apos;s game expects so far.</extracomment>
        <translation>oczekuje teraz %1</translation>
    </message>
    <message>
        <source>%1 %2 = %3 expected %4 %5 %6 lost by decisions</source>
        <extracomment>A sum: %1 the player&apos;s name; %2 the final total or &quot;now expects 187.4&quot;; %3 a new card&apos;s expectation; %4 the luck, as &quot;+ 3.2 luck&quot;; %5 a minus sign; %6 the points lost by decisions.</extracomment>
        <translation>%1 %2 = %3 oczekiwane %4 %5 %6 straconych na decyzjach</translation>
    </message>
    <message>
        <source>The chances to win are being reckoned.</source>
        <translation>Trwa obliczanie szans na wygraną.</translation>
    </message>
    <message>
        <source>Chance to win: %1 %2 %, %3 %4 %</source>
        <extracomment>%1 and %3: the players&apos; names; %2 and %4: their chances in percent, as &quot;48.2&quot;.</extracomment>
        <translation>Szansa na wygraną: %1 %2 %, %3 %4 %</translation>
    </message>
    <message>
        <source> (standard error %1 %, %2 games played out)</source>
        <extracomment>Follows the chances to win; %1: the error in percent, as &quot;0.61&quot;; %2: the games played out.</extracomment>
        <translation> (błąd standardowy %1 %, rozegrano do końca %2 gier)</translation>
    </message>
    <message>
        <source>; %1 of %2 moves reckoned so far</source>
        <extracomment>Follows the chances to win while they are reckoned; %1 of %2 moves.</extracomment>
        <translation>; dotąd obliczono %1 z %2 ruchów</translation>
    </message>
    <message>
        <source>%1%2 %</source>
        <extracomment>A cost in the chance to win: %1 a minus sign or nothing; %2 percentage points, as &quot;4.5&quot;.</extracomment>
        <translation>%1%2 %</translation>
    </message>
    <message>
        <source>Both cards</source>
        <translation>Obie karty</translation>
    </message>
    <message>
        <source>Every decision against the Expert&apos;s</source>
        <translation>Każda decyzja wobec decyzji Eksperta</translation>
    </message>
    <message>
        <source>&amp;Cards</source>
        <translation>&amp;Karty</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Analiza</translation>
    </message>
    <message>
        <source>C&amp;harts</source>
        <translation>&amp;Wykresy</translation>
    </message>
    <message>
        <source>%1 (to play)</source>
        <extracomment>A card&apos;s heading: %1 the player&apos;s name.</extracomment>
        <translation>%1 (teraz gra)</translation>
    </message>
    <message>
        <source>%1 (winner)</source>
        <extracomment>A card&apos;s heading: %1 the player&apos;s name.</extracomment>
        <translation>%1 (zwycięzca)</translation>
    </message>
    <message>
        <source>%1 (draw)</source>
        <extracomment>A card&apos;s heading: %1 the player&apos;s name.</extracomment>
        <translation>%1 (remis)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A card&apos;s cell as a screen reader reads it first in its row: %1 the row, %2 the player&apos;s name.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>open</source>
        <translation>wolne</translation>
    </message>
    <message>
        <source>This game was played with the coach on (Options &gt; Coach).</source>
        <translation>Tę grę rozegrano z włączonym trenerem (Opcje &gt; Trener).</translation>
    </message>
</context>
<context>
    <name>Seat</name>
    <message>
        <source>Player %1</source>
        <translation>Gracz %1</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>QR Player Setup</source>
        <translation>QR Ustawienia graczy</translation>
    </message>
    <message>
        <source>[ Player Setup ]</source>
        <translation>[ Ustawienia graczy ]</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>The setup&apos;s seat buttons, about 90 pixels wide, one line.</extracomment>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Człowiek</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Standings</name>
    <message>
        <source>No game in play.</source>
        <translation>Nie trwa żadna gra.</translation>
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
        <translation>Koniec gry. %1. %2</translation>
    </message>
    <message>
        <source>A draw.</source>
        <translation>Remis.</translation>
    </message>
    <message>
        <source>%1 wins.</source>
        <translation>Wygrywa %1.</translation>
    </message>
    <message>
        <source>Round %1 of %2. %3. %4</source>
        <extracomment>%1: the round in play, %2: the rounds a game has, %3: both players&apos; names and totals, %4: who leads, the sentence &quot;Level.&quot; or &quot;Ann leads.&quot;</extracomment>
        <translation>Runda %1 z %2. %3. %4</translation>
    </message>
    <message>
        <source>Level.</source>
        <translation>Wynik równy.</translation>
    </message>
    <message>
        <source>%1 leads.</source>
        <translation>Prowadzi %1.</translation>
    </message>
</context>
</TS>
