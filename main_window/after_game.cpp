// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Form1 after the game: the real secret code, the window of the codes that fit, the guess
// check while the user composes, and the game copied as text.
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>

#include "form1.h"
#include "layout_helpers.h"
#include "texts.h"
#include "wording.h"

namespace trevolin {

using layout::to_qstring;

void Form1::build_after_game_menu(QMenu* game) {
    const auto add = [this, game](const char* name, const QString& caption) {
        auto* action = new QAction(caption, this);
        action->setObjectName(QString::fromLatin1(name));
        game->addAction(action);
        return action;
    };
    m_mnu_secret = add("mnu_secret", tr("&Enter the secret code..."));
    m_mnu_secret->setEnabled(false);
    m_show_fitting = add("mnu_fitting", tr("Show the codes that f&it"));
    m_show_fitting->setCheckable(true);
    m_mnu_copy = add("mnu_copy", tr("Cop&y the game"));
    m_mnu_copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    m_mnu_copy->setEnabled(false);
    // The shortcut works wherever focus is in the window, with the menu closed.
    addAction(m_mnu_copy);
    build_paste_menu(game);
}

void Form1::connect_after_game() {
    // Queued, as the other commands that open a question are.
    connect(
        m_mnu_secret, &QAction::triggered, this,
        [this] {
            enter_secret();
            after_user_action();
        },
        Qt::QueuedConnection);
    connect(m_mnu_copy, &QAction::triggered, this, &Form1::copy_game);
    connect(m_show_fitting, &QAction::toggled, this, &Form1::show_fitting);
    connect(m_show_numbers, &QAction::toggled, this, &Form1::fitting_changed);
}

void Form1::enter_secret() {
    if (!m_flow.may_enter_secret()) {
        return;
    }
    const SecretQuestion question{&m_setup, m_show_numbers->isChecked(),
                                  [this](Code code) {
                                      const GameSnapshot game = m_flow.snapshot();
                                      return describe_differences(
                                          wrong_answers(game, code),
                                          game.end == GameEnd::Won || game.end == GameEnd::Lost);
                                  },
                                  board_on_desktop()};
    if (const std::optional<Code> secret = m_ask.secret(this, question)) {
        m_flow.reveal_secret(*secret);
    }
}

void Form1::copy_game() {
    if (!m_flow.game_on_board()) {
        return;
    }
    QGuiApplication::clipboard()->setText(to_qstring(m_flow.game_record()));
    show_status(texts::kGameCopied);
}

void Form1::show_fitting(bool on) {
    if (!on) {
        if (m_fitting == nullptr || !m_fitting->isVisible()) {
            return;
        }
        // Chosen again while the window is open, the item is the way into it, from the keyboard
        // as from the mouse; its close box closes it.
        const QSignalBlocker keep(m_show_fitting);
        m_show_fitting->setChecked(true);
        m_fitting->show_with_focus();
        return;
    }
    if (m_fitting == nullptr) {
        m_fitting = new FittingWindow(this, [this] { return board_on_desktop(); });
        connect(m_fitting, &FittingWindow::closed, m_show_fitting, [this] {
            m_fitting->hide();
            m_show_fitting->setChecked(false);
        });
        m_fitting->addAction(m_mnu_copy);
    }
    fitting_changed();
    if (isVisible()) {
        m_fitting->place_beside();
        m_fitting->show_with_focus();
    }
}

void Form1::fitting_changed() {
    if (m_fitting != nullptr && m_show_fitting->isChecked()) {
        m_fitting->show_codes(m_flow.fitting_list(), m_setup, m_show_numbers->isChecked(),
                              m_flow.game_on_board());
    }
}

void Form1::show_guess_check(const std::optional<GuessCheck>& check) {
    const QString full = check ? describe_check(*check) : QString();
    const QString brief = check ? describe_check_briefly(*check) : QString();
    m_cmd_finished->setToolTip(full);
    m_cmd_finished->setAccessibleDescription(full);
    m_status->show_guess_check(full, brief);
}

}  // namespace trevolin
