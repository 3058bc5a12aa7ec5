<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A value display&apos;s name: what it shows the value of, and the value.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>CellKeys</name>
    <message>
        <source>Next colour</source>
        <translation>Nächste Farbe</translation>
    </message>
    <message>
        <source>Previous colour</source>
        <translation>Vorige Farbe</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Next clue</source>
        <translation>Nächster Stift</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>lila</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>türkis</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>silber</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>kastanienbraun</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>oliv</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>hellgrün</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>petrol</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>marineblau</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>braun</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>hellblau</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>close to %1, %2</source>
        <extracomment>%1 is the nearest common colour&apos;s name, %2 the colour&apos;s value as #RRGGBB.</extracomment>
        <translation>fast %1, %2</translation>
    </message>
</context>
<context>
    <name>GameRecord</name>
    <message>
        <source>Trevolin game: %1, %2, %3</source>
        <extracomment>The first line of a copied game. Paste a game reads the words before the counts.</extracomment>
        <translation>Trevolin-Spiel: %1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n positions</source>
        <extracomment>Paste a game reads the count before its word in each of these.</extracomment>
        <translation>
            <numerusform>%n Stelle</numerusform>
            <numerusform>%n Stellen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colours</source>
        <translation>
            <numerusform>%n Farbe</numerusform>
            <numerusform>%n Farben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>up to %n guesses</source>
        <translation>
            <numerusform>bis zu %n Versuch</numerusform>
            <numerusform>bis zu %n Versuche</numerusform>
        </translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>Farben:</translation>
    </message>
    <message>
        <source>Guess %1: %2 (%3)</source>
        <extracomment>Paste a game reads the words before the guess&apos;s number.</extracomment>
        <translation>Versuch %1: %2 (%3)</translation>
    </message>
    <message>
        <source>not answered yet</source>
        <translation>noch nicht bewertet</translation>
    </message>
    <message>
        <source>Trevolin found the secret code with guess %1.</source>
        <extracomment>Paste a game reads the words before the number.</extracomment>
        <translation>Trevolin fand den Geheimcode mit Versuch %1.</translation>
    </message>
    <message numerus="yes">
        <source>The code was not found within %n guesses.</source>
        <extracomment>Paste a game reads the words before the number.</extracomment>
        <translation>
            <numerusform>Der Code wurde in %n Versuch nicht gefunden.</numerusform>
            <numerusform>Der Code wurde in %n Versuchen nicht gefunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>No code fits every answer.</source>
        <translation>Kein Code passt zu allen Bewertungen.</translation>
    </message>
    <message>
        <source>The game is still in play.</source>
        <translation>Das Spiel läuft noch.</translation>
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
        <translation>%1 %2 sind nicht erlaubt, nur %3 bis %4</translation>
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
    <message>
        <source>%1 and %2 is more pegs than positions</source>
        <translation>%1 und %2 sind mehr Stifte als Stellen</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be: the last peg has no wrong place</source>
        <translation>%1 und %2 ist unmöglich: Der letzte Stift hat keine falsche Stelle</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Status</source>
        <translation>Statuszeile</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message numerus="yes">
        <source>Oh noo... Trevolin didn&apos;t message to find the code within %n guesses.</source>
        <translation>
            <numerusform>Ohhh nein... Trevolin hat den Code nicht innerhalb von %n Versuch gefunden.</numerusform>
            <numerusform>Ohhh nein... Trevolin hat den Code nicht innerhalb von %n Versuchen gefunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Welcome to &apos;TREVOLIN&apos;</source>
        <translation>Willkommen bei &apos;TREVOLIN&apos;</translation>
    </message>
    <message>
        <source>Click &apos;New game&apos; to start cracking a secret code</source>
        <translation>Klicken Sie auf &apos;Neues Spiel&apos;, um einen Geheimcode zu knacken</translation>
    </message>
    <message>
        <source>For the first guess, the computer generates a random pattern</source>
        <translation>Für den ersten Versuch erzeugt der Computer ein zufälliges Muster</translation>
    </message>
    <message>
        <source>Assign the same guess in your game, then copy the hints you get into Trevolin</source>
        <translation>Spielen Sie denselben Versuch in Ihrem Spiel und übertragen Sie die Bewertung in Trevolin</translation>
    </message>
    <message>
        <source>Assign this same guess in your game, then copy the hints you get into Trevolin</source>
        <translation>Spielen Sie denselben Versuch in Ihrem Spiel und übertragen Sie die Bewertung in Trevolin</translation>
    </message>
    <message>
        <source>Yes... Trevolin found the secret code !!</source>
        <translation>Jaaa... Trevolin hat den Geheimcode gefunden !!</translation>
    </message>
    <message>
        <source>Now, who will compose the next guess: ComputerMind or yourself?</source>
        <translation>Wer stellt nun den nächsten Versuch zusammen: ComputerMind oder Sie selbst?</translation>
    </message>
    <message>
        <source>Select in the combobox what you want</source>
        <translation>Wählen Sie in der Liste, was Sie möchten</translation>
    </message>
    <message>
        <source>Make your choice and click OK</source>
        <translation>Treffen Sie Ihre Wahl und klicken Sie auf OK</translation>
    </message>
    <message>
        <source>Compose a guess by dragging the colors onto the playing board</source>
        <translation>Stellen Sie einen Versuch zusammen, indem Sie die Farben auf das Spielbrett ziehen</translation>
    </message>
    <message>
        <source>Computermind is thinking</source>
        <translation>ComputerMind denkt nach</translation>
    </message>
    <message>
        <source>Oh no...  There are no combinations left that match the previous hints!</source>
        <translation>Oh nein...  Es gibt keine Kombinationen mehr, die zu den bisherigen Bewertungen passen!</translation>
    </message>
    <message>
        <source>Take a look in the helpfile to know why this can happen</source>
        <translation>Schauen Sie in die Hilfe, um zu erfahren, wie das passieren kann</translation>
    </message>
    <message>
        <source>ComputerMind thinks that this could be the good combination!</source>
        <translation>ComputerMind meint, dass dies die richtige Kombination sein könnte!</translation>
    </message>
    <message>
        <source>This was your guess</source>
        <translation>Das war Ihr Versuch</translation>
    </message>
    <message>
        <source>Are you sure you want to abandon the current game</source>
        <translation>Möchten Sie das laufende Spiel wirklich aufgeben</translation>
    </message>
    <message>
        <source>You abandoned your game.</source>
        <translation>Sie haben Ihr Spiel aufgegeben.</translation>
    </message>
    <message>
        <source>If your guess is done, click &apos;Finished&apos;</source>
        <translation>Wenn Ihr Versuch fertig ist, klicken Sie auf &apos;Fertig&apos;</translation>
    </message>
    <message>
        <source>If you have finished, click &apos;Assigned&apos;</source>
        <translation>Wenn Sie fertig sind, klicken Sie auf &apos;Eingetragen&apos;</translation>
    </message>
    <message>
        <source>ComputerMind opens with its best first guess</source>
        <translation>ComputerMind eröffnet mit seinem besten ersten Versuch</translation>
    </message>
    <message>
        <source>ComputerMind asks this guess to learn the most; it cannot be the code</source>
        <translation>ComputerMind fragt diesen Versuch, um am meisten zu erfahren; er kann nicht der Code sein</translation>
    </message>
    <message>
        <source>The answer is corrected; ComputerMind takes it into account from now on</source>
        <translation>Die Bewertung ist korrigiert; ComputerMind berücksichtigt sie von nun an</translation>
    </message>
    <message>
        <source>Every answer agrees with this code</source>
        <translation>Jede Bewertung stimmt mit diesem Code überein</translation>
    </message>
    <message>
        <source>The marked answers differ from what this code gives them</source>
        <translation>Die markierten Bewertungen weichen von dem ab, was dieser Code ihnen gibt</translation>
    </message>
    <message>
        <source>The game is copied; paste it wherever you like</source>
        <translation>Das Spiel ist kopiert; fügen Sie es ein, wo Sie möchten</translation>
    </message>
    <message>
        <source>The game is pasted; go on with it where it stopped</source>
        <translation>Das Spiel ist eingefügt; setzen Sie es fort, wo es aufgehört hat</translation>
    </message>
    <message>
        <source>Correct every marked answer to what this code gives it?</source>
        <translation>Jede markierte Bewertung so korrigieren, wie dieser Code sie ergibt?</translation>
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
            <numerusform>%n Code</numerusform>
            <numerusform>%n Codes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n codes</source>
        <translation>
            <numerusform>%n Code</numerusform>
            <numerusform>%n Codes</numerusform>
        </translation>
    </message>
    <message>
        <source>the answer to guess %1</source>
        <translation>die Bewertung von Versuch %1</translation>
    </message>
    <message>
        <source>the answers to guesses %1 and %2</source>
        <translation>die Bewertungen der Versuche %1 und %2</translation>
    </message>
    <message numerus="yes">
        <source>%n code fits</source>
        <translation>
            <numerusform>%n Code passt</numerusform>
            <numerusform>%n Codes passen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n codes fit</source>
        <translation>
            <numerusform>%n Code passt</numerusform>
            <numerusform>%n Codes passen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n code fits the answers up to here</source>
        <translation>
            <numerusform>%n Code passt zu den Bewertungen bis hierher</numerusform>
            <numerusform>%n Codes passen zu den Bewertungen bis hierher</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n codes fit the answers up to here</source>
        <translation>
            <numerusform>%n Code passt zu den Bewertungen bis hierher</numerusform>
            <numerusform>%n Codes passen zu den Bewertungen bis hierher</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 without it)</source>
        <translation>%1 (%2 ohne sie)</translation>
    </message>
    <message>
        <source>%1 (%2 without them)</source>
        <translation>%1 (%2 ohne sie)</translation>
    </message>
    <message>
        <source>%1, or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>These answers cannot all be right. Check %1.</source>
        <translation>Diese Bewertungen können nicht alle stimmen. Prüfen Sie %1.</translation>
    </message>
    <message>
        <source>Guess %1 got %2; with this code it should have had %3</source>
        <translation>Versuch %1 bekam %2; mit diesem Code hätte er %3 bekommen müssen</translation>
    </message>
    <message>
        <source>Every answer so far agrees with this code: it is one of the codes that still fit</source>
        <translation>Jede bisherige Bewertung stimmt mit diesem Code überein: Er ist einer der Codes, die noch passen</translation>
    </message>
    <message>
        <source>Every answer agrees with this code: it was not reached within the guesses, or a guess was copied wrong into the real game</source>
        <translation>Jede Bewertung stimmt mit diesem Code überein: Er wurde innerhalb der Versuche nicht erreicht, oder ein Versuch wurde falsch ins echte Spiel übertragen</translation>
    </message>
    <message>
        <source>ComputerMind&apos;s next guess cannot be the code: it asks to learn the most</source>
        <translation>ComputerMinds nächster Versuch kann nicht der Code sein: Er fragt, um am meisten zu erfahren</translation>
    </message>
    <message>
        <source>ComputerMind would propose the code marked next</source>
        <translation>ComputerMind würde den mit „nächster“ markierten Code vorschlagen</translation>
    </message>
    <message>
        <source>next</source>
        <translation>nächster</translation>
    </message>
    <message>
        <source>next, code %1</source>
        <translation>nächster, Code %1</translation>
    </message>
    <message>
        <source>No code fits the answers, so no guess can be the code</source>
        <translation>Kein Code passt zu den Bewertungen, also kann kein Versuch der Code sein</translation>
    </message>
    <message>
        <source>It can still fit the answers</source>
        <translation>Er kann noch zu den Bewertungen passen</translation>
    </message>
    <message>
        <source>It can no longer fit the answers</source>
        <translation>Er kann nicht mehr zu den Bewertungen passen</translation>
    </message>
    <message>
        <source>It fits the answers; it leaves at most %1, %2 on average</source>
        <translation>Er passt zu den Bewertungen; er lässt höchstens %1 übrig, %2 im Durchschnitt</translation>
    </message>
    <message>
        <source>It cannot be the code; it leaves at most %1, %2 on average</source>
        <translation>Er kann nicht der Code sein; er lässt höchstens %1 übrig, %2 im Durchschnitt</translation>
    </message>
    <message>
        <source>No code fits</source>
        <translation>Kein Code passt</translation>
    </message>
    <message>
        <source>Can still fit</source>
        <translation>Kann noch passen</translation>
    </message>
    <message>
        <source>Cannot fit</source>
        <translation>Passt nicht</translation>
    </message>
    <message>
        <source>Fits: at most %1, %2 on average</source>
        <translation>Passt: höchstens %1, %2 im Schnitt</translation>
    </message>
    <message>
        <source>Cannot fit: at most %1</source>
        <translation>Passt nicht: höchstens %1</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... und %n weiterer</numerusform>
            <numerusform>... und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n black</source>
        <comment>key pegs</comment>
        <translation>
            <numerusform>%n schwarz</numerusform>
            <numerusform>%n schwarz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n white</source>
        <comment>key pegs</comment>
        <translation>
            <numerusform>%n weiß</numerusform>
            <numerusform>%n weiß</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>black pegs, then white pegs</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The answer to guess %1 contradicts the win with guess %2: with that code as the secret it would have been %3 and %4.</source>
        <translation>Die Bewertung von Versuch %1 widerspricht dem Sieg mit Versuch %2: Mit diesem Code als Geheimcode hätte sie %3 und %4 gelautet.</translation>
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
        <translation>Ein Versuch mit %L1 Stiften bekommt höchstens %L1 Bewertungsstifte.</translation>
    </message>
    <message>
        <source>With all other pegs in place, the last one cannot be white.</source>
        <translation>Sind alle anderen Stifte richtig, kann der letzte nicht weiß sein.</translation>
    </message>
    <message>
        <source>Enter the answer the guess really got in your game. The guess itself stays as it was played.</source>
        <translation>Geben Sie die Bewertung ein, die der Versuch in Ihrem Spiel wirklich bekam. Der Versuch selbst bleibt, wie er gespielt wurde.</translation>
    </message>
    <message>
        <source>&amp;Guess:</source>
        <translation>&amp;Versuch:</translation>
    </message>
    <message>
        <source>Its pegs:</source>
        <translation>Seine Stifte:</translation>
    </message>
    <message>
        <source>&amp;Black pegs:</source>
        <translation>&amp;Schwarze Stifte:</translation>
    </message>
    <message>
        <source>&amp;White pegs:</source>
        <translation>&amp;Weiße Stifte:</translation>
    </message>
    <message>
        <source>peg %L1: %2</source>
        <extracomment>%1 is the peg&apos;s position, %2 its colour.</extracomment>
        <translation>Stift %L1: %2</translation>
    </message>
    <message>
        <source>OK is available again.</source>
        <translation>OK ist wieder verfügbar.</translation>
    </message>
    <message>
        <source>OK is unavailable.</source>
        <translation>OK ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Guess %L1: %2, answered %3, %4.</source>
        <extracomment>%1 is the guess&apos;s number, %2 its colours, %3 and %4 the counts of black and white pegs: &quot;2 black&quot;, &quot;1 white&quot;.</extracomment>
        <translation>Versuch %L1: %2, bewertet mit %3, %4.</translation>
    </message>
</context>
<context>
    <name>trevolin::BoardSpeech</name>
    <message>
        <source>%1 checked</source>
        <translation>%1 aktiviert</translation>
    </message>
    <message>
        <source>%1 not checked</source>
        <translation>%1 nicht aktiviert</translation>
    </message>
    <message>
        <source>Guess %1: %2</source>
        <translation>Versuch %1: %2</translation>
    </message>
    <message>
        <source>The secret code: %1</source>
        <translation>Der Geheimcode: %1</translation>
    </message>
    <message>
        <source>Guess %1 is not on the board</source>
        <translation>Versuch %1 ist nicht auf dem Spielbrett</translation>
    </message>
    <message>
        <source>Guess %1: %2, answered %3, %4</source>
        <extracomment>%3 and %4 are the counts of black and white pegs: &quot;2 black&quot;, &quot;1 white&quot;.</extracomment>
        <translation>Versuch %1: %2, bewertet mit %3, %4</translation>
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
        <translation>Kein Spiel auf dem Spielbrett</translation>
    </message>
    <message>
        <source>Codes that fit: %1</source>
        <extracomment>The list&apos;s name and its heading.</extracomment>
        <translation>Passende Codes: %1</translation>
    </message>
    <message>
        <source>%1: ComputerMind&apos;s next proposal</source>
        <extracomment>%1 is the code&apos;s colours.</extracomment>
        <translation>%1: nächster Vorschlag von ComputerMind</translation>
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
        <translation>schwarz</translation>
    </message>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Assign result</source>
        <translation>Ergebnis eintragen</translation>
    </message>
    <message>
        <source>Next guess</source>
        <translation>Nächster Versuch</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Who composes the next guess</source>
        <translation>Wer den nächsten Versuch zusammenstellt</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>ASSIGNED</source>
        <translation>EINGETRAGEN</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Secret Code</source>
        <translation>Geheimcode</translation>
    </message>
    <message>
        <source>Guesses</source>
        <translation>Versuche</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Clues</source>
        <translation>Wertung</translation>
    </message>
    <message>
        <source>Pegs</source>
        <translation>Stifte</translation>
    </message>
    <message>
        <source>secret code, position %1</source>
        <translation>Geheimcode, Stelle %1</translation>
    </message>
    <message>
        <source>guess %1, position %2</source>
        <translation>Versuch %1, Stelle %2</translation>
    </message>
    <message>
        <source>white clue peg</source>
        <translation>weißer Bewertungsstift</translation>
    </message>
    <message>
        <source>black clue peg</source>
        <translation>schwarzer Bewertungsstift</translation>
    </message>
    <message>
        <source>clue %1.%2: %3</source>
        <translation>Bewertung %1.%2: %3</translation>
    </message>
    <message>
        <source>peg %1</source>
        <translation>Stift %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A cell&apos;s place on the board and the colour it shows.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Colour %1</source>
        <translation>Farbe %1</translation>
    </message>
    <message>
        <source>Keys 1 to %1 put a colour, Space, Up and Down step through the colours, Delete empties the cell</source>
        <translation>Tasten 1 bis %1 setzen eine Farbe, Leertaste, Pfeil nach oben und unten wechseln die Farbe, Entf leert das Feld</translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation>%1 wählen</translation>
    </message>
    <message>
        <source>Open the list</source>
        <translation>Liste öffnen</translation>
    </message>
    <message>
        <source>%1 not checked</source>
        <translation>%1 nicht aktiviert</translation>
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
        <translation>Wählen Sie, wie viele Farben Sie verwenden möchten, und welche...</translation>
    </message>
    <message>
        <source>How long must the secret code be?  How many guesses should be available?</source>
        <translation>Wie lang soll der Geheimcode sein?  Wie viele Versuche soll es geben?</translation>
    </message>
    <message>
        <source>To select a color, drag it into the upper frame</source>
        <translation>Um eine Farbe zu wählen, ziehen Sie sie in den oberen Rahmen</translation>
    </message>
    <message>
        <source>Or rightclick on the colour you&apos;d like to change</source>
        <translation>Oder klicken Sie mit der rechten Maustaste auf die Farbe, die Sie ändern möchten</translation>
    </message>
    <message>
        <source>You are not allowed to have duplicate colours among the selected</source>
        <translation>Unter den gewählten Farben darf keine doppelt vorkommen</translation>
    </message>
    <message>
        <source>Two of the selected colours look too much alike to be told apart on the board</source>
        <translation>Zwei der gewählten Farben sehen sich zu ähnlich, um sie auf dem Spielbrett zu unterscheiden</translation>
    </message>
    <message>
        <source>A selected colour looks too much like an empty cell or a clue peg to be told apart</source>
        <translation>Eine gewählte Farbe sieht einem leeren Feld oder einem Bewertungsstift zu ähnlich, um sie zu unterscheiden</translation>
    </message>
    <message>
        <source>You can&apos;t select this colour.  It has already been selected.</source>
        <translation>Diese Farbe können Sie nicht wählen.  Sie ist schon gewählt.</translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>Farben:</translation>
    </message>
    <message>
        <source>Playing board:</source>
        <translation>Spielbrett:</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>How many colours are available...</source>
        <translation>Wie viele Farben gibt es...</translation>
    </message>
    <message>
        <source>Colours in play</source>
        <translation>Farben im Spiel</translation>
    </message>
    <message>
        <source>Selected colours:</source>
        <translation>Gewählte Farben:</translation>
    </message>
    <message>
        <source>Available colours:</source>
        <translation>Verfügbare Farben:</translation>
    </message>
    <message>
        <source>Available colour %1</source>
        <extracomment>The name of the key that puts available colour %1 in a selected colour&apos;s slot.</extracomment>
        <translation>Verfügbare Farbe %1</translation>
    </message>
    <message>
        <source>Keys 1 to %1 put that available colour and move on, Space, Up and Down step through the available colours, Left and Right move along the row</source>
        <extracomment>%1 is the highest key, the number of available colours.</extracomment>
        <translation>Tasten 1 bis %1 setzen diese verfügbare Farbe und gehen weiter, Leertaste, Pfeil nach oben und unten wechseln die verfügbare Farbe, Pfeil nach links und rechts gehen die Reihe entlang</translation>
    </message>
    <message>
        <source>Redefine colour</source>
        <translation>Farbe neu definieren</translation>
    </message>
    <message>
        <source>Return, Space or the Menu key redefines the colour, Left and Right move along the row</source>
        <translation>Eingabe, Leertaste oder die Menütaste definiert die Farbe neu, Pfeil nach links und rechts gehen die Reihe entlang</translation>
    </message>
    <message>
        <source>Length of the secret code</source>
        <translation>Länge des Geheimcodes</translation>
    </message>
    <message>
        <source>Length :</source>
        <translation>Länge:</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>How many guesses are available...</source>
        <translation>Wie viele Versuche gibt es...</translation>
    </message>
    <message>
        <source>Guesses available</source>
        <translation>Verfügbare Versuche</translation>
    </message>
    <message>
        <source>Guesses available :</source>
        <translation>Verfügbare Versuche:</translation>
    </message>
    <message>
        <source>selected colour %L1: %2</source>
        <extracomment>%1 is the slot&apos;s number, %2 the colour in it.</extracomment>
        <translation>gewählte Farbe %L1: %2</translation>
    </message>
    <message>
        <source>available colour %L1: %2</source>
        <extracomment>%1 is the cell&apos;s number, %2 its colour.</extracomment>
        <translation>verfügbare Farbe %L1: %2</translation>
    </message>
    <message>
        <source>Redefine %1</source>
        <extracomment>The colour chooser&apos;s title; %1 names the colour, as &quot;available colour 3: red&quot;.</extracomment>
        <translation>Neu definieren: %1</translation>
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
        <translation>Setzen Sie den echten Geheimcode in die Reihe: Ziehen Sie die Farben darauf, klicken Sie auf eine Farbe, um sie an die nächste leere Stelle zu setzen, oder benutzen Sie wie auf dem Spielbrett die Tasten 1 bis %1, Leertaste und Entf. Trevolin prüft dann jede Bewertung daran.</translation>
    </message>
    <message>
        <source>Colour %1</source>
        <extracomment>The name of the key that puts colour %1 in a cell.</extracomment>
        <translation>Farbe %1</translation>
    </message>
    <message>
        <source>peg %1: %2</source>
        <extracomment>%1 is the colour&apos;s number, %2 its name.</extracomment>
        <translation>Stift %1: %2</translation>
    </message>
    <message>
        <source>Secret code:</source>
        <translation>Geheimcode:</translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>Farben:</translation>
    </message>
    <message>
        <source>secret code, position %L1: %2</source>
        <extracomment>%1 is the position, %2 the colour in it.</extracomment>
        <translation>Geheimcode, Stelle %L1: %2</translation>
    </message>
    <message>
        <source>Fill every position to see what the code says about the answers.</source>
        <translation>Füllen Sie jede Stelle, um zu sehen, was der Code über die Bewertungen sagt.</translation>
    </message>
</context>
</TS>
