<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A value display&apos;s name: what it shows the value of, and the value.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CellKeys</name>
    <message>
        <source>Next colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next clue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>silver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maroon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>olive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>navy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>light blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>close to %1, %2</source>
        <extracomment>%1 is the nearest common colour&apos;s name, %2 the colour&apos;s value as #RRGGBB.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameRecord</name>
    <message>
        <source>Trevolin game: %1, %2, %3</source>
        <extracomment>The first line of a copied game. Paste a game reads the words before the counts.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n positions</source>
        <extracomment>Paste a game reads the count before its word in each of these.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colours</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>up to %n guesses</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guess %1: %2 (%3)</source>
        <extracomment>Paste a game reads the words before the guess&apos;s number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not answered yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trevolin found the secret code with guess %1.</source>
        <extracomment>Paste a game reads the words before the number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The code was not found within %n guesses.</source>
        <extracomment>Paste a game reads the words before the number.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No code fits every answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game is still in play.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
    <name>Layout</name>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message numerus="yes">
        <source>Oh noo... Trevolin didn&apos;t message to find the code within %n guesses.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Welcome to &apos;TREVOLIN&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click &apos;New game&apos; to start cracking a secret code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For the first guess, the computer generates a random pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign the same guess in your game, then copy the hints you get into Trevolin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign this same guess in your game, then copy the hints you get into Trevolin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes... Trevolin found the secret code !!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now, who will compose the next guess: ComputerMind or yourself?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select in the combobox what you want</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make your choice and click OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compose a guess by dragging the colors onto the playing board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computermind is thinking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oh no...  There are no combinations left that match the previous hints!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take a look in the helpfile to know why this can happen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ComputerMind thinks that this could be the good combination!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This was your guess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to abandon the current game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You abandoned your game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If your guess is done, click &apos;Finished&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you have finished, click &apos;Assigned&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ComputerMind opens with its best first guess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ComputerMind asks this guess to learn the most; it cannot be the code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answer is corrected; ComputerMind takes it into account from now on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every answer agrees with this code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The marked answers differ from what this code gives them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game is copied; paste it wherever you like</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game is pasted; go on with it where it stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct every marked answer to what this code gives it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trevolin</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message numerus="yes">
        <source>%n code</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n codes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>the answer to guess %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the answers to guesses %1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 black %2 white</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n code fits</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n codes fit</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n code fits the answers up to here</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n codes fit the answers up to here</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 without it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 without them)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These answers cannot all be right. Check %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answer to guess %1 contradicts the win with guess %2: with that code as the secret it would have been %3 black and %4 white.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guess %1 got %2; with this code it should have had %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every answer so far agrees with this code: it is one of the codes that still fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every answer agrees with this code: it was not reached within the guesses, or a guess was copied wrong into the real game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ComputerMind&apos;s next guess cannot be the code: it asks to learn the most</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ComputerMind would propose the code marked next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>next, code %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No code fits the answers, so no guess can be the code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It can still fit the answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It can no longer fit the answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It fits the answers; it leaves at most %1, %2 on average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It cannot be the code; it leaves at most %1, %2 on average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No code fits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can still fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fits: at most %1, %2 on average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot fit: at most %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>trevolin::AnswerDialog</name>
    <message>
        <source>Correct an answer</source>
        <translation>Bewertung korrigieren</translation>
    </message>
    <message>
        <source>A guess of %L1 pegs gets at most %L1 key pegs.</source>
        <extracomment>%1 is the code&apos;s length, 3 or more.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With all other pegs in place, the last one cannot be white.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the answer the guess really got in your game. The guess itself stays as it was played.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Guess:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its pegs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Black pegs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;White pegs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>peg %L1: %2</source>
        <extracomment>%1 is the peg&apos;s position, %2 its colour.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guess %L1: %2, answered %L3 black, %L4 white.</source>
        <extracomment>%1 is the guess&apos;s number, %2 its colours, %3 and %4 the numbers of black and white pegs.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK is available again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK is unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>trevolin::BoardSpeech</name>
    <message>
        <source>%1 checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 not checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guess %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The secret code: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guess %1 is not on the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guess %1: %2, answered %3 black, %4 white</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>trevolin::FittingWindow</name>
    <message>
        <source>Codes that fit</source>
        <translation>Passende Codes</translation>
    </message>
    <message>
        <source>No game on the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codes that fit: %1</source>
        <extracomment>The list&apos;s name and its heading.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: ComputerMind&apos;s next proposal</source>
        <extracomment>%1 is the code&apos;s colours.</extracomment>
        <translation type="unfinished"></translation>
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
    <message>
        <source>black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next guess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Who composes the next guess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASSIGNED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secret Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guesses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pegs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>secret code, position %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>guess %1, position %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>white clue peg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>black clue peg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clue %1.%2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>peg %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A cell&apos;s place on the board and the colour it shows.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys 1 to %1 put a colour, Space, Up and Down step through the colours, Delete empties the cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 not checked</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>trevolin::Form2</name>
    <message>
        <source>Game Dimensions</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Choose how many colours you want to use, and which ones...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How long must the secret code be?  How many guesses should be available?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To select a color, drag it into the upper frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or rightclick on the colour you&apos;d like to change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are not allowed to have duplicate colours among the selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two of the selected colours look too much alike to be told apart on the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A selected colour looks too much like an empty cell or a clue peg to be told apart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can&apos;t select this colour.  It has already been selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing board:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many colours are available...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colours in play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected colours:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available colours:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available colour %1</source>
        <extracomment>The name of the key that puts available colour %1 in a selected colour&apos;s slot.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys 1 to %1 put that available colour and move on, Space, Up and Down step through the available colours, Left and Right move along the row</source>
        <extracomment>%1 is the highest key, the number of available colours.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redefine colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return, Space or the Menu key redefines the colour, Left and Right move along the row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length of the secret code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many guesses are available...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guesses available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guesses available :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>selected colour %L1: %2</source>
        <extracomment>%1 is the slot&apos;s number, %2 the colour in it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>available colour %L1: %2</source>
        <extracomment>%1 is the cell&apos;s number, %2 its colour.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redefine %1</source>
        <extracomment>The colour chooser&apos;s title; %1 names the colour, as &quot;available colour 3: red&quot;.</extracomment>
        <translation type="unfinished"></translation>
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
    <message>
        <source>Put the real secret code in the row: drag the colours onto it, click a colour to put it in the next empty position, or use the keys 1 to %1, Space and Delete as on the board. Trevolin then checks every answer against it.</source>
        <extracomment>%1 is the highest colour key, the number of colours in play.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour %1</source>
        <extracomment>The name of the key that puts colour %1 in a cell.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>peg %1: %2</source>
        <extracomment>%1 is the colour&apos;s number, %2 its name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secret code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>secret code, position %L1: %2</source>
        <extracomment>%1 is the position, %2 the colour in it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill every position to see what the code says about the answers.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
