// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "search_types.h"

namespace trevolin {

// The colour for a uniform draw r in [0, 1): (C - 1) r + 1 in single precision, rounded to
// nearest with ties to even, so colours 1 and C come half as often as each inner colour.
std::uint8_t colour_from_draw(float r, int colours);

// A fresh code from a generator seeded by the system clock on every call.
Code random_code(int length, int colours);
// The same draw from a generator the caller seeds, so that a run can be replayed.
Code random_code(int length, int colours, std::mt19937& generator);

// Every code of the space, in ComputerMind's order.
std::vector<Code> all_codes(int length, int colours);

// Steps to the next code in base-C order, position 1 most significant; C C ... C wraps to
// 1 1 ... 1.
void advance_candidate(Code& code, int length, int colours);

// At least three pairs of positions hold the same colour.
bool is_repetitive(Code code, int length);

// One search from the resume point in saved_candidate, which it rewrites: afterwards it holds
// the first fitting code met, or zeros when none fits.
SearchResult find_next_guess(const SearchInput& input, Code& saved_candidate);

}  // namespace trevolin
