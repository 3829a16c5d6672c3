<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>This desktop could not open the address %1.</source>
        <translation>此桌面无法打开地址 %1。</translation>
    </message>
    <message>
        <source>About Quintroll</source>
        <translation>关于 Quintroll</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>系统信息(&amp;S)...</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>系统信息暂时不可用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Aces</source>
        <translation>一点</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>二点</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>三点</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>四点</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>五点</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>六点</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>小计</translation>
    </message>
    <message>
        <source>BONUS</source>
        <translation>奖励分</translation>
    </message>
    <message>
        <source>NEW TOTAL</source>
        <translation>含奖励小计</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>葫芦</translation>
    </message>
    <message>
        <source>Low Straight</source>
        <translation>小顺</translation>
    </message>
    <message>
        <source>High Straight</source>
        <translation>大顺</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>三条</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>四条</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>机会</translation>
    </message>
    <message>
        <source>Quintroll (5 of a kind)</source>
        <translation>Quintroll (五条)</translation>
    </message>
    <message>
        <source>TOP TOTAL</source>
        <translation>上区总分</translation>
    </message>
    <message>
        <source>LOW TOTAL</source>
        <translation>下区总分</translation>
    </message>
    <message>
        <source>OVERALL TOTAL</source>
        <translation>总分</translation>
    </message>
</context>
<context>
    <name>Coach</name>
    <message>
        <source>Coach</source>
        <translation>教练</translation>
    </message>
    <message>
        <source>&amp;Show best</source>
        <translation>显示最佳(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Keep mine</source>
        <translation>保留我的选择(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Try again</source>
        <translation>重来(&amp;T)</translation>
    </message>
    <message>
        <source>Yours is %1.</source>
        <extracomment>%1: the choice&apos;s rank among all, as &quot;ranked 3 of 32&quot;.</extracomment>
        <translation>你的选择：%1。</translation>
    </message>
    <message>
        <source>Throwing with these dice held loses %1 points against the Expert&apos;s hold. %2</source>
        <extracomment>%1: the points lost, as &quot;1.25&quot;; %2: the hold&apos;s rank, as &quot;Yours is ranked 3 of 32.&quot;</extracomment>
        <translation>保留这些骰子再掷，比专家的保留方式损失 %1 分。%2</translation>
    </message>
    <message>
        <source>%1 loses %2 points against the Expert&apos;s row. %3</source>
        <extracomment>%1: the row chosen; %2: the points lost, as &quot;1.25&quot;; %3: the row&apos;s rank, as &quot;Yours is ranked 3 of 13.&quot;</extracomment>
        <translation>%1 比专家所选栏损失 %2 分。%3</translation>
    </message>
    <message>
        <source>%1 scores 0 while another open row scores more. %2</source>
        <extracomment>%1: the row chosen, which scores 0; %2: what it loses, the sentence above.</extracomment>
        <translation>%1 得 0 分，而另一个空栏能得更多分。%2</translation>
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
        <translation>用法：quintroll [选项]
双人骰子游戏，可与朋友或电脑对战。

  -h, --help     显示此帮助并退出
  -v, --version  显示版本并退出

菜单：
  文件  新游戏 (F2, Ctrl+N)、专家电脑、记分表 (F3)、战况 (F4)、
        退出 (Ctrl+X, Ctrl+Q)
  选项  标准节奏、快速节奏、单步、声音、教练、教练：超过 0.5 分、
        教练：超过 1 分、教练：超过 2 分、教练：超过 5 分
  帮助  玩法说明 (Ctrl+I, F1)、关于 (Ctrl+A)、提示 (Ctrl+H)

按键：空格键掷骰，1 到 5 保留或放开一颗骰子，上下方向键选择一栏，回车键
记分；Tab 键移动焦点；F10 打开菜单。单步模式下，按空格键或单击鼠标让
电脑继续。
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>The document %1 cannot be read.</source>
        <translation>无法读取文档 %1。</translation>
    </message>
    <message>
        <source>This desktop could not open the address %1.</source>
        <translation>此桌面无法打开地址 %1。</translation>
    </message>
</context>
<context>
    <name>DocumentViewer</name>
    <message>
        <source>Open in &amp;Browser</source>
        <translation>在浏览器中打开(&amp;B)</translation>
    </message>
    <message>
        <source>The web browser could not be started.</source>
        <translation>无法启动网页浏览器。</translation>
    </message>
</context>
<context>
    <name>EndOfGame</name>
    <message>
        <source>Draw!</source>
        <translation>平局！</translation>
    </message>
    <message>
        <source>End scores :</source>
        <translation>最终得分：</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Winner -&gt; %1</source>
        <translation>获胜者 -&gt; %1</translation>
    </message>
    <message>
        <source>End of Game!</source>
        <translation>游戏结束！</translation>
    </message>
    <message>
        <source>End scores: %1 %2, %3 %4. %5</source>
        <translation>最终得分：%1 %2，%3 %4。%5</translation>
    </message>
    <message>
        <source>Winner: %1.</source>
        <translation>获胜者：%1。</translation>
    </message>
    <message>
        <source>Congratulations %1!</source>
        <translation>恭喜 %1！</translation>
    </message>
</context>
<context>
    <name>Expert</name>
    <message>
        <source>The Expert is getting ready: usual play for now.</source>
        <translation>专家正在准备：暂时使用常规玩法。</translation>
    </message>
    <message>
        <source>The Expert&apos;s table cannot be used: usual play.</source>
        <translation>无法使用专家的数据表：使用常规玩法。</translation>
    </message>
    <message>
        <source>Expert Computer</source>
        <translation>专家电脑</translation>
    </message>
    <message>
        <source>%1 The computer plays at its usual level.</source>
        <translation>%1 电脑将以常规水平进行游戏。</translation>
    </message>
    <message>
        <source>The Expert&apos;s table changed: working it out again.</source>
        <translation>专家的数据表已更改：正在重新计算。</translation>
    </message>
    <message>
        <source>The Expert computer&apos;s table was never loaded.</source>
        <translation>专家电脑的数据表从未加载。</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>New Game</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Expert Computer</source>
        <translation>专家电脑</translation>
    </message>
    <message>
        <source>Score Sheet</source>
        <translation>记分表</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>战况</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>Instructions</source>
        <translation>玩法说明</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>: expected final score %1</source>
        <translation>：预期最终总分 %1</translation>
    </message>
    <message>
        <source>die %1 (%2)</source>
        <translation>第 %1 颗骰子 (%2)</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation>保留%1</translation>
    </message>
    <message>
        <source>Keep %1 and %2</source>
        <translation>保留%1和%2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>There is nothing to decide yet.</source>
        <translation>现在还没有需要决定的。</translation>
    </message>
    <message>
        <source>%1 There is no hint without it.</source>
        <translation>%1 没有数据表就无法提示。</translation>
    </message>
    <message>
        <source>The Expert is still getting ready.</source>
        <translation>专家仍在准备中。</translation>
    </message>
    <message>
        <source>Keep the framed dice</source>
        <translation>保留带框的骰子</translation>
    </message>
    <message>
        <source>Throw all five again</source>
        <translation>五颗骰子全部重掷</translation>
    </message>
    <message>
        <source>Take the framed row</source>
        <translation>选择带框的栏</translation>
    </message>
    <message>
        <source>The Expert&apos;s table cannot be used.</source>
        <translation>无法使用专家的数据表。</translation>
    </message>
</context>
<context>
    <name>HintTable</name>
    <message>
        <source>%1th</source>
        <extracomment>A place in a ranking: 1st, 2nd, 3rd, 4th, 11th, 21st …; each form a translation of its own.</extracomment>
        <translation>第 %1</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>第 %1</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>第 %1</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>第 %1</translation>
    </message>
    <message>
        <source>Throw all five again</source>
        <translation>五颗全部重掷</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <extracomment>A hold: %1 the faces kept, apart by spaces, as &quot;Keep 6 6&quot;.</extracomment>
        <translation>保留 %1</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>A row to score: %1 the row, %2 its points, as &quot;Chance for 21&quot;.</extracomment>
        <translation>%1 得 %2 分</translation>
    </message>
    <message>
        <source>Hint: every choice ranked</source>
        <translation>提示：所有选择的排名</translation>
    </message>
    <message>
        <source>%1 of %2, %3</source>
        <extracomment>%1: the place, as &quot;4th&quot;; %2: how many choices there are; %3: the points given up, as &quot;−2.73&quot;.</extracomment>
        <translation>%2 个中%1，%3</translation>
    </message>
    <message>
        <source>%1 (yours)</source>
        <extracomment>The player&apos;s own choice in the table.</extracomment>
        <translation>%1（你的）</translation>
    </message>
    <message>
        <source>%1 (%2&apos;s)</source>
        <extracomment>A player&apos;s choice in the table; %2: the player&apos;s name.</extracomment>
        <translation>%1（%2 的）</translation>
    </message>
    <message>
        <source>Your choice: %1</source>
        <extracomment>%1: where the choice stands, as &quot;4th of 18, −2.73&quot;.</extracomment>
        <translation>你的选择：%1</translation>
    </message>
    <message>
        <source>%1&apos;s choice: %2</source>
        <extracomment>%1: the player&apos;s name; %2: where the choice stands, as &quot;4th of 18, −2.73&quot;.</extracomment>
        <translation>%1 的选择：%2</translation>
    </message>
    <message>
        <source>The chances to win after each choice are being reckoned.</source>
        <translation>正在计算每个选择后的胜率。</translation>
    </message>
    <message>
        <source>The chances to win are exact: the game is over after each choice.</source>
        <translation>胜率是精确的：每个选择之后游戏都会结束。</translation>
    </message>
    <message>
        <source>Each chance to win is from %1 games played out, with a standard error of at most %2 %.</source>
        <extracomment>%1: the games played out (a large number); %2: the error in percent, as &quot;0.61&quot;.</extracomment>
        <translation>每个胜率来自 %1 局模拟对局，标准误差最多 %2%。</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A choice and its expected final score, as &quot;Keep 6 6, 187.4&quot;.</extracomment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>Best: %1.</source>
        <extracomment>For a screen reader: %1 the best three choices with their expected final scores, apart by &quot;; &quot;.</extracomment>
        <translation>最佳：%1。</translation>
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
        <translation>选择</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>预期</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>差值</translation>
    </message>
    <message>
        <source>Chance to win</source>
        <translation>胜率</translation>
    </message>
    <message>
        <source>Every choice ranked</source>
        <translation>所有选择的排名</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A chance to win in percent, %1 as &quot;48.2&quot;.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>The final total expected after each choice, best first.</source>
        <translation>每个选择之后的预期最终总分，最佳在前。</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>%1 is filled</source>
        <translation>%1 已填写</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>THROW DICE</source>
        <extracomment>A square button about 65 pixels wide, in two lines at most.</extracomment>
        <translation>掷骰子</translation>
    </message>
    <message>
        <source>Hold</source>
        <extracomment>The lamp under each die, about 50 pixels wide: one short word.</extracomment>
        <translation>保留</translation>
    </message>
    <message>
        <source>Throw</source>
        <extracomment>Beside the dice, about 40 pixels wide.</extracomment>
        <translation>掷骰</translation>
    </message>
    <message>
        <source>Game Setup</source>
        <extracomment>The status line, about 135 pixels wide: the two seats&apos; kinds.</extracomment>
        <translation>游戏设置</translation>
    </message>
    <message>
        <source>Leading Player :</source>
        <extracomment>The status line, about 130 pixels wide, the leader&apos;s name beside it.</extracomment>
        <translation>领先：</translation>
    </message>
    <message>
        <source>Exit?</source>
        <translation>退出？</translation>
    </message>
    <message>
        <source>Are you sure you want to Exit?</source>
        <translation>确定要退出吗？</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>玩家</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>专家</translation>
    </message>
    <message>
        <source>Comp</source>
        <translation>电脑</translation>
    </message>
    <message>
        <source>%1 vs. %2</source>
        <translation>%1 对 %2</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>平局</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>游戏区</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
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
        <translation>可选得分：无</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <extracomment>How many more rows the throw offers than the few read out.</extracomment>
        <translation>
            <numerusform>还有 %n 项</numerusform>
        </translation>
    </message>
    <message>
        <source>Offers: %1</source>
        <extracomment>%1: the best rows offered with their values, as &quot;Full House 25, Chance 21&quot;.</extracomment>
        <translation>可选得分：%1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>，</translation>
    </message>
    <message>
        <source>Die %1: %2, held</source>
        <extracomment>%1: the die&apos;s number, %2: its face.</extracomment>
        <translation>骰子 %1：%2，已保留</translation>
    </message>
    <message>
        <source>Die %1: %2, not held</source>
        <translation>骰子 %1：%2，未保留</translation>
    </message>
    <message>
        <source>Keeps none</source>
        <translation>不保留</translation>
    </message>
    <message>
        <source>Keeps %1</source>
        <extracomment>A computer&apos;s holds: %1 the faces it keeps, apart by spaces.</extracomment>
        <translation>保留 %1</translation>
    </message>
    <message>
        <source>%1 bonus %2 total %3</source>
        <extracomment>%1: the row scored with its value, %2: the bonus, %3: the seat&apos;s total. No commas: a reader pauses at each.</extracomment>
        <translation>%1 奖励 %2 总分 %3</translation>
    </message>
    <message>
        <source>%1 total %2</source>
        <extracomment>%1: the row scored with its value, %2: the seat&apos;s total. No commas: a reader pauses at each.</extracomment>
        <translation>%1 总分 %2</translation>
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
        <translation>%1 最终得分：%2</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <extracomment>%1: the player&apos;s name.</extracomment>
        <translation>轮到 %1</translation>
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
        <translation>新游戏</translation>
    </message>
    <message>
        <source>You are currently playing a game, are you sure you wish to start a new one?</source>
        <translation>当前游戏正在进行，确定要开始新游戏吗？</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>Pace as Described</source>
        <translation>标准节奏</translation>
    </message>
    <message>
        <source>Quick Pace</source>
        <translation>快速节奏</translation>
    </message>
    <message>
        <source>Step by Step</source>
        <translation>单步</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>教练</translation>
    </message>
    <message>
        <source>Coach Beyond 0.5 Points</source>
        <translation>教练：超过 0.5 分</translation>
    </message>
    <message>
        <source>Coach Beyond 1 Point</source>
        <translation>教练：超过 1 分</translation>
    </message>
    <message>
        <source>Coach Beyond 2 Points</source>
        <translation>教练：超过 2 分</translation>
    </message>
    <message>
        <source>Coach Beyond 5 Points</source>
        <translation>教练：超过 5 分</translation>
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
        <translation>未填</translation>
    </message>
    <message>
        <source>%1, offered</source>
        <extracomment>%1: the value a row offers.</extracomment>
        <translation>%1，可选</translation>
    </message>
    <message>
        <source>%1 name</source>
        <extracomment>The name box of a seat in the setup window; %1: the seat&apos;s heading, as &quot;Player 1&quot;.</extracomment>
        <translation>%1 的名字</translation>
    </message>
    <message>
        <source>not thrown</source>
        <translation>未掷</translation>
    </message>
    <message>
        <source>%1, held</source>
        <extracomment>%1: a die&apos;s face.</extracomment>
        <translation>%1，已保留</translation>
    </message>
    <message>
        <source>%1, keep</source>
        <extracomment>%1: a die&apos;s face, and whether it is held; the hint&apos;s frame advises keeping the die.</extracomment>
        <translation>%1，建议保留</translation>
    </message>
    <message>
        <source>%1, framed</source>
        <extracomment>%1: a row&apos;s value; the keyboard&apos;s frame is on the row.</extracomment>
        <translation>%1，已框选</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No player leads.</extracomment>
        <translation>无</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>骰子 %1</translation>
    </message>
    <message>
        <source>Hold lamp %1</source>
        <translation>保留灯 %1</translation>
    </message>
    <message>
        <source>flashing</source>
        <translation>闪烁</translation>
    </message>
    <message>
        <source>off</source>
        <translation>熄灭</translation>
    </message>
    <message>
        <source>throw %1 of %2</source>
        <extracomment>%1: the throw a press makes or the one rolling, %2: the throws a turn has.</extracomment>
        <translation>第 %1 次掷骰，共 %2 次</translation>
    </message>
    <message>
        <source>Score card</source>
        <translation>记分卡</translation>
    </message>
    <message>
        <source>Leading Player</source>
        <translation>领先</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
</context>
<context>
    <name>ReviewChart</name>
    <message>
        <source>Chart of the expected final total after each decision</source>
        <translation>每次决策后预期最终总分的图表</translation>
    </message>
    <message>
        <source>Expected final total</source>
        <translation>预期最终总分</translation>
    </message>
    <message>
        <source>a new card&apos;s average total (%1)</source>
        <translation>新记分卡的平均总分（%1）</translation>
    </message>
    <message>
        <source> (final total)</source>
        <translation>（最终总分）</translation>
    </message>
    <message>
        <source>Chart of the luck of the dice so far after each throw</source>
        <translation>每次掷骰后累计骰子运气的图表</translation>
    </message>
    <message>
        <source>Luck so far, points</source>
        <translation>累计运气，分</translation>
    </message>
    <message>
        <source>even luck (%1)</source>
        <translation>运气持平（%1）</translation>
    </message>
    <message>
        <source> (the game&apos;s luck)</source>
        <translation>（本局运气）</translation>
    </message>
    <message>
        <source>Chart of each player&apos;s chance to win after every throw and decision</source>
        <translation>每名玩家在每次掷骰和决策后的胜率图表</translation>
    </message>
    <message>
        <source>Chance to win, %</source>
        <translation>胜率，%</translation>
    </message>
    <message>
        <source>even chances (%1 %)</source>
        <translation>胜率均等（%1%）</translation>
    </message>
    <message>
        <source> (the result)</source>
        <translation>（结果）</translation>
    </message>
    <message>
        <source>%1 from %2 to %3%4, lowest %5</source>
        <extracomment>A player&apos;s line for a screen reader: %1 the name; %2 and %3 the first and last values; %4 &quot; (final total)&quot; or nothing; %5 the lowest value.</extracomment>
        <translation>%1 从 %2 到 %3%4，最低 %5</translation>
    </message>
    <message>
        <source>No decisions yet.</source>
        <translation>尚无决策。</translation>
    </message>
    <message>
        <source>; </source>
        <translation>；</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>轮</translation>
    </message>
</context>
<context>
    <name>ScoreSheet</name>
    <message>
        <source>Score Sheet</source>
        <translation>记分表</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>座位 %1</translation>
    </message>
    <message>
        <source>Game over: %1 wins, %2 to %3.</source>
        <extracomment>%1: the winner&apos;s name; %2 and %3: the winner&apos;s and the other&apos;s totals.</extracomment>
        <translation>游戏结束：%1 获胜，%2 比 %3。</translation>
    </message>
    <message>
        <source>Game over: a draw at %1.</source>
        <extracomment>%1: both players&apos; total.</extracomment>
        <translation>游戏结束：%1 分平局。</translation>
    </message>
    <message>
        <source>Round %1 of %2: %3 to play.</source>
        <extracomment>%1: the round in play; %2: the rounds a game has; %3: the name of the player at play.</extracomment>
        <translation>第 %1 轮，共 %2 轮：轮到 %3。</translation>
    </message>
    <message>
        <source>No game in play: File &gt; New Game starts one.</source>
        <extracomment>&quot;File &gt; New Game&quot; names the menu command as the menus show it.</extracomment>
        <translation>没有进行中的游戏：文件 &gt; 新游戏 可开始一局。</translation>
    </message>
    <message>
        <source>The Expert computer&apos;s table is still being read; the review shows once it is.</source>
        <translation>仍在读取专家电脑的数据表；读取完成后显示复盘。</translation>
    </message>
    <message>
        <source>%1 The review needs it; the score sheet works without it.</source>
        <extracomment>%1: why the Expert&apos;s table cannot be used, a sentence or more.</extracomment>
        <translation>%1 复盘需要它；记分表不需要它也能使用。</translation>
    </message>
    <message>
        <source>level with three of each face</source>
        <translation>与每种点数各三颗持平</translation>
    </message>
    <message>
        <source>%1 ahead of three of each face</source>
        <translation>比每种点数各三颗多 %1</translation>
    </message>
    <message>
        <source>%1 behind three of each face</source>
        <translation>比每种点数各三颗少 %1</translation>
    </message>
    <message>
        <source>%1: upper rows %2 in %3 of 6, %4</source>
        <extracomment>%1: the player&apos;s name; %2: the upper rows&apos; points; %3: how many of the six are filled; %4: how they stand against three of each face, as &quot;2 ahead of three of each face&quot;. What the bonus needs follows.</extracomment>
        <translation>%1：上区 %2 分，已填 %3/6，%4</translation>
    </message>
    <message>
        <source>; bonus %1 won</source>
        <extracomment>Follows the upper rows&apos; line; %1: the bonus won.</extracomment>
        <translation>；已获得奖励分 %1</translation>
    </message>
    <message>
        <source>; no bonus.</source>
        <translation>；无奖励分。</translation>
    </message>
    <message>
        <source>; %1 more for a bonus of %2.</source>
        <extracomment>Ends the upper rows&apos; line; %1: the points still needed; %2: the bonus they win.</extracomment>
        <translation>；还差 %1 分可得奖励分 %2。</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>轮</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>玩家</translation>
    </message>
    <message>
        <source>First throw</source>
        <translation>第一次掷骰</translation>
    </message>
    <message>
        <source>First throw&apos;s luck</source>
        <translation>第一次掷骰的运气</translation>
    </message>
    <message>
        <source>Held</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Expert held</source>
        <translation>专家保留</translation>
    </message>
    <message>
        <source>Hold cost</source>
        <translation>保留损失</translation>
    </message>
    <message>
        <source>Chance lost by hold</source>
        <translation>保留胜率损失</translation>
    </message>
    <message>
        <source>Final hand</source>
        <translation>最终组合</translation>
    </message>
    <message>
        <source>Second throw&apos;s luck</source>
        <translation>第二次掷骰的运气</translation>
    </message>
    <message>
        <source>Row taken</source>
        <translation>所选栏</translation>
    </message>
    <message>
        <source>Expert&apos;s row</source>
        <translation>专家所选栏</translation>
    </message>
    <message>
        <source>Row cost</source>
        <translation>选栏损失</translation>
    </message>
    <message>
        <source>Chance lost by row</source>
        <translation>选栏胜率损失</translation>
    </message>
    <message>
        <source>The Expert is the computer player (File &gt; Expert Computer) whose every choice gives the best final total on average; the cost of a hold or a row is the points it lost, on average, against the Expert&apos;s choice. A throw&apos;s luck is what its dice changed in the total expected under the Expert&apos;s play from there. Choose a decision in the table to see every choice ranked at its moment.</source>
        <translation>专家是一名电脑玩家（文件 &gt; 专家电脑），它的每个选择平均都能带来最佳的最终总分；保留或选栏的损失，是该选择与专家的选择相比平均损失的分数。一次掷骰的运气，是它掷出的骰子使按专家方式继续玩时预期的总分改变了多少。在表格中选择一个决策，即可看到该时刻所有选择的排名。</translation>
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
        <translation>无</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>row and points</comment>
        <extracomment>A row and its points, as &quot;Full House 25&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 chose as the Expert would every time.</source>
        <translation>%1 每次的选择都与专家相同。</translation>
    </message>
    <message>
        <source>%1&apos;s decisions cost %2 points against the Expert&apos;s: %3 by holds, %4 by rows.</source>
        <extracomment>%1: the player&apos;s name; %2: the points lost in all; %3 and %4: those lost by holds and by rows.</extracomment>
        <translation>%1 的决策比专家损失 %2 分：保留损失 %3 分，选栏损失 %4 分。</translation>
    </message>
    <message>
        <source>%1 %2 luck</source>
        <extracomment>%1: a plus or minus sign; %2: the points the dice&apos;s luck gave or took, as &quot;+ 3.2 luck&quot;.</extracomment>
        <translation>%1 运气 %2</translation>
    </message>
    <message>
        <source>now expects %1</source>
        <extracomment>%1: the total a player&apos;s game expects so far.</extracomment>
        <translation>当前预期 %1</translation>
    </message>
    <message>
        <source>%1 %2 = %3 expected %4 %5 %6 lost by decisions</source>
        <extracomment>A sum: %1 the player&apos;s name; %2 the final total or &quot;now expects 187.4&quot;; %3 a new card&apos;s expectation; %4 the luck, as &quot;+ 3.2 luck&quot;; %5 a minus sign; %6 the points lost by decisions.</extracomment>
        <translation>%1 %2 = 预期 %3 %4 %5 决策损失 %6</translation>
    </message>
    <message>
        <source>The chances to win are being reckoned.</source>
        <translation>正在计算胜率。</translation>
    </message>
    <message>
        <source>Chance to win: %1 %2 %, %3 %4 %</source>
        <extracomment>%1 and %3: the players&apos; names; %2 and %4: their chances in percent, as &quot;48.2&quot;.</extracomment>
        <translation>胜率：%1 %2%，%3 %4%</translation>
    </message>
    <message>
        <source> (standard error %1 %, %2 games played out)</source>
        <extracomment>Follows the chances to win; %1: the error in percent, as &quot;0.61&quot;; %2: the games played out.</extracomment>
        <translation>（标准误差 %1%，模拟 %2 局）</translation>
    </message>
    <message>
        <source>; %1 of %2 moves reckoned so far</source>
        <extracomment>Follows the chances to win while they are reckoned; %1 of %2 moves.</extracomment>
        <translation>；已计算 %2 步中的 %1 步</translation>
    </message>
    <message>
        <source>%1%2 %</source>
        <extracomment>A cost in the chance to win: %1 a minus sign or nothing; %2 percentage points, as &quot;4.5&quot;.</extracomment>
        <translation>%1%2%</translation>
    </message>
    <message>
        <source>Both cards</source>
        <translation>两张记分卡</translation>
    </message>
    <message>
        <source>Every decision against the Expert&apos;s</source>
        <translation>每个决策与专家的对比</translation>
    </message>
    <message>
        <source>&amp;Cards</source>
        <translation>记分卡(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>复盘(&amp;R)</translation>
    </message>
    <message>
        <source>C&amp;harts</source>
        <translation>图表(&amp;H)</translation>
    </message>
    <message>
        <source>%1 (to play)</source>
        <extracomment>A card&apos;s heading: %1 the player&apos;s name.</extracomment>
        <translation>%1（轮到）</translation>
    </message>
    <message>
        <source>%1 (winner)</source>
        <extracomment>A card&apos;s heading: %1 the player&apos;s name.</extracomment>
        <translation>%1（获胜）</translation>
    </message>
    <message>
        <source>%1 (draw)</source>
        <extracomment>A card&apos;s heading: %1 the player&apos;s name.</extracomment>
        <translation>%1（平局）</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A card&apos;s cell as a screen reader reads it first in its row: %1 the row, %2 the player&apos;s name.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>open</source>
        <translation>未填</translation>
    </message>
    <message>
        <source>This game was played with the coach on (Options &gt; Coach).</source>
        <translation>本局是在开启教练的情况下进行的（选项 &gt; 教练）。</translation>
    </message>
</context>
<context>
    <name>Seat</name>
    <message>
        <source>Player %1</source>
        <translation>玩家 %1</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>QR Player Setup</source>
        <translation>QR 玩家设置</translation>
    </message>
    <message>
        <source>[ Player Setup ]</source>
        <translation>[ 玩家设置 ]</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>The setup&apos;s seat buttons, about 90 pixels wide, one line.</extracomment>
        <translation>电脑</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>真人</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Standings</name>
    <message>
        <source>No game in play.</source>
        <translation>没有进行中的游戏。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A player&apos;s name and total.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>，</translation>
    </message>
    <message>
        <source>Game over. %1. %2</source>
        <extracomment>%1: both players&apos; names and totals; %2: who won, the sentence &quot;A draw.&quot; or &quot;Ann wins.&quot;</extracomment>
        <translation>游戏结束。%1。%2</translation>
    </message>
    <message>
        <source>A draw.</source>
        <translation>平局。</translation>
    </message>
    <message>
        <source>%1 wins.</source>
        <translation>%1 获胜。</translation>
    </message>
    <message>
        <source>Round %1 of %2. %3. %4</source>
        <extracomment>%1: the round in play, %2: the rounds a game has, %3: both players&apos; names and totals, %4: who leads, the sentence &quot;Level.&quot; or &quot;Ann leads.&quot;</extracomment>
        <translation>第 %1 轮，共 %2 轮。%3。%4</translation>
    </message>
    <message>
        <source>Level.</source>
        <translation>持平。</translation>
    </message>
    <message>
        <source>%1 leads.</source>
        <translation>%1 领先。</translation>
    </message>
</context>
</TS>
