// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QWidget>

#include "fitting_list.h"

class QLabel;
class QListWidget;
class QListWidgetItem;

namespace trevolin {

// A small tool window beside the main window that lists the codes that fit every answer, as
// rows of pegs in the palette's colours; each row reads as its colour names.
class FittingWindow : public QWidget {
    Q_OBJECT

public:
    // `board`: where the main window's board is on the desktop, to keep in view.
    FittingWindow(QWidget* main_window, std::function<QRect()> board);

    // `game` false: no game on the board, so nothing to list.
    void show_codes(const FittingList& list, const GameSetup& setup, bool numbers, bool game);
    // Beside the main window, on the side where the screen has room.
    void place_beside();
    // Shows it with keyboard focus in the list; Escape gives focus back to the main window.
    void show_with_focus();

    QListWidget* list() const { return m_list; }

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tell_current_row();
    // A row of pegs, with `mark` beside it when it is ComputerMind's next proposal.
    QListWidgetItem* add_code(Code code, const GameSetup& setup, bool numbers,
                              const QString& mark);

    QWidget* m_main;
    std::function<QRect()> m_board;
    QLabel* m_heading;
    QListWidget* m_list;
    bool m_following_main = false;
};

}  // namespace trevolin
