// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "game_snapshot.h"
#include "search_types.h"

namespace trevolin {

constexpr std::size_t kListedCodes = 100;

// The codes that fit every answer: the first ones in ComputerMind's order and how many there
// are in all, and where among them stands the code ComputerMind would propose next. That is not
// always the first: each search goes on from where the last one stopped and passes over codes
// that repeat colours much.
struct FittingList {
    std::vector<Code> first;
    std::uint64_t total = 0;
    std::optional<Code> next;                 // when ComputerMind may be asked now
    std::optional<std::uint64_t> next_place;  // 0-based, when `next` is one of the codes that fit
    std::uint64_t more() const { return total - first.size(); }
    // The proposal is one of the codes that fit but lies beyond the first ones.
    bool next_beyond() const { return next_place && *next_place >= first.size(); }
};
FittingList fitting_codes(const SearchInput& input, std::optional<Code> next = std::nullopt,
                          std::size_t limit = kListedCodes);
// The codes that fit the answers of the game on the board, with ComputerMind's `next` proposal;
// an empty list while no game is on the board.
FittingList fitting_list(const GameSnapshot& game, std::optional<Code> next);

}  // namespace trevolin
