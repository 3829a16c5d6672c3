<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>About</name>
    <message>
        <source>This desktop could not open the address %1.</source>
        <translation>Этому рабочему столу не удалось открыть адрес %1.</translation>
    </message>
    <message>
        <source>About Quintroll</source>
        <translation>О программе Quintroll</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>О &amp;системе...</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Сведения о системе сейчас недоступны</translation>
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
        <translation>Единицы</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Двойки</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Тройки</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Четвёрки</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Пятёрки</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Шестёрки</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>СУММА</translation>
    </message>
    <message>
        <source>BONUS</source>
        <translation>БОНУС</translation>
    </message>
    <message>
        <source>NEW TOTAL</source>
        <translation>НОВАЯ СУММА</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Фулл-хаус</translation>
    </message>
    <message>
        <source>Low Straight</source>
        <translation>Малый стрит</translation>
    </message>
    <message>
        <source>High Straight</source>
        <translation>Большой стрит</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>Три одинаковых</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Четыре одинаковых</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Шанс</translation>
    </message>
    <message>
        <source>Quintroll (5 of a kind)</source>
        <translation>Quintroll (5 одинаковых)</translation>
    </message>
    <message>
        <source>TOP TOTAL</source>
        <translation>ИТОГ ВЕРХА</translation>
    </message>
    <message>
        <source>LOW TOTAL</source>
        <translation>ИТОГ НИЗА</translation>
    </message>
    <message>
        <source>OVERALL TOTAL</source>
        <translation>ОБЩИЙ ИТОГ</translation>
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
        <translation>Использование: quintroll [ПАРАМЕТР]
Игра в кубики для двоих: против друга или компьютера.

  -h, --help     показать эту справку и выйти
  -v, --version  показать версию и выйти

Меню:
  Файл       Новая игра (F2, Ctrl+N), Компьютер-эксперт, Лист очков (F3),
             Положение (F4), Выход (Ctrl+X, Ctrl+Q)
  Параметры  Обычный темп, Быстрый темп, По шагам, Звук, Тренер,
             Тренер от 0,5 очка, Тренер от 1 очка,
             Тренер от 2 очков, Тренер от 5 очков
  Справка    Инструкция (Ctrl+I, F1), О программе (Ctrl+A),
             Подсказка (Ctrl+H)

Клавиши: пробел бросает кубики, 1–5 оставляют кубик или освобождают его,
стрелки вверх и вниз выбирают строку, Enter записывает в неё очки; Tab
переводит фокус; F10 открывает меню. В режиме «По шагам» пробел или щелчок
даёт компьютеру продолжить.
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>The document %1 cannot be read.</source>
        <translation>Не удаётся прочитать документ %1.</translation>
    </message>
    <message>
        <source>This desktop could not open the address %1.</source>
        <translation>Этому рабочему столу не удалось открыть адрес %1.</translation>
    </message>
</context>
<context>
    <name>DocumentViewer</name>
    <message>
        <source>Open in &amp;Browser</source>
        <translation>Открыть в &amp;браузере</translation>
    </message>
    <message>
        <source>The web browser could not be started.</source>
        <translation>Не удалось запустить веб-браузер.</translation>
    </message>
</context>
<context>
    <name>EndOfGame</name>
    <message>
        <source>Draw!</source>
        <translation>Ничья!</translation>
    </message>
    <message>
        <source>End scores :</source>
        <translation>Итоговый счёт:</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Winner -&gt; %1</source>
        <translation>Победитель -&gt; %1</translation>
    </message>
    <message>
        <source>End of Game!</source>
        <translation>Конец игры!</translation>
    </message>
    <message>
        <source>End scores: %1 %2, %3 %4. %5</source>
        <translation>Итоговый счёт: %1 %2, %3 %4. %5</translation>
    </message>
    <message>
        <source>Winner: %1.</source>
        <translation>Победитель: %1.</translation>
    </message>
    <message>
        <source>Congratulations %1!</source>
        <translation>Поздравляем, %1!</translation>
    </message>
</context>
<context>
    <name>Expert</name>
    <message>
        <source>The Expert is getting ready: usual play for now.</source>
        <translation>Эксперт готовится: пока обычная игра.</translation>
    </message>
    <message>
        <source>The Expert&apos;s table cannot be used: usual play.</source>
        <translation>Таблицей Эксперта нельзя воспользоваться: обычная игра.</translation>
    </message>
    <message>
        <source>Expert Computer</source>
        <translation>Компьютер-эксперт</translation>
    </message>
    <message>
        <source>%1 The computer plays at its usual level.</source>
        <translation>%1 Компьютер играет на обычном уровне.</translation>
    </message>
    <message>
        <source>The Expert&apos;s table changed: working it out again.</source>
        <translation>Таблица Эксперта изменилась: она рассчитывается заново.</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>New Game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Expert Computer</source>
        <translation>Компьютер-эксперт</translation>
    </message>
    <message>
        <source>Score Sheet</source>
        <translation>Лист очков</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>Instructions</source>
        <translation>Инструкция</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Подсказка</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Hint</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>: expected final score %1</source>
        <translation>: ожидаемый итог %1</translation>
    </message>
    <message>
        <source>die %1 (%2)</source>
        <translation>кубик %1 (%2)</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation>Оставьте %1</translation>
    </message>
    <message>
        <source>Keep %1 and %2</source>
        <translation>Оставьте %1 и %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>There is nothing to decide yet.</source>
        <translation>Пока решать нечего.</translation>
    </message>
    <message>
        <source>%1 There is no hint without it.</source>
        <translation>%1 Без таблицы подсказки нет.</translation>
    </message>
    <message>
        <source>The Expert is still getting ready.</source>
        <translation>Эксперт ещё готовится.</translation>
    </message>
    <message>
        <source>Keep the framed dice</source>
        <translation>Оставьте кубики в рамке</translation>
    </message>
    <message>
        <source>Throw all five again</source>
        <translation>Бросьте все пять заново</translation>
    </message>
    <message>
        <source>Take the framed row</source>
        <translation>Выберите строку в рамке</translation>
    </message>
    <message>
        <source>The Expert&apos;s table cannot be used.</source>
        <translation>Таблицей Эксперта нельзя воспользоваться.</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>%1 is filled</source>
        <translation>Строка %1 уже занята</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>THROW DICE</source>
        <extracomment>A square button about 65 pixels wide, in two lines at most.</extracomment>
        <translation>БРОСИТЬ КУБИКИ</translation>
    </message>
    <message>
        <source>Hold</source>
        <extracomment>The lamp under each die, about 50 pixels wide: one short word.</extracomment>
        <translation>Держ.</translation>
    </message>
    <message>
        <source>Throw</source>
        <extracomment>Beside the dice, about 40 pixels wide.</extracomment>
        <translation>Бросок</translation>
    </message>
    <message>
        <source>Game Setup</source>
        <extracomment>The status line, about 135 pixels wide: the two seats&apos; kinds.</extracomment>
        <translation>Подготовка игры</translation>
    </message>
    <message>
        <source>Leading Player :</source>
        <extracomment>The status line, about 130 pixels wide, the leader&apos;s name beside it.</extracomment>
        <translation>Лидер:</translation>
    </message>
    <message>
        <source>Exit?</source>
        <translation>Выход?</translation>
    </message>
    <message>
        <source>Are you sure you want to Exit?</source>
        <translation>Вы действительно хотите выйти?</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Игрок</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Эксперт</translation>
    </message>
    <message>
        <source>Comp</source>
        <translation>Комп.</translation>
    </message>
    <message>
        <source>%1 vs. %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Ничья</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Игровое поле</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
</context>
<context>
    <name>NewGame</name>
    <message>
        <source>New Game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>You are currently playing a game, are you sure you wish to start a new one?</source>
        <translation>Игра ещё идёт. Вы действительно хотите начать новую?</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>Pace as Described</source>
        <translation>Обычный темп</translation>
    </message>
    <message>
        <source>Quick Pace</source>
        <translation>Быстрый темп</translation>
    </message>
    <message>
        <source>Step by Step</source>
        <translation>По шагам</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Тренер</translation>
    </message>
    <message>
        <source>Coach Beyond 0.5 Points</source>
        <translation>Тренер от 0,5 очка</translation>
    </message>
    <message>
        <source>Coach Beyond 1 Point</source>
        <translation>Тренер от 1 очка</translation>
    </message>
    <message>
        <source>Coach Beyond 2 Points</source>
        <translation>Тренер от 2 очков</translation>
    </message>
    <message>
        <source>Coach Beyond 5 Points</source>
        <translation>Тренер от 5 очков</translation>
    </message>
</context>
<context>
    <name>Seat</name>
    <message>
        <source>Player %1</source>
        <translation>Игрок %1</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>QR Player Setup</source>
        <translation>QR Настройка игроков</translation>
    </message>
    <message>
        <source>[ Player Setup ]</source>
        <translation>[ Настройка игроков ]</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>The setup&apos;s seat buttons, about 90 pixels wide, one line.</extracomment>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Человек</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
</TS>
