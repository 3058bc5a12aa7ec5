// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "computermind.h"

// ComputerMind playing for the fewest guesses: among the codes of the space, the guess whose
// answer splits the codes that still fit into the most parts.
namespace trevolin {

// How a guess splits the codes that still fit.
//
// Over all 1,296 secrets of 4 positions and 6 colours (average guesses, worst): most parts
// alone 4.379 and 3 games that need 6; the smallest largest part (minimax) 4.458 and 5; the
// least expected part size 4.395 and 6; most parts among the guesses whose largest part is
// near the smallest, as here, 4.378 and 5.
struct Split {
    int parts = 0;      // different answers it can get
    int largest = 0;    // codes behind the most common answer
    bool fits = false;  // it may be the secret itself
};

// Whether split a makes the better guess: more parts, then a code that fits, then a smaller
// largest part.
bool better_split(Split a, Split b);

// The best of the guesses these splits stand for: the best split by better_split among those
// whose largest part is within a tenth and two codes of the smallest largest part, so that a
// guess with many parts does not leave one too large to finish in time. Equal splits keep the
// first.
std::size_t choose_split(const std::vector<Split>& splits);

// The indices of the best `count` splits by choose_split's rule, best first.
std::vector<std::size_t> best_splits(const std::vector<Split>& splits, std::size_t count);

// The codes `guess` does not find, by the answer they give it, in the order of the answers.
std::vector<std::vector<Code>> parts_of(Code guess, const std::vector<Code>& codes, int length);

// The guesses in total that these parts are likely to take to finish: a part of up to 30 codes
// what the best of its own codes as the next guess leads to, a larger one n (1 + log n / log
// 8.5), as if each further guess divided it by 8.5.
double expected_cost(const std::vector<std::vector<Code>>& parts, int length);

// The split of `guess` over `remaining`; `fits` says whether the guess is one of them.
Split split_of(Code guess, const std::vector<Code>& remaining, int length, bool fits);

// The best first guess by the same rule over the whole space, from the codes that differ in
// more than the names of their colours or the order of their positions: 1 1 2 2 3 ... shapes.
Code best_first_guess(int length, int colours);

// The first guess for a size: the stored strategy's where there is one (stored_strategies.h),
// otherwise the one best_first_guess computes, as tools/first_guesses stored it.
Code first_guess_for(int length, int colours);

// What a proposal weighs: the guesses, in order, and the remaining codes they are weighed
// against. Codes that differ only in the names of colours no guess has used yet split alike,
// and only the first of them is weighed; when even those are too many, or too many codes remain,
// a spread of each, chosen by a generator seeded from the answers.
struct WeighingPlan {
    std::vector<Code> guesses;
    std::vector<Code> scored;
};

// What the weighing does beyond choosing by the rule; both off, it weighs as it first did.
struct WeighingOptions {
    // At guesses 2 to 4, when it weighs against every code that fits, the best few guesses by
    // the rule ranked again by what their parts are likely to cost.
    bool look_ahead = true;
    // The guesses listed without walking the whole space, and at most 30,000 of them, the codes
    // that fit first.
    bool capped = true;
};

WeighingPlan plan_weighing(const SearchInput& input, const std::vector<Code>& remaining,
                           WeighingOptions options = {});

// The index of the guess to propose among the plan's, given their splits and the number of codes
// that fit: choose_split's, or with the look-ahead the least expected_cost of the best few.
std::size_t choose_guess(const SearchInput& input, const WeighingPlan& plan, std::size_t remaining,
                         const std::vector<Split>& splits, WeighingOptions options = {});

// The next guess for the answers so far: the stored strategy's while play follows it, otherwise
// weigh_for_fewest_guesses; found is false when no code fits the answers.
SearchResult find_fewest_guesses(const SearchInput& input);

// The next guess by choose_guess over the plan's guesses, as when play has left the stored
// strategy or the size has none.
SearchResult weigh_for_fewest_guesses(const SearchInput& input, WeighingOptions options = {});

}  // namespace trevolin
