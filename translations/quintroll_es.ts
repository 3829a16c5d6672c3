<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>About</name>
    <message>
        <source>This desktop could not open the address %1.</source>
        <translation>Este escritorio no ha podido abrir la dirección %1.</translation>
    </message>
    <message>
        <source>About Quintroll</source>
        <translation>Acerca de Quintroll</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Información del sistema...</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La información del sistema no está disponible en este momento</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Aces</source>
        <translation>Unos</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Doses</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Treses</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Cuatros</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Cincos</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Seises</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>BONUS</source>
        <translation>BONO</translation>
    </message>
    <message>
        <source>NEW TOTAL</source>
        <translation>NUEVO TOTAL</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Low Straight</source>
        <translation>Escalera corta</translation>
    </message>
    <message>
        <source>High Straight</source>
        <translation>Escalera larga</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>Trío</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Póquer</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Quintroll (5 of a kind)</source>
        <translation>Quintroll (5 iguales)</translation>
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
        <translation>TOTAL GENERAL</translation>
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
        <translation>Uso: quintroll [OPCIÓN]
Un juego de dados para dos, contra un amigo o contra el ordenador.

  -h, --help     muestra esta ayuda y sale
  -v, --version  muestra la versión y sale

Menús:
  Archivo   Nueva partida (F2, Ctrl+N), Ordenador experto,
            Hoja de puntuación (F3), Marcador (F4), Salir (Ctrl+X, Ctrl+Q)
  Opciones  Ritmo original, Ritmo rápido, Paso a paso, Sonido, Entrenador,
            Entrenador por encima de 0,5 puntos,
            Entrenador por encima de 1 punto,
            Entrenador por encima de 2 puntos,
            Entrenador por encima de 5 puntos
  Ayuda     Instrucciones (Ctrl+I, F1), Acerca de (Ctrl+A), Pista (Ctrl+H)

Teclas: Espacio tira, del 1 al 5 guardan o liberan un dado, Arriba y Abajo
eligen una casilla e Intro la anota; Tab mueve el foco; F10 abre los menús.
En Paso a paso, Espacio o un clic deja seguir al ordenador.
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>The document %1 cannot be read.</source>
        <translation>No se puede leer el documento %1.</translation>
    </message>
    <message>
        <source>This desktop could not open the address %1.</source>
        <translation>Este escritorio no ha podido abrir la dirección %1.</translation>
    </message>
</context>
<context>
    <name>DocumentViewer</name>
    <message>
        <source>Open in &amp;Browser</source>
        <translation>Abrir en el &amp;navegador</translation>
    </message>
    <message>
        <source>The web browser could not be started.</source>
        <translation>No se ha podido iniciar el navegador web.</translation>
    </message>
</context>
<context>
    <name>EndOfGame</name>
    <message>
        <source>Draw!</source>
        <translation>¡Empate!</translation>
    </message>
    <message>
        <source>End scores :</source>
        <translation>Puntuaciones finales:</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Winner -&gt; %1</source>
        <translation>Ganador -&gt; %1</translation>
    </message>
    <message>
        <source>End of Game!</source>
        <translation>¡Fin de la partida!</translation>
    </message>
    <message>
        <source>End scores: %1 %2, %3 %4. %5</source>
        <translation>Puntuaciones finales: %1 %2, %3 %4. %5</translation>
    </message>
    <message>
        <source>Winner: %1.</source>
        <translation>Ganador: %1.</translation>
    </message>
    <message>
        <source>Congratulations %1!</source>
        <translation>¡Enhorabuena, %1!</translation>
    </message>
</context>
<context>
    <name>Expert</name>
    <message>
        <source>The Expert is getting ready: usual play for now.</source>
        <translation>El Experto se está preparando: por ahora, juego habitual.</translation>
    </message>
    <message>
        <source>The Expert&apos;s table cannot be used: usual play.</source>
        <translation>La tabla del Experto no se puede usar: juego habitual.</translation>
    </message>
    <message>
        <source>Expert Computer</source>
        <translation>Ordenador experto</translation>
    </message>
    <message>
        <source>%1 The computer plays at its usual level.</source>
        <translation>%1 El ordenador juega a su nivel habitual.</translation>
    </message>
    <message>
        <source>The Expert&apos;s table changed: working it out again.</source>
        <translation>La tabla del Experto ha cambiado: se vuelve a calcular.</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Expert Computer</source>
        <translation>Ordenador experto</translation>
    </message>
    <message>
        <source>Score Sheet</source>
        <translation>Hoja de puntuación</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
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
        <translation>Guarda %1</translation>
    </message>
    <message>
        <source>Keep %1 and %2</source>
        <translation>Guarda %1 y %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>There is nothing to decide yet.</source>
        <translation>Todavía no hay nada que decidir.</translation>
    </message>
    <message>
        <source>%1 There is no hint without it.</source>
        <translation>%1 Sin ella no hay pista.</translation>
    </message>
    <message>
        <source>The Expert is still getting ready.</source>
        <translation>El Experto todavía se está preparando.</translation>
    </message>
    <message>
        <source>Keep the framed dice</source>
        <translation>Guarda los dados enmarcados</translation>
    </message>
    <message>
        <source>Throw all five again</source>
        <translation>Vuelve a tirar los cinco</translation>
    </message>
    <message>
        <source>Take the framed row</source>
        <translation>Elige la casilla enmarcada</translation>
    </message>
    <message>
        <source>The Expert&apos;s table cannot be used.</source>
        <translation>La tabla del Experto no se puede usar.</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>%1 is filled</source>
        <translation>%1: casilla ya ocupada</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>THROW DICE</source>
        <extracomment>A square button about 65 pixels wide, in two lines at most.</extracomment>
        <translation>TIRAR DADOS</translation>
    </message>
    <message>
        <source>Hold</source>
        <extracomment>The lamp under each die, about 50 pixels wide: one short word.</extracomment>
        <translation>Guarda</translation>
    </message>
    <message>
        <source>Throw</source>
        <extracomment>Beside the dice, about 40 pixels wide.</extracomment>
        <translation>Tirada</translation>
    </message>
    <message>
        <source>Game Setup</source>
        <extracomment>The status line, about 135 pixels wide: the two seats&apos; kinds.</extracomment>
        <translation>Preparar partida</translation>
    </message>
    <message>
        <source>Leading Player :</source>
        <extracomment>The status line, about 130 pixels wide, the leader&apos;s name beside it.</extracomment>
        <translation>En cabeza:</translation>
    </message>
    <message>
        <source>Exit?</source>
        <translation>¿Salir?</translation>
    </message>
    <message>
        <source>Are you sure you want to Exit?</source>
        <translation>¿Seguro que quieres salir?</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>Comp</source>
        <translation>Ord.</translation>
    </message>
    <message>
        <source>%1 vs. %2</source>
        <translation>%1 vs. %2</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Empate</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
</context>
<context>
    <name>NewGame</name>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>You are currently playing a game, are you sure you wish to start a new one?</source>
        <translation>Hay una partida en juego, ¿seguro que quieres empezar otra?</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>Pace as Described</source>
        <translation>Ritmo original</translation>
    </message>
    <message>
        <source>Quick Pace</source>
        <translation>Ritmo rápido</translation>
    </message>
    <message>
        <source>Step by Step</source>
        <translation>Paso a paso</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Entrenador</translation>
    </message>
    <message>
        <source>Coach Beyond 0.5 Points</source>
        <translation>Entrenador por encima de 0,5 puntos</translation>
    </message>
    <message>
        <source>Coach Beyond 1 Point</source>
        <translation>Entrenador por encima de 1 punto</translation>
    </message>
    <message>
        <source>Coach Beyond 2 Points</source>
        <translation>Entrenador por encima de 2 puntos</translation>
    </message>
    <message>
        <source>Coach Beyond 5 Points</source>
        <translation>Entrenador por encima de 5 puntos</translation>
    </message>
</context>
<context>
    <name>Seat</name>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>QR Player Setup</source>
        <translation>QR Configuración de jugadores</translation>
    </message>
    <message>
        <source>[ Player Setup ]</source>
        <translation>[ Configuración de jugadores ]</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>The setup&apos;s seat buttons, about 90 pixels wide, one line.</extracomment>
        <translation>Ordenador</translation>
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
