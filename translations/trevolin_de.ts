<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>trevolin::AnswerDialog</name>
    <message>
        <source>Correct an answer</source>
        <translation>Bewertung korrigieren</translation>
    </message>
</context>
<context>
    <name>trevolin::FittingWindow</name>
    <message>
        <source>Codes that fit</source>
        <translation>Passende Codes</translation>
    </message>
</context>
<context>
    <name>trevolin::Form1</name>
    <message>
        <source>&amp;Enter the secret code...</source>
        <translation>&amp;Geheimcode eingeben...</translation>
    </message>
    <message>
        <source>Show the codes that f&amp;it</source>
        <translation>Passende &amp;Codes zeigen</translation>
    </message>
    <message>
        <source>Cop&amp;y the game</source>
        <translation>Spiel kop&amp;ieren</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Stop the current game</source>
        <translation>Laufendes Spiel &amp;abbrechen</translation>
    </message>
    <message>
        <source>&amp;Correct an answer...</source>
        <translation>Bewertung &amp;korrigieren...</translation>
    </message>
    <message>
        <source>Show how many codes &amp;fit</source>
        <translation>Zeigen, wie viele Codes &amp;passen</translation>
    </message>
    <message>
        <source>Show colour n&amp;umbers</source>
        <translation>&amp;Farbnummern zeigen</translation>
    </message>
    <message>
        <source>ComputerMind plays for the fe&amp;west guesses</source>
        <translation>ComputerMind spielt mit möglichst &amp;wenigen Versuchen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Game &amp;dimensions</source>
        <translation>Spiel&amp;feld</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>trevolin::Form2</name>
    <message>
        <source>Game Dimensions</source>
        <translation>Spielfeld</translation>
    </message>
</context>
<context>
    <name>trevolin::HelpViewer</name>
    <message>
        <source>Trevolin Help</source>
        <translation>Trevolin-Hilfe</translation>
    </message>
    <message>
        <source>The help document could not be read.</source>
        <translation>Die Hilfe konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>trevolin::SecretDialog</name>
    <message>
        <source>Enter the secret code</source>
        <translation>Geheimcode eingeben</translation>
    </message>
</context>
</TS>
