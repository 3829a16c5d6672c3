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
</TS>
