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
#include "colour_words.h"
#include "layout_helpers.h"

#include "form1.h"

namespace trevolin {

namespace {

// Texts said one after the other, each ended by a full stop unless it ends a sentence itself;
// the last is left as it is.
QString as_sentences(const QStringList& texts) {
    QString said;
    for (const QString& text : texts) {
        if (!said.isEmpty()) {
            const QChar end = said.back();
            said += end == u'.' || end == u'!' || end == u'?' ? QStringLiteral(" ")
                                                              : QStringLiteral(". ");
        }
        said += text;
    }
    return said;
}

}  // namespace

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
        announce(cell_name(array, index));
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
    announce_board_changes();
    flush_announcements();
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

void Form1::announce(const QString& text) {
    if (!text.isEmpty() && !m_announcements.contains(text)) {
        m_announcements << text;
    }
}

// One notification for all, after focus has moved: a screen reader reads a notification's name
// when it gets to it, so two in a row would both say the last.
void Form1::flush_announcements() {
    if (m_status_unsaid) {
        m_status_unsaid = false;
        m_status_panel->announce(m_status_panel->text());
    }
    if (!m_announcements.isEmpty()) {
        m_board_announcer->say(as_sentences(m_announcements));
        m_announcements.clear();
    }
}

// A guess that has just come on the board, and the secret code once it is found.
void Form1::announce_board_changes() {
    if (m_flow.state() == GameState::Idle) {
        m_spoken_guesses = 0;
    } else if (m_flow.state() == GameState::AwaitingClues &&
               m_flow.guess_count() != m_spoken_guesses) {
        m_spoken_guesses = m_flow.guess_count();
        announce(QStringLiteral("Guess %1: %2")
                     .arg(m_spoken_guesses)
                     .arg(row_colours(CellArray::Guess, kRowPitch * (m_spoken_guesses - 1))));
    }
    const bool found = (cell(CellArray::Code, 0)->colour() & kSystemColourFlag) == 0;
    if (found && !m_spoken_secret) {
        announce(QStringLiteral("The secret code: %1").arg(row_colours(CellArray::Code, 0)));
    }
    m_spoken_secret = found;
    // The check of the guess being composed is said as it changes, while pegs are put: the full
    // check is Finished's description, which a screen reader reads when focus comes there.
    const QString check = m_cmd_finished->accessibleDescription();
    if (check != m_said_check) {
        if (focusWidget() != m_cmd_finished) {
            announce(check);
        }
        m_said_check = check;
    }
    // A mark is said when it comes or changes, judged once the action is done: one action may
    // take the marks off and put them back. Rows marked by one search share their text, which
    // is said once.
    for (int r = 0; r < kMaxGuesses; ++r) {
        if (m_row_conflicts.at(r) != m_said_conflicts.at(r)) {
            announce(m_row_conflicts.at(r));
            m_said_conflicts.at(r) = m_row_conflicts.at(r);
        }
    }
}

QString Form1::row_colours(CellArray array, int first) const {
    QStringList colours;
    for (int p = 0; p < m_setup.settings.code_length; ++p) {
        colours << colour_words(cell(array, first + p)->colour());
    }
    return colours.join(QStringLiteral(", "));
}

// Guess n with its answer and what the program says about that answer.
void Form1::read_row(int n) {
    // A row is on the board once one of its cells shows a colour: the one being composed too.
    bool shown = false;
    for (int p = 0; p < m_setup.settings.code_length; ++p) {
        shown = shown || (cell(CellArray::Guess, kRowPitch * (n - 1) + p)->colour() &
                          kSystemColourFlag) == 0;
    }
    QString words;
    if (!shown) {
        words = QStringLiteral("Guess %1 is not on the board").arg(n);
    } else {
        words = QStringLiteral("Guess %1: %2")
                    .arg(n)
                    .arg(row_colours(CellArray::Guess, kRowPitch * (n - 1)));
        // An ended game keeps its answers on the board, though none is open to correction.
        if (n <= m_flow.recorded_answers()) {
            const Score score = m_flow.scores()[n];
            words += QStringLiteral(", answered %1 black, %2 white")
                         .arg(score / kBlackPeg)
                         .arg(score % kBlackPeg);
        }
        QStringList notes = row_notes(n - 1);
        notes.prepend(words);
        words = as_sentences(notes);
    }
    announce(words);
    flush_announcements();
}

// Ctrl with the digit of a guess reads that row, from anywhere in the window.
void Form1::add_row_reading_keys() {
    for (int n = 1; n <= kMaxGuesses; ++n) {
        auto* key = new QShortcut(QKeySequence(Qt::CTRL | (Qt::Key_0 + n)), this);
        key->setObjectName(layout::indexed("key_read_guess", n));
        connect(key, &QShortcut::activated, this, [this, n] { read_row(n); });
    }
}

// The Game menu's options closed with their access key leave a screen reader nothing to say of
// their new state: it is announced, in the words an option of the open menu reads with.
void Form1::announce_option_changes() {
    for (QAction* option : findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
        if (!option->isCheckable()) {
            continue;
        }
        connect(option, &QAction::toggled, this, [this, option](bool on) {
            // The list's item chosen again while its window is open leads into the window and
            // stays ticked: nothing changed.
            if (option->isChecked() != on) {
                return;
            }
            announce(option->iconText() +
                     (on ? QStringLiteral(" checked") : QStringLiteral(" not checked")));
            flush_announcements();
        });
    }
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
