<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
        <source>%1 black and %2 white is more pegs than positions</source>
        <translation>%1 noir(s) et %2 blanc(s) font plus de pions que de positions</translation>
    </message>
    <message>
        <source>%1 black and %2 white cannot be: the last peg has no wrong place</source>
        <translation>%1 noir(s) et %2 blanc(s) est impossible : le dernier pion n&apos;a pas de mauvaise place</translation>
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
</context>
<context>
    <name>trevolin::AnswerDialog</name>
    <message>
        <source>Correct an answer</source>
        <translation>Corriger une réponse</translation>
    </message>
</context>
<context>
    <name>trevolin::FittingWindow</name>
    <message>
        <source>Codes that fit</source>
        <translation>Codes compatibles</translation>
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
</context>
<context>
    <name>trevolin::Form2</name>
    <message>
        <source>Game Dimensions</source>
        <translation>Dimensions du jeu</translation>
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
</context>
</TS>
