// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "game_snapshot.h"
#include "search_types.h"

// What the answers say once the real secret is known.
namespace trevolin {

// An answer that the revealed code would have given differently.
struct AnswerDifference {
    int guess = 0;        // 1-based
    Score recorded = 0;   // as entered on the board
    Score with_code = 0;  // as the revealed code answers the guess
    friend bool operator==(AnswerDifference, AnswerDifference) = default;
};

// Every answered guess, in order, whose answer differs from the revealed code's.
std::vector<AnswerDifference> wrong_answers(const SearchInput& input, Code secret);
std::vector<AnswerDifference> wrong_answers(const GameSnapshot& game, Code secret);

}  // namespace trevolin
