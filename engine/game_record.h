// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "game_end.h"
#include "search_types.h"

namespace trevolin {

// What a plain-text record of a game needs: the settings, the colours' names by number and
// the guesses with their answers (guesses 1..guess_count, the first `answered` answered).
struct GameRecord {
    int length = 0;
    int colours = 0;
    int guess_limit = 0;
    std::vector<std::string> colour_names;  // element k-1 names colour k
    int guess_count = 0;
    int answered = 0;
    const History* history = nullptr;
    const Scores* scores = nullptr;
    GameEnd end = GameEnd::InPlay;
};

// Lines that read well pasted into a text editor: the size, every guess by colour names and
// numbers with its answer and the codes that fit after it, and how the game ended.
std::string record_game(const GameRecord& record);

}  // namespace trevolin
