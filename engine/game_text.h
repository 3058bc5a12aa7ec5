// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game_end.h"
#include "scoring.h"

// A game read back from text: the record "Copy the game" writes, or guesses typed by hand, one
// a line ("3455 1 2", "3 4 5 5: 1 black 2 white", "magenta cyan blue blue 12").
namespace trevolin {

constexpr std::size_t kLongestGameText = 64 * 1024;

struct GameSize {
    int length = 4;
    int colours = 6;
    int guess_limit = 6;
    friend bool operator==(GameSize, GameSize) = default;
};

// The words a text is read in: the record's keywords and the names of the colours. They are
// the words the record is written in, so a record in another language reads with its own.
struct GameWords {
    std::string header = "Trevolin game:";
    std::string positions = "positions";
    std::string colours = "colours";
    std::string guesses = "guesses";
    std::string colours_line = "Colours:";
    std::string guess = "Guess";
    std::string black = "black";
    std::string white = "white";
    // Other forms of the peg words, their plurals say, that a text may use too.
    std::vector<std::string> other_blacks;
    std::vector<std::string> other_whites;
    std::string not_answered = "not answered yet";
    // The lines that say how the game ended; only the last tells what the answers cannot.
    std::vector<std::string> other_ends = {"Trevolin found the secret code with guess",
                                           "The code was not found within",
                                           "The game is still in play."};
    std::string no_code_fits = "No code fits every answer.";
    // Element k-1 names colour k, for as many colours as a game may have in play.
    std::vector<std::string> colour_names;
};

struct ReadGuess {
    int line = 0;  // 1-based, where the text gives it
    Code code{};
    bool answered = false;
    Score score = 0;
};

struct ReadGame {
    GameSize size;            // the text's, or the one in force when it gives none
    bool size_given = false;  // the text gives a size
    std::vector<ReadGuess> guesses;
    bool no_code_fits = false;  // the text says so of its answers
    GameEnd end = GameEnd::InPlay;
};

enum class ReadFault {
    TooLong,               // over kLongestGameText bytes
    BrokenText,            // not UTF-8
    ControlCharacter,      // at `line`
    NoGuess,               // nothing that reads as a guess
    Unreadable,            // `word` on `line` reads as no guess, answer or line of a record
    SizeOutOfRange,        // `count` `word` (positions...), outside `low`..`high`
    UnknownColour,         // `word` names no colour in play
    WrongPegCount,         // `count` pegs where the game has `high` positions
    TooManyPegs,           // `blacks` and `whites` add up to more than the positions
    ImpossibleAnswer,      // all but one black and one white
    UnansweredBeforeLast,  // a guess without its answer that is not the last
    GuessAfterWin,         // the guess before was answered all black
    TooManyGuesses,        // more than `high`, the guesses allowed
};

// What kept a text from being read: the first fault met, for the window to word.
struct TextFault {
    ReadFault fault = ReadFault::Unreadable;
    int line = 0;  // 1-based; 0 when the fault is the text's as a whole
    std::string word;
    int count = 0;
    int low = 0;
    int high = 0;
    int blacks = 0;
    int whites = 0;
};

using GameText = std::variant<ReadGame, TextFault>;

// Reads a whole game, or tells the first fault; `in_force` holds when the text gives no size.
GameText read_game(std::string_view text, const GameWords& words, GameSize in_force);

}  // namespace trevolin
