// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "search_types.h"

namespace trevolin {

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

}  // namespace trevolin
