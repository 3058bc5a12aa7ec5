<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A value display&apos;s name: what it shows the value of, and the value.</extracomment>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>CellKeys</name>
    <message>
        <source>Next colour</source>
        <translation>Couleur suivante</translation>
    </message>
    <message>
        <source>Previous colour</source>
        <translation>Couleur précédente</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Next clue</source>
        <translation>Indice suivant</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>argent</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>bordeaux</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>olive</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>vert citron</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>bleu sarcelle</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>bleu marine</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rose</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marron</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>bleu clair</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>close to %1, %2</source>
        <extracomment>%1 is the nearest common colour&apos;s name, %2 the colour&apos;s value as #RRGGBB.</extracomment>
        <translation>presque %1, %2</translation>
    </message>
</context>
<context>
    <name>GameRecord</name>
    <message>
        <source>Trevolin game: %1, %2, %3</source>
        <extracomment>The first line of a copied game. Paste a game reads the words before the counts.</extracomment>
        <translation>Partie Trevolin : %1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n positions</source>
        <extracomment>Paste a game reads the count before its word in each of these.</extracomment>
        <translation>
            <numerusform>%n position</numerusform>
            <numerusform>%n positions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colours</source>
        <translation>
            <numerusform>%n couleur</numerusform>
            <numerusform>%n couleurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>up to %n guesses</source>
        <translation>
            <numerusform>jusqu&apos;à %n essai</numerusform>
            <numerusform>jusqu&apos;à %n essais</numerusform>
        </translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>Couleurs :</translation>
    </message>
    <message>
        <source>Guess %1: %2 (%3)</source>
        <extracomment>Paste a game reads the words before the guess&apos;s number.</extracomment>
        <translation>Essai %1: %2 (%3)</translation>
    </message>
    <message>
        <source>not answered yet</source>
        <translation>pas encore de réponse</translation>
    </message>
    <message>
        <source>Trevolin found the secret code with guess %1.</source>
        <extracomment>Paste a game reads the words before the number.</extracomment>
        <translation>Trevolin a trouvé le code secret avec l&apos;essai %1.</translation>
    </message>
    <message numerus="yes">
        <source>The code was not found within %n guesses.</source>
        <extracomment>Paste a game reads the words before the number.</extracomment>
        <translation>
            <numerusform>Le code n&apos;a pas été trouvé en %n essai.</numerusform>
            <numerusform>Le code n&apos;a pas été trouvé en %n essais.</numerusform>
        </translation>
    </message>
    <message>
        <source>No code fits every answer.</source>
        <translation>Aucun code ne convient à toutes les réponses.</translation>
    </message>
    <message>
        <source>The game is still in play.</source>
        <translation>La partie est toujours en cours.</translation>
    </message>
</context>
<context>
    <name>GameText</name>
    <message>
        <source>The text is too long to be a game (over %1 KB)</source>
        <translation>Le texte est trop long pour être une partie (plus de %1 Ko)</translation>
    </message>
    <message>
        <source>The text holds no guess to paste</source>
        <translation>Le texte ne contient aucun essai à coller</translation>
    </message>
    <message>
        <source>More guesses than the game allows (%1)</source>
        <translation>Plus d&apos;essais que la partie n&apos;en permet (%1)</translation>
    </message>
    <message>
        <source>the text is not readable as UTF-8</source>
        <translation>le texte n&apos;est pas lisible en UTF-8</translation>
    </message>
    <message>
        <source>the text holds a control character</source>
        <translation>le texte contient un caractère de contrôle</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be read</source>
        <translation>« %1 » est illisible</translation>
    </message>
    <message>
        <source>%1 %2 is outside the game&apos;s range, %3 to %4</source>
        <translation>%1 %2 sort des limites de la partie, de %3 à %4</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a colour in play</source>
        <translation>« %1 » n&apos;est pas une couleur en jeu</translation>
    </message>
    <message>
        <source>%1 pegs in a game of %2 positions</source>
        <translation>%1 pions dans une partie de %2 positions</translation>
    </message>
    <message>
        <source>only the last guess can be without its answer</source>
        <translation>seul le dernier essai peut être sans réponse</translation>
    </message>
    <message>
        <source>a guess after the one that won</source>
        <translation>un essai après celui qui a gagné</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <source>The clipboard holds no text to paste</source>
        <translation>Le presse-papiers ne contient aucun texte à coller</translation>
    </message>
    <message>
        <source>Colours %1 and %2 of the game would look the same: change one in Game dimensions</source>
        <translation>Les couleurs %1 et %2 de la partie se ressembleraient : changez-en une dans Dimensions du jeu</translation>
    </message>
    <message>
        <source>%1 and %2 is more pegs than positions</source>
        <translation>%1 et %2 font plus de pions que de positions</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be: the last peg has no wrong place</source>
        <translation>%1 et %2 : impossible, le dernier pion serait bien placé</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message numerus="yes">
        <source>Oh noo... Trevolin didn&apos;t message to find the code within %n guesses.</source>
        <translation>
            <numerusform>Oh nooon... Trevolin n&apos;a pas réussi à trouver le code en %n essai.</numerusform>
            <numerusform>Oh nooon... Trevolin n&apos;a pas réussi à trouver le code en %n essais.</numerusform>
        </translation>
    </message>
    <message>
        <source>Welcome to &apos;TREVOLIN&apos;</source>
        <translation>Bienvenue dans &apos;TREVOLIN&apos;</translation>
    </message>
    <message>
        <source>Click &apos;New game&apos; to start cracking a secret code</source>
        <translation>Cliquez sur &apos;Nouvelle partie&apos; pour commencer à percer un code secret</translation>
    </message>
    <message>
        <source>For the first guess, the computer generates a random pattern</source>
        <translation>Pour le premier essai, l&apos;ordinateur tire un motif au hasard</translation>
    </message>
    <message>
        <source>Assign the same guess in your game, then copy the hints you get into Trevolin</source>
        <translation>Jouez le même essai dans votre partie, puis recopiez dans Trevolin les indices obtenus</translation>
    </message>
    <message>
        <source>Assign this same guess in your game, then copy the hints you get into Trevolin</source>
        <translation>Jouez ce même essai dans votre partie, puis recopiez dans Trevolin les indices obtenus</translation>
    </message>
    <message>
        <source>Yes... Trevolin found the secret code !!</source>
        <translation>Oui... Trevolin a trouvé le code secret !!</translation>
    </message>
    <message>
        <source>Now, who will compose the next guess: ComputerMind or yourself?</source>
        <translation>Alors, qui compose l&apos;essai suivant : ComputerMind ou vous-même ?</translation>
    </message>
    <message>
        <source>Select in the combobox what you want</source>
        <translation>Choisissez dans la liste ce que vous voulez</translation>
    </message>
    <message>
        <source>Make your choice and click OK</source>
        <translation>Faites votre choix et cliquez sur OK</translation>
    </message>
    <message>
        <source>Compose a guess by dragging the colors onto the playing board</source>
        <translation>Composez un essai en faisant glisser les couleurs sur le plateau</translation>
    </message>
    <message>
        <source>Computermind is thinking</source>
        <translation>ComputerMind réfléchit</translation>
    </message>
    <message>
        <source>Oh no...  There are no combinations left that match the previous hints!</source>
        <translation>Oh non...  Il ne reste aucune combinaison qui corresponde aux indices précédents !</translation>
    </message>
    <message>
        <source>Take a look in the helpfile to know why this can happen</source>
        <translation>Consultez l&apos;aide pour savoir pourquoi cela peut arriver</translation>
    </message>
    <message>
        <source>ComputerMind thinks that this could be the good combination!</source>
        <translation>ComputerMind pense que ce pourrait être la bonne combinaison !</translation>
    </message>
    <message>
        <source>This was your guess</source>
        <translation>C&apos;était votre essai</translation>
    </message>
    <message>
        <source>Are you sure you want to abandon the current game</source>
        <translation>Voulez-vous vraiment abandonner la partie en cours</translation>
    </message>
    <message>
        <source>You abandoned your game.</source>
        <translation>Vous avez abandonné votre partie.</translation>
    </message>
    <message>
        <source>If your guess is done, click &apos;Finished&apos;</source>
        <translation>Si votre essai est prêt, cliquez sur &apos;Terminé&apos;</translation>
    </message>
    <message>
        <source>If you have finished, click &apos;Assigned&apos;</source>
        <translation>Si vous avez terminé, cliquez sur &apos;Enregistré&apos;</translation>
    </message>
    <message>
        <source>ComputerMind opens with its best first guess</source>
        <translation>ComputerMind ouvre avec son meilleur premier essai</translation>
    </message>
    <message>
        <source>ComputerMind asks this guess to learn the most; it cannot be the code</source>
        <translation>ComputerMind demande cet essai pour en apprendre le plus ; ce ne peut pas être le code</translation>
    </message>
    <message>
        <source>The answer is corrected; ComputerMind takes it into account from now on</source>
        <translation>La réponse est corrigée ; ComputerMind en tient compte désormais</translation>
    </message>
    <message>
        <source>Every answer agrees with this code</source>
        <translation>Toutes les réponses s&apos;accordent avec ce code</translation>
    </message>
    <message>
        <source>The marked answers differ from what this code gives them</source>
        <translation>Les réponses marquées diffèrent de ce que ce code leur donne</translation>
    </message>
    <message>
        <source>The game is copied; paste it wherever you like</source>
        <translation>La partie est copiée ; collez-la où vous voulez</translation>
    </message>
    <message>
        <source>The game is pasted; go on with it where it stopped</source>
        <translation>La partie est collée ; reprenez-la là où elle s&apos;est arrêtée</translation>
    </message>
    <message>
        <source>Correct every marked answer to what this code gives it?</source>
        <translation>Corriger toutes les réponses marquées selon ce code ?</translation>
    </message>
    <message>
        <source>Trevolin</source>
        <translation>Trevolin</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message numerus="yes">
        <source>%n code</source>
        <translation>
            <numerusform>%n code</numerusform>
            <numerusform>%n codes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n codes</source>
        <translation>
            <numerusform>%n code</numerusform>
            <numerusform>%n codes</numerusform>
        </translation>
    </message>
    <message>
        <source>the answer to guess %1</source>
        <translation>la réponse à l&apos;essai %1</translation>
    </message>
    <message>
        <source>the answers to guesses %1 and %2</source>
        <translation>les réponses aux essais %1 et %2</translation>
    </message>
    <message numerus="yes">
        <source>%n code fits</source>
        <translation>
            <numerusform>%n code convient</numerusform>
            <numerusform>%n codes conviennent</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n codes fit</source>
        <translation>
            <numerusform>%n code convient</numerusform>
            <numerusform>%n codes conviennent</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n code fits the answers up to here</source>
        <translation>
            <numerusform>%n code convient aux réponses jusqu&apos;ici</numerusform>
            <numerusform>%n codes conviennent aux réponses jusqu&apos;ici</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n codes fit the answers up to here</source>
        <translation>
            <numerusform>%n code convient aux réponses jusqu&apos;ici</numerusform>
            <numerusform>%n codes conviennent aux réponses jusqu&apos;ici</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 without it)</source>
        <translation>%1 (%2 sans elle)</translation>
    </message>
    <message>
        <source>%1 (%2 without them)</source>
        <translation>%1 (%2 sans elles)</translation>
    </message>
    <message>
        <source>%1, or %2</source>
        <translation>%1, ou %2</translation>
    </message>
    <message>
        <source>These answers cannot all be right. Check %1.</source>
        <translation>Ces réponses ne peuvent pas toutes être justes. Vérifiez %1.</translation>
    </message>
    <message>
        <source>Guess %1 got %2; with this code it should have had %3</source>
        <translation>L&apos;essai %1 a reçu %2 ; avec ce code, il aurait dû recevoir %3</translation>
    </message>
    <message>
        <source>Every answer so far agrees with this code: it is one of the codes that still fit</source>
        <translation>Toutes les réponses jusqu&apos;ici s&apos;accordent avec ce code : c&apos;est l&apos;un des codes encore compatibles</translation>
    </message>
    <message>
        <source>Every answer agrees with this code: it was not reached within the guesses, or a guess was copied wrong into the real game</source>
        <translation>Toutes les réponses s&apos;accordent avec ce code : il n&apos;a pas été atteint dans le nombre d&apos;essais, ou un essai a été mal recopié dans la vraie partie</translation>
    </message>
    <message>
        <source>ComputerMind&apos;s next guess cannot be the code: it asks to learn the most</source>
        <translation>Le prochain essai de ComputerMind ne peut pas être le code : il le demande pour en apprendre le plus</translation>
    </message>
    <message>
        <source>ComputerMind would propose the code marked next</source>
        <translation>ComputerMind proposerait le code marqué « suivant »</translation>
    </message>
    <message>
        <source>next</source>
        <translation>suivant</translation>
    </message>
    <message>
        <source>next, code %1</source>
        <translation>suivant, code %1</translation>
    </message>
    <message>
        <source>No code fits the answers, so no guess can be the code</source>
        <translation>Aucun code ne convient aux réponses, donc aucun essai ne peut être le code</translation>
    </message>
    <message>
        <source>It can still fit the answers</source>
        <translation>Il peut encore être compatible avec les réponses</translation>
    </message>
    <message>
        <source>It can no longer fit the answers</source>
        <translation>Il ne peut plus être compatible avec les réponses</translation>
    </message>
    <message>
        <source>It fits the answers; it leaves at most %1, %2 on average</source>
        <translation>Il est compatible avec les réponses ; il laisse au plus %1, %2 en moyenne</translation>
    </message>
    <message>
        <source>It cannot be the code; it leaves at most %1, %2 on average</source>
        <translation>Il ne peut pas être le code ; il laisse au plus %1, %2 en moyenne</translation>
    </message>
    <message>
        <source>No code fits</source>
        <translation>Aucun code ne convient</translation>
    </message>
    <message>
        <source>Can still fit</source>
        <translation>Encore compatible</translation>
    </message>
    <message>
        <source>Cannot fit</source>
        <translation>Incompatible</translation>
    </message>
    <message>
        <source>Fits: at most %1, %2 on average</source>
        <translation>Compatible : au plus %1, %2 en moyenne</translation>
    </message>
    <message>
        <source>Cannot fit: at most %1</source>
        <translation>Incompatible : au plus %1</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... et %n de plus</numerusform>
            <numerusform>... et %n de plus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n black</source>
        <comment>key pegs</comment>
        <translation>
            <numerusform>%n noir</numerusform>
            <numerusform>%n noirs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n white</source>
        <comment>key pegs</comment>
        <translation>
            <numerusform>%n blanc</numerusform>
            <numerusform>%n blancs</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>black pegs, then white pegs</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The answer to guess %1 contradicts the win with guess %2: with that code as the secret it would have been %3 and %4.</source>
        <translation>La réponse à l&apos;essai %1 contredit la victoire avec l&apos;essai %2 : avec ce code comme secret, elle aurait été de %3 et %4.</translation>
    </message>
</context>
<context>
    <name>trevolin::AnswerDialog</name>
    <message>
        <source>Correct an answer</source>
        <translation>Corriger une réponse</translation>
    </message>
    <message>
        <source>A guess of %L1 pegs gets at most %L1 key pegs.</source>
        <extracomment>%1 is the code&apos;s length, 3 or more.</extracomment>
        <translation>Un essai de %L1 pions reçoit au plus %L1 pions noirs et blancs.</translation>
    </message>
    <message>
        <source>With all other pegs in place, the last one cannot be white.</source>
        <translation>Si tous les autres pions sont bien placés, le dernier ne peut pas être blanc.</translation>
    </message>
    <message>
        <source>Enter the answer the guess really got in your game. The guess itself stays as it was played.</source>
        <translation>Saisissez la réponse que l&apos;essai a vraiment reçue dans votre partie. L&apos;essai lui-même reste tel qu&apos;il a été joué.</translation>
    </message>
    <message>
        <source>&amp;Guess:</source>
        <translation>&amp;Essai :</translation>
    </message>
    <message>
        <source>Its pegs:</source>
        <translation>Ses pions :</translation>
    </message>
    <message>
        <source>&amp;Black pegs:</source>
        <translation>Pions &amp;noirs :</translation>
    </message>
    <message>
        <source>&amp;White pegs:</source>
        <translation>Pions &amp;blancs :</translation>
    </message>
    <message>
        <source>peg %L1: %2</source>
        <extracomment>%1 is the peg&apos;s position, %2 its colour.</extracomment>
        <translation>pion %L1 : %2</translation>
    </message>
    <message>
        <source>OK is available again.</source>
        <translation>OK est de nouveau disponible.</translation>
    </message>
    <message>
        <source>OK is unavailable.</source>
        <translation>OK est indisponible.</translation>
    </message>
    <message>
        <source>Guess %L1: %2, answered %3, %4.</source>
        <extracomment>%1 is the guess&apos;s number, %2 its colours, %3 and %4 the counts of black and white pegs: &quot;2 black&quot;, &quot;1 white&quot;.</extracomment>
        <translation>Essai %L1 : %2, réponse %3, %4.</translation>
    </message>
</context>
<context>
    <name>trevolin::BoardSpeech</name>
    <message>
        <source>%1 checked</source>
        <translation>%1 cochée</translation>
    </message>
    <message>
        <source>%1 not checked</source>
        <translation>%1 non cochée</translation>
    </message>
    <message>
        <source>Guess %1: %2</source>
        <translation>Essai %1 : %2</translation>
    </message>
    <message>
        <source>The secret code: %1</source>
        <translation>Le code secret : %1</translation>
    </message>
    <message>
        <source>Guess %1 is not on the board</source>
        <translation>L&apos;essai %1 n&apos;est pas sur le plateau</translation>
    </message>
    <message>
        <source>Guess %1: %2, answered %3, %4</source>
        <extracomment>%3 and %4 are the counts of black and white pegs: &quot;2 black&quot;, &quot;1 white&quot;.</extracomment>
        <translation>Essai %1 : %2, réponse %3, %4</translation>
    </message>
</context>
<context>
    <name>trevolin::FittingWindow</name>
    <message>
        <source>Codes that fit</source>
        <translation>Codes compatibles</translation>
    </message>
    <message>
        <source>No game on the board</source>
        <translation>Aucune partie sur le plateau</translation>
    </message>
    <message>
        <source>Codes that fit: %1</source>
        <extracomment>The list&apos;s name and its heading.</extracomment>
        <translation>Codes compatibles : %1</translation>
    </message>
    <message>
        <source>%1: ComputerMind&apos;s next proposal</source>
        <extracomment>%1 is the code&apos;s colours.</extracomment>
        <translation>%1 : prochaine proposition de ComputerMind</translation>
    </message>
</context>
<context>
    <name>trevolin::Form1</name>
    <message>
        <source>&amp;Enter the secret code...</source>
        <translation>Saisir le code &amp;secret...</translation>
    </message>
    <message>
        <source>Show the codes that f&amp;it</source>
        <translation>&amp;Liste des codes compatibles</translation>
    </message>
    <message>
        <source>Cop&amp;y the game</source>
        <translation>C&amp;opier la partie</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Stop the current game</source>
        <translation>&amp;Arrêter la partie en cours</translation>
    </message>
    <message>
        <source>&amp;Correct an answer...</source>
        <translation>&amp;Corriger une réponse...</translation>
    </message>
    <message>
        <source>Show how many codes &amp;fit</source>
        <translation>Afficher co&amp;mbien de codes conviennent</translation>
    </message>
    <message>
        <source>Show colour n&amp;umbers</source>
        <translation>Afficher les n&amp;uméros des couleurs</translation>
    </message>
    <message>
        <source>ComputerMind plays for the fe&amp;west guesses</source>
        <translation>ComputerMind joue avec le moins d&apos;&amp;essais possible</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Game &amp;dimensions</source>
        <translation>&amp;Dimensions du jeu</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Paste a game</source>
        <translation>Coller une &amp;partie</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Assign result</source>
        <translation>Saisir le résultat</translation>
    </message>
    <message>
        <source>Next guess</source>
        <translation>Essai suivant</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Who composes the next guess</source>
        <translation>Qui compose l&apos;essai suivant</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>ASSIGNED</source>
        <translation>ENREGISTRÉ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Secret Code</source>
        <translation>Code secret</translation>
    </message>
    <message>
        <source>Guesses</source>
        <translation>Essais</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Clues</source>
        <translation>Indices</translation>
    </message>
    <message>
        <source>Pegs</source>
        <translation>Pions</translation>
    </message>
    <message>
        <source>secret code, position %1</source>
        <translation>code secret, position %1</translation>
    </message>
    <message>
        <source>guess %1, position %2</source>
        <translation>essai %1, position %2</translation>
    </message>
    <message>
        <source>white clue peg</source>
        <translation>pion d&apos;indice blanc</translation>
    </message>
    <message>
        <source>black clue peg</source>
        <translation>pion d&apos;indice noir</translation>
    </message>
    <message>
        <source>clue %1.%2: %3</source>
        <translation>indice %1.%2 : %3</translation>
    </message>
    <message>
        <source>peg %1</source>
        <translation>pion %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A cell&apos;s place on the board and the colour it shows.</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Colour %1</source>
        <translation>Couleur %1</translation>
    </message>
    <message>
        <source>Keys 1 to %1 put a colour, Space, Up and Down step through the colours, Delete empties the cell</source>
        <translation>Les touches 1 à %1 posent une couleur, Espace, Haut et Bas parcourent les couleurs, Suppr vide la case</translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation>Choisir %1</translation>
    </message>
    <message>
        <source>Open the list</source>
        <translation>Ouvrir la liste</translation>
    </message>
    <message>
        <source>%1 not checked</source>
        <translation>%1 non cochée</translation>
    </message>
</context>
<context>
    <name>trevolin::Form2</name>
    <message>
        <source>Game Dimensions</source>
        <translation>Dimensions du jeu</translation>
    </message>
    <message>
        <source>Choose how many colours you want to use, and which ones...</source>
        <translation>Choisissez combien de couleurs vous voulez utiliser, et lesquelles...</translation>
    </message>
    <message>
        <source>How long must the secret code be?  How many guesses should be available?</source>
        <translation>Quelle doit être la longueur du code secret ?  Combien d&apos;essais doivent être disponibles ?</translation>
    </message>
    <message>
        <source>To select a color, drag it into the upper frame</source>
        <translation>Pour choisir une couleur, faites-la glisser dans le cadre du haut</translation>
    </message>
    <message>
        <source>Or rightclick on the colour you&apos;d like to change</source>
        <translation>Ou cliquez avec le bouton droit sur la couleur que vous voulez changer</translation>
    </message>
    <message>
        <source>You are not allowed to have duplicate colours among the selected</source>
        <translation>Vous n&apos;avez pas le droit d&apos;avoir des couleurs en double parmi les couleurs choisies</translation>
    </message>
    <message>
        <source>Two of the selected colours look too much alike to be told apart on the board</source>
        <translation>Deux des couleurs choisies se ressemblent trop pour être distinguées sur le plateau</translation>
    </message>
    <message>
        <source>A selected colour looks too much like an empty cell or a clue peg to be told apart</source>
        <translation>Une couleur choisie ressemble trop à une case vide ou à un pion d&apos;indice pour être distinguée</translation>
    </message>
    <message>
        <source>You can&apos;t select this colour.  It has already been selected.</source>
        <translation>Vous ne pouvez pas choisir cette couleur.  Elle est déjà choisie.</translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>Couleurs :</translation>
    </message>
    <message>
        <source>Playing board:</source>
        <translation>Plateau :</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>How many colours are available...</source>
        <translation>Nombre de couleurs disponibles...</translation>
    </message>
    <message>
        <source>Colours in play</source>
        <translation>Couleurs en jeu</translation>
    </message>
    <message>
        <source>Selected colours:</source>
        <translation>Couleurs choisies :</translation>
    </message>
    <message>
        <source>Available colours:</source>
        <translation>Couleurs disponibles :</translation>
    </message>
    <message>
        <source>Available colour %1</source>
        <extracomment>The name of the key that puts available colour %1 in a selected colour&apos;s slot.</extracomment>
        <translation>Couleur disponible %1</translation>
    </message>
    <message>
        <source>Keys 1 to %1 put that available colour and move on, Space, Up and Down step through the available colours, Left and Right move along the row</source>
        <extracomment>%1 is the highest key, the number of available colours.</extracomment>
        <translation>Les touches 1 à %1 posent cette couleur disponible et passent à la suivante, Espace, Haut et Bas parcourent les couleurs disponibles, Gauche et Droite se déplacent dans la rangée</translation>
    </message>
    <message>
        <source>Redefine colour</source>
        <translation>Redéfinir la couleur</translation>
    </message>
    <message>
        <source>Return, Space or the Menu key redefines the colour, Left and Right move along the row</source>
        <translation>Entrée, Espace ou la touche Menu redéfinit la couleur, Gauche et Droite se déplacent dans la rangée</translation>
    </message>
    <message>
        <source>Length of the secret code</source>
        <translation>Longueur du code secret</translation>
    </message>
    <message>
        <source>Length :</source>
        <translation>Longueur :</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>How many guesses are available...</source>
        <translation>Nombre d&apos;essais disponibles...</translation>
    </message>
    <message>
        <source>Guesses available</source>
        <translation>Essais disponibles</translation>
    </message>
    <message>
        <source>Guesses available :</source>
        <translation>Essais disponibles :</translation>
    </message>
    <message>
        <source>selected colour %L1: %2</source>
        <extracomment>%1 is the slot&apos;s number, %2 the colour in it.</extracomment>
        <translation>couleur choisie %L1 : %2</translation>
    </message>
    <message>
        <source>available colour %L1: %2</source>
        <extracomment>%1 is the cell&apos;s number, %2 its colour.</extracomment>
        <translation>couleur disponible %L1 : %2</translation>
    </message>
    <message>
        <source>Redefine %1</source>
        <extracomment>The colour chooser&apos;s title; %1 names the colour, as &quot;available colour 3: red&quot;.</extracomment>
        <translation>Redéfinir la %1</translation>
    </message>
</context>
<context>
    <name>trevolin::HelpViewer</name>
    <message>
        <source>Trevolin Help</source>
        <translation>Aide de Trevolin</translation>
    </message>
    <message>
        <source>The help document could not be read.</source>
        <translation>L&apos;aide n&apos;a pas pu être lue.</translation>
    </message>
</context>
<context>
    <name>trevolin::SecretDialog</name>
    <message>
        <source>Enter the secret code</source>
        <translation>Saisir le code secret</translation>
    </message>
    <message>
        <source>Put the real secret code in the row: drag the colours onto it, click a colour to put it in the next empty position, or use the keys 1 to %1, Space and Delete as on the board. Trevolin then checks every answer against it.</source>
        <extracomment>%1 is the highest colour key, the number of colours in play.</extracomment>
        <translation>Placez le vrai code secret dans la rangée : faites-y glisser les couleurs, cliquez sur une couleur pour la mettre à la prochaine place vide, ou utilisez les touches 1 à %1, Espace et Suppr comme sur le plateau. Trevolin confronte alors chaque réponse à ce code.</translation>
    </message>
    <message>
        <source>Colour %1</source>
        <extracomment>The name of the key that puts colour %1 in a cell.</extracomment>
        <translation>Couleur %1</translation>
    </message>
    <message>
        <source>peg %1: %2</source>
        <extracomment>%1 is the colour&apos;s number, %2 its name.</extracomment>
        <translation>pion %1 : %2</translation>
    </message>
    <message>
        <source>Secret code:</source>
        <translation>Code secret :</translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>Couleurs :</translation>
    </message>
    <message>
        <source>secret code, position %L1: %2</source>
        <extracomment>%1 is the position, %2 the colour in it.</extracomment>
        <translation>code secret, position %L1 : %2</translation>
    </message>
    <message>
        <source>Fill every position to see what the code says about the answers.</source>
        <translation>Remplissez chaque position pour voir ce que le code dit des réponses.</translation>
    </message>
</context>
</TS>
