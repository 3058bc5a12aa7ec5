<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>GameText</name>
    <message>
        <source>The text is too long to be a game (over %1 KB)</source>
        <translation>De tekst is te lang voor een spel (meer dan %1 KB)</translation>
    </message>
    <message>
        <source>The text holds no guess to paste</source>
        <translation>De tekst bevat geen poging om te plakken</translation>
    </message>
    <message>
        <source>More guesses than the game allows (%1)</source>
        <translation>Meer pogingen dan het spel toestaat (%1)</translation>
    </message>
    <message>
        <source>the text is not readable as UTF-8</source>
        <translation>de tekst is niet leesbaar als UTF-8</translation>
    </message>
    <message>
        <source>the text holds a control character</source>
        <translation>de tekst bevat een stuurteken</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be read</source>
        <translation>&apos;%1&apos; is niet te lezen</translation>
    </message>
    <message>
        <source>%1 %2 is outside the game&apos;s range, %3 to %4</source>
        <translation>%1 %2 valt buiten wat het spel toestaat, %3 tot %4</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a colour in play</source>
        <translation>&apos;%1&apos; is geen kleur in het spel</translation>
    </message>
    <message>
        <source>%1 pegs in a game of %2 positions</source>
        <translation>%1 pinnen in een spel met %2 posities</translation>
    </message>
    <message>
        <source>%1 black and %2 white is more pegs than positions</source>
        <translation>%1 zwart en %2 wit zijn meer pinnen dan posities</translation>
    </message>
    <message>
        <source>%1 black and %2 white cannot be: the last peg has no wrong place</source>
        <translation>%1 zwart en %2 wit kan niet: de laatste pin heeft geen verkeerde plaats</translation>
    </message>
    <message>
        <source>only the last guess can be without its answer</source>
        <translation>alleen de laatste poging mag zonder antwoord zijn</translation>
    </message>
    <message>
        <source>a guess after the one that won</source>
        <translation>een poging na de poging die won</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Regel %1: %2</translation>
    </message>
    <message>
        <source>The clipboard holds no text to paste</source>
        <translation>Het klembord bevat geen tekst om te plakken</translation>
    </message>
    <message>
        <source>Colours %1 and %2 of the game would look the same: change one in Game dimensions</source>
        <translation>Kleuren %1 en %2 van het spel zouden er hetzelfde uitzien: verander er een in Spelafmetingen</translation>
    </message>
</context>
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
    <message>
        <source>&amp;Paste a game</source>
        <translation>&amp;Een spel plakken</translation>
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
