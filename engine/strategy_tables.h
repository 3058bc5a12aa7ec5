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
    // the nodes that hold three codes or more, depth first, each node's children in the order
    // of their answers. A node of one or two codes guesses its first.
    const std::uint8_t* guesses;
};

std::span<const StrategyTable> strategy_tables();

}  // namespace trevolin
