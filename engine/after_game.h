// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "computermind.h"
#include "settings.h"

// What the answers say once the real secret is known, which codes still fit them, how well a
// guess being composed would split those codes, and the game written out as plain text.
namespace trevolin {

// An answer that the revealed code would have given differently.
struct AnswerDifference {
    int guess = 0;        // 1-based
    Score recorded = 0;   // as entered on the board
    Score with_code = 0;  // as the revealed code answers the guess
    bool operator==(const AnswerDifference&) const = default;
};

// Every answered guess, in order, whose answer differs from the revealed code's.
std::vector<AnswerDifference> wrong_answers(const SearchInput& input, Code secret);

constexpr std::size_t kListedCodes = 100;

// The codes that fit every answer: the first ones in ComputerMind's order and how many there
// are in all, and where among them stands the code ComputerMind would propose next. That is not
// always the first: each search goes on from where the last one stopped and passes over codes
// that repeat colours much.
struct FittingList {
    std::vector<Code> first;
    std::uint64_t total = 0;
    std::optional<Code> next;                 // when ComputerMind may be asked now
    std::optional<std::uint64_t> next_place;  // 0-based, when `next` is one of the codes that fit
    std::uint64_t more() const { return total - first.size(); }
    // The proposal is one of the codes that fit but lies beyond the first ones.
    bool next_beyond() const { return next_place && *next_place >= first.size(); }
};
FittingList fitting_codes(const SearchInput& input, std::optional<Code> next = std::nullopt,
                          std::size_t limit = kListedCodes);

// How a guess being composed stands against the codes that fit the answers. A 0 in a position
// means the position is still empty.
struct GuessCheck {
    bool complete = false;      // every position holds a colour
    bool fits = false;          // some code that fits agrees with every filled position
    std::uint64_t fitting = 0;  // the codes that fit the answers
    // Once complete: the codes that still fit after the guess's answer, in the worst case and
    // on average over the codes that fit now.
    std::uint64_t worst = 0;
    double average = 0;
    bool operator==(const GuessCheck&) const = default;
};
GuessCheck check_guess(const SearchInput& input, Code guess);

// How a game ended, as far as its record tells.
enum class GameEnd { InPlay, Won, Lost, NoCodeFits };

// What a plain-text record of a game needs: the settings, the colours' names by number and
// the guesses with their answers (guesses 1..guess_count, the first `answered` answered).
struct GameRecord {
    int length = 0;
    int colours = 0;
    int guess_limit = 0;
    std::vector<std::string> colour_names;  // element k-1 names colour k
    int guess_count = 0;
    int answered = 0;
    const History* history = nullptr;
    const Scores* scores = nullptr;
    GameEnd end = GameEnd::InPlay;
};

// Lines that read well pasted into a text editor: the size, every guess by colour names and
// numbers with its answer and the codes that fit after it, and how the game ended.
std::string record_game(const GameRecord& record);

}  // namespace trevolin
