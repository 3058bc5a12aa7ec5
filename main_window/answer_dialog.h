// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>

#include <QDialog>

#include "search_types.h"

class QDialogButtonBox;
class QLabel;
class QSpinBox;

namespace trevolin {

struct CorrectedAnswer {
    int guess = 0;
    Score score = 0;
};

// Asks which recorded answer to correct, starting at `guess`, and its right pegs; nothing when
// the user cancels. Tests hand in their own.
using AnswerAsker = std::function<std::optional<CorrectedAnswer>(
    QWidget* parent, int guess, int answered, int length, Scores scores)>;
std::optional<CorrectedAnswer> ask_with_answer_dialog(QWidget* parent, int guess, int answered,
                                                      int length, Scores scores);

// The modal dialog "Correct an answer": a guess number and its black and white pegs.
class AnswerDialog : public QDialog {
    Q_OBJECT

public:
    AnswerDialog(int guess, int answered, int length, Scores scores, QWidget* parent = nullptr);

    CorrectedAnswer answer() const;

private:
    void show_recorded(int guess);
    void check_pegs();

    int m_length;
    Scores m_scores;
    QSpinBox* m_guess;
    QSpinBox* m_blacks;
    QSpinBox* m_whites;
    QLabel* m_problem;
    QDialogButtonBox* m_buttons;
};

}  // namespace trevolin
