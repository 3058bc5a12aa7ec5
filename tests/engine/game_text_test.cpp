// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_text.h"

#include <gtest/gtest.h>

#include <random>

#include "analysis.h"

namespace trevolin {
namespace {

// Checks how read_game turns typed or pasted text into a game or a fault. Each result is flattened
// by outcome into one short line, so a case is just a text and the line expected from it. The
// parameterised cases go through read, with the English words and the default size, while the last
// test calls read_game itself with other word tables and sizes. A colour's digit is its place in
// this list counted from 1, so "magenta cyan blue blue" and "3455" are the same guess; reordering
// the names breaks the cases that spell colours out.
const std::vector<std::string> kDefaultNames = {"yellow", "red",   "magenta", "cyan",
                                                "blue",   "green", "orange",  "purple"};

// Replaces only the colour names and leaves the other words of GameWords at their defaults, which
// are the English ones the cases use. The list is taken by value, so the move empties the caller's
// copy and never kDefaultNames.
GameWords english(std::vector<std::string> names = kDefaultNames) {
    GameWords words;
    words.colour_names = std::move(names);
    return words;
}

// Gives each fault the spelling used in the expected lines. The switch has no default, so a
// compiler that warns about unhandled enumerators can point out a new ReadFault that has no name
// here. The views refer to string literals and stay valid after the return.
std::string_view kind_name(ReadFault fault) {
    switch (fault) {
        case ReadFault::TooLong:
            return "TooLong";
        case ReadFault::BrokenText:
            return "BrokenText";
        case ReadFault::ControlCharacter:
            return "ControlCharacter";
        case ReadFault::NoGuess:
            return "NoGuess";
        case ReadFault::Unreadable:
            return "Unreadable";
        case ReadFault::SizeOutOfRange:
            return "SizeOutOfRange";
        case ReadFault::UnknownColour:
            return "UnknownColour";
        case ReadFault::WrongPegCount:
            return "WrongPegCount";
        case ReadFault::TooManyPegs:
            return "TooManyPegs";
        case ReadFault::ImpossibleAnswer:
            return "ImpossibleAnswer";
        case ReadFault::UnansweredBeforeLast:
            return "UnansweredBeforeLast";
        case ReadFault::GuessAfterWin:
            return "GuessAfterWin";
        case ReadFault::TooManyGuesses:
            return "TooManyGuesses";
    }
    // Reached only by a value that matches none of the cases above; the function still has to
    // return something for it.
    return "?";
}

// A read game as "4x6x6: 3455=12 1234=? InPlay", a fault as "UnknownColour@3 'magneta'", with
// its counts ("5/4") and pegs ("3b2w/4") where it has them.
std::string outcome(const GameText& read) {
    // get_if gives null when the variant holds a game, so this block handles faults alone and
    // returns, and the std::get below it can rely on finding a ReadGame.
    if (const auto* fault = std::get_if<TextFault>(&read)) {
        std::string text = std::string(kind_name(fault->fault)) + "@" + std::to_string(fault->line);
        if (!fault->word.empty()) {
            text += " '" + fault->word + "'";
        }
        // Asked first because a size fault fills count as well as high, and would otherwise end up
        // in the last branch and lose its lower bound. Two positions read as "SizeOutOfRange@1
        // 'positions' 2 in 3..6".
        if (fault->fault == ReadFault::SizeOutOfRange) {
            text += " " + std::to_string(fault->count) + " in " + std::to_string(fault->low) +
                    ".." + std::to_string(fault->high);
        } else if (fault->blacks != 0 || fault->whites != 0) {
            // Here high is the number of positions, so "3455 3 2" gives "3b2w/4". This branch has
            // to stay ahead of the next one, which would also accept the fault because its high is
            // not 0, and would drop the pegs.
            text += " " + std::to_string(fault->blacks) + "b" + std::to_string(fault->whites) +
                    "w/" + std::to_string(fault->high);
        } else if (fault->count != 0 || fault->high != 0) {
            // One figure that is not 0 is enough to print both. Five pegs in a game of four give
            // "5/4", while TooManyGuesses leaves count at 0 and still shows its limit, as "0/6".
            text += " " + std::to_string(fault->count) + "/" + std::to_string(fault->high);
        }
        // Faults with no figures, such as BrokenText or NoGuess, arrive here with just the kind,
        // the line and perhaps a word.
        return text;
    }
    const ReadGame& game = std::get<ReadGame>(read);
    // The "!" marks a size that the text itself stated in its header line. Without it the size is
    // the one handed to read_game, so "4x6x6!" and "4x6x6" tell apart two games that are otherwise
    // equal.
    std::string text = std::to_string(game.size.length) + "x" + std::to_string(game.size.colours) +
                       "x" + std::to_string(game.size.guess_limit) + (game.size_given ? "!" : "") +
                       ":";
    for (const ReadGuess& guess : game.guesses) {
        text += " ";
        // Only the first length places of the code belong to the guess. to_string turns each peg
        // into its digit, since appending the bare number would add the character with that value.
        // Colours go up to 8, so each peg takes one digit and the guess needs no separators.
        for (int p = 0; p < game.size.length; ++p) {
            text += std::to_string(guess.code[p]);
        }
        // A score is ten times the blacks plus the whites. Both digits are written apart so that
        // the blacks show even when there are none: 12 gives "=12", and a score of 2 gives "=02"
        // and not "=2". The score of an unanswered guess is not looked at.
        text += guess.answered
                    ? "=" + std::to_string(guess.score / 10) + std::to_string(guess.score % 10)
                    : "=?";
    }
    // Indexed by the value of GameEnd, so the order has to be that of its enumerators. An ending
    // added or moved there needs the same change here, or the lines name the wrong ending or the
    // index runs past the array.
    constexpr std::array<const char*, 4> kEnds{" InPlay", " Won", " Lost", " NoCodeFits"};
    return text + kEnds[static_cast<std::size_t>(game.end)];
}

// The size in force counts only for a text without a header. The cases leave it at GameSize{},
// which is why texts with bare guesses are expected to start with "4x6x6".
std::string read(std::string_view text, GameSize in_force = {}) {
    return outcome(read_game(text, english(), in_force));
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores
// and has to be unique within its suite. The text is a std::string and not a pointer because one
// case carries a NUL in the middle, where a C string would end.
struct Case {
    const char* name;
    std::string text;
    std::string expected;
};

// GoogleTest prints the parameter through this when it describes a test. Without it the object
// would be shown as raw bytes; the name alone also keeps the 64 kilobyte texts out of that
// description.
std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << c.name;
}

// Holds no state; it only ties the one TEST_P below to the tables of cases that follow, each of
// which instantiates it under its own prefix.
class GameTextTest : public ::testing::TestWithParam<Case> {};

// A failure prints the two short lines and then the whole text, so the input can be seen without
// looking up the case.
TEST_P(GameTextTest, ReadsAsExpected) {
    EXPECT_EQ(read(GetParam().text), GetParam().expected) << GetParam().text;
}

// The forms a player types, one guess a line, in a game of 4 positions and 6 colours.
INSTANTIATE_TEST_SUITE_P(
    TypedForms, GameTextTest,
    ::testing::Values(
        Case{"digits_then_two_counts", "3455 1 2", "4x6x6: 3455=12 InPlay"},
        Case{"spaced_digits_colon_and_words", "3 4 5 5: 1 black 2 white", "4x6x6: 3455=12 InPlay"},
        Case{"names_then_two_digits", "magenta cyan blue blue 12", "4x6x6: 3455=12 InPlay"},
        Case{"names_with_commas_any_case", "Magenta, CYAN, blue, Blue: 12",
             "4x6x6: 3455=12 InPlay"},
        Case{"digits_then_two_digits", "3455 12", "4x6x6: 3455=12 InPlay"},
        Case{"whites_only_in_words", "3455 2 white", "4x6x6: 3455=02 InPlay"},
        Case{"whites_before_blacks", "3455: 2 white 1 black", "4x6x6: 3455=12 InPlay"},
        Case{"nothing", "3455 0 0", "4x6x6: 3455=00 InPlay"},
        Case{"names_and_digits_mixed", "3 cyan 5 blue 1 2", "4x6x6: 3455=12 InPlay"},
        Case{"last_guess_unanswered", "1234 1 1\n3455", "4x6x6: 1234=11 3455=? InPlay"},
        Case{"unanswered_with_a_colon", "1234 1 1\n3 4 5 5:", "4x6x6: 1234=11 3455=? InPlay"},
        Case{"blank_lines_and_windows_ends", "\r\n1234 1 1\r\n\r\n  3455 4 0  \r\n",
             "4x6x6: 1234=11 3455=40 Won"},
        Case{"a_guess_prefix", "Guess 1: 1234 11\nGuess 2: 3455 22",
             "4x6x6: 1234=11 3455=22 InPlay"},
        Case{"six_guesses_answered_lose",
             "1111 0 0\n2222 0 0\n3333 0 0\n4444 1 0\n5555 1 0\n"
             "6666 1 0",
             "4x6x6: 1111=00 2222=00 3333=00 4444=10 5555=10 6666=10 Lost"},
        Case{"win_on_the_last_guess",
             "1111 0 0\n2222 0 0\n3333 0 0\n4444 1 0\n5555 1 0\n"
             "4566 4 0",
             "4x6x6: 1111=00 2222=00 3333=00 4444=10 5555=10 4566=40 Won"},
        Case{"contradicting_answers_are_taken", "1234 4 0", "4x6x6: 1234=40 Won"}),
    [](const auto& info) { return std::string(info.param.name); });

// The record "Copy the game" writes, and its sizes at the edges of their ranges.
INSTANTIATE_TEST_SUITE_P(
    Records, GameTextTest,
    ::testing::Values(
        Case{"record",
             "Trevolin game: 4 positions, 6 colours, up to 6 guesses\n"
             "Colours: 1 yellow, 2 red, 3 magenta, 4 cyan, 5 blue, 6 green\n\n"
             "Guess 1: yellow, red, magenta, cyan (1 2 3 4) - 1 black 1 white - 204 codes fit "
             "the answers up to here\n"
             "Guess 2: blue, blue, green, green (5 5 6 6) - not answered yet\n\n"
             "The game is still in play.\n",
             "4x6x6!: 1234=11 5566=? InPlay"},
        Case{"numbers_say_the_colours_names_only_the_pegs",
             "Guess 1: pink, \"close to brown, #8B4513\", grey, teal (6 5 4 3) - 0 black 2 white",
             "4x6x6: 6543=02 InPlay"},
        Case{"no_code_fits",
             "Guess 1: a, b, c, d (1 2 3 4) - 3 black 0 white - 20 codes fit\n"
             "Guess 2: a, b, c, d (1 2 3 4) - 0 black 0 white - 0 codes fit\n\n"
             "No code fits every answer.\n",
             "4x6x6: 1234=30 1234=00 NoCodeFits"},
        Case{"after_a_byte_order_mark",
             "\xEF\xBB\xBFTrevolin game: 4 positions, 6 colours, up to 6 guesses\n1234 0 0",
             "4x6x6!: 1234=00 InPlay"},
        Case{"smallest_size", "Trevolin game: 3 positions, 3 colours, up to 3 guesses\n333 1 0",
             "3x3x3!: 333=10 InPlay"},
        Case{"largest_size",
             "Trevolin game: 6 positions, 8 colours, up to 8 guesses\n888888 0 0\n"
             "purple orange green blue cyan magenta 6 0",
             "6x8x8!: 888888=00 876543=60 Won"},
        Case{"three_guesses_of_three",
             "Trevolin game: 3 positions, 3 colours, up to 3 guesses\n"
             "111 0 0\n222 0 0\n333 1 0",
             "3x3x3!: 111=00 222=00 333=10 Lost"},
        Case{"eight_guesses_of_eight",
             "Trevolin game: 4 positions, 8 colours, up to 8 guesses\n"
             "1111 0 0\n2222 0 0\n3333 0 0\n4444 0 0\n5555 0 0\n6666 0 0\n7777 0 0\n8888 4 0",
             "4x8x8!: 1111=00 2222=00 3333=00 4444=00 5555=00 6666=00 7777=00 8888=40 Won"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each kind of fault, found on its line with what it is about.
INSTANTIATE_TEST_SUITE_P(
    Faults, GameTextTest,
    ::testing::Values(
        Case{"a_misspelt_colour", "1234 1 1\n1111 0 0\nmagneta cyan blue blue 12",
             "UnknownColour@3 'magneta'"},
        Case{"a_digit_past_the_colours", "1237 1 1", "UnknownColour@1 '7'"},
        Case{"a_zero", "1230 1 1", "UnknownColour@1 '0'"},
        Case{"five_pegs", "1234 0 0\n1111 0 0\n2222 0 0\n34555 1 2", "WrongPegCount@4 5/4"},
        Case{"five_pegs_spaced", "3455 5 1 2", "WrongPegCount@1 5/4"},
        Case{"three_pegs", "123: 1 2", "WrongPegCount@1 3/4"},
        Case{"more_pegs_than_positions", "1234 0 0\n3455 3 2", "TooManyPegs@2 3b2w/4"},
        Case{"more_pegs_in_words", "3455: 5 black", "TooManyPegs@1 5b0w/4"},
        Case{"all_but_one_black_and_a_white", "3455 31", "ImpossibleAnswer@1 3b1w/4"},
        Case{"an_answer_in_no_form", "3455: one black", "Unreadable@1 'one black'"},
        Case{"a_word_twice", "3455: 1 black 1 black", "Unreadable@1 '1 black 1 black'"},
        Case{"a_line_of_nothing_known", "hello there", "UnknownColour@1 'hello'"},
        Case{"an_unclosed_quote", "\"red 1234 1 1", "Unreadable@1 '\"red 1234'"},
        Case{"unanswered_before_the_last", "1234\n3455 1 1", "UnansweredBeforeLast@1"},
        Case{"a_guess_after_the_win", "1234 4 0\n3455 1 1", "GuessAfterWin@2"},
        Case{"seven_guesses_of_six",
             "1111 0 0\n2222 0 0\n3333 0 0\n4444 0 0\n5555 0 0\n6666 0 0\n1234 0 0",
             "TooManyGuesses@0 0/6"},
        Case{"nine_guesses_of_eight",
             "Trevolin game: 4 positions, 8 colours, up to 8 guesses\n"
             "1111 0 0\n2222 0 0\n3333 0 0\n4444 0 0\n5555 0 0\n6666 0 0\n7777 0 0\n8888 0 0\n"
             "1234 0 0",
             "TooManyGuesses@0 0/8"},
        Case{"no_guess", "\n\nThe game is still in play.\n", "NoGuess@0"},
        Case{"empty", "", "NoGuess@0"},
        Case{"a_record_line_with_pegs_and_names_apart",
             "Guess 1: red, red, red (1 2 3 4) - 0 black 0 white", "Unreadable@1 'red, red, red'"},
        Case{"a_record_line_without_answer", "Guess 1: a, b, c, d (1 2 3 4)",
             "Unreadable@1 'Guess 1: a, b, c, d (1 2 3 4)'"},
        Case{"a_header_without_guesses", "Trevolin game: 4 positions, 6 colours\n1234 0 0",
             "Unreadable@1 'Trevolin game: 4 positions, 6 colours'"},
        Case{"a_header_after_a_guess",
             "1234 0 0\nTrevolin game: 4 positions, 6 colours, up to 6 guesses",
             "Unreadable@2 'Trevolin game: 4 positions, 6 colours, up to 6 guesses'"},
        Case{"two_positions", "Trevolin game: 2 positions, 6 colours, up to 6 guesses",
             "SizeOutOfRange@1 'positions' 2 in 3..6"},
        Case{"seven_positions", "Trevolin game: 7 positions, 6 colours, up to 6 guesses",
             "SizeOutOfRange@1 'positions' 7 in 3..6"},
        Case{"two_colours", "Trevolin game: 4 positions, 2 colours, up to 6 guesses",
             "SizeOutOfRange@1 'colours' 2 in 3..8"},
        Case{"nine_colours", "Trevolin game: 4 positions, 9 colours, up to 6 guesses",
             "SizeOutOfRange@1 'colours' 9 in 3..8"},
        Case{"two_guesses", "Trevolin game: 4 positions, 6 colours, up to 2 guesses",
             "SizeOutOfRange@1 'guesses' 2 in 3..8"},
        Case{"nine_guesses", "Trevolin game: 4 positions, 6 colours, up to 9 guesses",
             "SizeOutOfRange@1 'guesses' 9 in 3..8"},
        Case{"a_colour_past_a_small_size",
             "Trevolin game: 3 positions, 3 colours, up to 3 guesses\n124 0 0",
             "UnknownColour@2 '4'"}),
    [](const auto& info) { return std::string(info.param.name); });

// Texts that are no game at all are refused before a line is read.
INSTANTIATE_TEST_SUITE_P(
    Refused, GameTextTest,
    ::testing::Values(Case{"over_64_kilobytes", "1234 0 0\n" + std::string(kLongestGameText, ' '),
                           "TooLong@0 0/64"},
                      Case{"exactly_64_kilobytes",
                           "1234 0 0" + std::string(kLongestGameText - 8, ' '),
                           "4x6x6: 1234=00 InPlay"},
                      Case{"a_nul",
                           std::string("1234 0 0\n12\0"
                                       "34 0 0",
                                       16),
                           "ControlCharacter@2"},
                      Case{"an_escape", "1234 0 0\n\n\x1b[31m", "ControlCharacter@3"},
                      Case{"a_c1_control", "1234 0 0 \xC2\x85", "ControlCharacter@1"},
                      Case{"a_lone_continuation_byte", "1234 0 0\n\x80", "BrokenText@2"},
                      Case{"an_overlong_slash", "\xC0\xAF", "BrokenText@1"},
                      Case{"a_surrogate", "\xED\xA0\x80", "BrokenText@1"},
                      Case{"a_cut_sequence", "1234 0 0 \xE2\x82", "BrokenText@1"},
                      Case{"other_scripts_are_words", "1234 0 0\n\xE7\xBA\xA2 1 1",
                           "UnknownColour@2 '\xE7\xBA\xA2'"}),
    [](const auto& info) { return std::string(info.param.name); });

// The words come from the table handed in: names of redefined colours and of several words,
// and another language's keywords.
TEST(GameWordsTest, TheWordsReadAreTheTablesGiven) {
    // One name is the start of another on purpose. The reader has to try the longer "light blue"
    // before "light", or the word "blue" would be left over as an unknown colour. The third name
    // holds a comma and spaces, so the text gives it in quotes.
    const std::vector<std::string> names = {"light blue", "light", "close to brown, #8B4513"};
    // Three positions, three colours and six guesses, handed in as the size in force. The texts
    // that use it have no header, so their expected lines carry no "!".
    const GameSize size{3, 3, 6};
    EXPECT_EQ(outcome(read_game("light blue light \"close to brown, #8B4513\" 1 1", english(names),
                                size)),
              "3x3x6: 123=11 InPlay");
    // The same two names the other way round: "light" twice and then "light blue" give 2 2 1, so a
    // "light" followed by another "light" has to stand for itself.
    EXPECT_EQ(outcome(read_game("light light light blue: 1 0", english(names), size)),
              "3x3x6: 221=10 InPlay");

    // Starts from the English table and replaces the words that the text below uses. No size is in
    // force but the default, so 3x3x4 can come only from the Dutch header.
    GameWords dutch = english({"geel", "rood", "paars"});
    dutch.header = "Trevolin-spel:";
    dutch.positions = "posities";
    dutch.colours = "kleuren";
    dutch.guesses = "beurten";
    dutch.black = "zwart";
    dutch.white = "wit";
    dutch.guess = "Beurt";
    dutch.not_answered = "nog niet beantwoord";
    // Mixes the forms under one table: a header, a typed guess answered in words, and a line of
    // the record whose pegs come from the numbers in brackets. "1 zwart 2 wit" is the score 12,
    // and the closing phrase leaves the second guess unanswered.
    EXPECT_EQ(outcome(read_game("Trevolin-spel: 3 posities, 3 kleuren, tot 4 beurten\n"
                                "geel rood paars: 1 zwart 2 wit\n"
                                "Beurt 2: geel, geel, geel (1 1 1) - nog niet beantwoord",
                                dutch, {})),
              "3x3x4!: 123=12 111=? InPlay");
    // The table replaces the English names and does not add to them, so the very first word is
    // already unknown.
    EXPECT_EQ(outcome(read_game("yellow red magenta cyan 1 1", dutch, {})),
              "UnknownColour@1 'yellow'");

    // A language whose peg words change with the count reads each form.
    GameWords french = english({"jaune", "rouge", "magenta"});
    // The main word is the singular and the lists below add further forms. Any form goes with any
    // count: "0 blanc" is read with the singular and "2 noirs" with the plural.
    french.black = "noir";
    french.white = "blanc";
    french.other_blacks = {"noirs"};
    french.other_whites = {"blancs"};
    EXPECT_EQ(outcome(read_game("jaune rouge magenta: 2 noirs 0 blanc\n"
                                "rouge rouge jaune: 1 noir 2 blancs",
                                french, size)),
              "3x3x6: 123=20 221=12 InPlay");
    // "noires" begins with both known forms but equals neither. Words of an answer have to match
    // whole, and the fault quotes the answer without the guess in front of it.
    EXPECT_EQ(outcome(read_game("jaune rouge magenta: 2 noires", french, size)),
              "Unreadable@1 '2 noires'");
}

}  // namespace
}  // namespace trevolin
