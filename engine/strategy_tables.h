// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// The strategies for the fewest guesses that engine/tools/optimal_strategies computes, as it
// writes them into strategy_tables.cpp.
namespace trevolin {

struct StrategyTable {
    int length;
    int colours;
    int worst;          // guesses the hardest secret takes
    long total;         // guesses over every secret of the space
    bool proven;        // no strategy with this worst case takes fewer in total
    bool worst_proven;  // no strategy has a smaller worst case
    std::size_t guess_count;
    // The guesses, as indices into all_codes, twelve bits each, two to three bytes: those of
    // the nodes that store a guess (node_stores_guess), depth first, each node's children in
    // the order of their answers.
    const std::uint8_t* guesses;
};

// A node of a strategy stores a guess when it holds three codes or more. One of one or two codes
// guesses its first: that finds the secret at once or with the next guess, as well as any guess
// can, so it is never written down.
constexpr bool node_stores_guess(std::size_t codes) {
    return codes >= 3;
}

std::span<const StrategyTable> strategy_tables();

}  // namespace trevolin
