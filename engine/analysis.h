// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "search_types.h"

// What the recorded answers say about the codes that are left: how many still fit, and which
// answers cannot all be right.
namespace trevolin {

// Answers are numbered 1..count as guesses are; bit n-1 of an AnswerSet stands for answer n.
using AnswerSet = std::uint32_t;

// Element m: how many codes of the space fit every answer except exactly those in m. One pass
// over the space answers every question below.
std::vector<std::uint32_t> misfit_histogram(const SearchInput& input);

// The codes that fit every answer outside `ignored`.
std::uint64_t count_fitting(const std::vector<std::uint32_t>& histogram, AnswerSet ignored);

// Element n-1: the codes that fit answers 1..n, for n = 1..count.
std::vector<std::uint64_t> counts_up_to_each_answer(const SearchInput& input);
std::vector<std::uint64_t> counts_up_to_each_answer(const std::vector<std::uint32_t>& histogram,
                                                    int count);

struct Conflict {
    int size = 0;                        // the fewest answers whose removal lets a code fit
    std::vector<AnswerSet> sets;         // every set of that many answers that does
    std::vector<std::uint64_t> fitting;  // the codes that fit without each set
    AnswerSet members = 0;               // the answers in some such set
    bool operator==(const Conflict&) const = default;
};

// The smallest sets of answers that cannot all be right; size 0 when some code fits them all.
Conflict smallest_conflict(const SearchInput& input);
Conflict smallest_conflict(const std::vector<std::uint32_t>& histogram, int count);

// The answers that `code` would not have got, were it the secret.
AnswerSet answers_misfitting(const SearchInput& input, Code code);

// The answer to `guess` contradicts the win with guess `winning`: that code as the secret would
// have got `expected`.
struct WinMisfit {
    int guess = 0;
    int winning = 0;
    Score expected = 0;
    friend bool operator==(WinMisfit, WinMisfit) = default;
};

}  // namespace trevolin
