// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cell_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace trevolin {

namespace {

// Keys for a cell that opens something; any other key gives the empty command.
CellCommand opening_command(int key) {
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
        case Qt::Key_Menu:
            return {CellKey::Open};
        default:
            return {};
    }
}

// Keys for a cell that holds a value. W and B are answered whatever the cell holds, as nothing
// here knows whether it is a colour or a clue.
CellCommand holding_command(int key, int colours) {
    switch (key) {
        case Qt::Key_Space:
        case Qt::Key_Up:
        case Qt::Key_Plus:
            return {CellKey::Step, +1};
        case Qt::Key_Down:
        case Qt::Key_Minus:
            return {CellKey::Step, -1};
        case Qt::Key_Delete:
        case Qt::Key_Backspace:
            return {CellKey::Empty};
        case Qt::Key_W:
            return {CellKey::White};
        case Qt::Key_B:
            return {CellKey::Black};
        default:
            break;
    }
    // Qt's digit keys are consecutive, so the difference is the digit. With 6 colours, key 3 puts
    // colour 3, while 0 and 7 give no command.
    const int k = key - Qt::Key_0;
    if (k >= 1 && k <= colours) {
        return {CellKey::PutColour, k};
    }
    return {};
}

}  // namespace

CellCommand cell_command(const QKeyEvent& key, int colours, CellRole role) {
    // Shift and the keypad modifier are let through, since a plus may need Shift and keypad digits
    // carry the other. Combinations with Ctrl, Alt or Meta stay free for shortcuts.
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return {};
    }
    // Decided before the role, so the arrows move between cells of both kinds.
    if (key.key() == Qt::Key_Left || key.key() == Qt::Key_Right) {
        return {CellKey::Move, key.key() == Qt::Key_Left ? -1 : +1};
    }
    return role == CellRole::Opens ? opening_command(key.key())
                                   : holding_command(key.key(), colours);
}

// Each key listed must be one that holding_command answers with the same effect, or the action
// would do something other than its name says. `colour_name` needs a %1 for the colour's number.
std::vector<ColourPanel::KeyAction> colour_key_actions(int colours, const QString& colour_name,
                                                       bool empties) {
    std::vector<ColourPanel::KeyAction> actions{
        {QCoreApplication::translate("CellKeys", "Next colour"), Qt::Key_Space},
        {QCoreApplication::translate("CellKeys", "Previous colour"), Qt::Key_Minus}};
    if (empties) {
        actions.push_back({QCoreApplication::translate("CellKeys", "Empty"), Qt::Key_Delete});
    }
    // The reverse of the digit step in holding_command: colour 3 is offered with key 3.
    for (int k = 1; k <= colours; ++k) {
        actions.push_back({colour_name.arg(k), Qt::Key_0 + k});
    }
    return actions;
}

// Space steps a clue just as it steps a colour; W, B and Delete set it directly.
std::vector<ColourPanel::KeyAction> clue_key_actions() {
    return {{QCoreApplication::translate("CellKeys", "Next clue"), Qt::Key_Space},
            {QCoreApplication::translate("CellKeys", "White"), Qt::Key_W},
            {QCoreApplication::translate("CellKeys", "Black"), Qt::Key_B},
            {QCoreApplication::translate("CellKeys", "Empty"), Qt::Key_Delete}};
}

}  // namespace trevolin
