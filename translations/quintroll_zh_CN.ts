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
</TS>
