// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game_end.h"
#include "search_types.h"
#include "settings.h"

namespace trevolin {

// The game on the board as it stands, for what is asked of it beside the turns: a copy, so
// that reading it cannot change the game.
struct GameSnapshot {
    GameSettings settings;
    History history{};
    Scores scores{};
    int guess_count = 0;  // guesses 1..guess_count are on the board
    int answered = 0;     // the first `answered` of them have their answer recorded
    GameEnd end = GameEnd::InPlay;
    Code revealed{};  // the real secret the user entered; zeros when none
    // The recorded answers, as the walks over the codes read them.
    SearchInput answers() const {
        return {settings.code_length, settings.colour_count, answered, &history, &scores};
    }
};

}  // namespace trevolin
