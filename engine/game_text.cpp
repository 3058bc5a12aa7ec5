// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_text.h"

#include <algorithm>
#include <array>
#include <optional>

namespace trevolin {

namespace {

// Turns a text into a game, or into the first fault met. read_game checks the size and encoding of
// the whole text, then hands it line by line to one GameReader. Each line is tried as a header, a
// known closing line, a guess from a record and last a typed guess; guesses of both kinds end in
// add_guess, which keeps their order and number. Codes and answers are measured against the
// reader's current size, so a header has to come before the guesses. finish, called after the last
// line, works out how the game ended.
constexpr int kLargestCount = 999;

bool is_separator(char c) {
    return c == ' ' || c == '\t' || c == ',';
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Bytes of a multi-byte UTF-8 character lie outside 'A'..'Z', so they pass through unchanged.
char folded(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Letter case aside, in the ASCII letters only: other scripts compare as written.
bool starts_with(std::string_view text, std::string_view start) {
    // An empty start matches nothing; otherwise an empty keyword in GameWords would claim every
    // line.
    if (start.empty() || text.size() < start.size()) {
        return false;
    }
    for (std::size_t i = 0; i < start.size(); ++i) {
        if (folded(text[i]) != folded(start[i])) {
            return false;
        }
    }
    return true;
}

// With equal sizes the prefix test becomes a test of equality. Two empty words do not count as the
// same, since starts_with refuses an empty start.
bool same_word(std::string_view a, std::string_view b) {
    return a.size() == b.size() && starts_with(a, b);
}

// Takes off spaces and tabs but leaves commas, unlike is_separator. The result is a view into the
// same characters, so it lives no longer than they do.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// A view into the text that was split, with its offset, so that a caller can cut that text again
// at a token's start.
struct Token {
    std::string_view text;
    std::size_t at = 0;  // where it starts in the text split
};

// A run of separators counts as one, so no token is empty: "3 4, 5" gives "3" at 0, "4" at 2 and
// "5" at 5.
std::vector<Token> tokens_of(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && is_separator(text[at])) {
            ++at;
        }
        const std::size_t start = at;
        while (at < text.size() && !is_separator(text[at])) {
            ++at;
        }
        // Separators at the end of the text leave nothing between start and at.
        if (at > start) {
            tokens.push_back({text.substr(start, at - start), start});
        }
    }
    return tokens;
}

// A count as written in digits, or nothing; counts past any the game has read as the largest.
std::optional<int> number_in(std::string_view word) {
    if (word.empty()) {
        return std::nullopt;
    }
    int value = 0;
    for (const char c : word) {
        if (!is_digit(c)) {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
        // Capping after each digit keeps the next step at 9999 or less, so a long run of digits
        // cannot overflow: "12345" goes 1, 12, 123, 999, 999.
        value = value > kLargestCount ? kLargestCount : value;
    }
    return value;
}

// Copies the word, so the fault can outlive the text it was found in. The numeric fields stay 0
// until the caller fills in those its fault uses.
TextFault fault_at(ReadFault fault, int line, std::string_view word = {}) {
    TextFault found;
    found.fault = fault;
    found.line = line;
    found.word = std::string(word);
    return found;
}

// The byte length of the UTF-8 sequence that starts at `at`, or 0 when it is broken.
std::size_t sequence_length(std::string_view text, std::size_t at) {
    // Past the end this gives 0, which is no continuation byte, so a sequence cut off by the end
    // of the text comes out as broken.
    const auto byte = [&](std::size_t i) {
        return i < text.size() ? static_cast<unsigned char>(text[i]) : 0U;
    };
    const unsigned lead = byte(at);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned low = 0x80;
    unsigned high = 0xBF;
    // 0xC0 and 0xC1 could only begin overlong forms of ASCII; they fall through to the broken
    // case, as does a continuation byte in the lead's place.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : low;    // overlong
        high = lead == 0xED ? 0x9F : high;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // A smaller second byte after 0xF0 would be an overlong form of a three-byte character.
        low = lead == 0xF0 ? 0x90 : low;
        // A larger second byte after 0xF4 would go past U+10FFFF, the last code point.
        high = lead == 0xF4 ? 0x8F : high;
    } else {
        return 0;
    }
    // Only the second byte has a range that depends on the lead; those after it may be anything in
    // 0x80..0xBF.
    if (byte(at + 1) < low || byte(at + 1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

// Expects the length that sequence_length gave for this place, so that a length of 2 means the
// second byte is there to read. Tab and the line ends pass, as the reader splits on them.
bool is_control(std::string_view text, std::size_t at, std::size_t length) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (length == 1) {
        return (lead < 0x20 && lead != '\t' && lead != '\n' && lead != '\r') || lead == 0x7F;
    }
    // U+0080..U+009F
    return length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0;
}

// The text as a whole: its size, its encoding and no control characters.
std::optional<TextFault> fault_of_text(std::string_view text) {
    if (text.size() > kLongestGameText) {
        TextFault fault = fault_at(ReadFault::TooLong, 0);
        // The limit is told in units of 1024 bytes: 65536 / 1024 = 64.
        fault.high = static_cast<int>(kLongestGameText / 1024);
        return fault;
    }
    int line = 1;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = sequence_length(text, at);
        if (length == 0) {
            return fault_at(ReadFault::BrokenText, line);
        }
        if (is_control(text, at, length)) {
            return fault_at(ReadFault::ControlCharacter, line);
        }
        // In "\r\n" the '\r' does not count and the '\n' does, so the pair is one line end, as is
        // either character alone. This has to agree with how read_game splits the lines, or the
        // same place would get two different line numbers.
        const bool new_line = text[at] == '\n' ||
                              (text[at] == '\r' && (at + 1 == text.size() || text[at + 1] != '\n'));
        line += new_line ? 1 : 0;
        at += length;
    }
    return std::nullopt;
}

// Reads line after line into one game, stopping at the first fault.
class GameReader {
public:
    // Keeps a reference to the words, which must outlive the reader. The size in force holds until
    // a header replaces it.
    GameReader(const GameWords& words, GameSize in_force) : m_words(words) {
        m_game.size = in_force;
    }

    // Takes the lines in the order of the text, since a line is judged by the size and the guesses
    // read before it.
    std::optional<TextFault> read_line(int line, std::string_view text);
    GameText finish();

private:
    using CodeRead = std::variant<Code, TextFault>;
    using AnswerRead = std::variant<std::optional<Score>, TextFault>;

    std::optional<TextFault> read_header(int line, std::string_view text);
    std::optional<TextFault> read_record_guess(int line, std::string_view text);
    std::optional<TextFault> read_typed_guess(int line, std::string_view text);
    std::optional<TextFault> add_guess(int line, const CodeRead& code, const AnswerRead& answer);
    CodeRead read_code(int line, std::string_view text) const;
    AnswerRead read_answer(int line, std::string_view text) const;
    std::optional<TextFault> fault_of_score(int line, int blacks, int whites) const;
    int colour_named(std::string_view text, std::size_t& length) const;
    static bool is_word(std::string_view word, const std::string& form,
                        const std::vector<std::string>& other_forms) {
        return same_word(word, form) ||
               std::any_of(other_forms.begin(), other_forms.end(),
                           [word](const std::string& other) { return same_word(word, other); });
    }
    bool is_black(std::string_view word) const {
        return is_word(word, m_words.black, m_words.other_blacks);
    }
    bool is_peg_word(std::string_view word) const {
        return is_black(word) || is_word(word, m_words.white, m_words.other_whites);
    }

    const GameWords& m_words;
    ReadGame m_game;
};

std::optional<TextFault> GameReader::read_line(int line, std::string_view text) {
    text = trimmed(text);
    // The colours line tells nothing the reader needs: codes are read from digits or from the
    // names in GameWords.
    if (text.empty() || starts_with(text, m_words.colours_line)) {
        return std::nullopt;
    }
    if (starts_with(text, m_words.header)) {
        return read_header(line, text);
    }
    if (starts_with(text, m_words.no_code_fits)) {
        // So far just what the text claims; finish drops it if the last guess has no answer.
        m_game.no_code_fits = true;
        return std::nullopt;
    }
    // These lines are skipped because finish works the end out from the answers themselves.
    for (const std::string& end : m_words.other_ends) {
        if (starts_with(text, end)) {
            return std::nullopt;
        }
    }
    return read_record_guess(line, text);
}

// "Trevolin game: 4 positions, 6 colours, up to 6 guesses": each count before its word.
std::optional<TextFault> GameReader::read_header(int line, std::string_view text) {
    // A second header is refused, and so is one after a guess, since that guess was already read
    // against another size.
    if (!m_game.guesses.empty() || m_game.size_given) {
        return fault_at(ReadFault::Unreadable, line, text);
    }
    // Ties the word after a count to its upper limit and to the field of the new size it fills.
    struct Dimension {
        const std::string& word;
        int high;
        int* value;
        bool found = false;
    };
    // Filled apart from m_game.size, which changes only once all three counts have been found and
    // are in range.
    GameSize size;
    std::array<Dimension, 3> dimensions{{{m_words.positions, kMaxCodeLength, &size.length},
                                         {m_words.colours, kMaxColours, &size.colours},
                                         {m_words.guesses, kMaxGuesses, &size.guess_limit}}};
    const std::vector<Token> tokens = tokens_of(text.substr(m_words.header.size()));
    // Looks at neighbouring pairs, so filler is passed over: in "up to 6 guesses" only "6" and
    // "guesses" fit together. Writing i + 1 on the left also keeps an empty list from wrapping
    // below zero.
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        const std::optional<int> count = number_in(tokens[i].text);
        for (Dimension& dimension : dimensions) {
            // The first count found for a word holds; a later one for the same word is ignored.
            if (count && !dimension.found && same_word(tokens[i + 1].text, dimension.word)) {
                if (*count < kMinDimension || *count > dimension.high) {
                    TextFault fault = fault_at(ReadFault::SizeOutOfRange, line, dimension.word);
                    fault.count = *count;
                    fault.low = kMinDimension;
                    fault.high = dimension.high;
                    return fault;
                }
                *dimension.value = *count;
                dimension.found = true;
            }
        }
    }
    for (const Dimension& dimension : dimensions) {
        if (!dimension.found) {
            return fault_at(ReadFault::Unreadable, line, text);
        }
    }
    m_game.size = size;
    m_game.size_given = true;
    return std::nullopt;
}

// "Guess 2: red, blue, blue, green (3 7 7 8) - 1 black 2 white - 12 codes fit ...": the numbers
// say the colours, as the names may be those of another palette; the names say how many pegs.
// A "Guess 2:" before a guess typed by hand is read over.
std::optional<TextFault> GameReader::read_record_guess(int line, std::string_view text) {
    if (!starts_with(text, m_words.guess)) {
        return read_typed_guess(line, text);
    }
    std::string_view rest = trimmed(text.substr(m_words.guess.size()));
    std::size_t digits = 0;
    // The digits are measured but their value is not used: a guess's place comes from the order of
    // the lines, not from its written number.
    while (digits < rest.size() && is_digit(rest[digits])) {
        ++digits;
    }
    // Without a number and a colon this is no record prefix, so the whole line is tried as typed.
    if (digits == 0 || digits == rest.size() || rest[digits] != ':') {
        return read_typed_guess(line, text);
    }
    rest = trimmed(rest.substr(digits + 1));
    const std::size_t open = rest.find('(');
    // Searching from the opening bracket keeps an earlier ')' from being taken as its partner.
    const std::size_t close = rest.find(')', open == std::string_view::npos ? 0 : open);
    if (open == std::string_view::npos || close == std::string_view::npos) {
        return read_typed_guess(line, rest);
    }
    // One name more than there are commas outside quotes: "red, blue, blue, green" has three
    // commas and so four names. A comma inside a quoted name does not split it.
    int names = 1;
    bool quoted = false;
    for (const char c : rest.substr(0, open)) {
        quoted = c == '"' ? !quoted : quoted;
        names += c == ',' && !quoted ? 1 : 0;
    }
    std::string_view answer = trimmed(rest.substr(close + 1));
    if (answer.empty() || answer.front() != '-') {
        return fault_at(ReadFault::Unreadable, line, text);
    }
    // Keeps what lies between the leading dash and the next " - ". In "- 1 black 2 white - 12
    // codes fit" that dash is at 17, so 16 characters are taken from index 1, leaving "1 black 2
    // white" once trimmed. The leading dash cannot match " - ", as trimming left no space before
    // it.
    answer = trimmed(answer.substr(1, answer.find(" - ") == std::string_view::npos
                                          ? std::string_view::npos
                                          : answer.find(" - ") - 1));
    const CodeRead code = read_code(line, rest.substr(open + 1, close - open - 1));
    // The names are counted against the length only if the code was read; if not, add_guess
    // reports the code's own fault.
    if (std::holds_alternative<Code>(code) && names != m_game.size.length) {
        return fault_at(ReadFault::Unreadable, line, trimmed(rest.substr(0, open)));
    }
    // read_answer would take an empty answer as a guess not yet answered, but a record line has to
    // say so in words.
    if (answer.empty()) {
        return fault_at(ReadFault::Unreadable, line, text);
    }
    if (same_word(answer, m_words.not_answered)) {
        return add_guess(line, code, std::optional<Score>());
    }
    return add_guess(line, code, read_answer(line, answer));
}

// A guess as typed: its code, then its answer, with a colon between or none. Without a colon
// the answer is the last two digits ("12", "1 2") or counts with their words; a line that is a
// whole code and no more is a guess still to be answered.
std::optional<TextFault> GameReader::read_typed_guess(int line, std::string_view text) {
    // The first colon decides the split. With nothing after it, as in "3455:", the guess counts as
    // unanswered.
    if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
        return add_guess(line, read_code(line, text.substr(0, colon)),
                         read_answer(line, trimmed(text.substr(colon + 1))));
    }
    const std::vector<Token> tokens = tokens_of(text);
    // Starts at the second token because a peg word needs its count before it. In "3455 1 black 2
    // white" the word found is "black", and the line is cut where "1" starts.
    for (std::size_t i = 1; i < tokens.size(); ++i) {
        if (is_peg_word(tokens[i].text)) {
            const std::size_t split = tokens[i - 1].at;
            return add_guess(line, read_code(line, text.substr(0, split)),
                             read_answer(line, text.substr(split)));
        }
    }
    // Counts tokens from the end, 1 being the last. The caller checks first that there are enough
    // of them.
    const auto is_digits = [&](std::size_t from_end, std::size_t length) {
        const Token& token = tokens[tokens.size() - from_end];
        return token.text.size() == length && number_in(token.text).has_value();
    };
    std::vector<std::size_t> splits;
    // At least one token must be left over for the code, so a lone "12" is not taken as an answer.
    if (tokens.size() >= 2 && is_digits(1, 2)) {
        splits.push_back(tokens[tokens.size() - 1].at);
    }
    if (tokens.size() >= 3 && is_digits(1, 1) && is_digits(2, 1)) {
        splits.push_back(tokens[tokens.size() - 2].at);
    }
    // What the answer was meant to be is the likelier reading, and its fault the one to tell.
    std::optional<TextFault> first_fault;
    for (const std::size_t split : splits) {
        // A split stands only if what precedes it is a whole code. With 4 positions, "3 4 5 5"
        // first gives the code "3 4", which is too short, and is then read whole as an unanswered
        // guess; "3 4 5 5 1 2" splits before the "1".
        const CodeRead code = read_code(line, text.substr(0, split));
        if (std::holds_alternative<Code>(code)) {
            return add_guess(line, code, read_answer(line, text.substr(split)));
        }
        first_fault = first_fault ? first_fault : std::get<TextFault>(code);
    }
    const CodeRead whole = read_code(line, text);
    if (std::holds_alternative<TextFault>(whole) && first_fault) {
        return first_fault;
    }
    return add_guess(line, whole, std::optional<Score>());
}

// Every guess enters the game here. A fault in the code is told before one in the answer, and both
// before any fault in the order of the guesses.
std::optional<TextFault> GameReader::add_guess(int line, const CodeRead& code,
                                               const AnswerRead& answer) {
    if (const auto* fault = std::get_if<TextFault>(&code)) {
        return *fault;
    }
    if (const auto* fault = std::get_if<TextFault>(&answer)) {
        return *fault;
    }
    if (!m_game.guesses.empty()) {
        const ReadGuess& last = m_game.guesses.back();
        if (!last.answered) {
            // Names the line of the earlier guess, where the answer is wanting, not the line now
            // being read.
            return fault_at(ReadFault::UnansweredBeforeLast, last.line);
        }
        if (last.score == winning_score(m_game.size.length)) {
            return fault_at(ReadFault::GuessAfterWin, line);
        }
    }
    if (static_cast<int>(m_game.guesses.size()) == m_game.size.guess_limit) {
        TextFault fault = fault_at(ReadFault::TooManyGuesses, 0);
        fault.high = m_game.size.guess_limit;
        return fault;
    }
    const std::optional<Score> score = std::get<std::optional<Score>>(answer);
    // An unanswered guess is stored with score 0, which is also the score of an answer without
    // pegs, so `answered` must be looked at first.
    m_game.guesses.push_back({line, std::get<Code>(code), score.has_value(), score.value_or(0)});
    return std::nullopt;
}

// The colour in play whose name starts the text and ends at a separator, the longest if several
// do ("light blue" before "light"); 0 for none.
int GameReader::colour_named(std::string_view text, std::size_t& length) const {
    int found = 0;
    length = 0;
    // Bounded by both the colours in play and the names given, so a short list of names is not
    // read past its end.
    const int names =
        std::min<int>(m_game.size.colours, static_cast<int>(m_words.colour_names.size()));
    for (int k = 1; k <= names; ++k) {
        const std::string& name = m_words.colour_names[k - 1];
        // Keeps "blue" from matching the start of a longer word such as "blueish".
        const bool ends = text.size() == name.size() ||
                          (text.size() > name.size() && is_separator(text[name.size()]));
        // Asking for a strictly longer name lets the lower number win if two names are equal, and
        // rules out an empty name.
        if (name.size() > length && starts_with(text, name) && ends) {
            found = k;
            length = name.size();
        }
    }
    return found;
}

// Pegs as digits, names or both, between spaces or commas; a quoted name is one peg.
GameReader::CodeRead GameReader::read_code(int line, std::string_view text) const {
    // Starts as all zeros, so the positions past the code's length stay 0, as Code requires.
    Code code{};
    int pegs = 0;
    // Pegs beyond the array are counted but not stored, so that WrongPegCount can tell how many
    // were written.
    const auto put = [&](int k) {
        if (pegs < kMaxCodeLength) {
            code[pegs] = static_cast<std::uint8_t>(k);
        }
        ++pegs;
    };
    std::size_t at = 0;
    while (true) {
        while (at < text.size() && is_separator(text[at])) {
            ++at;
        }
        if (at == text.size()) {
            break;
        }
        // Each digit is a peg by itself, so "3455" is four pegs. Digits are tried before names, so
        // a colour name that starts with one can be read only in quotes.
        if (is_digit(text[at])) {
            const int k = text[at] - '0';
            if (k < 1 || k > m_game.size.colours) {
                return fault_at(ReadFault::UnknownColour, line, text.substr(at, 1));
            }
            put(k);
            ++at;
            continue;
        }
        std::string_view rest = text.substr(at);
        std::size_t skip = 0;
        if (rest.front() == '"') {
            const std::size_t close = rest.find('"', 1);
            if (close == std::string_view::npos) {
                return fault_at(ReadFault::Unreadable, line, trimmed(rest));
            }
            rest = rest.substr(1, close - 1);
            // The two quotes, to be stepped over along with the name.
            skip = 2;
        }
        std::size_t length = 0;
        const int k = colour_named(rest, length);
        // A quoted name must match to its closing quote: "blue green" in quotes finds "blue", 4
        // characters of 10, and is refused.
        if (k == 0 || (skip != 0 && length != rest.size())) {
            std::size_t end = 0;
            // Without quotes the fault names just the word up to the next separator; with quotes
            // it names all that was between them.
            while (skip == 0 && end < rest.size() && !is_separator(rest[end])) {
                ++end;
            }
            return fault_at(ReadFault::UnknownColour, line, skip == 0 ? rest.substr(0, end) : rest);
        }
        put(k);
        at += length + skip;
    }
    if (pegs != m_game.size.length) {
        TextFault fault = fault_at(ReadFault::WrongPegCount, line);
        fault.count = pegs;
        fault.high = m_game.size.length;
        return fault;
    }
    return code;
}

// "1 2", "12", "1 black 2 white", "2 white", or nothing at all for a guess still unanswered.
GameReader::AnswerRead GameReader::read_answer(int line, std::string_view text) const {
    const std::vector<Token> tokens = tokens_of(text);
    if (tokens.empty()) {
        return std::optional<Score>();
    }
    std::optional<int> blacks;
    std::optional<int> whites;
    // One token of two digits holds both counts, blacks first: "12" is 1 black and 2 white. A
    // single digit alone fits none of the forms and is unreadable.
    if (tokens.size() == 1 && tokens[0].text.size() == 2 && number_in(tokens[0].text)) {
        blacks = tokens[0].text[0] - '0';
        whites = tokens[0].text[1] - '0';
    } else if (tokens.size() == 2 && number_in(tokens[0].text) && number_in(tokens[1].text)) {
        blacks = number_in(tokens[0].text);
        whites = number_in(tokens[1].text);
    } else if (tokens.size() % 2 == 0 && tokens.size() <= 4) {
        for (std::size_t i = 0; i < tokens.size(); i += 2) {
            const std::optional<int> count = number_in(tokens[i].text);
            const bool black = is_black(tokens[i + 1].text);
            // A word that is no peg word lands on whites here, but the check below refuses it
            // before anything is stored.
            std::optional<int>& pegs = black ? blacks : whites;
            // A count already set means the same peg colour was given twice, as in "1 black 2
            // black".
            if (!count || !is_peg_word(tokens[i + 1].text) || pegs) {
                return fault_at(ReadFault::Unreadable, line, trimmed(text));
            }
            pegs = count;
        }
    } else {
        return fault_at(ReadFault::Unreadable, line, trimmed(text));
    }
    // Has to come before the counts are packed: they may be as large as 999, far more than a Score
    // can hold. A peg colour left out counts as 0.
    if (const auto fault = fault_of_score(line, blacks.value_or(0), whites.value_or(0))) {
        return *fault;
    }
    return std::optional<Score>(
        static_cast<Score>(kBlackPeg * blacks.value_or(0) + whites.value_or(0)));
}

// Applies the rule of is_possible_score to the plain counts, which may not fit in a Score. With 4
// positions, 3 black and 2 white are too many pegs, while 3 black and 1 white add up but cannot
// occur.
std::optional<TextFault> GameReader::fault_of_score(int line, int blacks, int whites) const {
    const int length = m_game.size.length;
    const bool too_many = blacks + whites > length;
    if (!too_many && !(blacks == length - 1 && whites == 1)) {
        return std::nullopt;
    }
    TextFault fault =
        fault_at(too_many ? ReadFault::TooManyPegs : ReadFault::ImpossibleAnswer, line);
    fault.blacks = blacks;
    fault.whites = whites;
    fault.high = length;
    return fault;
}

GameText GameReader::finish() {
    if (m_game.guesses.empty()) {
        return fault_at(ReadFault::NoGuess, 0);
    }
    const ReadGuess& last = m_game.guesses.back();
    // The last guess speaks for all of them, since add_guess takes no guess after an unanswered
    // one.
    const bool all_answered = last.answered;
    m_game.no_code_fits = m_game.no_code_fits && all_answered;
    // Tested before the limit, so a game solved with its last allowed guess is won, not lost.
    if (all_answered && last.score == winning_score(m_game.size.length)) {
        m_game.end = GameEnd::Won;
    } else if (all_answered && static_cast<int>(m_game.guesses.size()) == m_game.size.guess_limit) {
        m_game.end = GameEnd::Lost;
    } else if (m_game.no_code_fits) {
        m_game.end = GameEnd::NoCodeFits;
    }
    return m_game;
}

}  // namespace

GameText read_game(std::string_view text, const GameWords& words, GameSize in_force) {
    // Comes before any splitting, so the reader gets only text whose encoding has been checked.
    if (const std::optional<TextFault> fault = fault_of_text(text)) {
        return *fault;
    }
    // Some editors begin a saved or copied text with a byte order mark.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    GameReader reader(words, in_force);
    int line = 1;
    std::size_t start = 0;
    // The `<=` lets an empty text, or one ending in a line end, give a last blank line, which
    // read_line ignores. A text with no guesses then reaches finish and gets NoGuess.
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        end = end == std::string_view::npos ? text.size() : end;
        if (const auto fault = reader.read_line(line, text.substr(start, end - start))) {
            return *fault;
        }
        ++line;
        // Steps over "\r\n" as one line end. At the end of the text it adds 1, which takes start
        // past the size and ends the loop.
        start = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
    }
    return reader.finish();
}

}  // namespace trevolin
