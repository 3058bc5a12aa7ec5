// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_speech.h"

#include <algorithm>

#include <QAction>
#include <QMainWindow>
#include <QPushButton>
#include <QShortcut>

#include "colour_words.h"
#include "layout_helpers.h"
#include "status_line.h"
#include "status_panel.h"
#include "wording.h"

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

BoardSpeech::BoardSpeech(QMainWindow* window, QWidget* client, const GameFlow& flow,
                         const BoardView& board, StatusLine& status, const QPushButton* finished)
    : QObject(window),
      m_window(window),
      m_flow(flow),
      m_board(board),
      m_status(status),
      m_finished(finished),
      m_announcer(new Announcer(client)) {
    m_announcer->setObjectName(QStringLiteral("board_announcer"));
}

void BoardSpeech::add_row_reading_keys() {
    for (int n = 1; n <= kMaxGuesses; ++n) {
        auto* key = new QShortcut(QKeySequence(Qt::CTRL | (Qt::Key_0 + n)), m_window);
        key->setObjectName(layout::indexed("key_read_guess", n));
        connect(key, &QShortcut::activated, this, [this, n] { read_row(n); });
    }
}

void BoardSpeech::announce_option_changes() {
    for (QAction* option : m_window->findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
        if (!option->isCheckable()) {
            continue;
        }
        connect(option, &QAction::toggled, this, [this, option](bool on) {
            // The list's item chosen again while its window is open leads into the window and
            // stays ticked: nothing changed.
            if (option->isChecked() != on) {
                return;
            }
            announce(on ? tr("%1 checked").arg(option->iconText())
                        : tr("%1 not checked").arg(option->iconText()));
            flush();
        });
    }
}

void BoardSpeech::announce(const QString& text) {
    if (!text.isEmpty() && !m_announcements.contains(text)) {
        m_announcements << text;
    }
}

void BoardSpeech::tell_action_done() {
    announce_board_changes();
    flush();
}

// One notification for all, after focus has moved: a screen reader reads a notification's name
// when it gets to it, so two in a row would both say the last.
void BoardSpeech::flush() {
    m_status.say_held();
    if (!m_announcements.isEmpty()) {
        m_announcer->say(as_sentences(m_announcements));
        m_announcements.clear();
    }
}

// A guess that has just come on the board, and the secret code once it is found.
void BoardSpeech::announce_board_changes() {
    if (m_flow.state() == GameState::Idle) {
        m_spoken_guesses = 0;
    } else if (m_flow.state() == GameState::AwaitingClues &&
               m_flow.guess_count() != m_spoken_guesses) {
        m_spoken_guesses = m_flow.guess_count();
        announce(tr("Guess %1: %2")
                     .arg(m_spoken_guesses)
                     .arg(row_colours(CellArray::Guess, kRowPitch * (m_spoken_guesses - 1))));
    }
    const bool found = (m_board.cell_colour(CellArray::Code, 0) & kSystemColourFlag) == 0;
    if (found && !m_spoken_secret) {
        announce(tr("The secret code: %1").arg(row_colours(CellArray::Code, 0)));
    }
    m_spoken_secret = found;
    // The check of the guess being composed is said as it changes, while pegs are put: the full
    // check is Finished's description, which a screen reader reads when focus comes there.
    const QString check = m_finished->accessibleDescription();
    if (check != m_said_check) {
        if (m_window->focusWidget() != m_finished) {
            announce(check);
        }
        m_said_check = check;
    }
    // A mark is said when it comes or changes, judged once the action is done: one action may
    // take the marks off and put them back. Rows marked by one search share their text, which
    // is said once.
    for (int r = 0; r < kMaxGuesses; ++r) {
        if (m_row_marks.at(r) != m_said_marks.at(r)) {
            announce(m_row_marks.at(r));
            m_said_marks.at(r) = m_row_marks.at(r);
        }
    }
}

QString BoardSpeech::row_colours(CellArray array, int first) const {
    QStringList colours;
    for (int p = 0; p < m_flow.setup().settings.code_length; ++p) {
        colours << colour_words(m_board.cell_colour(array, first + p));
    }
    return colours.join(QStringLiteral(", "));
}

// Guess n with its answer and what the program says about that answer.
void BoardSpeech::read_row(int n) {
    // A row is on the board once one of its cells shows a colour: the one being composed too.
    bool shown = false;
    for (int p = 0; p < m_flow.setup().settings.code_length; ++p) {
        shown = shown || (m_board.cell_colour(CellArray::Guess, kRowPitch * (n - 1) + p) &
                          kSystemColourFlag) == 0;
    }
    if (!shown) {
        announce(tr("Guess %1 is not on the board").arg(n));
        flush();
        return;
    }
    const QString colours = row_colours(CellArray::Guess, kRowPitch * (n - 1));
    QString words = tr("Guess %1: %2").arg(n).arg(colours);
    // An ended game keeps its answers on the board, though none is open to correction.
    if (n <= m_flow.recorded_answers()) {
        const Score score = m_flow.scores()[n];
        //: %3 and %4 are the counts of black and white pegs: "2 black", "1 white".
        words = tr("Guess %1: %2, answered %3, %4")
                    .arg(n)
                    .arg(colours, black_pegs(score / kBlackPeg), white_pegs(score % kBlackPeg));
    }
    QStringList notes = row_notes(n - 1);
    notes.prepend(words);
    announce(as_sentences(notes));
    flush();
}

void BoardSpeech::forget_guesses_from(int row) {
    m_spoken_guesses = std::min(m_spoken_guesses, row);
}

void BoardSpeech::set_row_count(int row, const QString& count) {
    m_row_counts.at(row) = count;
}

void BoardSpeech::set_row_mark(int row, const QString& mark) {
    m_row_marks.at(row) = mark;
}

QStringList BoardSpeech::row_notes(int row) const {
    QStringList notes{m_row_counts.at(row), m_row_marks.at(row)};
    notes.removeAll(QString());
    return notes;
}

}  // namespace trevolin
