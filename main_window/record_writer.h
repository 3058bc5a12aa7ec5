// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include <QString>

#include "game_snapshot.h"
#include "game_text.h"
#include "settings.h"

// The game as "Copy the game" writes it, in the user's language, and the words Paste a game
// reads it back with: lines that read well pasted into a text editor, with the size, every
// guess by colour names and numbers with its answer and the codes that fit after it, and how
// the game ended.
namespace trevolin {

// Element k-1 of `colour_names` names colour k.
QString write_record(const GameSnapshot& game, const std::vector<QString>& colour_names);
// With the names of the colours `setup` has in play.
QString write_record(const GameSnapshot& game, const GameSetup& setup);

// The keywords of the record as write_record words them now, with `colour_names` for as many
// colours as a game may have in play: a record copied in a language reads back in it.
GameWords record_words(const std::vector<std::string>& colour_names);

}  // namespace trevolin
