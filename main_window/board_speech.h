// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include <QObject>
#include <QStringList>

#include "game_flow.h"

class QMainWindow;
class QPushButton;

namespace trevolin {

class Announcer;
class StatusLine;

// What a screen reader is told of the board besides the status line and the focused control:
// one announcement after each action of what it changed, the notes on each answer, and a row
// read aloud on its key.
class BoardSpeech : public QObject {
    Q_OBJECT

public:
    // `board` holds the cells as the game flow sees them; Finished's description is the check
    // of the guess being composed. The announcer goes into `client`.
    BoardSpeech(QMainWindow* window, QWidget* client, const GameFlow& flow, const BoardView& board,
                StatusLine& status, const QPushButton* finished);

    // Ctrl with the digit of a guess reads that row, from anywhere in the window.
    void add_row_reading_keys();
    // The window's options closed with their access key leave a screen reader nothing to say
    // of their new state: it is announced, in the words an option of the open menu reads with.
    void announce_option_changes();

    // Said with the next announcement; each text once.
    void announce(const QString& text);
    // After every user action: what it changed on the board, with all said since, at once.
    void tell_action_done();
    void read_row(int n);

    // A guess gone from the board is announced again when one comes in its row.
    void forget_guesses_from(int row);
    // The notes on the answer in `row`: its count of fitting codes and why to check it.
    void set_row_count(int row, const QString& count);
    void set_row_mark(int row, const QString& mark);
    const QString& row_mark(int row) const { return m_row_marks.at(row); }
    QStringList row_notes(int row) const;

private:
    void announce_board_changes();
    void flush();
    QString row_colours(CellArray array, int first) const;

    QMainWindow* m_window;
    const GameFlow& m_flow;
    const BoardView& m_board;
    StatusLine& m_status;
    const QPushButton* m_finished;
    Announcer* m_announcer;

    QStringList m_announcements;
    int m_spoken_guesses = 0;  // the guesses whose colours have been announced
    bool m_spoken_secret = false;
    QString m_said_check;  // the check of the guess being composed as last announced
    std::array<QString, kMaxGuesses> m_row_counts;
    std::array<QString, kMaxGuesses> m_row_marks;
    std::array<QString, kMaxGuesses> m_said_marks;  // each row's mark as last announced
};

}  // namespace trevolin
