// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitting_list.h"

#include "fitting_walk.h"

namespace trevolin {

FittingList fitting_codes(const SearchInput& input, std::optional<Code> next, std::size_t limit) {
    FittingList list;
    list.next = next;
    FittingWalk(input).walk_from(first_code(input.length), [&](Code code) {
        // The limit caps only the stored codes; the walk goes on to the end, because total and
        // next_place count codes beyond it too.
        if (list.first.size() < limit) {
            list.first.push_back(code);
        }
        // Tested before total goes up, so the place is 0-based: the third fitting code gets 2. A
        // proposal that does not fit is never met and leaves next_place empty.
        if (next && code == *next) {
            list.next_place = list.total;
        }
        ++list.total;
        return true;
    });
    return list;
}

FittingList fitting_list(const GameSnapshot& game, std::optional<Code> next) {
    return game.guess_count > 0 ? fitting_codes(game.answers(), next) : FittingList{};
}

}  // namespace trevolin
