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
</TS>
