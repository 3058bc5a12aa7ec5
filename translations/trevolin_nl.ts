<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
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
        <translation>Volgende kleur</translation>
    </message>
    <message>
        <source>Previous colour</source>
        <translation>Vorige kleur</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leegmaken</translation>
    </message>
    <message>
        <source>Next clue</source>
        <translation>Volgende hint</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Wit</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Zwart</translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>yellow</source>
        <translation>geel</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>oranje</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rood</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>paars</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyaan</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blauw</translation>
    </message>
    <message>
        <source>green</source>
        <translation>groen</translation>
    </message>
    <message>
        <source>black</source>
        <translation>zwart</translation>
    </message>
    <message>
        <source>white</source>
        <translation>wit</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grijs</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>zilver</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>donkerrood</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>olijfgroen</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>felgroen</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>blauwgroen</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>marineblauw</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>roze</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>bruin</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>lichtblauw</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>close to %1, %2</source>
        <extracomment>%1 is the nearest common colour&apos;s name, %2 the colour&apos;s value as #RRGGBB.</extracomment>
        <translation>bijna %1, %2</translation>
    </message>
</context>
<context>
    <name>GameRecord</name>
    <message>
        <source>Trevolin game: %1, %2, %3</source>
        <extracomment>The first line of a copied game. Paste a game reads the words before the counts.</extracomment>
        <translation>Trevolin-spel: %1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n positions</source>
        <extracomment>Paste a game reads the count before its word in each of these.</extracomment>
        <translation>
            <numerusform>%n positie</numerusform>
            <numerusform>%n posities</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colours</source>
        <translation>
            <numerusform>%n kleur</numerusform>
            <numerusform>%n kleuren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>up to %n guesses</source>
        <translation>
            <numerusform>hoogstens %n poging</numerusform>
            <numerusform>hoogstens %n pogingen</numerusform>
        </translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>Kleuren:</translation>
    </message>
    <message>
        <source>Guess %1: %2 (%3)</source>
        <extracomment>Paste a game reads the words before the guess&apos;s number.</extracomment>
        <translation>Poging %1: %2 (%3)</translation>
    </message>
    <message>
        <source>not answered yet</source>
        <translation>nog niet beantwoord</translation>
    </message>
    <message>
        <source>Trevolin found the secret code with guess %1.</source>
        <extracomment>Paste a game reads the words before the number.</extracomment>
        <translation>Trevolin vond de geheime code met poging %1.</translation>
    </message>
    <message numerus="yes">
        <source>The code was not found within %n guesses.</source>
        <extracomment>Paste a game reads the words before the number.</extracomment>
        <translation>
            <numerusform>De code is niet gevonden binnen %n poging.</numerusform>
            <numerusform>De code is niet gevonden binnen %n pogingen.</numerusform>
        </translation>
    </message>
    <message>
        <source>No code fits every answer.</source>
        <translation>Geen enkele code past bij elk antwoord.</translation>
    </message>
    <message>
        <source>The game is still in play.</source>
        <translation>Het spel is nog bezig.</translation>
    </message>
</context>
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
    <message>
        <source>%1 and %2 is more pegs than positions</source>
        <translation>%1 en %2 zijn meer pinnen dan posities</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be: the last peg has no wrong place</source>
        <translation>%1 en %2 kan niet: de laatste pin heeft geen verkeerde plaats</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Status</source>
        <translation>Statusregel</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message numerus="yes">
        <source>Oh noo... Trevolin didn&apos;t message to find the code within %n guesses.</source>
        <translation>
            <numerusform>Oh neee... Trevolin is er niet in geslaagd de code te vinden binnen %n poging.</numerusform>
            <numerusform>Oh neee... Trevolin is er niet in geslaagd de code te vinden binnen %n pogingen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Welcome to &apos;TREVOLIN&apos;</source>
        <translation>Welkom bij &apos;TREVOLIN&apos;</translation>
    </message>
    <message>
        <source>Click &apos;New game&apos; to start cracking a secret code</source>
        <translation>Klik op &apos;Nieuw spel&apos; om een geheime code te gaan kraken</translation>
    </message>
    <message>
        <source>For the first guess, the computer generates a random pattern</source>
        <translation>Voor de eerste poging maakt de computer een willekeurig patroon</translation>
    </message>
    <message>
        <source>Assign the same guess in your game, then copy the hints you get into Trevolin</source>
        <translation>Speel dezelfde poging in uw spel en neem daarna de hints die u krijgt over in Trevolin</translation>
    </message>
    <message>
        <source>Assign this same guess in your game, then copy the hints you get into Trevolin</source>
        <translation>Speel deze poging in uw spel en neem daarna de hints die u krijgt over in Trevolin</translation>
    </message>
    <message>
        <source>Yes... Trevolin found the secret code !!</source>
        <translation>Jaaa... Trevolin heeft de geheime code gevonden !!</translation>
    </message>
    <message>
        <source>Now, who will compose the next guess: ComputerMind or yourself?</source>
        <translation>Wie stelt nu de volgende poging samen: ComputerMind of uzelf?</translation>
    </message>
    <message>
        <source>Select in the combobox what you want</source>
        <translation>Kies in de lijst wat u wilt</translation>
    </message>
    <message>
        <source>Make your choice and click OK</source>
        <translation>Maak uw keuze en klik op OK</translation>
    </message>
    <message>
        <source>Compose a guess by dragging the colors onto the playing board</source>
        <translation>Stel een poging samen door de kleuren naar het speelbord te slepen</translation>
    </message>
    <message>
        <source>Computermind is thinking</source>
        <translation>ComputerMind denkt na</translation>
    </message>
    <message>
        <source>Oh no...  There are no combinations left that match the previous hints!</source>
        <translation>Oh nee...  Er zijn geen combinaties meer over die bij de vorige hints passen!</translation>
    </message>
    <message>
        <source>Take a look in the helpfile to know why this can happen</source>
        <translation>Kijk in de help waarom dit kan gebeuren</translation>
    </message>
    <message>
        <source>ComputerMind thinks that this could be the good combination!</source>
        <translation>ComputerMind denkt dat dit de goede combinatie zou kunnen zijn!</translation>
    </message>
    <message>
        <source>This was your guess</source>
        <translation>Dit was uw poging</translation>
    </message>
    <message>
        <source>Are you sure you want to abandon the current game</source>
        <translation>Weet u zeker dat u het huidige spel wilt opgeven</translation>
    </message>
    <message>
        <source>You abandoned your game.</source>
        <translation>U hebt uw spel opgegeven.</translation>
    </message>
    <message>
        <source>If your guess is done, click &apos;Finished&apos;</source>
        <translation>Als uw poging klaar is, klik dan op &apos;Klaar&apos;</translation>
    </message>
    <message>
        <source>If you have finished, click &apos;Assigned&apos;</source>
        <translation>Als u klaar bent, klik dan op &apos;Ingevoerd&apos;</translation>
    </message>
    <message>
        <source>ComputerMind opens with its best first guess</source>
        <translation>ComputerMind opent met zijn beste eerste poging</translation>
    </message>
    <message>
        <source>ComputerMind asks this guess to learn the most; it cannot be the code</source>
        <translation>ComputerMind vraagt deze poging om zo veel mogelijk te leren; ze kan de code niet zijn</translation>
    </message>
    <message>
        <source>The answer is corrected; ComputerMind takes it into account from now on</source>
        <translation>Het antwoord is gecorrigeerd; ComputerMind houdt er vanaf nu rekening mee</translation>
    </message>
    <message>
        <source>Every answer agrees with this code</source>
        <translation>Elk antwoord klopt met deze code</translation>
    </message>
    <message>
        <source>The marked answers differ from what this code gives them</source>
        <translation>De gemarkeerde antwoorden wijken af van wat deze code ze geeft</translation>
    </message>
    <message>
        <source>The game is copied; paste it wherever you like</source>
        <translation>Het spel is gekopieerd; plak het waar u maar wilt</translation>
    </message>
    <message>
        <source>The game is pasted; go on with it where it stopped</source>
        <translation>Het spel is geplakt; ga verder waar het stopte</translation>
    </message>
    <message>
        <source>Correct every marked answer to what this code gives it?</source>
        <translation>Elk gemarkeerd antwoord corrigeren naar wat deze code het geeft?</translation>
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
        <translation>het antwoord op poging %1</translation>
    </message>
    <message>
        <source>the answers to guesses %1 and %2</source>
        <translation>de antwoorden op pogingen %1 en %2</translation>
    </message>
    <message numerus="yes">
        <source>%n code fits</source>
        <translation>
            <numerusform>%n code past</numerusform>
            <numerusform>%n codes passen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n codes fit</source>
        <translation>
            <numerusform>%n code past</numerusform>
            <numerusform>%n codes passen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n code fits the answers up to here</source>
        <translation>
            <numerusform>%n code past bij de antwoorden tot hier</numerusform>
            <numerusform>%n codes passen bij de antwoorden tot hier</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n codes fit the answers up to here</source>
        <translation>
            <numerusform>%n code past bij de antwoorden tot hier</numerusform>
            <numerusform>%n codes passen bij de antwoorden tot hier</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 without it)</source>
        <translation>%1 (%2 zonder dat antwoord)</translation>
    </message>
    <message>
        <source>%1 (%2 without them)</source>
        <translation>%1 (%2 zonder die antwoorden)</translation>
    </message>
    <message>
        <source>%1, or %2</source>
        <translation>%1, of %2</translation>
    </message>
    <message>
        <source>These answers cannot all be right. Check %1.</source>
        <translation>Deze antwoorden kunnen niet allemaal juist zijn. Controleer %1.</translation>
    </message>
    <message>
        <source>Guess %1 got %2; with this code it should have had %3</source>
        <translation>Poging %1 kreeg %2; met deze code had ze %3 moeten krijgen</translation>
    </message>
    <message>
        <source>Every answer so far agrees with this code: it is one of the codes that still fit</source>
        <translation>Elk antwoord tot nu toe klopt met deze code: ze is een van de codes die nog passen</translation>
    </message>
    <message>
        <source>Every answer agrees with this code: it was not reached within the guesses, or a guess was copied wrong into the real game</source>
        <translation>Elk antwoord klopt met deze code: ze is niet binnen de pogingen bereikt, of een poging is verkeerd in het echte spel overgenomen</translation>
    </message>
    <message>
        <source>ComputerMind&apos;s next guess cannot be the code: it asks to learn the most</source>
        <translation>De volgende poging van ComputerMind kan de code niet zijn: ze dient om zo veel mogelijk te leren</translation>
    </message>
    <message>
        <source>ComputerMind would propose the code marked next</source>
        <translation>ComputerMind zou de code voorstellen die als volgende gemarkeerd is</translation>
    </message>
    <message>
        <source>next</source>
        <translation>volgende</translation>
    </message>
    <message>
        <source>next, code %1</source>
        <translation>volgende, code %1</translation>
    </message>
    <message>
        <source>No code fits the answers, so no guess can be the code</source>
        <translation>Er past geen code bij de antwoorden, dus geen poging kan de code zijn</translation>
    </message>
    <message>
        <source>It can still fit the answers</source>
        <translation>Ze kan nog bij de antwoorden passen</translation>
    </message>
    <message>
        <source>It can no longer fit the answers</source>
        <translation>Ze kan niet meer bij de antwoorden passen</translation>
    </message>
    <message>
        <source>It fits the answers; it leaves at most %1, %2 on average</source>
        <translation>Ze past bij de antwoorden; ze laat hoogstens %1 over, gemiddeld %2</translation>
    </message>
    <message>
        <source>It cannot be the code; it leaves at most %1, %2 on average</source>
        <translation>Ze kan de code niet zijn; ze laat hoogstens %1 over, gemiddeld %2</translation>
    </message>
    <message>
        <source>No code fits</source>
        <translation>Er past geen code</translation>
    </message>
    <message>
        <source>Can still fit</source>
        <translation>Kan nog passen</translation>
    </message>
    <message>
        <source>Cannot fit</source>
        <translation>Past niet</translation>
    </message>
    <message>
        <source>Fits: at most %1, %2 on average</source>
        <translation>Past: hoogstens %1, gemiddeld %2</translation>
    </message>
    <message>
        <source>Cannot fit: at most %1</source>
        <translation>Past niet: hoogstens %1</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... en nog %n</numerusform>
            <numerusform>... en nog %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n black</source>
        <comment>key pegs</comment>
        <translation>
            <numerusform>%n zwart</numerusform>
            <numerusform>%n zwart</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n white</source>
        <comment>key pegs</comment>
        <translation>
            <numerusform>%n wit</numerusform>
            <numerusform>%n wit</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>black pegs, then white pegs</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The answer to guess %1 contradicts the win with guess %2: with that code as the secret it would have been %3 and %4.</source>
        <translation>Het antwoord op poging %1 spreekt de winst met poging %2 tegen: met die code als geheim was het %3 en %4 geweest.</translation>
    </message>
</context>
<context>
    <name>trevolin::AnswerDialog</name>
    <message>
        <source>Correct an answer</source>
        <translation>Antwoord corrigeren</translation>
    </message>
    <message>
        <source>A guess of %L1 pegs gets at most %L1 key pegs.</source>
        <extracomment>%1 is the code&apos;s length, 3 or more.</extracomment>
        <translation>Een poging van %L1 pinnen krijgt hoogstens %L1 hintpinnen.</translation>
    </message>
    <message>
        <source>With all other pegs in place, the last one cannot be white.</source>
        <translation>Als alle andere pinnen goed staan, kan de laatste niet wit zijn.</translation>
    </message>
    <message>
        <source>Enter the answer the guess really got in your game. The guess itself stays as it was played.</source>
        <translation>Voer het antwoord in dat de poging in uw spel echt kreeg. De poging zelf blijft zoals ze gespeeld is.</translation>
    </message>
    <message>
        <source>&amp;Guess:</source>
        <translation>&amp;Poging:</translation>
    </message>
    <message>
        <source>Its pegs:</source>
        <translation>Pinnen:</translation>
    </message>
    <message>
        <source>&amp;Black pegs:</source>
        <translation>&amp;Zwarte pinnen:</translation>
    </message>
    <message>
        <source>&amp;White pegs:</source>
        <translation>&amp;Witte pinnen:</translation>
    </message>
    <message>
        <source>peg %L1: %2</source>
        <extracomment>%1 is the peg&apos;s position, %2 its colour.</extracomment>
        <translation>pin %L1: %2</translation>
    </message>
    <message>
        <source>OK is available again.</source>
        <translation>OK is weer beschikbaar.</translation>
    </message>
    <message>
        <source>OK is unavailable.</source>
        <translation>OK is niet beschikbaar.</translation>
    </message>
    <message>
        <source>Guess %L1: %2, answered %3, %4.</source>
        <extracomment>%1 is the guess&apos;s number, %2 its colours, %3 and %4 the counts of black and white pegs: &quot;2 black&quot;, &quot;1 white&quot;.</extracomment>
        <translation>Poging %L1: %2, beantwoord met %3, %4.</translation>
    </message>
</context>
<context>
    <name>trevolin::BoardSpeech</name>
    <message>
        <source>%1 checked</source>
        <translation>%1 aangevinkt</translation>
    </message>
    <message>
        <source>%1 not checked</source>
        <translation>%1 niet aangevinkt</translation>
    </message>
    <message>
        <source>Guess %1: %2</source>
        <translation>Poging %1: %2</translation>
    </message>
    <message>
        <source>The secret code: %1</source>
        <translation>De geheime code: %1</translation>
    </message>
    <message>
        <source>Guess %1 is not on the board</source>
        <translation>Poging %1 staat niet op het bord</translation>
    </message>
    <message>
        <source>Guess %1: %2, answered %3, %4</source>
        <extracomment>%3 and %4 are the counts of black and white pegs: &quot;2 black&quot;, &quot;1 white&quot;.</extracomment>
        <translation>Poging %1: %2, beantwoord met %3, %4</translation>
    </message>
</context>
<context>
    <name>trevolin::FittingWindow</name>
    <message>
        <source>Codes that fit</source>
        <translation>Passende codes</translation>
    </message>
    <message>
        <source>No game on the board</source>
        <translation>Geen spel op het bord</translation>
    </message>
    <message>
        <source>Codes that fit: %1</source>
        <extracomment>The list&apos;s name and its heading.</extracomment>
        <translation>Passende codes: %1</translation>
    </message>
    <message>
        <source>%1: ComputerMind&apos;s next proposal</source>
        <extracomment>%1 is the code&apos;s colours.</extracomment>
        <translation>%1: volgend voorstel van ComputerMind</translation>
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
    <message>
        <source>black</source>
        <translation>zwart</translation>
    </message>
    <message>
        <source>white</source>
        <translation>wit</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>Assign result</source>
        <translation>Resultaat invoeren</translation>
    </message>
    <message>
        <source>Next guess</source>
        <translation>Volgende poging</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Who composes the next guess</source>
        <translation>Wie de volgende poging samenstelt</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>ASSIGNED</source>
        <translation>INGEVOERD</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Secret Code</source>
        <translation>Geheime code</translation>
    </message>
    <message>
        <source>Guesses</source>
        <translation>Pogingen</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultaat</translation>
    </message>
    <message>
        <source>Clues</source>
        <translation>Hints</translation>
    </message>
    <message>
        <source>Pegs</source>
        <translation>Pinnen</translation>
    </message>
    <message>
        <source>secret code, position %1</source>
        <translation>geheime code, positie %1</translation>
    </message>
    <message>
        <source>guess %1, position %2</source>
        <translation>poging %1, positie %2</translation>
    </message>
    <message>
        <source>white clue peg</source>
        <translation>witte hintpin</translation>
    </message>
    <message>
        <source>black clue peg</source>
        <translation>zwarte hintpin</translation>
    </message>
    <message>
        <source>clue %1.%2: %3</source>
        <translation>hint %1.%2: %3</translation>
    </message>
    <message>
        <source>peg %1</source>
        <translation>pin %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A cell&apos;s place on the board and the colour it shows.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Colour %1</source>
        <translation>Kleur %1</translation>
    </message>
    <message>
        <source>Keys 1 to %1 put a colour, Space, Up and Down step through the colours, Delete empties the cell</source>
        <translation>Toetsen 1 tot %1 zetten een kleur, spatie, omhoog en omlaag lopen door de kleuren, Delete maakt het vakje leeg</translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation>%1 kiezen</translation>
    </message>
    <message>
        <source>Open the list</source>
        <translation>Lijst openen</translation>
    </message>
    <message>
        <source>%1 not checked</source>
        <translation>%1 niet aangevinkt</translation>
    </message>
</context>
<context>
    <name>trevolin::Form2</name>
    <message>
        <source>Game Dimensions</source>
        <translation>Spelafmetingen</translation>
    </message>
    <message>
        <source>Choose how many colours you want to use, and which ones...</source>
        <translation>Kies hoeveel kleuren u wilt gebruiken, en welke...</translation>
    </message>
    <message>
        <source>How long must the secret code be?  How many guesses should be available?</source>
        <translation>Hoe lang moet de geheime code zijn?  Hoeveel pogingen moeten er beschikbaar zijn?</translation>
    </message>
    <message>
        <source>To select a color, drag it into the upper frame</source>
        <translation>Sleep een kleur naar het bovenste kader om haar te kiezen</translation>
    </message>
    <message>
        <source>Or rightclick on the colour you&apos;d like to change</source>
        <translation>Of klik met de rechtermuisknop op de kleur die u wilt veranderen</translation>
    </message>
    <message>
        <source>You are not allowed to have duplicate colours among the selected</source>
        <translation>Dubbele kleuren onder de gekozen kleuren zijn niet toegestaan</translation>
    </message>
    <message>
        <source>Two of the selected colours look too much alike to be told apart on the board</source>
        <translation>Twee van de gekozen kleuren lijken te veel op elkaar om ze op het bord uit elkaar te houden</translation>
    </message>
    <message>
        <source>A selected colour looks too much like an empty cell or a clue peg to be told apart</source>
        <translation>Een gekozen kleur lijkt te veel op een leeg vakje of een hintpin om ze uit elkaar te houden</translation>
    </message>
    <message>
        <source>You can&apos;t select this colour.  It has already been selected.</source>
        <translation>U kunt deze kleur niet kiezen.  Ze is al gekozen.</translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>Kleuren:</translation>
    </message>
    <message>
        <source>Playing board:</source>
        <translation>Speelbord:</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Afmetingen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>How many colours are available...</source>
        <translation>Hoeveel kleuren zijn er beschikbaar...</translation>
    </message>
    <message>
        <source>Colours in play</source>
        <translation>Kleuren in het spel</translation>
    </message>
    <message>
        <source>Selected colours:</source>
        <translation>Gekozen kleuren:</translation>
    </message>
    <message>
        <source>Available colours:</source>
        <translation>Beschikbare kleuren:</translation>
    </message>
    <message>
        <source>Available colour %1</source>
        <extracomment>The name of the key that puts available colour %1 in a selected colour&apos;s slot.</extracomment>
        <translation>Beschikbare kleur %1</translation>
    </message>
    <message>
        <source>Keys 1 to %1 put that available colour and move on, Space, Up and Down step through the available colours, Left and Right move along the row</source>
        <extracomment>%1 is the highest key, the number of available colours.</extracomment>
        <translation>Toetsen 1 tot %1 zetten die beschikbare kleur en gaan door, spatie, omhoog en omlaag lopen door de beschikbare kleuren, links en rechts gaan langs de rij</translation>
    </message>
    <message>
        <source>Redefine colour</source>
        <translation>Kleur opnieuw definiëren</translation>
    </message>
    <message>
        <source>Return, Space or the Menu key redefines the colour, Left and Right move along the row</source>
        <translation>Enter, spatie of de menutoets definieert de kleur opnieuw, links en rechts gaan langs de rij</translation>
    </message>
    <message>
        <source>Length of the secret code</source>
        <translation>Lengte van de geheime code</translation>
    </message>
    <message>
        <source>Length :</source>
        <translation>Lengte :</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lengte</translation>
    </message>
    <message>
        <source>How many guesses are available...</source>
        <translation>Hoeveel pogingen zijn er beschikbaar...</translation>
    </message>
    <message>
        <source>Guesses available</source>
        <translation>Beschikbare pogingen</translation>
    </message>
    <message>
        <source>Guesses available :</source>
        <translation>Beschikbare pogingen :</translation>
    </message>
    <message>
        <source>selected colour %L1: %2</source>
        <extracomment>%1 is the slot&apos;s number, %2 the colour in it.</extracomment>
        <translation>gekozen kleur %L1: %2</translation>
    </message>
    <message>
        <source>available colour %L1: %2</source>
        <extracomment>%1 is the cell&apos;s number, %2 its colour.</extracomment>
        <translation>beschikbare kleur %L1: %2</translation>
    </message>
    <message>
        <source>Redefine %1</source>
        <extracomment>The colour chooser&apos;s title; %1 names the colour, as &quot;available colour 3: red&quot;.</extracomment>
        <translation>Opnieuw definiëren: %1</translation>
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
    <message>
        <source>Put the real secret code in the row: drag the colours onto it, click a colour to put it in the next empty position, or use the keys 1 to %1, Space and Delete as on the board. Trevolin then checks every answer against it.</source>
        <extracomment>%1 is the highest colour key, the number of colours in play.</extracomment>
        <translation>Zet de echte geheime code in de rij: sleep de kleuren erop, klik op een kleur om die op de volgende lege plaats te zetten, of gebruik de toetsen 1 tot %1, spatie en Delete zoals op het bord. Trevolin vergelijkt dan elk antwoord ermee.</translation>
    </message>
    <message>
        <source>Colour %1</source>
        <extracomment>The name of the key that puts colour %1 in a cell.</extracomment>
        <translation>Kleur %1</translation>
    </message>
    <message>
        <source>peg %1: %2</source>
        <extracomment>%1 is the colour&apos;s number, %2 its name.</extracomment>
        <translation>pin %1: %2</translation>
    </message>
    <message>
        <source>Secret code:</source>
        <translation>Geheime code:</translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>Kleuren:</translation>
    </message>
    <message>
        <source>secret code, position %L1: %2</source>
        <extracomment>%1 is the position, %2 the colour in it.</extracomment>
        <translation>geheime code, positie %L1: %2</translation>
    </message>
    <message>
        <source>Fill every position to see what the code says about the answers.</source>
        <translation>Vul elke positie om te zien wat de code over de antwoorden zegt.</translation>
    </message>
</context>
</TS>
