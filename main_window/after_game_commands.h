// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QObject>
#include <QPointer>
#include <QRect>

#include "fitting_window.h"
#include "game_flow.h"
#include "secret_dialog.h"

class QAction;
class QMainWindow;
class QMenu;

namespace trevolin {

class StatusLine;

// The Game menu's commands for after the game, or whenever the real secret is known: entering
// the real secret, the window of the codes that fit, and the game copied as text.
class AfterGameCommands : public QObject {
    Q_OBJECT

public:
    struct Window {
        QMainWindow* window;
        // The guesses and their answers in desktop pixels, which a window beside keeps in view.
        std::function<QRect()> board_on_desktop;
        // What every command ends with.
        std::function<void()> after_user_action;
    };
    AfterGameCommands(const Window& window, GameFlow& flow, SecretAsker secret, StatusLine& status);

    // Adds the commands to `game`; their shortcuts work wherever focus is in the window.
    void build_menu(QMenu* game);
    // The list and the secret's dialog show colour numbers while `numbers` is ticked.
    void connect_commands(const QAction* numbers);

    QAction* secret_command() const { return m_secret; }
    QAction* copy_command() const { return m_copy; }
    FittingWindow* fitting_window() const { return m_fitting; }
    // The codes that fit may have changed: the list, when shown, follows.
    void fitting_changed();

private:
    void enter_secret();
    void copy_game();
    void show_fitting(bool on);
    bool numbers_shown() const;

    Window m_window;
    GameFlow& m_flow;
    SecretAsker m_ask_secret;
    StatusLine& m_status;
    const QAction* m_numbers = nullptr;
    QAction* m_secret = nullptr;
    QAction* m_show_fitting = nullptr;
    QAction* m_copy = nullptr;
    QPointer<FittingWindow> m_fitting;
};

}  // namespace trevolin
