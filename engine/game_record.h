// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "game_snapshot.h"

namespace trevolin {

// Lines that read well pasted into a text editor: the size, every guess by colour names and
// numbers with its answer and the codes that fit after it, and how the game ended. Element k-1
// of `colour_names` names colour k.
std::string record_game(const GameSnapshot& game, const std::vector<std::string>& colour_names);

}  // namespace trevolin
