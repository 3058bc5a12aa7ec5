// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Form1 without a mouse: the cells in play take focus and keys, and focus follows the game to
// the control of its next step.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>

#include "cell_keys.h"
#include "layout_helpers.h"

#include "form1.h"

namespace trevolin {

// The left column from top to bottom, then the guess in play, Finished below it, and the
// clues beside it. Cells out of play take no focus, so Tab passes them by.
void Form1::set_tab_order() {
    std::vector<QWidget*> chain{m_cmd_new, m_cmd_assign, m_combo, m_cmd_ok};
    chain.insert(chain.end(), m_guess.begin(), m_guess.end());
    chain.push_back(m_cmd_finished);
    chain.insert(chain.end(), m_result.begin(), m_result.begin() + kBoardCells);
    for (std::size_t i = 1; i < chain.size(); ++i) {
        setTabOrder(chain[i - 1], chain[i]);
    }
}

bool Form1::handle_cell_key(CellArray array, int index, const QKeyEvent* key) {
    const CellCommand command = cell_command(*key, m_setup.settings.colour_count);
    if (command.key == CellKey::None) {
        return false;
    }
    // A screen reader does not say a focused cell's new name, so the cell's new state is
    // announced; so is a peg put by its key where the cell held it already, which would
    // otherwise pass without a word.
    const ColourValue before = cell(array, index)->colour();
    const bool put = puts_peg(array, command) && m_flow.accepts_drop(array, index);
    const bool handled = take_cell_key(array, index, command);
    if (put || cell(array, index)->colour() != before) {
        m_speech->announce(cell_name(array, index));
    }
    return handled;
}

bool Form1::puts_peg(CellArray array, CellCommand command) {
    if (array == CellArray::Result) {
        return command.key == CellKey::White || command.key == CellKey::Black;
    }
    return array == CellArray::Guess && command.key == CellKey::PutColour;
}

bool Form1::take_cell_key(CellArray array, int index, CellCommand command) {
    switch (command.key) {
        case CellKey::Step:
            m_flow.step_peg(array, index, command.argument);
            return true;
        case CellKey::Empty:
            m_flow.take_back_peg(array, index);
            return true;
        case CellKey::Move:
            move_along_row(array, index, command.argument);
            return true;
        case CellKey::White:
        case CellKey::Black:
            if (array == CellArray::Result &&
                m_flow.drop_peg(array, index, command.key == CellKey::White ? kWhite : kBlack)) {
                advance_after_peg(array, index);
            }
            return true;
        case CellKey::PutColour:
            if (array != CellArray::Guess) {
                return false;
            }
            if (m_flow.drop_peg(array, index, colour_of(m_setup, command.argument))) {
                advance_after_peg(array, index);
            }
            return true;
        case CellKey::None:
        case CellKey::Open:
            break;
    }
    return false;
}

void Form1::move_along_row(CellArray array, int index, int step) {
    const int next = index + step;
    if (next / kRowPitch == index / kRowPitch && next >= 0 && m_flow.accepts_drop(array, next)) {
        cell(array, next)->setFocus(Qt::TabFocusReason);
    }
}

// A peg set by its key moves on to the next cell of the row, and from the last one to the
// command that ends the row.
void Form1::advance_after_peg(CellArray array, int index) {
    const int next = index + 1;
    if (next / kRowPitch == index / kRowPitch && m_flow.accepts_drop(array, next)) {
        cell(array, next)->setFocus(Qt::TabFocusReason);
        return;
    }
    QPushButton* end = array == CellArray::Guess ? m_cmd_finished : m_cmd_assign;
    if (end->isEnabled() && end->isVisible()) {
        end->setFocus(Qt::TabFocusReason);
    }
}

void Form1::after_user_action() {
    for (const CellArray array : {CellArray::Guess, CellArray::Result}) {
        for (int i = 0; i < kBoardCells; ++i) {
            ColourPanel* panel = cell(array, i);
            const Qt::FocusPolicy policy =
                m_flow.accepts_drop(array, i) ? Qt::StrongFocus : Qt::NoFocus;
            if (panel->focusPolicy() != policy) {
                panel->setFocusPolicy(policy);
                QAccessible::State changed;
                changed.focusable = true;
                QAccessibleStateChangeEvent event(panel, changed);
                QAccessible::updateAccessibility(&event);
            }
        }
    }
    focus_next_step();
    m_speech->tell_action_done();
}

void Form1::focus_next_step() {
    const bool moved_on =
        m_flow.state() != m_focus_state || m_flow.guess_count() != m_focus_guess_count;
    m_focus_state = m_flow.state();
    m_focus_guess_count = m_flow.guess_count();
    const QWidget* now = focusWidget();
    const bool lost = now == nullptr || !now->isEnabled() || !now->isVisible() ||
                      now->focusPolicy() == Qt::NoFocus;
    if (!moved_on && !lost) {
        return;
    }
    QWidget* next = m_cmd_new;
    switch (m_flow.state()) {
        case GameState::Idle:
            break;
        case GameState::AwaitingClues:
            next = m_cmd_assign;
            break;
        case GameState::ChoosingComposer:
        case GameState::NoCodeFits:
            if (m_combo->isEnabled()) {
                next = m_combo;
            }
            break;
        case GameState::PlayerComposing:
            for (ColourPanel* panel : m_guess) {
                if (panel->focusPolicy() != Qt::NoFocus) {
                    next = panel;
                    break;
                }
            }
            break;
    }
    if (next->isEnabled()) {
        move_focus_to(next);
    }
}

void Form1::move_focus_to(QWidget* widget) {
    // While this window is not the active one, setFocus() only chooses the control that gets
    // focus when it is; but Qt ignores it for the control that last had the application's
    // focus, though this window may have chosen another since. Letting go of it first makes the
    // choice stick.
    if (QApplication::focusWidget() == widget && focusWidget() != widget) {
        widget->clearFocus();
    }
    widget->setFocus(Qt::OtherFocusReason);
}

// Ctrl+N does what New Game does whenever the button is offered. The menu's New game stays
// disabled after a game ends, and a disabled command's shortcut is dead, so the window's own
// key stands in for it while it is; never both at once, which would make the key ambiguous.
void Form1::add_new_game_key() {
    auto* menu_new = qobject_cast<QAction*>(control(Control::mnu_new));
    auto* key = new QShortcut(menu_new->shortcut(), this);
    key->setObjectName(QStringLiteral("key_new_game"));
    key->setEnabled(!menu_new->isEnabled());
    connect(menu_new, &QAction::enabledChanged, key, [key](bool on) { key->setEnabled(!on); });
    connect(key, &QShortcut::activated, this, [this] {
        if (m_cmd_new->isEnabled()) {
            m_cmd_new->click();
        }
    });
}

}  // namespace trevolin
