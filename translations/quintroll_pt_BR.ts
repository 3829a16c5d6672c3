<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>About</name>
    <message>
        <source>This desktop could not open the address %1.</source>
        <translation>Este desktop não conseguiu abrir o endereço %1.</translation>
    </message>
    <message>
        <source>About Quintroll</source>
        <translation>Sobre o Quintroll</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Informações do &amp;sistema...</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>As informações do sistema não estão disponíveis no momento</translation>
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
        <translation>Uns</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Dois</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Três</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Quatros</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Cincos</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Seis</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>BONUS</source>
        <translation>BÔNUS</translation>
    </message>
    <message>
        <source>NEW TOTAL</source>
        <translation>NOVO TOTAL</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Low Straight</source>
        <translation>Sequência Baixa</translation>
    </message>
    <message>
        <source>High Straight</source>
        <translation>Sequência Alta</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>Trinca</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Quadra</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Quintroll (5 of a kind)</source>
        <translation>Quintroll (5 iguais)</translation>
    </message>
    <message>
        <source>TOP TOTAL</source>
        <translation>TOTAL SUPERIOR</translation>
    </message>
    <message>
        <source>LOW TOTAL</source>
        <translation>TOTAL INFERIOR</translation>
    </message>
    <message>
        <source>OVERALL TOTAL</source>
        <translation>TOTAL GERAL</translation>
    </message>
</context>
<context>
    <name>Coach</name>
    <message>
        <source>Coach</source>
        <translation>Treinador</translation>
    </message>
    <message>
        <source>&amp;Show best</source>
        <translation>&amp;Ver a melhor</translation>
    </message>
    <message>
        <source>&amp;Keep mine</source>
        <translation>&amp;Manter a minha</translation>
    </message>
    <message>
        <source>&amp;Try again</source>
        <translation>&amp;Tentar de novo</translation>
    </message>
    <message>
        <source>Yours is %1.</source>
        <extracomment>%1: the choice&apos;s rank among all, as &quot;ranked 3 of 32&quot;.</extracomment>
        <translation>Sua escolha: %1.</translation>
    </message>
    <message>
        <source>Throwing with these dice held loses %1 points against the Expert&apos;s hold. %2</source>
        <extracomment>%1: the points lost, as &quot;1.25&quot;; %2: the hold&apos;s rank, as &quot;Yours is ranked 3 of 32.&quot;</extracomment>
        <translation>Lançar mantendo esses dados perde %1 pontos em relação aos dados que o Especialista manteria. %2</translation>
    </message>
    <message>
        <source>%1 loses %2 points against the Expert&apos;s row. %3</source>
        <extracomment>%1: the row chosen; %2: the points lost, as &quot;1.25&quot;; %3: the row&apos;s rank, as &quot;Yours is ranked 3 of 13.&quot;</extracomment>
        <translation>%1 perde %2 pontos em relação à linha do Especialista. %3</translation>
    </message>
    <message>
        <source>%1 scores 0 while another open row scores more. %2</source>
        <extracomment>%1: the row chosen, which scores 0; %2: what it loses, the sentence above.</extracomment>
        <translation>%1 marca 0, enquanto outra linha aberta marca mais. %2</translation>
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
        <translation>Uso: quintroll [OPÇÃO]
Um jogo de dados para dois, contra um amigo ou contra o computador.

  -h, --help     mostra esta ajuda e sai
  -v, --version  mostra a versão e sai

Menus:
  Arquivo  Novo jogo (F2, Ctrl+N), Computador Especialista,
           Folha de pontos (F3), Placar (F4), Sair (Ctrl+X, Ctrl+Q)
  Opções   Ritmo padrão, Ritmo rápido, Passo a passo, Som, Treinador,
           Treinador acima de 0,5 ponto, Treinador acima de 1 ponto,
           Treinador acima de 2 pontos, Treinador acima de 5 pontos
  Ajuda    Instruções (Ctrl+I, F1), Sobre (Ctrl+A), Dica (Ctrl+H)

Teclas: Espaço lança, 1 a 5 mantêm ou soltam um dado, as setas para cima e
para baixo escolhem uma linha e Enter marca os pontos nela; Tab move o foco;
F10 abre os menus. No Passo a passo, Espaço ou um clique faz o computador
continuar.
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>The document %1 cannot be read.</source>
        <translation>Não é possível ler o documento %1.</translation>
    </message>
    <message>
        <source>This desktop could not open the address %1.</source>
        <translation>Este desktop não conseguiu abrir o endereço %1.</translation>
    </message>
</context>
<context>
    <name>DocumentViewer</name>
    <message>
        <source>Open in &amp;Browser</source>
        <translation>Abrir no &amp;navegador</translation>
    </message>
    <message>
        <source>The web browser could not be started.</source>
        <translation>Não foi possível iniciar o navegador.</translation>
    </message>
</context>
<context>
    <name>EndOfGame</name>
    <message>
        <source>Draw!</source>
        <translation>Empate!</translation>
    </message>
    <message>
        <source>End scores :</source>
        <translation>Placar final:</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Winner -&gt; %1</source>
        <translation>Vencedor -&gt; %1</translation>
    </message>
    <message>
        <source>End of Game!</source>
        <translation>Fim de jogo!</translation>
    </message>
    <message>
        <source>End scores: %1 %2, %3 %4. %5</source>
        <translation>Placar final: %1 %2, %3 %4. %5</translation>
    </message>
    <message>
        <source>Winner: %1.</source>
        <translation>Vencedor: %1.</translation>
    </message>
    <message>
        <source>Congratulations %1!</source>
        <translation>Parabéns, %1!</translation>
    </message>
</context>
<context>
    <name>Expert</name>
    <message>
        <source>The Expert is getting ready: usual play for now.</source>
        <translation>O Especialista está se preparando: por enquanto, jogo normal.</translation>
    </message>
    <message>
        <source>The Expert&apos;s table cannot be used: usual play.</source>
        <translation>A tabela do Especialista não pode ser usada: jogo normal.</translation>
    </message>
    <message>
        <source>Expert Computer</source>
        <translation>Computador Especialista</translation>
    </message>
    <message>
        <source>%1 The computer plays at its usual level.</source>
        <translation>%1 O computador joga no nível de sempre.</translation>
    </message>
    <message>
        <source>The Expert&apos;s table changed: working it out again.</source>
        <translation>A tabela do Especialista mudou: calculando de novo.</translation>
    </message>
    <message>
        <source>The Expert computer&apos;s table was never loaded.</source>
        <translation>A tabela do Especialista nunca foi carregada.</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>New Game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Expert Computer</source>
        <translation>Computador Especialista</translation>
    </message>
    <message>
        <source>Score Sheet</source>
        <translation>Folha de pontos</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Placar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>Instructions</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>: expected final score %1</source>
        <translation>: total final esperado %1</translation>
    </message>
    <message>
        <source>die %1 (%2)</source>
        <translation>dado %1 (%2)</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation>Manter %1</translation>
    </message>
    <message>
        <source>Keep %1 and %2</source>
        <translation>Manter %1 e %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>There is nothing to decide yet.</source>
        <translation>Ainda não há nada a decidir.</translation>
    </message>
    <message>
        <source>%1 There is no hint without it.</source>
        <translation>%1 Sem ela não há dica.</translation>
    </message>
    <message>
        <source>The Expert is still getting ready.</source>
        <translation>O Especialista ainda está se preparando.</translation>
    </message>
    <message>
        <source>Keep the framed dice</source>
        <translation>Manter os dados destacados</translation>
    </message>
    <message>
        <source>Throw all five again</source>
        <translation>Lançar os cinco de novo</translation>
    </message>
    <message>
        <source>Take the framed row</source>
        <translation>Marcar na linha destacada</translation>
    </message>
    <message>
        <source>The Expert&apos;s table cannot be used.</source>
        <translation>A tabela do Especialista não pode ser usada.</translation>
    </message>
</context>
<context>
    <name>HintTable</name>
    <message>
        <source>%1th</source>
        <extracomment>A place in a ranking: 1st, 2nd, 3rd, 4th, 11th, 21st …; each form a translation of its own.</extracomment>
        <translation>%1º</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1º</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1º</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1º</translation>
    </message>
    <message>
        <source>Throw all five again</source>
        <translation>Lançar os cinco de novo</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <extracomment>A hold: %1 the faces kept, apart by spaces, as &quot;Keep 6 6&quot;.</extracomment>
        <translation>Manter %1</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>A row to score: %1 the row, %2 its points, as &quot;Chance for 21&quot;.</extracomment>
        <translation>%1 com %2</translation>
    </message>
    <message>
        <source>Hint: every choice ranked</source>
        <translation>Dica: todas as escolhas em ordem</translation>
    </message>
    <message>
        <source>%1 of %2, %3</source>
        <extracomment>%1: the place, as &quot;4th&quot;; %2: how many choices there are; %3: the points given up, as &quot;−2.73&quot;.</extracomment>
        <translation>%1 de %2, %3</translation>
    </message>
    <message>
        <source>%1 (yours)</source>
        <extracomment>The player&apos;s own choice in the table.</extracomment>
        <translation>%1 (sua)</translation>
    </message>
    <message>
        <source>%1 (%2&apos;s)</source>
        <extracomment>A player&apos;s choice in the table; %2: the player&apos;s name.</extracomment>
        <translation>%1 (de %2)</translation>
    </message>
    <message>
        <source>Your choice: %1</source>
        <extracomment>%1: where the choice stands, as &quot;4th of 18, −2.73&quot;.</extracomment>
        <translation>Sua escolha: %1</translation>
    </message>
    <message>
        <source>%1&apos;s choice: %2</source>
        <extracomment>%1: the player&apos;s name; %2: where the choice stands, as &quot;4th of 18, −2.73&quot;.</extracomment>
        <translation>Escolha de %1: %2</translation>
    </message>
    <message>
        <source>The chances to win after each choice are being reckoned.</source>
        <translation>As chances de vencer após cada escolha estão sendo calculadas.</translation>
    </message>
    <message>
        <source>The chances to win are exact: the game is over after each choice.</source>
        <translation>As chances de vencer são exatas: o jogo termina após cada escolha.</translation>
    </message>
    <message>
        <source>Each chance to win is from %1 games played out, with a standard error of at most %2 %.</source>
        <extracomment>%1: the games played out (a large number); %2: the error in percent, as &quot;0.61&quot;.</extracomment>
        <translation>Cada chance de vencer vem de %1 jogos disputados até o fim, com erro padrão de no máximo %2 %.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A choice and its expected final score, as &quot;Keep 6 6, 187.4&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Best: %1.</source>
        <extracomment>For a screen reader: %1 the best three choices with their expected final scores, apart by &quot;; &quot;.</extracomment>
        <translation>Melhores: %1.</translation>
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
        <translation>Escolha</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Esperado</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferença</translation>
    </message>
    <message>
        <source>Chance to win</source>
        <translation>Chance de vencer</translation>
    </message>
    <message>
        <source>Every choice ranked</source>
        <translation>Todas as escolhas em ordem</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A chance to win in percent, %1 as &quot;48.2&quot;.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>The final total expected after each choice, best first.</source>
        <translation>O total final esperado após cada escolha, da melhor para a pior.</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>%1 is filled</source>
        <translation>%1: linha já preenchida</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>THROW DICE</source>
        <extracomment>A square button about 65 pixels wide, in two lines at most.</extracomment>
        <translation>LANÇAR DADOS</translation>
    </message>
    <message>
        <source>Hold</source>
        <extracomment>The lamp under each die, about 50 pixels wide: one short word.</extracomment>
        <translation>Manter</translation>
    </message>
    <message>
        <source>Throw</source>
        <extracomment>Beside the dice, about 40 pixels wide.</extracomment>
        <translation>Lance</translation>
    </message>
    <message>
        <source>Game Setup</source>
        <extracomment>The status line, about 135 pixels wide: the two seats&apos; kinds.</extracomment>
        <translation>Preparação do jogo</translation>
    </message>
    <message>
        <source>Leading Player :</source>
        <extracomment>The status line, about 130 pixels wide, the leader&apos;s name beside it.</extracomment>
        <translation>Na liderança:</translation>
    </message>
    <message>
        <source>Exit?</source>
        <translation>Sair?</translation>
    </message>
    <message>
        <source>Are you sure you want to Exit?</source>
        <translation>Tem certeza de que deseja sair?</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Espec.</translation>
    </message>
    <message>
        <source>Comp</source>
        <translation>Comp</translation>
    </message>
    <message>
        <source>%1 vs. %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Empate</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Mesa de jogo</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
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
        <translation>Ofertas: nenhuma</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <extracomment>How many more rows the throw offers than the few read out.</extracomment>
        <translation>
            <numerusform>mais %n</numerusform>
            <numerusform>mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Offers: %1</source>
        <extracomment>%1: the best rows offered with their values, as &quot;Full House 25, Chance 21&quot;.</extracomment>
        <translation>Ofertas: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Die %1: %2, held</source>
        <extracomment>%1: the die&apos;s number, %2: its face.</extracomment>
        <translation>Dado %1: %2, mantido</translation>
    </message>
    <message>
        <source>Die %1: %2, not held</source>
        <translation>Dado %1: %2, não mantido</translation>
    </message>
    <message>
        <source>Keeps none</source>
        <translation>Não mantém nenhum</translation>
    </message>
    <message>
        <source>Keeps %1</source>
        <extracomment>A computer&apos;s holds: %1 the faces it keeps, apart by spaces.</extracomment>
        <translation>Mantém %1</translation>
    </message>
    <message>
        <source>%1 bonus %2 total %3</source>
        <extracomment>%1: the row scored with its value, %2: the bonus, %3: the seat&apos;s total. No commas: a reader pauses at each.</extracomment>
        <translation>%1 bônus %2 total %3</translation>
    </message>
    <message>
        <source>%1 total %2</source>
        <extracomment>%1: the row scored with its value, %2: the seat&apos;s total. No commas: a reader pauses at each.</extracomment>
        <translation>%1 total %2</translation>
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
        <translation>%1 Placar final: %2</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <extracomment>%1: the player&apos;s name.</extracomment>
        <translation>Vez de %1</translation>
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
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>You are currently playing a game, are you sure you wish to start a new one?</source>
        <translation>Há um jogo em andamento. Tem certeza de que deseja começar um novo?</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>Pace as Described</source>
        <translation>Ritmo padrão</translation>
    </message>
    <message>
        <source>Quick Pace</source>
        <translation>Ritmo rápido</translation>
    </message>
    <message>
        <source>Step by Step</source>
        <translation>Passo a passo</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Treinador</translation>
    </message>
    <message>
        <source>Coach Beyond 0.5 Points</source>
        <translation>Treinador acima de 0,5 ponto</translation>
    </message>
    <message>
        <source>Coach Beyond 1 Point</source>
        <translation>Treinador acima de 1 ponto</translation>
    </message>
    <message>
        <source>Coach Beyond 2 Points</source>
        <translation>Treinador acima de 2 pontos</translation>
    </message>
    <message>
        <source>Coach Beyond 5 Points</source>
        <translation>Treinador acima de 5 pontos</translation>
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
        <translation>vazio</translation>
    </message>
    <message>
        <source>open</source>
        <translation>aberta</translation>
    </message>
    <message>
        <source>%1, offered</source>
        <extracomment>%1: the value a row offers.</extracomment>
        <translation>%1, oferecido</translation>
    </message>
    <message>
        <source>%1 name</source>
        <extracomment>The name box of a seat in the setup window; %1: the seat&apos;s heading, as &quot;Player 1&quot;.</extracomment>
        <translation>Nome de %1</translation>
    </message>
    <message>
        <source>not thrown</source>
        <translation>não lançado</translation>
    </message>
    <message>
        <source>%1, held</source>
        <extracomment>%1: a die&apos;s face.</extracomment>
        <translation>%1, mantido</translation>
    </message>
    <message>
        <source>%1, keep</source>
        <extracomment>%1: a die&apos;s face, and whether it is held; the hint&apos;s frame advises keeping the die.</extracomment>
        <translation>%1, manter</translation>
    </message>
    <message>
        <source>%1, framed</source>
        <extracomment>%1: a row&apos;s value; the keyboard&apos;s frame is on the row.</extracomment>
        <translation>%1, em destaque</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No player leads.</extracomment>
        <translation>ninguém</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Dado %1</translation>
    </message>
    <message>
        <source>Hold lamp %1</source>
        <translation>Lâmpada Manter %1</translation>
    </message>
    <message>
        <source>flashing</source>
        <translation>piscando</translation>
    </message>
    <message>
        <source>off</source>
        <translation>apagada</translation>
    </message>
    <message>
        <source>throw %1 of %2</source>
        <extracomment>%1: the throw a press makes or the one rolling, %2: the throws a turn has.</extracomment>
        <translation>lançamento %1 de %2</translation>
    </message>
    <message>
        <source>Score card</source>
        <translation>Cartela</translation>
    </message>
    <message>
        <source>Leading Player</source>
        <translation>Na liderança</translation>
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
        <translation>Gráfico do total final esperado após cada decisão</translation>
    </message>
    <message>
        <source>Expected final total</source>
        <translation>Total final esperado</translation>
    </message>
    <message>
        <source>a new card&apos;s average total (%1)</source>
        <translation>total médio de uma cartela nova (%1)</translation>
    </message>
    <message>
        <source> (final total)</source>
        <translation> (total final)</translation>
    </message>
    <message>
        <source>Chart of the luck of the dice so far after each throw</source>
        <translation>Gráfico da sorte dos dados até agora, após cada lançamento</translation>
    </message>
    <message>
        <source>Luck so far, points</source>
        <translation>Sorte até agora, pontos</translation>
    </message>
    <message>
        <source>even luck (%1)</source>
        <translation>sorte neutra (%1)</translation>
    </message>
    <message>
        <source> (the game&apos;s luck)</source>
        <translation> (a sorte do jogo)</translation>
    </message>
    <message>
        <source>Chart of each player&apos;s chance to win after every throw and decision</source>
        <translation>Gráfico da chance de vencer de cada jogador após cada lançamento e decisão</translation>
    </message>
    <message>
        <source>Chance to win, %</source>
        <translation>Chance de vencer, %</translation>
    </message>
    <message>
        <source>even chances (%1 %)</source>
        <translation>chances iguais (%1 %)</translation>
    </message>
    <message>
        <source> (the result)</source>
        <translation> (o resultado)</translation>
    </message>
    <message>
        <source>%1 from %2 to %3%4, lowest %5</source>
        <extracomment>A player&apos;s line for a screen reader: %1 the name; %2 and %3 the first and last values; %4 &quot; (final total)&quot; or nothing; %5 the lowest value.</extracomment>
        <translation>%1 de %2 a %3%4, mínimo %5</translation>
    </message>
    <message>
        <source>No decisions yet.</source>
        <translation>Nenhuma decisão ainda.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Rodada</translation>
    </message>
</context>
<context>
    <name>ScoreSheet</name>
    <message>
        <source>Score Sheet</source>
        <translation>Folha de pontos</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Lugar %1</translation>
    </message>
    <message>
        <source>Game over: %1 wins, %2 to %3.</source>
        <extracomment>%1: the winner&apos;s name; %2 and %3: the winner&apos;s and the other&apos;s totals.</extracomment>
        <translation>Fim de jogo: %1 vence, %2 a %3.</translation>
    </message>
    <message>
        <source>Game over: a draw at %1.</source>
        <extracomment>%1: both players&apos; total.</extracomment>
        <translation>Fim de jogo: empate em %1.</translation>
    </message>
    <message>
        <source>Round %1 of %2: %3 to play.</source>
        <extracomment>%1: the round in play; %2: the rounds a game has; %3: the name of the player at play.</extracomment>
        <translation>Rodada %1 de %2: vez de %3.</translation>
    </message>
    <message>
        <source>No game in play: File &gt; New Game starts one.</source>
        <extracomment>&quot;File &gt; New Game&quot; names the menu command as the menus show it.</extracomment>
        <translation>Nenhum jogo em andamento: Arquivo &gt; Novo jogo inicia um.</translation>
    </message>
    <message>
        <source>The Expert computer&apos;s table is still being read; the review shows once it is.</source>
        <translation>A tabela do Especialista ainda está sendo lida; a revisão aparece assim que estiver pronta.</translation>
    </message>
    <message>
        <source>%1 The review needs it; the score sheet works without it.</source>
        <extracomment>%1: why the Expert&apos;s table cannot be used, a sentence or more.</extracomment>
        <translation>%1 A revisão precisa dela; a folha de pontos funciona sem ela.</translation>
    </message>
    <message>
        <source>level with three of each face</source>
        <translation>empatado com três de cada face</translation>
    </message>
    <message>
        <source>%1 ahead of three of each face</source>
        <translation>%1 à frente de três de cada face</translation>
    </message>
    <message>
        <source>%1 behind three of each face</source>
        <translation>%1 atrás de três de cada face</translation>
    </message>
    <message>
        <source>%1: upper rows %2 in %3 of 6, %4</source>
        <extracomment>%1: the player&apos;s name; %2: the upper rows&apos; points; %3: how many of the six are filled; %4: how they stand against three of each face, as &quot;2 ahead of three of each face&quot;. What the bonus needs follows.</extracomment>
        <translation>%1: parte superior %2 em %3 de 6 linhas, %4</translation>
    </message>
    <message>
        <source>; bonus %1 won</source>
        <extracomment>Follows the upper rows&apos; line; %1: the bonus won.</extracomment>
        <translation>; bônus de %1 ganho</translation>
    </message>
    <message>
        <source>; no bonus.</source>
        <translation>; sem bônus.</translation>
    </message>
    <message>
        <source>; %1 more for a bonus of %2.</source>
        <extracomment>Ends the upper rows&apos; line; %1: the points still needed; %2: the bonus they win.</extracomment>
        <translation>; faltam %1 para um bônus de %2.</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Rodada</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>First throw</source>
        <translation>1º lançamento</translation>
    </message>
    <message>
        <source>First throw&apos;s luck</source>
        <translation>Sorte no 1º</translation>
    </message>
    <message>
        <source>Held</source>
        <translation>Mantidos</translation>
    </message>
    <message>
        <source>Expert held</source>
        <translation>Especialista manteve</translation>
    </message>
    <message>
        <source>Hold cost</source>
        <translation>Custo de manter</translation>
    </message>
    <message>
        <source>Chance lost by hold</source>
        <translation>Chance perdida ao manter</translation>
    </message>
    <message>
        <source>Final hand</source>
        <translation>Mão final</translation>
    </message>
    <message>
        <source>Second throw&apos;s luck</source>
        <translation>Sorte no 2º</translation>
    </message>
    <message>
        <source>Row taken</source>
        <translation>Linha escolhida</translation>
    </message>
    <message>
        <source>Expert&apos;s row</source>
        <translation>Linha do Especialista</translation>
    </message>
    <message>
        <source>Row cost</source>
        <translation>Custo da linha</translation>
    </message>
    <message>
        <source>Chance lost by row</source>
        <translation>Chance perdida na linha</translation>
    </message>
    <message>
        <source>The Expert is the computer player (File &gt; Expert Computer) whose every choice gives the best final total on average; the cost of a hold or a row is the points it lost, on average, against the Expert&apos;s choice. A throw&apos;s luck is what its dice changed in the total expected under the Expert&apos;s play from there. Choose a decision in the table to see every choice ranked at its moment.</source>
        <translation>O Especialista é o jogador computador (Arquivo &gt; Computador Especialista) em que cada escolha dá, em média, o melhor total final; o custo de manter dados ou de uma linha é o que se perdeu em pontos, em média, em relação à escolha do Especialista. A sorte de um lançamento é o que seus dados mudaram no total esperado jogando como o Especialista dali em diante. Escolha uma decisão na tabela para ver todas as escolhas em ordem naquele momento.</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vazio</translation>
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
        <translation>nenhum</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>row and points</comment>
        <extracomment>A row and its points, as &quot;Full House 25&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 chose as the Expert would every time.</source>
        <translation>%1 escolheu sempre como o Especialista.</translation>
    </message>
    <message>
        <source>%1&apos;s decisions cost %2 points against the Expert&apos;s: %3 by holds, %4 by rows.</source>
        <extracomment>%1: the player&apos;s name; %2: the points lost in all; %3 and %4: those lost by holds and by rows.</extracomment>
        <translation>As decisões de %1 custaram %2 pontos em relação às do Especialista: %3 ao manter, %4 nas linhas.</translation>
    </message>
    <message>
        <source>%1 %2 luck</source>
        <extracomment>%1: a plus or minus sign; %2: the points the dice&apos;s luck gave or took, as &quot;+ 3.2 luck&quot;.</extracomment>
        <translation>%1 %2 de sorte</translation>
    </message>
    <message>
        <source>now expects %1</source>
        <extracomment>%1: the total a player&apos;s game expects so far.</extracomment>
        <translation>agora espera %1</translation>
    </message>
    <message>
        <source>%1 %2 = %3 expected %4 %5 %6 lost by decisions</source>
        <extracomment>A sum: %1 the player&apos;s name; %2 the final total or &quot;now expects 187.4&quot;; %3 a new card&apos;s expectation; %4 the luck, as &quot;+ 3.2 luck&quot;; %5 a minus sign; %6 the points lost by decisions.</extracomment>
        <translation>%1 %2 = %3 esperado %4 %5 %6 perdido nas decisões</translation>
    </message>
    <message>
        <source>The chances to win are being reckoned.</source>
        <translation>As chances de vencer estão sendo calculadas.</translation>
    </message>
    <message>
        <source>Chance to win: %1 %2 %, %3 %4 %</source>
        <extracomment>%1 and %3: the players&apos; names; %2 and %4: their chances in percent, as &quot;48.2&quot;.</extracomment>
        <translation>Chance de vencer: %1 %2 %, %3 %4 %</translation>
    </message>
    <message>
        <source> (standard error %1 %, %2 games played out)</source>
        <extracomment>Follows the chances to win; %1: the error in percent, as &quot;0.61&quot;; %2: the games played out.</extracomment>
        <translation> (erro padrão %1 %, %2 jogos disputados até o fim)</translation>
    </message>
    <message>
        <source>; %1 of %2 moves reckoned so far</source>
        <extracomment>Follows the chances to win while they are reckoned; %1 of %2 moves.</extracomment>
        <translation>; %1 de %2 jogadas calculadas até agora</translation>
    </message>
    <message>
        <source>%1%2 %</source>
        <extracomment>A cost in the chance to win: %1 a minus sign or nothing; %2 percentage points, as &quot;4.5&quot;.</extracomment>
        <translation>%1%2 %</translation>
    </message>
    <message>
        <source>Both cards</source>
        <translation>As duas cartelas</translation>
    </message>
    <message>
        <source>Every decision against the Expert&apos;s</source>
        <translation>Cada decisão em relação à do Especialista</translation>
    </message>
    <message>
        <source>&amp;Cards</source>
        <translation>&amp;Cartelas</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Revisão</translation>
    </message>
    <message>
        <source>C&amp;harts</source>
        <translation>&amp;Gráficos</translation>
    </message>
    <message>
        <source>%1 (to play)</source>
        <extracomment>A card&apos;s heading: %1 the player&apos;s name.</extracomment>
        <translation>%1 (da vez)</translation>
    </message>
    <message>
        <source>%1 (winner)</source>
        <extracomment>A card&apos;s heading: %1 the player&apos;s name.</extracomment>
        <translation>%1 (vencedor)</translation>
    </message>
    <message>
        <source>%1 (draw)</source>
        <extracomment>A card&apos;s heading: %1 the player&apos;s name.</extracomment>
        <translation>%1 (empate)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A card&apos;s cell as a screen reader reads it first in its row: %1 the row, %2 the player&apos;s name.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>open</source>
        <translation>aberta</translation>
    </message>
    <message>
        <source>This game was played with the coach on (Options &gt; Coach).</source>
        <translation>Este jogo foi jogado com o treinador ligado (Opções &gt; Treinador).</translation>
    </message>
</context>
<context>
    <name>Seat</name>
    <message>
        <source>Player %1</source>
        <translation>Jogador %1</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>QR Player Setup</source>
        <translation>QR Configurar jogadores</translation>
    </message>
    <message>
        <source>[ Player Setup ]</source>
        <translation>[ Configurar jogadores ]</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>The setup&apos;s seat buttons, about 90 pixels wide, one line.</extracomment>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Humano</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Standings</name>
    <message>
        <source>No game in play.</source>
        <translation>Nenhum jogo em andamento.</translation>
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
        <translation>Fim de jogo. %1. %2</translation>
    </message>
    <message>
        <source>A draw.</source>
        <translation>Empate.</translation>
    </message>
    <message>
        <source>%1 wins.</source>
        <translation>%1 vence.</translation>
    </message>
    <message>
        <source>Round %1 of %2. %3. %4</source>
        <extracomment>%1: the round in play, %2: the rounds a game has, %3: both players&apos; names and totals, %4: who leads, the sentence &quot;Level.&quot; or &quot;Ann leads.&quot;</extracomment>
        <translation>Rodada %1 de %2. %3. %4</translation>
    </message>
    <message>
        <source>Level.</source>
        <translation>Empate.</translation>
    </message>
    <message>
        <source>%1 leads.</source>
        <translation>%1 lidera.</translation>
    </message>
</context>
</TS>
