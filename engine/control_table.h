// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>

#include "controls.h"

namespace trevolin {

// Where the turn stands. NoCodeFits: ComputerMind found no code that fits the answers; the game
// stays open for a guess of the user's own, another search or a new game.
enum class GameState { Idle, AwaitingClues, ChoosingComposer, PlayerComposing, NoCodeFits };

// How the board came to be idle. A game ended by the answer to its last guess leaves some
// controls as that turn had them, until the next new game or stop; one that ended in the middle
// of a turn (a correction to all black, a new game over a dry search) closes that turn; a stop
// sets them all.
enum class Ending { NotYetPlayed, Stopped, Answered, Interrupted };

// What decides the controls besides the state.
struct ControlFacts {
    GameState state = GameState::Idle;
    Ending ending = Ending::NotYetPlayed;  // while Idle
    int answered = 0;
    bool may_enter_secret = false;
    bool game_on_board = false;
    bool composer_ready = false;  // a composer to confirm; after a dry search, a new choice
    bool row_complete = false;    // every position of the guess being composed holds a peg
};

constexpr std::size_t kControlCount = kControlNames.size();

// Each control enabled, disabled, or left as it is (no value), by Control.
using ControlSettings = std::array<std::optional<bool>, kControlCount>;

ControlSettings controls_for(ControlFacts facts);

}  // namespace trevolin
