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
</TS>
