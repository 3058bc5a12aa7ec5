// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "guess_check.h"

#include <algorithm>
#include <array>

#include "fitting_walk.h"
#include "scoring.h"

namespace trevolin {

// Walks the codes that fit the input, counting them and noting whether one agrees with the filled
// positions of the guess. For a complete guess it also groups them by the answer each would give,
// and the group sizes yield the worst case and the average.
GuessCheck check_guess(const SearchInput& input, Code guess) {
    GuessCheck check;
    check.complete = std::all_of(guess.begin(), guess.begin() + input.length,
                                 [](std::uint8_t k) { return k != 0; });
    // The codes that fit, by the answer the guess would get from each.
    std::array<std::uint64_t, winning_score(kMaxCodeLength) + 1> parts{};
    FittingWalk(input).walk_from(first_code(input.length), [&](Code code) {
        ++check.fitting;
        if (!check.fits) {
            bool agrees = true;
            for (int p = 0; p < input.length; ++p) {
                agrees = agrees && (guess[p] == 0 || guess[p] == code[p]);
            }
            check.fits = agrees;
        }
        if (check.complete) {
            ++parts[score_guess(guess, code, input.length)];
        }
        return true;
    });
    if (check.complete && check.fitting > 0) {
        double weighed = 0;
        for (const std::uint64_t part : parts) {
            check.worst = std::max(check.worst, part);
            // A group of n codes comes up n times in the total and leaves n codes each time, hence
            // the square: groups of 6, 3 and 1 average (36 + 9 + 1) / 10 = 4.6.
            weighed += static_cast<double>(part) * static_cast<double>(part);
        }
        check.average = weighed / static_cast<double>(check.fitting);
    }
    return check;
}

}  // namespace trevolin
