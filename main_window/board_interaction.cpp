// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Form1's input: drags and drops onto the board, the buttons, the list and the menu.
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>

#include "form1.h"
#include "help_viewer.h"
#include "layout_helpers.h"
#include "placement.h"

namespace trevolin {

using layout::to_qstring;

void Form1::connect_game_commands() {
    // Every command ends by bringing keyboard focus up to date. The menu's commands are
    // queued: one invoked through the accessibility bus must not hold the bus while a question
    // it opens waits for its answer.
    const auto command = [this](auto&& run) {
        return [this, run] {
            run();
            after_user_action();
        };
    };
    connect(m_cmd_new, &QPushButton::clicked, this, command([this] { m_flow.new_game(); }));
    connect(m_mnu_new, &QAction::triggered, this, command([this] { m_flow.new_game(); }),
            Qt::QueuedConnection);
    connect(m_cmd_assign, &QPushButton::clicked, this, command([this] { m_flow.assign_clues(); }));
    connect(m_combo, &QComboBox::activated, this, [this](int index) {
        if (const std::optional<Composer> composer = composer_at(index)) {
            m_flow.choose_composer(*composer);
        }
        // A screen reader does not say a closed list's new value by itself.
        m_speech->announce(m_combo->itemText(index));
        after_user_action();
    });
    connect(m_cmd_ok, &QPushButton::clicked, this, command([this] {
                // A proposal can take a moment; the pointer says so, and the status line says
                // "thinking" at once.
                QGuiApplication::setOverrideCursor(Qt::WaitCursor);
                if (const std::optional<Composer> composer = composer_shown()) {
                    m_flow.confirm_composer(*composer);
                }
                QGuiApplication::restoreOverrideCursor();
            }));
    connect(m_cmd_finished, &QPushButton::clicked, this,
            command([this] { m_flow.finish_player_guess(); }));
    connect(m_mnu_stop, &QAction::triggered, this, command([this] { m_flow.stop_game(); }),
            Qt::QueuedConnection);
    connect(m_mnu_correct, &QAction::triggered, this,
            command([this] { correct_answer(m_flow.answered()); }), Qt::QueuedConnection);
}

void Form1::connect_window_commands() {
    connect(m_show_numbers, &QAction::toggled, this, &Form1::mark_cells);
    connect(m_mnu_fewest, &QAction::toggled, this, [this](bool on) {
        m_flow.set_fewest_guesses(on);
        fitting_changed();  // the list marks the proposal of the mode now in play
    });
    connect(m_show_count, &QAction::toggled, m_status, &StatusLine::set_count_shown);
    connect(
        m_mnu_exit, &QAction::triggered, this,
        [this] {
            if (m_flow.may_quit()) {
                m_quitting = true;
                QCoreApplication::quit();
            }
        },
        Qt::QueuedConnection);
    connect(m_mnu_dimensions, &QAction::triggered, this, &Form1::open_dimensions);
    // A command of the bar itself must not stay highlighted once it ran: Alt would come back
    // to it, where Down opens nothing, instead of to the first menu. Leaving the bar is what
    // lets it go, as when the pointer moves off.
    for (QAction* command : {m_mnu_dimensions, m_mnu_help}) {
        connect(
            command, &QAction::triggered, menuBar(),
            [bar = menuBar()] {
                QEvent leave(QEvent::Leave);
                QCoreApplication::sendEvent(bar, &leave);
            },
            Qt::QueuedConnection);
    }
    // F1 is the Help command's shortcut, so that the key and the command open the same help.
    connect(m_mnu_help, &QAction::triggered, this, [this] { show_help(); });
}

void Form1::correct_answer(int n) {
    const int answered = m_flow.answered();
    if (n < 1 || n > answered) {
        return;
    }
    AnswerQuestion question{.guess = n,
                            .answered = answered,
                            .length = m_setup.settings.code_length,
                            .scores = m_flow.scores(),
                            .board = board_on_desktop()};
    for (int g = 1; g <= answered; ++g) {
        for (int p = 0; p < kMaxCodeLength; ++p) {
            const ColourPanel* peg = cell(CellArray::Guess, kRowPitch * (g - 1) + p);
            question.guesses[g][p] = {peg->colour(), peg->cue()};
        }
    }
    if (const auto corrected = m_ask.answer(this, question)) {
        m_flow.correct_answer(corrected->guess, corrected->score);
    }
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    const auto target = m_drop_targets.constFind(watched);
    if (target == m_drop_targets.constEnd()) {
        return QMainWindow::eventFilter(watched, event);
    }
    // Plain variables, not a structured binding: older compilers cannot capture those.
    const CellArray array = target->first;
    const int index = target->second;
    // A double-click takes a peg of the row in play back, or reopens a recorded answer.
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (!m_flow.take_back_peg(array, index) && array == CellArray::Result) {
            correct_answer(index / kRowPitch + 1);
        }
        after_user_action();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const bool handled = handle_cell_key(array, index, static_cast<QKeyEvent*>(event));
        if (handled) {
            after_user_action();
        }
        return handled || QMainWindow::eventFilter(watched, event);
    }
    const bool handled = ColourPanel::handle_drop_event(
        event, [&] { return m_flow.accepts_drop(array, index); },
        [&](ColourValue colour) { return m_flow.drop_peg(array, index, colour); });
    if (handled && event->type() == QEvent::Drop) {
        after_user_action();
    }
    return handled || QMainWindow::eventFilter(watched, event);
}

void Form1::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        show_help();
    } else if (!layout::press_focused_button(this, event)) {
        QMainWindow::keyPressEvent(event);
    }
}

void Form1::closeEvent(QCloseEvent* event) {
    // The close box ends the program, as Exit does, and asks first while a game runs. Quitting
    // closes the windows, this one included, once the user has answered.
    if (!m_quitting && !m_flow.may_quit()) {
        event->ignore();
        return;
    }
    m_quitting = true;
    event->accept();
    QCoreApplication::quit();
}

// A notification still shown when the window comes back would be heard again with it: what
// was said while the window was up has been said.
void Form1::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    for (Announcer* announcer : findChildren<Announcer*>()) {
        announcer->hide();
    }
}

void Form1::show_help(const QString& anchor) {
    if (m_help == nullptr) {
        m_help = new HelpViewer;
    }
    if (!m_help->isVisible()) {
        // Beside the window it is asked from: the dialog while this one is hidden.
        QWidget* asking = QApplication::activeWindow();
        if (isVisible() || asking == nullptr) {
            place_beside(m_help, this, board_on_desktop());
        } else {
            place_beside(m_help, asking);
        }
    }
    m_help->show_section(anchor);
}

void Form1::open_dimensions() {
    hide();
    m_dimensions.open_dialog();
}

void Form1::dimensions_accepted() {
    m_flow.change_dimensions(m_dimensions.choice());
    apply_window_half();
    // Back before the dialog goes, so that no other window of the program is activated between.
    show();
    activateWindow();
    m_dimensions.close_dialog();
    // The next step is a new game, not the menu bar the dialog was opened from.
    move_focus_to(m_cmd_new);
    after_user_action();
}

}  // namespace trevolin
