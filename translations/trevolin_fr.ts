<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
