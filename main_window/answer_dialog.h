// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>
#include <optional>

#include <QDialog>
#include <QStringList>

#include "search_types.h"

class QDialogButtonBox;
class QFrame;
class QLabel;
class QSpinBox;

namespace trevolin {

class Announcer;
class ColourPanel;

// Element n: the colours of guess n as the board shows them; element 0 is unused.
using GuessColours = std::array<std::array<ColourValue, kMaxCodeLength>, kMaxGuesses + 1>;

struct CorrectedAnswer {
    int guess = 0;
    Score score = 0;
};

// Asks which recorded answer to correct, starting at `guess`, and its right pegs; nothing when
// the user cancels. Tests hand in their own.
using AnswerAsker = std::function<std::optional<CorrectedAnswer>(
    QWidget* parent, int guess, int answered, int length, Scores scores,
    const GuessColours& guesses)>;
std::optional<CorrectedAnswer> ask_with_answer_dialog(QWidget* parent, int guess, int answered,
                                                      int length, Scores scores,
                                                      const GuessColours& guesses);

// Where a window of `size` goes beside `avoid` within `screen`: to its right, else its left,
// below or above; failing all, where it covers the least of `keep_clear`.
QPoint place_beside(QSize size, QRect avoid, QRect keep_clear, QRect screen);

// The modal dialog "Correct an answer": a guess number, its pegs, and its black and white pegs.
// Its size is fixed, room for the warning included, so nothing moves under the pointer.
class AnswerDialog : public QDialog {
    Q_OBJECT

public:
    AnswerDialog(int guess, int answered, int length, Scores scores, const GuessColours& guesses,
                 QWidget* parent = nullptr);

    CorrectedAnswer answer() const;
    // Beside the window the dialog is about, clear of its board where the screen allows.
    void place_beside_parent();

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
