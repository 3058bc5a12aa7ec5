<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>trevolin::AnswerDialog</name>
    <message>
        <source>Correct an answer</source>
        <translation>Antwoord corrigeren</translation>
    </message>
</context>
<context>
    <name>trevolin::FittingWindow</name>
    <message>
        <source>Codes that fit</source>
        <translation>Passende codes</translation>
    </message>
</context>
<context>
    <name>trevolin::Form1</name>
    <message>
        <source>&amp;Enter the secret code...</source>
        <translation>&amp;Geheime code invoeren...</translation>
    </message>
    <message>
        <source>Show the codes that f&amp;it</source>
        <translation>&amp;Lijst van passende codes tonen</translation>
    </message>
    <message>
        <source>Cop&amp;y the game</source>
        <translation>Spel k&amp;opiëren</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>&amp;Stop the current game</source>
        <translation>Huidig spel &amp;stoppen</translation>
    </message>
    <message>
        <source>&amp;Correct an answer...</source>
        <translation>Antwoord &amp;corrigeren...</translation>
    </message>
    <message>
        <source>Show how many codes &amp;fit</source>
        <translation>Tonen hoeveel codes er &amp;passen</translation>
    </message>
    <message>
        <source>Show colour n&amp;umbers</source>
        <translation>&amp;Kleurnummers tonen</translation>
    </message>
    <message>
        <source>ComputerMind plays for the fe&amp;west guesses</source>
        <translation>ComputerMind speelt met zo &amp;weinig mogelijk pogingen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Game &amp;dimensions</source>
        <translation>Spel&amp;afmetingen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>trevolin::Form2</name>
    <message>
        <source>Game Dimensions</source>
        <translation>Spelafmetingen</translation>
    </message>
</context>
<context>
    <name>trevolin::HelpViewer</name>
    <message>
        <source>Trevolin Help</source>
        <translation>Trevolin-help</translation>
    </message>
    <message>
        <source>The help document could not be read.</source>
        <translation>De help kon niet worden gelezen.</translation>
    </message>
</context>
<context>
    <name>trevolin::SecretDialog</name>
    <message>
        <source>Enter the secret code</source>
        <translation>Geheime code invoeren</translation>
    </message>
</context>
</TS>
