// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Playing for the fewest guesses with the plain forms: the codes that fit found by scoring
// every code against every answer, and each guess weighed with the plain greedy scoring. The
// engine's walk and packed weighing must choose the same, faster.
#include <algorithm>
#include <array>
#include <vector>

#include "fewest_guesses.h"
#include "plain_search.h"

namespace trevolin::plain {

inline std::vector<Code> fitting_codes(const SearchInput& input) {
    std::vector<Code> fitting;
    for (const Code& code : all_codes(input.length, input.colours)) {
        bool fits = true;
        for (int i = 1; i <= input.guess_count && fits; ++i) {
            fits = score_guess((*input.history)[i], code, input.length) == (*input.scores)[i];
        }
        if (fits) {
            fitting.push_back(code);
        }
    }
    return fitting;
}

// The weighing's plain form; the stored strategies are a table lookup with no plain form here.
inline SearchResult weigh_for_fewest_guesses(const SearchInput& input,
                                             WeighingOptions options = {}) {
    if (input.guess_count == 0) {
        return {true, first_guess_for(input.length, input.colours)};
    }
    const std::vector<Code> remaining = fitting_codes(input);
    if (remaining.size() <= 2) {
        return {!remaining.empty(), remaining.empty() ? Code{} : remaining.front()};
    }
    const WeighingPlan plan = plan_weighing(input, remaining, options);
    std::vector<Split> splits;
    for (const Code& guess : plan.guesses) {
        std::array<int, 100> sizes{};
        for (const Code& code : plan.scored) {
            ++sizes[score_guess(guess, code, input.length)];
        }
        Split split;
        split.fits = std::find(remaining.begin(), remaining.end(), guess) != remaining.end();
        for (const int size : sizes) {
            split.parts += size != 0 ? 1 : 0;
            split.largest = std::max(split.largest, size);
        }
        splits.push_back(split);
    }
    return {true, plan.guesses[choose_guess(input, plan, remaining.size(), splits, options)]};
}

}  // namespace trevolin::plain
