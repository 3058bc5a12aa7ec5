// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "answer_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace trevolin {

std::optional<CorrectedAnswer> ask_with_answer_dialog(QWidget* parent, int guess, int answered,
                                                      int length, Scores scores) {
    AnswerDialog dialog(guess, answered, length, scores, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.answer();
}

AnswerDialog::AnswerDialog(int guess, int answered, int length, Scores scores, QWidget* parent)
    : QDialog(parent),
      m_length(length),
      m_scores(scores),
      m_guess(new QSpinBox(this)),
      m_blacks(new QSpinBox(this)),
      m_whites(new QSpinBox(this)),
      m_problem(new QLabel(this)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
    setObjectName(QStringLiteral("answer_dialog"));
    setWindowTitle(QStringLiteral("Correct an answer"));
    m_guess->setObjectName(QStringLiteral("answer_guess"));
    m_blacks->setObjectName(QStringLiteral("answer_blacks"));
    m_whites->setObjectName(QStringLiteral("answer_whites"));
    m_guess->setRange(1, answered);
    m_blacks->setRange(0, length);
    m_whites->setRange(0, length);

    auto* intro = new QLabel(
        QStringLiteral("Enter the answer the guess really got in your game. The guess itself "
                       "stays as it was played."),
        this);
    intro->setWordWrap(true);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Guess:"), m_guess);
    form->addRow(QStringLiteral("&Black pegs:"), m_blacks);
    form->addRow(QStringLiteral("&White pegs:"), m_whites);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(m_problem);
    layout->addWidget(m_buttons);

    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_guess, &QSpinBox::valueChanged, this, &AnswerDialog::show_recorded);
    connect(m_blacks, &QSpinBox::valueChanged, this, &AnswerDialog::check_pegs);
    connect(m_whites, &QSpinBox::valueChanged, this, &AnswerDialog::check_pegs);
    m_guess->setValue(guess);
    show_recorded(guess);
}

CorrectedAnswer AnswerDialog::answer() const {
    return {m_guess->value(),
            static_cast<Score>(kBlackPeg * m_blacks->value() + kWhitePeg * m_whites->value())};
}

void AnswerDialog::show_recorded(int guess) {
    m_blacks->setValue(m_scores[guess] / kBlackPeg);
    m_whites->setValue(m_scores[guess] % kBlackPeg);
    check_pegs();
}

// Only answers a real game can give may be confirmed.
void AnswerDialog::check_pegs() {
    QString problem;
    if (m_blacks->value() + m_whites->value() > m_length) {
        problem = QStringLiteral("A guess of %1 pegs gets at most %1 key pegs.").arg(m_length);
    } else if (!is_possible_score(answer().score, m_length)) {
        problem = QStringLiteral("With all other pegs in place, the last one cannot be white.");
    }
    m_problem->setText(problem);
    m_problem->setVisible(!problem.isEmpty());
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(problem.isEmpty());
}

}  // namespace trevolin
