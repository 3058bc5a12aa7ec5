// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The strategy with the fewest guesses in total over every secret of a size, among those whose
// worst case is the smallest possible: an exact depth-first branch-and-bound over all guesses of
// the space, offline. The engine stores what it finds (stored_strategies.h).
namespace trevolin::solver {

struct Strategy {
    int length = 0;
    int colours = 0;
    int worst = 0;              // guesses the hardest secret takes
    long total = 0;             // guesses over every secret
    bool proven = false;        // no strategy with this worst case takes fewer in total
    bool worst_proven = false;  // no strategy has a smaller worst case
    long searched = 0;          // nodes of the search, for the record
    // The guesses of the strategy's nodes that store one (node_stores_guess), depth first, each
    // node's children in the order of their answers.
    std::vector<std::uint16_t> guesses;
};

// Gives up proving, and finishes with the best it has found, after `budget` nodes of the search
// under any part left after the first guess (0: no limit); the same budget finds the same
// strategy. `threads` shares those parts out; it does not change the result.
Strategy solve(int length, int colours, long budget, int threads);

// The guesses packed twelve bits each, as stored_strategies.cpp reads them.
std::vector<std::uint8_t> pack_guesses(const std::vector<std::uint16_t>& guesses);

// The C++ source of the tables for these strategies, as engine/strategy_tables.cpp holds it.
std::string table_source(const std::vector<Strategy>& strategies);

}  // namespace trevolin::solver
