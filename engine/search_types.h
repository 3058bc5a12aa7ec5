// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <array>

#include "scoring.h"

// What every search reads and gives back, and the two ends of the code space.
namespace trevolin {

// Guess number n (1-based) is element n; element 0 is unused.
using History = std::array<Code, kMaxGuesses + 1>;
using Scores = std::array<Score, kMaxGuesses + 1>;

// What a search reads: the settings and the guesses on the board, all of them answered.
struct SearchInput {
    int length = 0;
    int colours = 0;
    int guess_count = 0;
    const History* history = nullptr;
    const Scores* scores = nullptr;
};

struct SearchResult {
    bool found = false;
    Code code{};
};

// 1 1 ... 1: the first code in ComputerMind's order.
inline Code first_code(int length) {
    Code code{};
    std::fill_n(code.begin(), length, 1);
    return code;
}

// C C ... C: the last code in ComputerMind's order.
inline Code last_code(int length, int colours) {
    Code code{};
    std::fill_n(code.begin(), length, colours);
    return code;
}

}  // namespace trevolin
