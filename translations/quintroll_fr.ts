<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>About</name>
    <message>
        <source>This desktop could not open the address %1.</source>
        <translation>Ce bureau n&apos;a pas pu ouvrir l&apos;adresse %1.</translation>
    </message>
    <message>
        <source>About Quintroll</source>
        <translation>À propos de Quintroll</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Informations &amp;système...</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment</translation>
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
        <translation>As</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>BONUS</source>
        <translation>BONUS</translation>
    </message>
    <message>
        <source>NEW TOTAL</source>
        <translation>NOUVEAU TOTAL</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Low Straight</source>
        <translation>Petite suite</translation>
    </message>
    <message>
        <source>High Straight</source>
        <translation>Grande suite</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Quintroll (5 of a kind)</source>
        <translation>Quintroll (5 identiques)</translation>
    </message>
    <message>
        <source>TOP TOTAL</source>
        <translation>TOTAL HAUT</translation>
    </message>
    <message>
        <source>LOW TOTAL</source>
        <translation>TOTAL BAS</translation>
    </message>
    <message>
        <source>OVERALL TOTAL</source>
        <translation>TOTAL GÉNÉRAL</translation>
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
        <translation>Utilisation : quintroll [OPTION]
Un jeu de dés à deux, contre un ami ou contre l&apos;ordinateur.

  -h, --help     afficher cette aide et quitter
  -v, --version  afficher la version et quitter

Menus :
  Fichier  Nouvelle partie (F2, Ctrl+N), Ordinateur expert,
           Feuille de score (F3), Classement (F4), Quitter (Ctrl+X, Ctrl+Q)
  Options  Rythme d&apos;origine, Rythme rapide, Pas à pas, Son, Coach,
           Coach au-delà de 0,5 point, Coach au-delà de 1 point,
           Coach au-delà de 2 points, Coach au-delà de 5 points
  Aide     Mode d&apos;emploi (Ctrl+I, F1), À propos (Ctrl+A), Indice (Ctrl+H)

Touches : Espace lance les dés, 1 à 5 gardent ou libèrent un dé, Haut et Bas
choisissent une ligne et Entrée la marque ; Tab déplace le focus ; F10
ouvre les menus. En Pas à pas, Espace ou un clic laisse l&apos;ordinateur
continuer.
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>The document %1 cannot be read.</source>
        <translation>Le document %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>This desktop could not open the address %1.</source>
        <translation>Ce bureau n&apos;a pas pu ouvrir l&apos;adresse %1.</translation>
    </message>
</context>
<context>
    <name>DocumentViewer</name>
    <message>
        <source>Open in &amp;Browser</source>
        <translation>Ouvrir dans le &amp;navigateur</translation>
    </message>
    <message>
        <source>The web browser could not be started.</source>
        <translation>Le navigateur web n&apos;a pas pu être lancé.</translation>
    </message>
</context>
<context>
    <name>EndOfGame</name>
    <message>
        <source>Draw!</source>
        <translation>Égalité !</translation>
    </message>
    <message>
        <source>End scores :</source>
        <translation>Scores finaux :</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Winner -&gt; %1</source>
        <translation>Gagnant -&gt; %1</translation>
    </message>
    <message>
        <source>End of Game!</source>
        <translation>Fin de la partie !</translation>
    </message>
    <message>
        <source>End scores: %1 %2, %3 %4. %5</source>
        <translation>Scores finaux : %1 %2, %3 %4. %5</translation>
    </message>
    <message>
        <source>Winner: %1.</source>
        <translation>Gagnant : %1.</translation>
    </message>
    <message>
        <source>Congratulations %1!</source>
        <translation>Félicitations %1 !</translation>
    </message>
</context>
<context>
    <name>Expert</name>
    <message>
        <source>The Expert is getting ready: usual play for now.</source>
        <translation>L&apos;Expert se prépare : jeu habituel pour l&apos;instant.</translation>
    </message>
    <message>
        <source>The Expert&apos;s table cannot be used: usual play.</source>
        <translation>La table de l&apos;Expert est inutilisable : jeu habituel.</translation>
    </message>
    <message>
        <source>Expert Computer</source>
        <translation>Ordinateur expert</translation>
    </message>
    <message>
        <source>%1 The computer plays at its usual level.</source>
        <translation>%1 L&apos;ordinateur joue à son niveau habituel.</translation>
    </message>
    <message>
        <source>The Expert&apos;s table changed: working it out again.</source>
        <translation>La table de l&apos;Expert a changé : nouveau calcul en cours.</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Expert Computer</source>
        <translation>Ordinateur expert</translation>
    </message>
    <message>
        <source>Score Sheet</source>
        <translation>Feuille de score</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Classement</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>Instructions</source>
        <translation>Mode d&apos;emploi</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>: expected final score %1</source>
        <translation> : total final attendu %1</translation>
    </message>
    <message>
        <source>die %1 (%2)</source>
        <translation>dé %1 (%2)</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation>Gardez %1</translation>
    </message>
    <message>
        <source>Keep %1 and %2</source>
        <translation>Gardez %1 et %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>There is nothing to decide yet.</source>
        <translation>Il n&apos;y a encore rien à décider.</translation>
    </message>
    <message>
        <source>%1 There is no hint without it.</source>
        <translation>%1 Sans elle, pas d&apos;indice.</translation>
    </message>
    <message>
        <source>The Expert is still getting ready.</source>
        <translation>L&apos;Expert se prépare encore.</translation>
    </message>
    <message>
        <source>Keep the framed dice</source>
        <translation>Gardez les dés encadrés</translation>
    </message>
    <message>
        <source>Throw all five again</source>
        <translation>Relancez les cinq dés</translation>
    </message>
    <message>
        <source>Take the framed row</source>
        <translation>Prenez la ligne encadrée</translation>
    </message>
    <message>
        <source>The Expert&apos;s table cannot be used.</source>
        <translation>La table de l&apos;Expert est inutilisable.</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>%1 is filled</source>
        <translation>%1 : ligne déjà remplie</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>THROW DICE</source>
        <extracomment>A square button about 65 pixels wide, in two lines at most.</extracomment>
        <translation>LANCER LES DÉS</translation>
    </message>
    <message>
        <source>Hold</source>
        <extracomment>The lamp under each die, about 50 pixels wide: one short word.</extracomment>
        <translation>Garder</translation>
    </message>
    <message>
        <source>Throw</source>
        <extracomment>Beside the dice, about 40 pixels wide.</extracomment>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Game Setup</source>
        <extracomment>The status line, about 135 pixels wide: the two seats&apos; kinds.</extracomment>
        <translation>Mise en place</translation>
    </message>
    <message>
        <source>Leading Player :</source>
        <extracomment>The status line, about 130 pixels wide, the leader&apos;s name beside it.</extracomment>
        <translation>En tête :</translation>
    </message>
    <message>
        <source>Exit?</source>
        <translation>Quitter ?</translation>
    </message>
    <message>
        <source>Are you sure you want to Exit?</source>
        <translation>Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Comp</source>
        <translation>Ordi</translation>
    </message>
    <message>
        <source>%1 vs. %2</source>
        <translation>%1 vs %2</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Égalité</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>NewGame</name>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>You are currently playing a game, are you sure you wish to start a new one?</source>
        <translation>Une partie est en cours : voulez-vous vraiment en commencer une nouvelle ?</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>Pace as Described</source>
        <translation>Rythme d&apos;origine</translation>
    </message>
    <message>
        <source>Quick Pace</source>
        <translation>Rythme rapide</translation>
    </message>
    <message>
        <source>Step by Step</source>
        <translation>Pas à pas</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Coach</translation>
    </message>
    <message>
        <source>Coach Beyond 0.5 Points</source>
        <translation>Coach au-delà de 0,5 point</translation>
    </message>
    <message>
        <source>Coach Beyond 1 Point</source>
        <translation>Coach au-delà de 1 point</translation>
    </message>
    <message>
        <source>Coach Beyond 2 Points</source>
        <translation>Coach au-delà de 2 points</translation>
    </message>
    <message>
        <source>Coach Beyond 5 Points</source>
        <translation>Coach au-delà de 5 points</translation>
    </message>
</context>
<context>
    <name>Seat</name>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>QR Player Setup</source>
        <translation>QR Réglage des joueurs</translation>
    </message>
    <message>
        <source>[ Player Setup ]</source>
        <translation>[ Réglage des joueurs ]</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>The setup&apos;s seat buttons, about 90 pixels wide, one line.</extracomment>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Humain</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
