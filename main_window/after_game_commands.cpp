// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "after_game_commands.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QSignalBlocker>

#include "record_writer.h"
#include "status_line.h"
#include "texts.h"
#include "wording.h"

namespace trevolin {

// Handles the menu commands that reveal the secret, copy the game as text and list the fitting
// codes, all working on one GameFlow held by reference. build_menu creates the actions and must
// run before connect_commands, which wires them and keeps the action that switches colour numbers.
// The list window is made when first asked for and only hidden when closed. The tick of its menu
// item decides whether fitting_changed refills it.
AfterGameCommands::AfterGameCommands(const Window& window, GameFlow& flow, SecretAsker secret,
                                     StatusLine& status)
    : QObject(window.window),
      m_window(window),
      m_flow(flow),
      m_ask_secret(std::move(secret)),
      m_status(status) {}

void AfterGameCommands::build_menu(QMenu* game) {
    // The actions belong to the window, among whose children the option announcements find them.
    const auto add = [this, game](const char* name, const QString& caption) {
        auto* action = new QAction(caption, m_window.window);
        action->setObjectName(QString::fromLatin1(name));
        game->addAction(action);
        return action;
    };
    // In the window's context, as the rest of its Game menu.
    m_secret = add("mnu_secret",
                   QCoreApplication::translate("trevolin::Form1", "&Enter the secret code..."));
    m_secret->setEnabled(false);
    m_show_fitting = add(
        "mnu_fitting", QCoreApplication::translate("trevolin::Form1", "Show the codes that f&it"));
    m_show_fitting->setCheckable(true);
    m_copy = add("mnu_copy", QCoreApplication::translate("trevolin::Form1", "Cop&y the game"));
    m_copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    m_copy->setEnabled(false);
    // The shortcut works wherever focus is in the window, with the menu closed.
    m_window.window->addAction(m_copy);
}

void AfterGameCommands::connect_commands(const QAction* numbers) {
    m_numbers = numbers;
    // Queued, as the other commands that open a question are.
    connect(
        m_secret, &QAction::triggered, this,
        [this] {
            enter_secret();
            // Runs after a cancelled or refused question too, as enter_secret reports no outcome.
            m_window.after_user_action();
        },
        Qt::QueuedConnection);
    connect(m_copy, &QAction::triggered, this, &AfterGameCommands::copy_game);
    connect(m_show_fitting, &QAction::toggled, this, &AfterGameCommands::show_fitting);
    connect(numbers, &QAction::toggled, this, &AfterGameCommands::fitting_changed);
}

// Numbers count as off until connect_commands has supplied the action.
bool AfterGameCommands::numbers_shown() const {
    return m_numbers != nullptr && m_numbers->isChecked();
}

void AfterGameCommands::enter_secret() {
    // The trigger is queued, so the game may have changed since the click; the state is asked
    // again here.
    if (!m_flow.may_enter_secret()) {
        return;
    }
    const SecretQuestion question{&m_flow.setup(), numbers_shown(),
                                  [this](Code code) {
                                      // Taken when the check is called, not when the question is
                                      // built.
                                      const GameSnapshot game = m_flow.snapshot();
                                      return describe_differences(
                                          wrong_answers(game, code),
                                          game.end == GameEnd::Won || game.end == GameEnd::Lost);
                                  },
                                  m_window.board_on_desktop()};
    if (const std::optional<Code> secret = m_ask_secret(m_window.window, question)) {
        m_flow.reveal_secret(*secret);
    }
}

void AfterGameCommands::copy_game() {
    if (!m_flow.game_on_board()) {
        return;
    }
    QGuiApplication::clipboard()->setText(write_record(m_flow.snapshot(), m_flow.setup()));
    m_status.show(texts::kGameCopied);
}

void AfterGameCommands::show_fitting(bool on) {
    if (!on) {
        // Closing the list unticks the item after hiding the window, so that untick ends here. In
        // the other order the window would still be visible and the item would be ticked again.
        if (m_fitting == nullptr || !m_fitting->isVisible()) {
            return;
        }
        // Chosen again while the window is open, the item is the way into it, from the keyboard
        // as from the mouse; its close box closes it.
        const QSignalBlocker keep(m_show_fitting);
        // Unblocked, this would emit toggled and enter show_fitting again, refilling and placing
        // the open window anew.
        m_show_fitting->setChecked(true);
        m_fitting->show_with_focus();
        return;
    }
    if (m_fitting == nullptr) {
        m_fitting = new FittingWindow(m_window.window, m_window.board_on_desktop);
        connect(m_fitting, &FittingWindow::closed, m_show_fitting, [this] {
            m_fitting->hide();
            m_show_fitting->setChecked(false);
        });
        // A window shortcut works only in windows that hold its action, so the list window needs
        // it as well.
        m_fitting->addAction(m_copy);
    }
    // The item is already ticked when toggled arrives, so this passes the check in fitting_changed
    // and fills the list before it is shown.
    fitting_changed();
    if (m_window.window->isVisible()) {
        m_fitting->place_beside();
        m_fitting->show_with_focus();
    }
}

void AfterGameCommands::fitting_changed() {
    // The window is tested first: it is null before the first showing, so a call ahead of
    // build_menu does not reach the null action.
    if (m_fitting == nullptr || !m_show_fitting->isChecked()) {
        return;
    }
    m_fitting->show_codes(fitting_list(m_flow.snapshot(), m_flow.next_proposal()), m_flow.setup(),
                          numbers_shown(), m_flow.game_on_board());
}

}  // namespace trevolin
