// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include <QString>

#include "game_text.h"

namespace trevolin {

// A pasted text read in the user's language (`own`), or, when it does not read so, in English,
// the words of a record copied under another locale. A fault is the one met in `own` words.
GameText read_pasted_text(std::string_view text, const GameWords& own, const GameWords& english,
                          GameSize in_force);

// What kept a text from being read as a game, in the player's words: "Line 3: 'magneta' is not
// a colour in play".
QString describe_text_fault(const TextFault& fault);
// Why a game that needs more colours than are in play cannot be shown with those the
// dimensions would bring in.
QString describe_alike_colours(int first, int second);
// What pasting says when the clipboard holds nothing that is text, a picture say.
QString describe_empty_clipboard();

}  // namespace trevolin
