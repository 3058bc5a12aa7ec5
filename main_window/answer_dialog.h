// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>
#include <optional>

#include <QDialog>
#include <QRect>
#include <QStringList>

#include "search_types.h"

class QDialogButtonBox;
class QFrame;
class QLabel;
class QSpinBox;

namespace trevolin {

class Announcer;
class ColourPanel;

// A peg of a recorded guess as the board shows it: its colour and its colour number, if shown.
struct ShownPeg {
    ColourValue colour = kEmptyColour;
    QString cue;
};
// Element n: the pegs of guess n as the board shows them; element 0 is unused.
using GuessColours = std::array<std::array<ShownPeg, kMaxCodeLength>, kMaxGuesses + 1>;

struct CorrectedAnswer {
    int guess = 0;
    Score score = 0;
};

// What the dialog needs to ask for a correction: the answers recorded so far, the guess to
// start at, and where the main window's board is on the desktop, kept in view where the screen
// allows.
struct AnswerQuestion {
    int guess = 0;
    int answered = 0;
    int length = 0;
    Scores scores{};
    GuessColours guesses{};
    QRect board;
};

// Asks which recorded answer to correct, starting at `question.guess`, and its right pegs;
// nothing when the user cancels. Tests hand in their own.
using AnswerAsker =
    std::function<std::optional<CorrectedAnswer>(QWidget* parent, const AnswerQuestion& question)>;
std::optional<CorrectedAnswer> ask_with_answer_dialog(QWidget* parent,
                                                      const AnswerQuestion& question);

// The modal dialog "Correct an answer": a guess number, its pegs, and its black and white pegs.
// Its size is fixed, room for the warning included, so nothing moves under the pointer.
class AnswerDialog : public QDialog {
    Q_OBJECT

public:
    AnswerDialog(int guess, int answered, int length, Scores scores, const GuessColours& guesses,
                 QWidget* parent = nullptr);

    CorrectedAnswer answer() const;
    // Beside the window the dialog is about, clear of `board` where the screen allows.
    void place_beside_parent(QRect board);

private:
    void show_recorded(int guess);
    void check_pegs();
    void say_unsaid();

    int m_length;
    Scores m_scores;
    GuessColours m_guesses;
    std::array<ColourPanel*, kMaxCodeLength> m_pegs{};
    QSpinBox* m_guess;
    QSpinBox* m_blacks;
    QSpinBox* m_whites;
    QLabel* m_problem;
    Announcer* m_announcer;
    QString m_warned;  // the warning last said
    QStringList m_unsaid;
    QDialogButtonBox* m_buttons;
};

}  // namespace trevolin
