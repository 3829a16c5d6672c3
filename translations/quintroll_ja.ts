<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>About</name>
    <message>
        <source>This desktop could not open the address %1.</source>
        <translation>このデスクトップではアドレス %1 を開けませんでした。</translation>
    </message>
    <message>
        <source>About Quintroll</source>
        <translation>Quintroll について</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>システム(&amp;S)...</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>システム情報は現在利用できません</translation>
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
        <translation>1の目</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>2の目</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>3の目</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>4の目</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>5の目</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>6の目</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>小計</translation>
    </message>
    <message>
        <source>BONUS</source>
        <translation>ボーナス</translation>
    </message>
    <message>
        <source>NEW TOTAL</source>
        <translation>ボーナス込み</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>フルハウス</translation>
    </message>
    <message>
        <source>Low Straight</source>
        <translation>スモールストレート</translation>
    </message>
    <message>
        <source>High Straight</source>
        <translation>ラージストレート</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>スリーカード</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>フォーカード</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>チャンス</translation>
    </message>
    <message>
        <source>Quintroll (5 of a kind)</source>
        <translation>Quintroll (5つ揃い)</translation>
    </message>
    <message>
        <source>TOP TOTAL</source>
        <translation>上段合計</translation>
    </message>
    <message>
        <source>LOW TOTAL</source>
        <translation>下段合計</translation>
    </message>
    <message>
        <source>OVERALL TOTAL</source>
        <translation>総合計</translation>
    </message>
</context>
<context>
    <name>Coach</name>
    <message>
        <source>Coach</source>
        <translation>コーチ</translation>
    </message>
    <message>
        <source>&amp;Show best</source>
        <translation>最善を表示(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Keep mine</source>
        <translation>自分の選択で続ける(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Try again</source>
        <translation>やり直す(&amp;T)</translation>
    </message>
    <message>
        <source>Yours is %1.</source>
        <extracomment>%1: the choice&apos;s rank among all, as &quot;ranked 3 of 32&quot;.</extracomment>
        <translation>あなたの選択は%1です。</translation>
    </message>
    <message>
        <source>Throwing with these dice held loses %1 points against the Expert&apos;s hold. %2</source>
        <extracomment>%1: the points lost, as &quot;1.25&quot;; %2: the hold&apos;s rank, as &quot;Yours is ranked 3 of 32.&quot;</extracomment>
        <translation>このサイコロをキープして振ると、エキスパートのキープに比べて%1点の損です。%2</translation>
    </message>
    <message>
        <source>%1 loses %2 points against the Expert&apos;s row. %3</source>
        <extracomment>%1: the row chosen; %2: the points lost, as &quot;1.25&quot;; %3: the row&apos;s rank, as &quot;Yours is ranked 3 of 13.&quot;</extracomment>
        <translation>%1は、エキスパートの役に比べて%2点の損です。%3</translation>
    </message>
    <message>
        <source>%1 scores 0 while another open row scores more. %2</source>
        <extracomment>%1: the row chosen, which scores 0; %2: what it loses, the sentence above.</extracomment>
        <translation>%1は0点ですが、ほかの空いている役ならもっと得点できます。%2</translation>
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
        <translation>使い方：quintroll [オプション]
2人で遊ぶサイコロゲームです。友だちやコンピューターと対戦します。

  -h, --help     このヘルプを表示して終了
  -v, --version  バージョンを表示して終了

メニュー：
  ファイル    新しいゲーム (F2, Ctrl+N)、エキスパート コンピューター、
              スコアシート (F3)、戦況 (F4)、終了 (Ctrl+X, Ctrl+Q)
  オプション  標準のペース、速いペース、一手ずつ、サウンド、コーチ、
              0.5点を超えたらコーチ、1点を超えたらコーチ、
              2点を超えたらコーチ、5点を超えたらコーチ
  ヘルプ      遊び方 (Ctrl+I, F1)、バージョン情報 (Ctrl+A)、
              ヒント (Ctrl+H)

キー：Space で振る、1～5 でサイコロをキープまたは解除、上下の矢印で役を
選んで Enter で記入、Tab でフォーカスを移動、F10 でメニューを開きます。
一手ずつのときは Space かクリックでコンピューターが続けます。
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>The document %1 cannot be read.</source>
        <translation>文書 %1 を読み込めません。</translation>
    </message>
    <message>
        <source>This desktop could not open the address %1.</source>
        <translation>このデスクトップではアドレス %1 を開けませんでした。</translation>
    </message>
</context>
<context>
    <name>DocumentViewer</name>
    <message>
        <source>Open in &amp;Browser</source>
        <translation>ブラウザーで開く(&amp;B)</translation>
    </message>
    <message>
        <source>The web browser could not be started.</source>
        <translation>Web ブラウザーを起動できませんでした。</translation>
    </message>
</context>
<context>
    <name>EndOfGame</name>
    <message>
        <source>Draw!</source>
        <translation>引き分け！</translation>
    </message>
    <message>
        <source>End scores :</source>
        <translation>最終スコア：</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Winner -&gt; %1</source>
        <translation>勝者 -&gt; %1</translation>
    </message>
    <message>
        <source>End of Game!</source>
        <translation>ゲーム終了！</translation>
    </message>
    <message>
        <source>End scores: %1 %2, %3 %4. %5</source>
        <translation>最終スコア：%1 %2、%3 %4。%5</translation>
    </message>
    <message>
        <source>Winner: %1.</source>
        <translation>勝者：%1。</translation>
    </message>
    <message>
        <source>Congratulations %1!</source>
        <translation>おめでとう、%1！</translation>
    </message>
</context>
<context>
    <name>Expert</name>
    <message>
        <source>The Expert is getting ready: usual play for now.</source>
        <translation>エキスパートは準備中です。当面は通常のプレイです。</translation>
    </message>
    <message>
        <source>The Expert&apos;s table cannot be used: usual play.</source>
        <translation>エキスパートの表を使えません。通常のプレイです。</translation>
    </message>
    <message>
        <source>Expert Computer</source>
        <translation>エキスパート コンピューター</translation>
    </message>
    <message>
        <source>%1 The computer plays at its usual level.</source>
        <translation>%1 コンピューターは通常のレベルでプレイします。</translation>
    </message>
    <message>
        <source>The Expert&apos;s table changed: working it out again.</source>
        <translation>エキスパートの表が変わりました。計算し直しています。</translation>
    </message>
    <message>
        <source>The Expert computer&apos;s table was never loaded.</source>
        <translation>エキスパート コンピューターの表が読み込まれていません。</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>New Game</source>
        <translation>新しいゲーム</translation>
    </message>
    <message>
        <source>Expert Computer</source>
        <translation>エキスパート コンピューター</translation>
    </message>
    <message>
        <source>Score Sheet</source>
        <translation>スコアシート</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>戦況</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>Instructions</source>
        <translation>遊び方</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>ヒント</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Hint</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>: expected final score %1</source>
        <translation>：期待される最終合計 %1</translation>
    </message>
    <message>
        <source>die %1 (%2)</source>
        <translation>サイコロ%1 (%2)</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation>%1をキープ</translation>
    </message>
    <message>
        <source>Keep %1 and %2</source>
        <translation>%1と%2をキープ</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>There is nothing to decide yet.</source>
        <translation>まだ決めることはありません。</translation>
    </message>
    <message>
        <source>%1 There is no hint without it.</source>
        <translation>%1 表がないとヒントは出せません。</translation>
    </message>
    <message>
        <source>The Expert is still getting ready.</source>
        <translation>エキスパートはまだ準備中です。</translation>
    </message>
    <message>
        <source>Keep the framed dice</source>
        <translation>枠で囲んだサイコロをキープ</translation>
    </message>
    <message>
        <source>Throw all five again</source>
        <translation>5個すべてを振り直す</translation>
    </message>
    <message>
        <source>Take the framed row</source>
        <translation>枠で囲んだ役を選ぶ</translation>
    </message>
    <message>
        <source>The Expert&apos;s table cannot be used.</source>
        <translation>エキスパートの表を使えません。</translation>
    </message>
</context>
<context>
    <name>HintTable</name>
    <message>
        <source>%1th</source>
        <extracomment>A place in a ranking: 1st, 2nd, 3rd, 4th, 11th, 21st …; each form a translation of its own.</extracomment>
        <translation>%1位</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1位</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1位</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1位</translation>
    </message>
    <message>
        <source>Throw all five again</source>
        <translation>5個すべてを振り直す</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <extracomment>A hold: %1 the faces kept, apart by spaces, as &quot;Keep 6 6&quot;.</extracomment>
        <translation>%1をキープ</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>A row to score: %1 the row, %2 its points, as &quot;Chance for 21&quot;.</extracomment>
        <translation>%1で%2点</translation>
    </message>
    <message>
        <source>Hint: every choice ranked</source>
        <translation>ヒント：すべての選択の順位</translation>
    </message>
    <message>
        <source>%1 of %2, %3</source>
        <extracomment>%1: the place, as &quot;4th&quot;; %2: how many choices there are; %3: the points given up, as &quot;−2.73&quot;.</extracomment>
        <translation>%2中%1、%3</translation>
    </message>
    <message>
        <source>%1 (yours)</source>
        <extracomment>The player&apos;s own choice in the table.</extracomment>
        <translation>%1 (あなた)</translation>
    </message>
    <message>
        <source>%1 (%2&apos;s)</source>
        <extracomment>A player&apos;s choice in the table; %2: the player&apos;s name.</extracomment>
        <translation>%1 (%2の選択)</translation>
    </message>
    <message>
        <source>Your choice: %1</source>
        <extracomment>%1: where the choice stands, as &quot;4th of 18, −2.73&quot;.</extracomment>
        <translation>あなたの選択：%1</translation>
    </message>
    <message>
        <source>%1&apos;s choice: %2</source>
        <extracomment>%1: the player&apos;s name; %2: where the choice stands, as &quot;4th of 18, −2.73&quot;.</extracomment>
        <translation>%1の選択：%2</translation>
    </message>
    <message>
        <source>The chances to win after each choice are being reckoned.</source>
        <translation>各選択の後の勝率を計算中です。</translation>
    </message>
    <message>
        <source>The chances to win are exact: the game is over after each choice.</source>
        <translation>勝率は正確です。どの選択の後もゲームは終わります。</translation>
    </message>
    <message>
        <source>Each chance to win is from %1 games played out, with a standard error of at most %2 %.</source>
        <extracomment>%1: the games played out (a large number); %2: the error in percent, as &quot;0.61&quot;.</extracomment>
        <translation>各勝率は%1ゲームを最後まで遊んで求めたもので、標準誤差は最大%2%です。</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A choice and its expected final score, as &quot;Keep 6 6, 187.4&quot;.</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>Best: %1.</source>
        <extracomment>For a screen reader: %1 the best three choices with their expected final scores, apart by &quot;; &quot;.</extracomment>
        <translation>最善：%1。</translation>
    </message>
    <message>
        <source>; </source>
        <translation>；</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <extracomment>%1: the best choices, the sentence above; %2: the player&apos;s choice, as &quot;Your choice: 4th of 18, −2.73&quot;.</extracomment>
        <translation>%1%2。</translation>
    </message>
    <message>
        <source>Choice</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>期待値</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>差</translation>
    </message>
    <message>
        <source>Chance to win</source>
        <translation>勝率</translation>
    </message>
    <message>
        <source>Every choice ranked</source>
        <translation>すべての選択の順位</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A chance to win in percent, %1 as &quot;48.2&quot;.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>The final total expected after each choice, best first.</source>
        <translation>各選択の後に期待される最終合計です（良い順）。</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>%1 is filled</source>
        <translation>%1は記入済みです</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>THROW DICE</source>
        <extracomment>A square button about 65 pixels wide, in two lines at most.</extracomment>
        <translation>サイコロを振る</translation>
    </message>
    <message>
        <source>Hold</source>
        <extracomment>The lamp under each die, about 50 pixels wide: one short word.</extracomment>
        <translation>キープ</translation>
    </message>
    <message>
        <source>Throw</source>
        <extracomment>Beside the dice, about 40 pixels wide.</extracomment>
        <translation>ロール</translation>
    </message>
    <message>
        <source>Game Setup</source>
        <extracomment>The status line, about 135 pixels wide: the two seats&apos; kinds.</extracomment>
        <translation>ゲーム準備</translation>
    </message>
    <message>
        <source>Leading Player :</source>
        <extracomment>The status line, about 130 pixels wide, the leader&apos;s name beside it.</extracomment>
        <translation>首位：</translation>
    </message>
    <message>
        <source>Exit?</source>
        <translation>終了しますか？</translation>
    </message>
    <message>
        <source>Are you sure you want to Exit?</source>
        <translation>本当に終了しますか？</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>人間</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>上級CPU</translation>
    </message>
    <message>
        <source>Comp</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>%1 vs. %2</source>
        <translation>%1 対 %2</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>引き分け</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>ゲーム盤</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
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
        <translation>候補：なし</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <extracomment>How many more rows the throw offers than the few read out.</extracomment>
        <translation>
            <numerusform>ほか%n件</numerusform>
        </translation>
    </message>
    <message>
        <source>Offers: %1</source>
        <extracomment>%1: the best rows offered with their values, as &quot;Full House 25, Chance 21&quot;.</extracomment>
        <translation>候補：%1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>Die %1: %2, held</source>
        <extracomment>%1: the die&apos;s number, %2: its face.</extracomment>
        <translation>サイコロ%1：%2、キープ</translation>
    </message>
    <message>
        <source>Die %1: %2, not held</source>
        <translation>サイコロ%1：%2、キープなし</translation>
    </message>
    <message>
        <source>Keeps none</source>
        <translation>キープなし</translation>
    </message>
    <message>
        <source>Keeps %1</source>
        <extracomment>A computer&apos;s holds: %1 the faces it keeps, apart by spaces.</extracomment>
        <translation>%1をキープ</translation>
    </message>
    <message>
        <source>%1 bonus %2 total %3</source>
        <extracomment>%1: the row scored with its value, %2: the bonus, %3: the seat&apos;s total. No commas: a reader pauses at each.</extracomment>
        <translation>%1 ボーナス %2 合計 %3</translation>
    </message>
    <message>
        <source>%1 total %2</source>
        <extracomment>%1: the row scored with its value, %2: the seat&apos;s total. No commas: a reader pauses at each.</extracomment>
        <translation>%1 合計 %2</translation>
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
        <translation>%1 最終スコア：%2</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <extracomment>%1: the player&apos;s name.</extracomment>
        <translation>%1のターン</translation>
    </message>
    <message>
        <source>. </source>
        <extracomment>Between the sentences the screen reader hears at once.</extracomment>
        <translation>。</translation>
    </message>
</context>
<context>
    <name>NewGame</name>
    <message>
        <source>New Game</source>
        <translation>新しいゲーム</translation>
    </message>
    <message>
        <source>You are currently playing a game, are you sure you wish to start a new one?</source>
        <translation>ゲームの途中です。新しいゲームを始めてもよろしいですか？</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>Pace as Described</source>
        <translation>標準のペース</translation>
    </message>
    <message>
        <source>Quick Pace</source>
        <translation>速いペース</translation>
    </message>
    <message>
        <source>Step by Step</source>
        <translation>一手ずつ</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>コーチ</translation>
    </message>
    <message>
        <source>Coach Beyond 0.5 Points</source>
        <translation>0.5点を超えたらコーチ</translation>
    </message>
    <message>
        <source>Coach Beyond 1 Point</source>
        <translation>1点を超えたらコーチ</translation>
    </message>
    <message>
        <source>Coach Beyond 2 Points</source>
        <translation>2点を超えたらコーチ</translation>
    </message>
    <message>
        <source>Coach Beyond 5 Points</source>
        <translation>5点を超えたらコーチ</translation>
    </message>
</context>
<context>
    <name>Reader</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A control as a screen reader reads it: %1 its name, %2 what it shows, as &quot;Die 3: 5, held&quot;.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>空白</translation>
    </message>
    <message>
        <source>open</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>%1, offered</source>
        <extracomment>%1: the value a row offers.</extracomment>
        <translation>%1、候補</translation>
    </message>
    <message>
        <source>%1 name</source>
        <extracomment>The name box of a seat in the setup window; %1: the seat&apos;s heading, as &quot;Player 1&quot;.</extracomment>
        <translation>%1の名前</translation>
    </message>
    <message>
        <source>not thrown</source>
        <translation>まだ振っていない</translation>
    </message>
    <message>
        <source>%1, held</source>
        <extracomment>%1: a die&apos;s face.</extracomment>
        <translation>%1、キープ</translation>
    </message>
    <message>
        <source>%1, keep</source>
        <extracomment>%1: a die&apos;s face, and whether it is held; the hint&apos;s frame advises keeping the die.</extracomment>
        <translation>%1、キープ推奨</translation>
    </message>
    <message>
        <source>%1, framed</source>
        <extracomment>%1: a row&apos;s value; the keyboard&apos;s frame is on the row.</extracomment>
        <translation>%1、枠付き</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No player leads.</extracomment>
        <translation>なし</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>サイコロ%1</translation>
    </message>
    <message>
        <source>Hold lamp %1</source>
        <translation>キープランプ%1</translation>
    </message>
    <message>
        <source>flashing</source>
        <translation>点滅中</translation>
    </message>
    <message>
        <source>off</source>
        <translation>消灯</translation>
    </message>
    <message>
        <source>throw %1 of %2</source>
        <extracomment>%1: the throw a press makes or the one rolling, %2: the throws a turn has.</extracomment>
        <translation>%2回中%1回目のロール</translation>
    </message>
    <message>
        <source>Score card</source>
        <translation>スコアカード</translation>
    </message>
    <message>
        <source>Leading Player</source>
        <translation>首位</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
</context>
<context>
    <name>ReviewChart</name>
    <message>
        <source>Chart of the expected final total after each decision</source>
        <translation>各判断の後の期待される最終合計のグラフ</translation>
    </message>
    <message>
        <source>Expected final total</source>
        <translation>期待される最終合計</translation>
    </message>
    <message>
        <source>a new card&apos;s average total (%1)</source>
        <translation>新しいカードの平均合計 (%1)</translation>
    </message>
    <message>
        <source> (final total)</source>
        <translation> (最終合計)</translation>
    </message>
    <message>
        <source>Chart of the luck of the dice so far after each throw</source>
        <translation>各ロールの後のそれまでのサイコロの運のグラフ</translation>
    </message>
    <message>
        <source>Luck so far, points</source>
        <translation>それまでの運、点</translation>
    </message>
    <message>
        <source>even luck (%1)</source>
        <translation>運の偏りなし (%1)</translation>
    </message>
    <message>
        <source> (the game&apos;s luck)</source>
        <translation> (ゲームの運)</translation>
    </message>
    <message>
        <source>Chart of each player&apos;s chance to win after every throw and decision</source>
        <translation>各ロールと各判断の後の各プレイヤーの勝率のグラフ</translation>
    </message>
    <message>
        <source>Chance to win, %</source>
        <translation>勝率、%</translation>
    </message>
    <message>
        <source>even chances (%1 %)</source>
        <translation>五分五分 (%1%)</translation>
    </message>
    <message>
        <source> (the result)</source>
        <translation> (結果)</translation>
    </message>
    <message>
        <source>%1 from %2 to %3%4, lowest %5</source>
        <extracomment>A player&apos;s line for a screen reader: %1 the name; %2 and %3 the first and last values; %4 &quot; (final total)&quot; or nothing; %5 the lowest value.</extracomment>
        <translation>%1 %2から%3%4、最低%5</translation>
    </message>
    <message>
        <source>No decisions yet.</source>
        <translation>まだ判断はありません。</translation>
    </message>
    <message>
        <source>; </source>
        <translation>；</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>ラウンド</translation>
    </message>
</context>
<context>
    <name>ScoreSheet</name>
    <message>
        <source>Score Sheet</source>
        <translation>スコアシート</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>席%1</translation>
    </message>
    <message>
        <source>Game over: %1 wins, %2 to %3.</source>
        <extracomment>%1: the winner&apos;s name; %2 and %3: the winner&apos;s and the other&apos;s totals.</extracomment>
        <translation>ゲーム終了：%1の勝ち、%2対%3。</translation>
    </message>
    <message>
        <source>Game over: a draw at %1.</source>
        <extracomment>%1: both players&apos; total.</extracomment>
        <translation>ゲーム終了：%1点で引き分け。</translation>
    </message>
    <message>
        <source>Round %1 of %2: %3 to play.</source>
        <extracomment>%1: the round in play; %2: the rounds a game has; %3: the name of the player at play.</extracomment>
        <translation>ラウンド%1/%2：%3の手番。</translation>
    </message>
    <message>
        <source>No game in play: File &gt; New Game starts one.</source>
        <extracomment>&quot;File &gt; New Game&quot; names the menu command as the menus show it.</extracomment>
        <translation>ゲームは行われていません。ファイル &gt; 新しいゲームで始めます。</translation>
    </message>
    <message>
        <source>The Expert computer&apos;s table is still being read; the review shows once it is.</source>
        <translation>エキスパート コンピューターの表をまだ読み込んでいます。読み込みが終わると振り返りが表示されます。</translation>
    </message>
    <message>
        <source>%1 The review needs it; the score sheet works without it.</source>
        <extracomment>%1: why the Expert&apos;s table cannot be used, a sentence or more.</extracomment>
        <translation>%1 振り返りにはこの表が必要です。スコアシートは表がなくても使えます。</translation>
    </message>
    <message>
        <source>level with three of each face</source>
        <translation>各目3個ずつと同点</translation>
    </message>
    <message>
        <source>%1 ahead of three of each face</source>
        <translation>各目3個ずつより%1点上</translation>
    </message>
    <message>
        <source>%1 behind three of each face</source>
        <translation>各目3個ずつより%1点下</translation>
    </message>
    <message>
        <source>%1: upper rows %2 in %3 of 6, %4</source>
        <extracomment>%1: the player&apos;s name; %2: the upper rows&apos; points; %3: how many of the six are filled; %4: how they stand against three of each face, as &quot;2 ahead of three of each face&quot;. What the bonus needs follows.</extracomment>
        <translation>%1：上段 %3/6役で%2点、%4</translation>
    </message>
    <message>
        <source>; bonus %1 won</source>
        <extracomment>Follows the upper rows&apos; line; %1: the bonus won.</extracomment>
        <translation>；ボーナス%1点獲得</translation>
    </message>
    <message>
        <source>; no bonus.</source>
        <translation>；ボーナスなし。</translation>
    </message>
    <message>
        <source>; %1 more for a bonus of %2.</source>
        <extracomment>Ends the upper rows&apos; line; %1: the points still needed; %2: the bonus they win.</extracomment>
        <translation>；あと%1点でボーナス%2点。</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>ラウンド</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>プレイヤー</translation>
    </message>
    <message>
        <source>First throw</source>
        <translation>1回目</translation>
    </message>
    <message>
        <source>First throw&apos;s luck</source>
        <translation>1回目の運</translation>
    </message>
    <message>
        <source>Held</source>
        <translation>キープ</translation>
    </message>
    <message>
        <source>Expert held</source>
        <translation>エキスパートのキープ</translation>
    </message>
    <message>
        <source>Hold cost</source>
        <translation>キープの損失</translation>
    </message>
    <message>
        <source>Chance lost by hold</source>
        <translation>キープの勝率損失</translation>
    </message>
    <message>
        <source>Final hand</source>
        <translation>最終の出目</translation>
    </message>
    <message>
        <source>Second throw&apos;s luck</source>
        <translation>2回目の運</translation>
    </message>
    <message>
        <source>Row taken</source>
        <translation>選んだ役</translation>
    </message>
    <message>
        <source>Expert&apos;s row</source>
        <translation>エキスパートの役</translation>
    </message>
    <message>
        <source>Row cost</source>
        <translation>役の損失</translation>
    </message>
    <message>
        <source>Chance lost by row</source>
        <translation>役の勝率損失</translation>
    </message>
    <message>
        <source>The Expert is the computer player (File &gt; Expert Computer) whose every choice gives the best final total on average; the cost of a hold or a row is the points it lost, on average, against the Expert&apos;s choice. A throw&apos;s luck is what its dice changed in the total expected under the Expert&apos;s play from there. Choose a decision in the table to see every choice ranked at its moment.</source>
        <translation>エキスパートとは、どの選択も平均で最善の最終合計をもたらすコンピューター プレイヤー（ファイル &gt; エキスパート コンピューター）です。キープや役の損失とは、その選択がエキスパートの選択に比べて平均で失った点です。ロールの運とは、そのロールの目が、そこからエキスパートの遊び方で期待される合計をどれだけ変えたかです。表の判断を選ぶと、その時点のすべての選択が順位付きで表示されます。</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>空白</translation>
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
        <translation>%1：</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No dice held.</extracomment>
        <translation>なし</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>row and points</comment>
        <extracomment>A row and its points, as &quot;Full House 25&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 chose as the Expert would every time.</source>
        <translation>%1は毎回エキスパートと同じ選択をしました。</translation>
    </message>
    <message>
        <source>%1&apos;s decisions cost %2 points against the Expert&apos;s: %3 by holds, %4 by rows.</source>
        <extracomment>%1: the player&apos;s name; %2: the points lost in all; %3 and %4: those lost by holds and by rows.</extracomment>
        <translation>%1の判断は、エキスパートに比べて%2点の損失でした（キープで%3点、役で%4点）。</translation>
    </message>
    <message>
        <source>%1 %2 luck</source>
        <extracomment>%1: a plus or minus sign; %2: the points the dice&apos;s luck gave or took, as &quot;+ 3.2 luck&quot;.</extracomment>
        <translation>%1 運 %2</translation>
    </message>
    <message>
        <source>now expects %1</source>
        <extracomment>%1: the total a player&apos;s game expects so far.</extracomment>
        <translation>現在の期待値 %1</translation>
    </message>
    <message>
        <source>%1 %2 = %3 expected %4 %5 %6 lost by decisions</source>
        <extracomment>A sum: %1 the player&apos;s name; %2 the final total or &quot;now expects 187.4&quot;; %3 a new card&apos;s expectation; %4 the luck, as &quot;+ 3.2 luck&quot;; %5 a minus sign; %6 the points lost by decisions.</extracomment>
        <translation>%1 %2 = 期待値 %3 %4 %5 判断による損失 %6</translation>
    </message>
    <message>
        <source>The chances to win are being reckoned.</source>
        <translation>勝率を計算中です。</translation>
    </message>
    <message>
        <source>Chance to win: %1 %2 %, %3 %4 %</source>
        <extracomment>%1 and %3: the players&apos; names; %2 and %4: their chances in percent, as &quot;48.2&quot;.</extracomment>
        <translation>勝率：%1 %2%、%3 %4%</translation>
    </message>
    <message>
        <source> (standard error %1 %, %2 games played out)</source>
        <extracomment>Follows the chances to win; %1: the error in percent, as &quot;0.61&quot;; %2: the games played out.</extracomment>
        <translation> (標準誤差 %1%、%2ゲームで算出)</translation>
    </message>
    <message>
        <source>; %1 of %2 moves reckoned so far</source>
        <extracomment>Follows the chances to win while they are reckoned; %1 of %2 moves.</extracomment>
        <translation>；%2手中%1手を計算済み</translation>
    </message>
    <message>
        <source>%1%2 %</source>
        <extracomment>A cost in the chance to win: %1 a minus sign or nothing; %2 percentage points, as &quot;4.5&quot;.</extracomment>
        <translation>%1%2%</translation>
    </message>
    <message>
        <source>Both cards</source>
        <translation>両方のカード</translation>
    </message>
    <message>
        <source>Every decision against the Expert&apos;s</source>
        <translation>エキスパートと比べた各判断</translation>
    </message>
    <message>
        <source>&amp;Cards</source>
        <translation>カード(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>振り返り(&amp;R)</translation>
    </message>
    <message>
        <source>C&amp;harts</source>
        <translation>グラフ(&amp;H)</translation>
    </message>
    <message>
        <source>%1 (to play)</source>
        <extracomment>A card&apos;s heading: %1 the player&apos;s name.</extracomment>
        <translation>%1 (手番)</translation>
    </message>
    <message>
        <source>%1 (winner)</source>
        <extracomment>A card&apos;s heading: %1 the player&apos;s name.</extracomment>
        <translation>%1 (勝者)</translation>
    </message>
    <message>
        <source>%1 (draw)</source>
        <extracomment>A card&apos;s heading: %1 the player&apos;s name.</extracomment>
        <translation>%1 (引き分け)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A card&apos;s cell as a screen reader reads it first in its row: %1 the row, %2 the player&apos;s name.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>open</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>This game was played with the coach on (Options &gt; Coach).</source>
        <translation>このゲームはコーチをオンにして遊ばれました（オプション &gt; コーチ）。</translation>
    </message>
</context>
<context>
    <name>Seat</name>
    <message>
        <source>Player %1</source>
        <translation>プレイヤ%1</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>QR Player Setup</source>
        <translation>QR プレイヤー設定</translation>
    </message>
    <message>
        <source>[ Player Setup ]</source>
        <translation>[ プレイヤー設定 ]</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>The setup&apos;s seat buttons, about 90 pixels wide, one line.</extracomment>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>人間</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>Standings</name>
    <message>
        <source>No game in play.</source>
        <translation>ゲームは行われていません。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A player&apos;s name and total.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>Game over. %1. %2</source>
        <extracomment>%1: both players&apos; names and totals; %2: who won, the sentence &quot;A draw.&quot; or &quot;Ann wins.&quot;</extracomment>
        <translation>ゲーム終了。%1。%2</translation>
    </message>
    <message>
        <source>A draw.</source>
        <translation>引き分けです。</translation>
    </message>
    <message>
        <source>%1 wins.</source>
        <translation>%1の勝ちです。</translation>
    </message>
    <message>
        <source>Round %1 of %2. %3. %4</source>
        <extracomment>%1: the round in play, %2: the rounds a game has, %3: both players&apos; names and totals, %4: who leads, the sentence &quot;Level.&quot; or &quot;Ann leads.&quot;</extracomment>
        <translation>ラウンド%1/%2。%3。%4</translation>
    </message>
    <message>
        <source>Level.</source>
        <translation>同点です。</translation>
    </message>
    <message>
        <source>%1 leads.</source>
        <translation>%1が首位です。</translation>
    </message>
</context>
</TS>
