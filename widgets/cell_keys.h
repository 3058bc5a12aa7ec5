// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QString>

#include "colour_panel.h"

class QKeyEvent;

namespace trevolin {

// What a key asks of a cell that takes focus; what the command does there is the window's to
// decide.
enum class CellKey {
    None,
    Step,       // through the colours: Space, Up and Plus forward, Down and Minus back
    Move,       // along the row: Left and Right
    PutColour,  // a digit from 1 to the colours in play
    Empty,      // Delete, Backspace
    White,      // W and B put the clue pegs
    Black,
    Open,  // Return, Enter, Space or Menu on a cell that opens what it shows
};

struct CellCommand {
    CellKey key = CellKey::None;
    int argument = 0;  // +1 or -1 for Step and Move, the colour's number for PutColour
};

// A cell holds a colour, or opens a colour's definition and takes no colour itself.
enum class CellRole { Holds, Opens };

// Keys with Ctrl, Alt or Meta are left to the window's shortcuts.
CellCommand cell_command(const QKeyEvent& key, int colours, CellRole role = CellRole::Holds);

// The keys a cell holding one of `colours` colours offers by name to assistive technology;
// `colour_name` names the digits' colours, translated by the caller ("Colour %1").
std::vector<ColourPanel::KeyAction> colour_key_actions(int colours, const QString& colour_name,
                                                       bool empties);
std::vector<ColourPanel::KeyAction> clue_key_actions();

}  // namespace trevolin
