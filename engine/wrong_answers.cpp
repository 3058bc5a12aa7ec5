// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "wrong_answers.h"

#include "scoring.h"

namespace trevolin {

// Scores each guess again with the revealed secret and keeps those whose entered answer does not
// match. The history and scores are read from index 1, so three guesses use entries 1 to 3 and
// entry 0 is skipped.
std::vector<AnswerDifference> wrong_answers(const SearchInput& input, Code secret) {
    std::vector<AnswerDifference> differences;
    for (int n = 1; n <= input.guess_count; ++n) {
        const Score recorded = (*input.scores)[n];
        const Score with_code = score_guess((*input.history)[n], secret, input.length);
        if (recorded != with_code) {
            differences.push_back({n, recorded, with_code});
        }
    }
    return differences;
}

std::vector<AnswerDifference> wrong_answers(const GameSnapshot& game, Code secret) {
    return wrong_answers(game.answers(), secret);
}

}  // namespace trevolin
