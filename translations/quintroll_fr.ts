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
    <name>Coach</name>
    <message>
        <source>Coach</source>
        <translation>Coach</translation>
    </message>
    <message>
        <source>&amp;Show best</source>
        <translation>&amp;Voir le meilleur</translation>
    </message>
    <message>
        <source>&amp;Keep mine</source>
        <translation>&amp;Garder le mien</translation>
    </message>
    <message>
        <source>&amp;Try again</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <source>Yours is %1.</source>
        <extracomment>%1: the choice&apos;s rank among all, as &quot;ranked 3 of 32&quot;.</extracomment>
        <translation>Votre choix&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Throwing with these dice held loses %1 points against the Expert&apos;s hold. %2</source>
        <extracomment>%1: the points lost, as &quot;1.25&quot;; %2: the hold&apos;s rank, as &quot;Yours is ranked 3 of 32.&quot;</extracomment>
        <translation>Lancer en gardant ces dés fait perdre %1 points par rapport à la garde de l&apos;Expert. %2</translation>
    </message>
    <message>
        <source>%1 loses %2 points against the Expert&apos;s row. %3</source>
        <extracomment>%1: the row chosen; %2: the points lost, as &quot;1.25&quot;; %3: the row&apos;s rank, as &quot;Yours is ranked 3 of 13.&quot;</extracomment>
        <translation>%1 fait perdre %2 points par rapport à la ligne de l&apos;Expert. %3</translation>
    </message>
    <message>
        <source>%1 scores 0 while another open row scores more. %2</source>
        <extracomment>%1: the row chosen, which scores 0; %2: what it loses, the sentence above.</extracomment>
        <translation>%1 rapporte 0 alors qu&apos;une autre ligne ouverte rapporte plus. %2</translation>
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
        <translation>Utilisation&#xa0;: quintroll [OPTION]
Un jeu de dés à deux, contre un ami ou contre l&apos;ordinateur.

  -h, --help     afficher cette aide et quitter
  -v, --version  afficher la version et quitter

Menus&#xa0;:
  Fichier  Nouvelle partie (F2, Ctrl+N), Ordinateur expert,
           Feuille de score (F3), Classement (F4), Quitter (Ctrl+X, Ctrl+Q)
  Options  Rythme d&apos;origine, Rythme rapide, Pas à pas, Son, Coach,
           Coach au-delà de 0,5 point, Coach au-delà de 1 point,
           Coach au-delà de 2 points, Coach au-delà de 5 points
  Aide     Mode d&apos;emploi (Ctrl+I, F1), À propos (Ctrl+A), Indice (Ctrl+H)

Touches&#xa0;: Espace lance les dés, 1 à 5 gardent ou libèrent un dé, Haut et Bas
choisissent une ligne et Entrée la marque&#xa0;; Tab déplace le focus&#xa0;; F10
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
        <translation>Égalité&#xa0;!</translation>
    </message>
    <message>
        <source>End scores :</source>
        <translation>Scores finaux&#xa0;:</translation>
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
        <translation>Fin de la partie&#xa0;!</translation>
    </message>
    <message>
        <source>End scores: %1 %2, %3 %4. %5</source>
        <translation>Scores finaux&#xa0;: %1 %2, %3 %4. %5</translation>
    </message>
    <message>
        <source>Winner: %1.</source>
        <translation>Gagnant&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Congratulations %1!</source>
        <translation>Félicitations %1&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Expert</name>
    <message>
        <source>The Expert is getting ready: usual play for now.</source>
        <translation>L&apos;Expert se prépare&#xa0;: jeu habituel pour l&apos;instant.</translation>
    </message>
    <message>
        <source>The Expert&apos;s table cannot be used: usual play.</source>
        <translation>La table de l&apos;Expert est inutilisable&#xa0;: jeu habituel.</translation>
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
        <translation>La table de l&apos;Expert a changé&#xa0;: nouveau calcul en cours.</translation>
    </message>
    <message>
        <source>The Expert computer&apos;s table was never loaded.</source>
        <translation>La table de l&apos;ordinateur expert n&apos;a jamais été chargée.</translation>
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
        <translation>&#xa0;: total final attendu %1</translation>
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
    <name>HintTable</name>
    <message>
        <source>%1th</source>
        <extracomment>A place in a ranking: 1st, 2nd, 3rd, 4th, 11th, 21st …; each form a translation of its own.</extracomment>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1er</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>Throw all five again</source>
        <translation>Relancez les cinq dés</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <extracomment>A hold: %1 the faces kept, apart by spaces, as &quot;Keep 6 6&quot;.</extracomment>
        <translation>Gardez %1</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>A row to score: %1 the row, %2 its points, as &quot;Chance for 21&quot;.</extracomment>
        <translation>%1 pour %2</translation>
    </message>
    <message>
        <source>Hint: every choice ranked</source>
        <translation>Indice&#xa0;: tous les choix classés</translation>
    </message>
    <message>
        <source>%1 of %2, %3</source>
        <extracomment>%1: the place, as &quot;4th&quot;; %2: how many choices there are; %3: the points given up, as &quot;−2.73&quot;.</extracomment>
        <translation>%1 sur %2, %3</translation>
    </message>
    <message>
        <source>%1 (yours)</source>
        <extracomment>The player&apos;s own choice in the table.</extracomment>
        <translation>%1 (le vôtre)</translation>
    </message>
    <message>
        <source>%1 (%2&apos;s)</source>
        <extracomment>A player&apos;s choice in the table; %2: the player&apos;s name.</extracomment>
        <translation>%1 (de %2)</translation>
    </message>
    <message>
        <source>Your choice: %1</source>
        <extracomment>%1: where the choice stands, as &quot;4th of 18, −2.73&quot;.</extracomment>
        <translation>Votre choix&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1&apos;s choice: %2</source>
        <extracomment>%1: the player&apos;s name; %2: where the choice stands, as &quot;4th of 18, −2.73&quot;.</extracomment>
        <translation>Choix de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The chances to win after each choice are being reckoned.</source>
        <translation>Les probabilités de victoire après chaque choix sont en cours de calcul.</translation>
    </message>
    <message>
        <source>The chances to win are exact: the game is over after each choice.</source>
        <translation>Les probabilités de victoire sont exactes&#xa0;: la partie est finie après chaque choix.</translation>
    </message>
    <message>
        <source>Each chance to win is from %1 games played out, with a standard error of at most %2 %.</source>
        <extracomment>%1: the games played out (a large number); %2: the error in percent, as &quot;0.61&quot;.</extracomment>
        <translation>Chaque probabilité de victoire vient de %1 parties jouées jusqu&apos;au bout, avec une erreur type d&apos;au plus %2&#xa0;%.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A choice and its expected final score, as &quot;Keep 6 6, 187.4&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Best: %1.</source>
        <extracomment>For a screen reader: %1 the best three choices with their expected final scores, apart by &quot;; &quot;.</extracomment>
        <translation>Les meilleurs&#xa0;: %1.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>&#xa0;; </translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <extracomment>%1: the best choices, the sentence above; %2: the player&apos;s choice, as &quot;Your choice: 4th of 18, −2.73&quot;.</extracomment>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>Choice</source>
        <translation>Choix</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Attendu</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Chance to win</source>
        <translation>Probabilité de victoire</translation>
    </message>
    <message>
        <source>Every choice ranked</source>
        <translation>Tous les choix classés</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A chance to win in percent, %1 as &quot;48.2&quot;.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>The final total expected after each choice, best first.</source>
        <translation>Le total final attendu après chaque choix, le meilleur en premier.</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>%1 is filled</source>
        <translation>%1&#xa0;: ligne déjà remplie</translation>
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
        <translation>En tête&#xa0;:</translation>
    </message>
    <message>
        <source>Exit?</source>
        <translation>Quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to Exit?</source>
        <translation>Voulez-vous vraiment quitter&#xa0;?</translation>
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
    <name>Narration</name>
    <message>
        <source>%1 %2</source>
        <comment>row and value</comment>
        <extracomment>A row of the card and its value, as a screen reader says it: &quot;Full House 25&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Offers: none</source>
        <translation>Propositions&#xa0;: aucune</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <extracomment>How many more rows the throw offers than the few read out.</extracomment>
        <translation>
            <numerusform>%n autre</numerusform>
            <numerusform>%n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Offers: %1</source>
        <extracomment>%1: the best rows offered with their values, as &quot;Full House 25, Chance 21&quot;.</extracomment>
        <translation>Propositions&#xa0;: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Die %1: %2, held</source>
        <extracomment>%1: the die&apos;s number, %2: its face.</extracomment>
        <translation>Dé %1&#xa0;: %2, gardé</translation>
    </message>
    <message>
        <source>Die %1: %2, not held</source>
        <translation>Dé %1&#xa0;: %2, non gardé</translation>
    </message>
    <message>
        <source>Keeps none</source>
        <translation>Ne garde aucun dé</translation>
    </message>
    <message>
        <source>Keeps %1</source>
        <extracomment>A computer&apos;s holds: %1 the faces it keeps, apart by spaces.</extracomment>
        <translation>Garde %1</translation>
    </message>
    <message>
        <source>%1 bonus %2 total %3</source>
        <extracomment>%1: the row scored with its value, %2: the bonus, %3: the seat&apos;s total. No commas: a reader pauses at each.</extracomment>
        <translation>%1 bonus %2 total %3</translation>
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
        <translation>%1 Scores finaux&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <extracomment>%1: the player&apos;s name.</extracomment>
        <translation>Au tour de %1</translation>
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
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>You are currently playing a game, are you sure you wish to start a new one?</source>
        <translation>Une partie est en cours&#xa0;: voulez-vous vraiment en commencer une nouvelle&#xa0;?</translation>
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
    <name>Reader</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A control as a screen reader reads it: %1 its name, %2 what it shows, as &quot;Die 3: 5, held&quot;.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>open</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>%1, offered</source>
        <extracomment>%1: the value a row offers.</extracomment>
        <translation>%1, proposé</translation>
    </message>
    <message>
        <source>%1 name</source>
        <extracomment>The name box of a seat in the setup window; %1: the seat&apos;s heading, as &quot;Player 1&quot;.</extracomment>
        <translation>Nom de %1</translation>
    </message>
    <message>
        <source>not thrown</source>
        <translation>pas lancé</translation>
    </message>
    <message>
        <source>%1, held</source>
        <extracomment>%1: a die&apos;s face.</extracomment>
        <translation>%1, gardé</translation>
    </message>
    <message>
        <source>%1, keep</source>
        <extracomment>%1: a die&apos;s face, and whether it is held; the hint&apos;s frame advises keeping the die.</extracomment>
        <translation>%1, à garder</translation>
    </message>
    <message>
        <source>%1, framed</source>
        <extracomment>%1: a row&apos;s value; the keyboard&apos;s frame is on the row.</extracomment>
        <translation>%1, encadré</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No player leads.</extracomment>
        <translation>personne</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Dé %1</translation>
    </message>
    <message>
        <source>Hold lamp %1</source>
        <translation>Voyant de garde %1</translation>
    </message>
    <message>
        <source>flashing</source>
        <translation>clignote</translation>
    </message>
    <message>
        <source>off</source>
        <translation>éteint</translation>
    </message>
    <message>
        <source>throw %1 of %2</source>
        <extracomment>%1: the throw a press makes or the one rolling, %2: the throws a turn has.</extracomment>
        <translation>lancer %1 sur %2</translation>
    </message>
    <message>
        <source>Score card</source>
        <translation>Grille de score</translation>
    </message>
    <message>
        <source>Leading Player</source>
        <translation>En tête</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
</context>
<context>
    <name>ReviewChart</name>
    <message>
        <source>Chart of the expected final total after each decision</source>
        <translation>Courbe du total final attendu après chaque décision</translation>
    </message>
    <message>
        <source>Expected final total</source>
        <translation>Total final attendu</translation>
    </message>
    <message>
        <source>a new card&apos;s average total (%1)</source>
        <translation>total moyen d&apos;une grille neuve (%1)</translation>
    </message>
    <message>
        <source> (final total)</source>
        <translation> (total final)</translation>
    </message>
    <message>
        <source>Chart of the luck of the dice so far after each throw</source>
        <translation>Courbe du hasard des dés jusqu&apos;ici après chaque lancer</translation>
    </message>
    <message>
        <source>Luck so far, points</source>
        <translation>Hasard jusqu&apos;ici, points</translation>
    </message>
    <message>
        <source>even luck (%1)</source>
        <translation>hasard neutre (%1)</translation>
    </message>
    <message>
        <source> (the game&apos;s luck)</source>
        <translation> (le hasard de la partie)</translation>
    </message>
    <message>
        <source>Chart of each player&apos;s chance to win after every throw and decision</source>
        <translation>Courbe de la probabilité de victoire de chaque joueur après chaque lancer et chaque décision</translation>
    </message>
    <message>
        <source>Chance to win, %</source>
        <translation>Probabilité de victoire, %</translation>
    </message>
    <message>
        <source>even chances (%1 %)</source>
        <translation>probabilités égales (%1&#xa0;%)</translation>
    </message>
    <message>
        <source> (the result)</source>
        <translation> (le résultat)</translation>
    </message>
    <message>
        <source>%1 from %2 to %3%4, lowest %5</source>
        <extracomment>A player&apos;s line for a screen reader: %1 the name; %2 and %3 the first and last values; %4 &quot; (final total)&quot; or nothing; %5 the lowest value.</extracomment>
        <translation>%1 de %2 à %3%4, minimum %5</translation>
    </message>
    <message>
        <source>No decisions yet.</source>
        <translation>Aucune décision pour l&apos;instant.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>&#xa0;; </translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Manche</translation>
    </message>
</context>
<context>
    <name>ScoreSheet</name>
    <message>
        <source>Score Sheet</source>
        <translation>Feuille de score</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Place %1</translation>
    </message>
    <message>
        <source>Game over: %1 wins, %2 to %3.</source>
        <extracomment>%1: the winner&apos;s name; %2 and %3: the winner&apos;s and the other&apos;s totals.</extracomment>
        <translation>Partie finie&#xa0;: %1 gagne, %2 à %3.</translation>
    </message>
    <message>
        <source>Game over: a draw at %1.</source>
        <extracomment>%1: both players&apos; total.</extracomment>
        <translation>Partie finie&#xa0;: égalité à %1.</translation>
    </message>
    <message>
        <source>Round %1 of %2: %3 to play.</source>
        <extracomment>%1: the round in play; %2: the rounds a game has; %3: the name of the player at play.</extracomment>
        <translation>Manche %1 sur %2&#xa0;: à %3 de jouer.</translation>
    </message>
    <message>
        <source>No game in play: File &gt; New Game starts one.</source>
        <extracomment>&quot;File &gt; New Game&quot; names the menu command as the menus show it.</extracomment>
        <translation>Aucune partie en cours&#xa0;: Fichier &gt; Nouvelle partie en commence une.</translation>
    </message>
    <message>
        <source>The Expert computer&apos;s table is still being read; the review shows once it is.</source>
        <translation>La table de l&apos;ordinateur expert est encore en lecture&#xa0;; l&apos;analyse s&apos;affichera ensuite.</translation>
    </message>
    <message>
        <source>%1 The review needs it; the score sheet works without it.</source>
        <extracomment>%1: why the Expert&apos;s table cannot be used, a sentence or more.</extracomment>
        <translation>%1 L&apos;analyse en a besoin&#xa0;; la feuille de score fonctionne sans elle.</translation>
    </message>
    <message>
        <source>level with three of each face</source>
        <translation>à égalité avec trois de chaque valeur</translation>
    </message>
    <message>
        <source>%1 ahead of three of each face</source>
        <translation>%1 d&apos;avance sur trois de chaque valeur</translation>
    </message>
    <message>
        <source>%1 behind three of each face</source>
        <translation>%1 de retard sur trois de chaque valeur</translation>
    </message>
    <message>
        <source>%1: upper rows %2 in %3 of 6, %4</source>
        <extracomment>%1: the player&apos;s name; %2: the upper rows&apos; points; %3: how many of the six are filled; %4: how they stand against three of each face, as &quot;2 ahead of three of each face&quot;. What the bonus needs follows.</extracomment>
        <translation>%1&#xa0;: partie haute %2 en %3 lignes sur 6, %4</translation>
    </message>
    <message>
        <source>; bonus %1 won</source>
        <extracomment>Follows the upper rows&apos; line; %1: the bonus won.</extracomment>
        <translation>&#xa0;; bonus de %1 gagné</translation>
    </message>
    <message>
        <source>; no bonus.</source>
        <translation>&#xa0;; pas de bonus.</translation>
    </message>
    <message>
        <source>; %1 more for a bonus of %2.</source>
        <extracomment>Ends the upper rows&apos; line; %1: the points still needed; %2: the bonus they win.</extracomment>
        <translation>&#xa0;; encore %1 pour un bonus de %2.</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Manche</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>First throw</source>
        <translation>1er lancer</translation>
    </message>
    <message>
        <source>First throw&apos;s luck</source>
        <translation>Hasard du 1er lancer</translation>
    </message>
    <message>
        <source>Held</source>
        <translation>Gardés</translation>
    </message>
    <message>
        <source>Expert held</source>
        <translation>Gardés par l&apos;Expert</translation>
    </message>
    <message>
        <source>Hold cost</source>
        <translation>Coût de la garde</translation>
    </message>
    <message>
        <source>Chance lost by hold</source>
        <translation>Probabilité perdue (garde)</translation>
    </message>
    <message>
        <source>Final hand</source>
        <translation>Combinaison finale</translation>
    </message>
    <message>
        <source>Second throw&apos;s luck</source>
        <translation>Hasard du 2e lancer</translation>
    </message>
    <message>
        <source>Row taken</source>
        <translation>Ligne prise</translation>
    </message>
    <message>
        <source>Expert&apos;s row</source>
        <translation>Ligne de l&apos;Expert</translation>
    </message>
    <message>
        <source>Row cost</source>
        <translation>Coût de la ligne</translation>
    </message>
    <message>
        <source>Chance lost by row</source>
        <translation>Probabilité perdue (ligne)</translation>
    </message>
    <message>
        <source>The Expert is the computer player (File &gt; Expert Computer) whose every choice gives the best final total on average; the cost of a hold or a row is the points it lost, on average, against the Expert&apos;s choice. A throw&apos;s luck is what its dice changed in the total expected under the Expert&apos;s play from there. Choose a decision in the table to see every choice ranked at its moment.</source>
        <translation>L&apos;Expert est l&apos;ordinateur (Fichier &gt; Ordinateur expert) dont chaque choix donne en moyenne le meilleur total final&#xa0;; le coût d&apos;une garde ou d&apos;une ligne est le nombre de points qu&apos;elle a perdus, en moyenne, par rapport au choix de l&apos;Expert. Le hasard d&apos;un lancer est ce que ses dés ont changé au total attendu en jouant comme l&apos;Expert à partir de là. Choisissez une décision dans le tableau pour voir tous les choix de ce moment-là classés.</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vide</translation>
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
        <translation>%1&#xa0;:</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No dice held.</extracomment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>row and points</comment>
        <extracomment>A row and its points, as &quot;Full House 25&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 chose as the Expert would every time.</source>
        <translation>%1 a choisi comme l&apos;Expert à chaque fois.</translation>
    </message>
    <message>
        <source>%1&apos;s decisions cost %2 points against the Expert&apos;s: %3 by holds, %4 by rows.</source>
        <extracomment>%1: the player&apos;s name; %2: the points lost in all; %3 and %4: those lost by holds and by rows.</extracomment>
        <translation>Les décisions de %1 ont coûté %2 points par rapport à celles de l&apos;Expert&#xa0;: %3 par les gardes, %4 par les lignes.</translation>
    </message>
    <message>
        <source>%1 %2 luck</source>
        <extracomment>%1: a plus or minus sign; %2: the points the dice&apos;s luck gave or took, as &quot;+ 3.2 luck&quot;.</extracomment>
        <translation>%1 %2 de hasard</translation>
    </message>
    <message>
        <source>now expects %1</source>
        <extracomment>%1: the total a player&apos;s game expects so far.</extracomment>
        <translation>attend maintenant %1</translation>
    </message>
    <message>
        <source>%1 %2 = %3 expected %4 %5 %6 lost by decisions</source>
        <extracomment>A sum: %1 the player&apos;s name; %2 the final total or &quot;now expects 187.4&quot;; %3 a new card&apos;s expectation; %4 the luck, as &quot;+ 3.2 luck&quot;; %5 a minus sign; %6 the points lost by decisions.</extracomment>
        <translation>%1 %2 = %3 attendus %4 %5 %6 perdus par les décisions</translation>
    </message>
    <message>
        <source>The chances to win are being reckoned.</source>
        <translation>Les probabilités de victoire sont en cours de calcul.</translation>
    </message>
    <message>
        <source>Chance to win: %1 %2 %, %3 %4 %</source>
        <extracomment>%1 and %3: the players&apos; names; %2 and %4: their chances in percent, as &quot;48.2&quot;.</extracomment>
        <translation>Probabilité de victoire&#xa0;: %1 %2&#xa0;%, %3 %4&#xa0;%</translation>
    </message>
    <message>
        <source> (standard error %1 %, %2 games played out)</source>
        <extracomment>Follows the chances to win; %1: the error in percent, as &quot;0.61&quot;; %2: the games played out.</extracomment>
        <translation> (erreur type %1&#xa0;%, %2 parties jouées jusqu&apos;au bout)</translation>
    </message>
    <message>
        <source>; %1 of %2 moves reckoned so far</source>
        <extracomment>Follows the chances to win while they are reckoned; %1 of %2 moves.</extracomment>
        <translation>&#xa0;; %1 coups sur %2 calculés pour l&apos;instant</translation>
    </message>
    <message>
        <source>%1%2 %</source>
        <extracomment>A cost in the chance to win: %1 a minus sign or nothing; %2 percentage points, as &quot;4.5&quot;.</extracomment>
        <translation>%1%2&#xa0;%</translation>
    </message>
    <message>
        <source>Both cards</source>
        <translation>Les deux grilles</translation>
    </message>
    <message>
        <source>Every decision against the Expert&apos;s</source>
        <translation>Chaque décision face à celle de l&apos;Expert</translation>
    </message>
    <message>
        <source>&amp;Cards</source>
        <translation>&amp;Grilles</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Analyse</translation>
    </message>
    <message>
        <source>C&amp;harts</source>
        <translation>&amp;Courbes</translation>
    </message>
    <message>
        <source>%1 (to play)</source>
        <extracomment>A card&apos;s heading: %1 the player&apos;s name.</extracomment>
        <translation>%1 (à jouer)</translation>
    </message>
    <message>
        <source>%1 (winner)</source>
        <extracomment>A card&apos;s heading: %1 the player&apos;s name.</extracomment>
        <translation>%1 (gagnant)</translation>
    </message>
    <message>
        <source>%1 (draw)</source>
        <extracomment>A card&apos;s heading: %1 the player&apos;s name.</extracomment>
        <translation>%1 (égalité)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A card&apos;s cell as a screen reader reads it first in its row: %1 the row, %2 the player&apos;s name.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>open</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>This game was played with the coach on (Options &gt; Coach).</source>
        <translation>Cette partie a été jouée avec le coach activé (Options &gt; Coach).</translation>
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
<context>
    <name>Standings</name>
    <message>
        <source>No game in play.</source>
        <translation>Aucune partie en cours.</translation>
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
        <translation>Partie finie. %1. %2</translation>
    </message>
    <message>
        <source>A draw.</source>
        <translation>Égalité.</translation>
    </message>
    <message>
        <source>%1 wins.</source>
        <translation>%1 gagne.</translation>
    </message>
    <message>
        <source>Round %1 of %2. %3. %4</source>
        <extracomment>%1: the round in play, %2: the rounds a game has, %3: both players&apos; names and totals, %4: who leads, the sentence &quot;Level.&quot; or &quot;Ann leads.&quot;</extracomment>
        <translation>Manche %1 sur %2. %3. %4</translation>
    </message>
    <message>
        <source>Level.</source>
        <translation>Égalité.</translation>
    </message>
    <message>
        <source>%1 leads.</source>
        <translation>%1 mène.</translation>
    </message>
</context>
</TS>
