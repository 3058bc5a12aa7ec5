<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>GameText</name>
    <message>
        <source>The text is too long to be a game (over %1 KB)</source>
        <translation>Der Text ist zu lang für ein Spiel (über %1 KB)</translation>
    </message>
    <message>
        <source>The text holds no guess to paste</source>
        <translation>Der Text enthält keinen Versuch zum Einfügen</translation>
    </message>
    <message>
        <source>More guesses than the game allows (%1)</source>
        <translation>Mehr Versuche, als das Spiel erlaubt (%1)</translation>
    </message>
    <message>
        <source>the text is not readable as UTF-8</source>
        <translation>der Text ist nicht als UTF-8 lesbar</translation>
    </message>
    <message>
        <source>the text holds a control character</source>
        <translation>der Text enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be read</source>
        <translation>&apos;%1&apos; ist nicht lesbar</translation>
    </message>
    <message>
        <source>%1 %2 is outside the game&apos;s range, %3 to %4</source>
        <translation>%1 %2 liegt außerhalb dessen, was das Spiel erlaubt, %3 bis %4</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a colour in play</source>
        <translation>&apos;%1&apos; ist keine Farbe im Spiel</translation>
    </message>
    <message>
        <source>%1 pegs in a game of %2 positions</source>
        <translation>%1 Stifte in einem Spiel mit %2 Stellen</translation>
    </message>
    <message>
        <source>%1 black and %2 white is more pegs than positions</source>
        <translation>%1 schwarz und %2 weiß sind mehr Stifte als Stellen</translation>
    </message>
    <message>
        <source>%1 black and %2 white cannot be: the last peg has no wrong place</source>
        <translation>%1 schwarz und %2 weiß ist unmöglich: Der letzte Stift hat keine falsche Stelle</translation>
    </message>
    <message>
        <source>only the last guess can be without its answer</source>
        <translation>nur der letzte Versuch darf ohne Bewertung sein</translation>
    </message>
    <message>
        <source>a guess after the one that won</source>
        <translation>ein Versuch nach dem, der gewonnen hat</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>The clipboard holds no text to paste</source>
        <translation>Die Zwischenablage enthält keinen Text zum Einfügen</translation>
    </message>
    <message>
        <source>Colours %1 and %2 of the game would look the same: change one in Game dimensions</source>
        <translation>Die Farben %1 und %2 des Spiels sähen gleich aus: Ändern Sie eine davon unter Spielfeld</translation>
    </message>
</context>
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
    <message>
        <source>&amp;Paste a game</source>
        <translation>Spiel &amp;einfügen</translation>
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
