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
    <name>Coach</name>
    <message>
        <source>Coach</source>
        <translation>Тренер</translation>
    </message>
    <message>
        <source>&amp;Show best</source>
        <translation>&amp;Показать лучший</translation>
    </message>
    <message>
        <source>&amp;Keep mine</source>
        <translation>&amp;Оставить мой</translation>
    </message>
    <message>
        <source>&amp;Try again</source>
        <translation>&amp;Ещё раз</translation>
    </message>
    <message>
        <source>Yours is %1.</source>
        <extracomment>%1: the choice&apos;s rank among all, as &quot;ranked 3 of 32&quot;.</extracomment>
        <translation>Ваш выбор: %1.</translation>
    </message>
    <message>
        <source>Throwing with these dice held loses %1 points against the Expert&apos;s hold. %2</source>
        <extracomment>%1: the points lost, as &quot;1.25&quot;; %2: the hold&apos;s rank, as &quot;Yours is ranked 3 of 32.&quot;</extracomment>
        <translation>Бросок с этими оставленными кубиками теряет %1 очка по сравнению с выбором Эксперта. %2</translation>
    </message>
    <message>
        <source>%1 loses %2 points against the Expert&apos;s row. %3</source>
        <extracomment>%1: the row chosen; %2: the points lost, as &quot;1.25&quot;; %3: the row&apos;s rank, as &quot;Yours is ranked 3 of 13.&quot;</extracomment>
        <translation>%1 теряет %2 очка по сравнению со строкой Эксперта. %3</translation>
    </message>
    <message>
        <source>%1 scores 0 while another open row scores more. %2</source>
        <extracomment>%1: the row chosen, which scores 0; %2: what it loses, the sentence above.</extracomment>
        <translation>%1 даёт 0, хотя другая свободная строка даёт больше. %2</translation>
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
    <message>
        <source>The Expert computer&apos;s table was never loaded.</source>
        <translation>Таблица компьютера-эксперта так и не была загружена.</translation>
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
    <name>HintTable</name>
    <message>
        <source>%1th</source>
        <extracomment>A place in a ranking: 1st, 2nd, 3rd, 4th, 11th, 21st …; each form a translation of its own.</extracomment>
        <translation>%1-й</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1-й</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1-й</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1-й</translation>
    </message>
    <message>
        <source>Throw all five again</source>
        <translation>Бросить все пять заново</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <extracomment>A hold: %1 the faces kept, apart by spaces, as &quot;Keep 6 6&quot;.</extracomment>
        <translation>Оставить %1</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>A row to score: %1 the row, %2 its points, as &quot;Chance for 21&quot;.</extracomment>
        <translation>%1 за %2</translation>
    </message>
    <message>
        <source>Hint: every choice ranked</source>
        <translation>Подсказка: все варианты по местам</translation>
    </message>
    <message>
        <source>%1 of %2, %3</source>
        <extracomment>%1: the place, as &quot;4th&quot;; %2: how many choices there are; %3: the points given up, as &quot;−2.73&quot;.</extracomment>
        <translation>%1 из %2, %3</translation>
    </message>
    <message>
        <source>%1 (yours)</source>
        <extracomment>The player&apos;s own choice in the table.</extracomment>
        <translation>%1 (ваш)</translation>
    </message>
    <message>
        <source>%1 (%2&apos;s)</source>
        <extracomment>A player&apos;s choice in the table; %2: the player&apos;s name.</extracomment>
        <translation>%1 (выбор: %2)</translation>
    </message>
    <message>
        <source>Your choice: %1</source>
        <extracomment>%1: where the choice stands, as &quot;4th of 18, −2.73&quot;.</extracomment>
        <translation>Ваш выбор: %1</translation>
    </message>
    <message>
        <source>%1&apos;s choice: %2</source>
        <extracomment>%1: the player&apos;s name; %2: where the choice stands, as &quot;4th of 18, −2.73&quot;.</extracomment>
        <translation>%1, выбор: %2</translation>
    </message>
    <message>
        <source>The chances to win after each choice are being reckoned.</source>
        <translation>Вероятности победы после каждого варианта рассчитываются.</translation>
    </message>
    <message>
        <source>The chances to win are exact: the game is over after each choice.</source>
        <translation>Вероятности победы точные: после каждого варианта игра окончена.</translation>
    </message>
    <message>
        <source>Each chance to win is from %1 games played out, with a standard error of at most %2 %.</source>
        <extracomment>%1: the games played out (a large number); %2: the error in percent, as &quot;0.61&quot;.</extracomment>
        <translation>Каждая вероятность победы получена из %1 доигранных партий, стандартная ошибка не больше %2 %.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A choice and its expected final score, as &quot;Keep 6 6, 187.4&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Best: %1.</source>
        <extracomment>For a screen reader: %1 the best three choices with their expected final scores, apart by &quot;; &quot;.</extracomment>
        <translation>Лучшие: %1.</translation>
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
        <translation>Выбор</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Разница</translation>
    </message>
    <message>
        <source>Chance to win</source>
        <translation>Вероятность победы</translation>
    </message>
    <message>
        <source>Every choice ranked</source>
        <translation>Все варианты по местам</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A chance to win in percent, %1 as &quot;48.2&quot;.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>The final total expected after each choice, best first.</source>
        <translation>Ожидаемый итог после каждого варианта, лучшие первыми.</translation>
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
    <name>Narration</name>
    <message>
        <source>%1 %2</source>
        <comment>row and value</comment>
        <extracomment>A row of the card and its value, as a screen reader says it: &quot;Full House 25&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Offers: none</source>
        <translation>Предложений нет</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <extracomment>How many more rows the throw offers than the few read out.</extracomment>
        <translation>
            <numerusform>ещё %n</numerusform>
            <numerusform>ещё %n</numerusform>
            <numerusform>ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Offers: %1</source>
        <extracomment>%1: the best rows offered with their values, as &quot;Full House 25, Chance 21&quot;.</extracomment>
        <translation>Предложения: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Die %1: %2, held</source>
        <extracomment>%1: the die&apos;s number, %2: its face.</extracomment>
        <translation>Кубик %1: %2, оставлен</translation>
    </message>
    <message>
        <source>Die %1: %2, not held</source>
        <translation>Кубик %1: %2, не оставлен</translation>
    </message>
    <message>
        <source>Keeps none</source>
        <translation>Не оставляет ни одного</translation>
    </message>
    <message>
        <source>Keeps %1</source>
        <extracomment>A computer&apos;s holds: %1 the faces it keeps, apart by spaces.</extracomment>
        <translation>Оставляет %1</translation>
    </message>
    <message>
        <source>%1 bonus %2 total %3</source>
        <extracomment>%1: the row scored with its value, %2: the bonus, %3: the seat&apos;s total. No commas: a reader pauses at each.</extracomment>
        <translation>%1 бонус %2 итог %3</translation>
    </message>
    <message>
        <source>%1 total %2</source>
        <extracomment>%1: the row scored with its value, %2: the seat&apos;s total. No commas: a reader pauses at each.</extracomment>
        <translation>%1 итог %2</translation>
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
        <translation>%1 Итоговый счёт: %2</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <extracomment>%1: the player&apos;s name.</extracomment>
        <translation>Ходит %1</translation>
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
    <name>Reader</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A control as a screen reader reads it: %1 its name, %2 what it shows, as &quot;Die 3: 5, held&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>open</source>
        <translation>свободна</translation>
    </message>
    <message>
        <source>%1, offered</source>
        <extracomment>%1: the value a row offers.</extracomment>
        <translation>%1, предложено</translation>
    </message>
    <message>
        <source>%1 name</source>
        <extracomment>The name box of a seat in the setup window; %1: the seat&apos;s heading, as &quot;Player 1&quot;.</extracomment>
        <translation>%1, имя</translation>
    </message>
    <message>
        <source>not thrown</source>
        <translation>не брошен</translation>
    </message>
    <message>
        <source>%1, held</source>
        <extracomment>%1: a die&apos;s face.</extracomment>
        <translation>%1, оставлен</translation>
    </message>
    <message>
        <source>%1, keep</source>
        <extracomment>%1: a die&apos;s face, and whether it is held; the hint&apos;s frame advises keeping the die.</extracomment>
        <translation>%1, оставить</translation>
    </message>
    <message>
        <source>%1, framed</source>
        <extracomment>%1: a row&apos;s value; the keyboard&apos;s frame is on the row.</extracomment>
        <translation>%1, в рамке</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No player leads.</extracomment>
        <translation>нет</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Кубик %1</translation>
    </message>
    <message>
        <source>Hold lamp %1</source>
        <translation>Лампа удержания %1</translation>
    </message>
    <message>
        <source>flashing</source>
        <translation>мигает</translation>
    </message>
    <message>
        <source>off</source>
        <translation>не горит</translation>
    </message>
    <message>
        <source>throw %1 of %2</source>
        <extracomment>%1: the throw a press makes or the one rolling, %2: the throws a turn has.</extracomment>
        <translation>бросок %1 из %2</translation>
    </message>
    <message>
        <source>Score card</source>
        <translation>Карточка очков</translation>
    </message>
    <message>
        <source>Leading Player</source>
        <translation>Лидер</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
</context>
<context>
    <name>ReviewChart</name>
    <message>
        <source>Chart of the expected final total after each decision</source>
        <translation>График ожидаемого итога после каждого решения</translation>
    </message>
    <message>
        <source>Expected final total</source>
        <translation>Ожидаемый итог</translation>
    </message>
    <message>
        <source>a new card&apos;s average total (%1)</source>
        <translation>средний итог новой карточки (%1)</translation>
    </message>
    <message>
        <source> (final total)</source>
        <translation> (итог)</translation>
    </message>
    <message>
        <source>Chart of the luck of the dice so far after each throw</source>
        <translation>График накопленной удачи кубиков после каждого броска</translation>
    </message>
    <message>
        <source>Luck so far, points</source>
        <translation>Удача на данный момент, очки</translation>
    </message>
    <message>
        <source>even luck (%1)</source>
        <translation>нейтральная удача (%1)</translation>
    </message>
    <message>
        <source> (the game&apos;s luck)</source>
        <translation> (удача за игру)</translation>
    </message>
    <message>
        <source>Chart of each player&apos;s chance to win after every throw and decision</source>
        <translation>График вероятности победы каждого игрока после каждого броска и решения</translation>
    </message>
    <message>
        <source>Chance to win, %</source>
        <translation>Вероятность победы, %</translation>
    </message>
    <message>
        <source>even chances (%1 %)</source>
        <translation>равные вероятности (%1 %)</translation>
    </message>
    <message>
        <source> (the result)</source>
        <translation> (результат)</translation>
    </message>
    <message>
        <source>%1 from %2 to %3%4, lowest %5</source>
        <extracomment>A player&apos;s line for a screen reader: %1 the name; %2 and %3 the first and last values; %4 &quot; (final total)&quot; or nothing; %5 the lowest value.</extracomment>
        <translation>%1 от %2 до %3%4, минимум %5</translation>
    </message>
    <message>
        <source>No decisions yet.</source>
        <translation>Решений пока нет.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Раунд</translation>
    </message>
</context>
<context>
    <name>ScoreSheet</name>
    <message>
        <source>Score Sheet</source>
        <translation>Лист очков</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Место %1</translation>
    </message>
    <message>
        <source>Game over: %1 wins, %2 to %3.</source>
        <extracomment>%1: the winner&apos;s name; %2 and %3: the winner&apos;s and the other&apos;s totals.</extracomment>
        <translation>Игра окончена: побеждает %1 со счётом %2 : %3.</translation>
    </message>
    <message>
        <source>Game over: a draw at %1.</source>
        <extracomment>%1: both players&apos; total.</extracomment>
        <translation>Игра окончена: ничья, у обоих %1.</translation>
    </message>
    <message>
        <source>Round %1 of %2: %3 to play.</source>
        <extracomment>%1: the round in play; %2: the rounds a game has; %3: the name of the player at play.</extracomment>
        <translation>Раунд %1 из %2: ходит %3.</translation>
    </message>
    <message>
        <source>No game in play: File &gt; New Game starts one.</source>
        <extracomment>&quot;File &gt; New Game&quot; names the menu command as the menus show it.</extracomment>
        <translation>Игра не идёт: Файл &gt; Новая игра начинает её.</translation>
    </message>
    <message>
        <source>The Expert computer&apos;s table is still being read; the review shows once it is.</source>
        <translation>Таблица компьютера-эксперта ещё читается; разбор появится, когда она будет готова.</translation>
    </message>
    <message>
        <source>%1 The review needs it; the score sheet works without it.</source>
        <extracomment>%1: why the Expert&apos;s table cannot be used, a sentence or more.</extracomment>
        <translation>%1 Она нужна для разбора; лист очков работает и без неё.</translation>
    </message>
    <message>
        <source>level with three of each face</source>
        <translation>наравне с тремя кубиками каждого числа</translation>
    </message>
    <message>
        <source>%1 ahead of three of each face</source>
        <translation>на %1 выше трёх кубиков каждого числа</translation>
    </message>
    <message>
        <source>%1 behind three of each face</source>
        <translation>на %1 ниже трёх кубиков каждого числа</translation>
    </message>
    <message>
        <source>%1: upper rows %2 in %3 of 6, %4</source>
        <extracomment>%1: the player&apos;s name; %2: the upper rows&apos; points; %3: how many of the six are filled; %4: how they stand against three of each face, as &quot;2 ahead of three of each face&quot;. What the bonus needs follows.</extracomment>
        <translation>%1: верхние строки %2 в %3 из 6, %4</translation>
    </message>
    <message>
        <source>; bonus %1 won</source>
        <extracomment>Follows the upper rows&apos; line; %1: the bonus won.</extracomment>
        <translation>; бонус %1 получен</translation>
    </message>
    <message>
        <source>; no bonus.</source>
        <translation>; бонуса нет.</translation>
    </message>
    <message>
        <source>; %1 more for a bonus of %2.</source>
        <extracomment>Ends the upper rows&apos; line; %1: the points still needed; %2: the bonus they win.</extracomment>
        <translation>; ещё %1 до бонуса %2.</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Раунд</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Игрок</translation>
    </message>
    <message>
        <source>First throw</source>
        <translation>1-й бросок</translation>
    </message>
    <message>
        <source>First throw&apos;s luck</source>
        <translation>Удача 1-го броска</translation>
    </message>
    <message>
        <source>Held</source>
        <translation>Оставлены</translation>
    </message>
    <message>
        <source>Expert held</source>
        <translation>Оставил Эксперт</translation>
    </message>
    <message>
        <source>Hold cost</source>
        <translation>Цена удержания</translation>
    </message>
    <message>
        <source>Chance lost by hold</source>
        <translation>Потеря вероятности (удержание)</translation>
    </message>
    <message>
        <source>Final hand</source>
        <translation>Итоговая комбинация</translation>
    </message>
    <message>
        <source>Second throw&apos;s luck</source>
        <translation>Удача 2-го броска</translation>
    </message>
    <message>
        <source>Row taken</source>
        <translation>Выбранная строка</translation>
    </message>
    <message>
        <source>Expert&apos;s row</source>
        <translation>Строка Эксперта</translation>
    </message>
    <message>
        <source>Row cost</source>
        <translation>Цена строки</translation>
    </message>
    <message>
        <source>Chance lost by row</source>
        <translation>Потеря вероятности (строка)</translation>
    </message>
    <message>
        <source>The Expert is the computer player (File &gt; Expert Computer) whose every choice gives the best final total on average; the cost of a hold or a row is the points it lost, on average, against the Expert&apos;s choice. A throw&apos;s luck is what its dice changed in the total expected under the Expert&apos;s play from there. Choose a decision in the table to see every choice ranked at its moment.</source>
        <translation>Эксперт — это компьютерный игрок (Файл &gt; Компьютер-эксперт), каждый выбор которого в среднем даёт лучший итог; цена удержания или строки — это очки, которые этот выбор в среднем потерял по сравнению с выбором Эксперта. Удача броска — это то, на сколько его кубики изменили итог, ожидаемый при игре Эксперта с этого момента. Выберите решение в таблице, чтобы увидеть все варианты того момента по местам.</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>пусто</translation>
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
        <translation>нет</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>row and points</comment>
        <extracomment>A row and its points, as &quot;Full House 25&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 chose as the Expert would every time.</source>
        <translation>%1: каждый выбор совпал с выбором Эксперта.</translation>
    </message>
    <message>
        <source>%1&apos;s decisions cost %2 points against the Expert&apos;s: %3 by holds, %4 by rows.</source>
        <extracomment>%1: the player&apos;s name; %2: the points lost in all; %3 and %4: those lost by holds and by rows.</extracomment>
        <translation>%1: решения стоили %2 очка по сравнению с Экспертом: %3 на удержаниях, %4 на строках.</translation>
    </message>
    <message>
        <source>%1 %2 luck</source>
        <extracomment>%1: a plus or minus sign; %2: the points the dice&apos;s luck gave or took, as &quot;+ 3.2 luck&quot;.</extracomment>
        <translation>%1 %2 удача</translation>
    </message>
    <message>
        <source>now expects %1</source>
        <extracomment>%1: the total a player&apos;s game expects so far.</extracomment>
        <translation>теперь ожидает %1</translation>
    </message>
    <message>
        <source>%1 %2 = %3 expected %4 %5 %6 lost by decisions</source>
        <extracomment>A sum: %1 the player&apos;s name; %2 the final total or &quot;now expects 187.4&quot;; %3 a new card&apos;s expectation; %4 the luck, as &quot;+ 3.2 luck&quot;; %5 a minus sign; %6 the points lost by decisions.</extracomment>
        <translation>%1 %2 = %3 ожидание %4 %5 %6 потеряно на решениях</translation>
    </message>
    <message>
        <source>The chances to win are being reckoned.</source>
        <translation>Вероятности победы рассчитываются.</translation>
    </message>
    <message>
        <source>Chance to win: %1 %2 %, %3 %4 %</source>
        <extracomment>%1 and %3: the players&apos; names; %2 and %4: their chances in percent, as &quot;48.2&quot;.</extracomment>
        <translation>Вероятность победы: %1 %2 %, %3 %4 %</translation>
    </message>
    <message>
        <source> (standard error %1 %, %2 games played out)</source>
        <extracomment>Follows the chances to win; %1: the error in percent, as &quot;0.61&quot;; %2: the games played out.</extracomment>
        <translation> (стандартная ошибка %1 %, доиграно партий: %2)</translation>
    </message>
    <message>
        <source>; %1 of %2 moves reckoned so far</source>
        <extracomment>Follows the chances to win while they are reckoned; %1 of %2 moves.</extracomment>
        <translation>; рассчитано %1 из %2 ходов</translation>
    </message>
    <message>
        <source>%1%2 %</source>
        <extracomment>A cost in the chance to win: %1 a minus sign or nothing; %2 percentage points, as &quot;4.5&quot;.</extracomment>
        <translation>%1%2 %</translation>
    </message>
    <message>
        <source>Both cards</source>
        <translation>Обе карточки</translation>
    </message>
    <message>
        <source>Every decision against the Expert&apos;s</source>
        <translation>Каждое решение против решения Эксперта</translation>
    </message>
    <message>
        <source>&amp;Cards</source>
        <translation>&amp;Карточки</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Разбор</translation>
    </message>
    <message>
        <source>C&amp;harts</source>
        <translation>&amp;Графики</translation>
    </message>
    <message>
        <source>%1 (to play)</source>
        <extracomment>A card&apos;s heading: %1 the player&apos;s name.</extracomment>
        <translation>%1 (ходит)</translation>
    </message>
    <message>
        <source>%1 (winner)</source>
        <extracomment>A card&apos;s heading: %1 the player&apos;s name.</extracomment>
        <translation>%1 (победитель)</translation>
    </message>
    <message>
        <source>%1 (draw)</source>
        <extracomment>A card&apos;s heading: %1 the player&apos;s name.</extracomment>
        <translation>%1 (ничья)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A card&apos;s cell as a screen reader reads it first in its row: %1 the row, %2 the player&apos;s name.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>open</source>
        <translation>свободна</translation>
    </message>
    <message>
        <source>This game was played with the coach on (Options &gt; Coach).</source>
        <translation>Эта игра шла с включённым тренером (Параметры &gt; Тренер).</translation>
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
<context>
    <name>Standings</name>
    <message>
        <source>No game in play.</source>
        <translation>Игра не идёт.</translation>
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
        <translation>Игра окончена. %1. %2</translation>
    </message>
    <message>
        <source>A draw.</source>
        <translation>Ничья.</translation>
    </message>
    <message>
        <source>%1 wins.</source>
        <translation>Побеждает %1.</translation>
    </message>
    <message>
        <source>Round %1 of %2. %3. %4</source>
        <extracomment>%1: the round in play, %2: the rounds a game has, %3: both players&apos; names and totals, %4: who leads, the sentence &quot;Level.&quot; or &quot;Ann leads.&quot;</extracomment>
        <translation>Раунд %1 из %2. %3. %4</translation>
    </message>
    <message>
        <source>Level.</source>
        <translation>Поровну.</translation>
    </message>
    <message>
        <source>%1 leads.</source>
        <translation>Лидирует %1.</translation>
    </message>
</context>
</TS>
