// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The greedy marker-array scoring written out directly, and the search around it: the
// baseline that the engine's fast forms must agree with and are measured against.
#include <array>

#include "computermind.h"

namespace trevolin::plain {

// Uses each peg at most once: equal positions are taken first, then each unused peg of `a` looks
// for an unused equal peg of `b`. With length 3, 1 1 2 against 1 2 1 gives one black and two
// whites.
inline Score score_guess(const Code& a, const Code& b, int length) {
    std::array<bool, kMaxCodeLength> used_a{};
    std::array<bool, kMaxCodeLength> used_b{};
    Score score = 0;
    for (int i = 0; i < length; ++i) {
        if (a[i] == b[i]) {
            score += kBlackPeg;
            used_a[i] = used_b[i] = true;
        }
    }
    // Must follow the whole black pass, or a peg due an exact match could be spent on a white: 1 1
    // against 2 1 is one black and no white.
    for (int i = 0; i < length; ++i) {
        for (int j = 0; j < length; ++j) {
            if (j != i && a[i] == b[j] && !used_b[j] && !used_a[i]) {
                score += kWhitePeg;
                used_b[j] = used_a[i] = true;
                break;
            }
        }
    }
    return score;
}

// Counts the score evaluations it makes in `evaluations`.
inline SearchResult find_next_guess(const SearchInput& input, Code& saved_candidate,
                                    long* evaluations = nullptr) {
    const int length = input.length;
    const int colours = input.colours;
    Code code{};
    // Colours start at 1, so a 0 in the first position marks an empty saved code; the walk then
    // begins at all ones.
    if (input.guess_count == 1 || saved_candidate[0] == 0) {
        for (int p = 0; p < length; ++p) {
            code[p] = 1;
        }
    } else {
        code = saved_candidate;
    }
    saved_candidate = Code{};
    bool found = false;
    for (bool first_round = true;; first_round = false) {
        if (!first_round) {
            advance_candidate(code, length, colours);
        }
        bool consistent = true;
        for (int i = 1; i <= input.guess_count && consistent; ++i) {
            if (evaluations != nullptr) {
                ++*evaluations;
            }
            consistent = score_guess((*input.history)[i], code, length) == (*input.scores)[i];
        }
        bool repetitive = false;
        if (consistent) {
            // Keeps the first code that fits, repetitive or not: it is the fallback below and the
            // place where a later call can resume.
            if (!found) {
                saved_candidate = code;
            }
            found = true;
            repetitive = is_repetitive(code, length);
        }
        bool last = true;
        for (int p = 0; p < length; ++p) {
            last = last && code[p] == colours;
        }
        // The highest colour in every position ends the walk. If no code fitted, `found` is still
        // false and this last code is returned with it.
        if (last) {
            if (saved_candidate[0] != 0) {
                code = saved_candidate;
            }
            break;
        }
        if (consistent && !repetitive) {
            break;
        }
    }
    return {found, code};
}

}  // namespace trevolin::plain
