// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "answer_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "colour_panel.h"
#include "colour_words.h"
#include "layout_helpers.h"
#include "placement.h"
#include "status_panel.h"
#include "wording.h"

namespace trevolin {

namespace {

constexpr int kPegSize = 24;  // pixels, as a board cell seen small

QString too_many_pegs(int length) {
    //: %1 is the code's length, 3 or more.
    return QCoreApplication::translate("trevolin::AnswerDialog",
                                       "A guess of %L1 pegs gets at most %L1 key pegs.")
        .arg(length);
}
QString last_white() {
    return QCoreApplication::translate(
        "trevolin::AnswerDialog", "With all other pegs in place, the last one cannot be white.");
}

}  // namespace

std::optional<CorrectedAnswer> ask_with_answer_dialog(QWidget* parent,
                                                      const AnswerQuestion& question) {
    AnswerDialog dialog(question.guess, question.answered, question.length, question.scores,
                        question.guesses, parent);
    dialog.place_beside_parent(question.board);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.answer();
}

AnswerDialog::AnswerDialog(int guess, int answered, int length, Scores scores,
                           const GuessColours& guesses, QWidget* parent)
    : QDialog(parent),
      m_length(length),
      m_scores(scores),
      m_guesses(guesses),
      m_guess(new QSpinBox(this)),
      m_blacks(new QSpinBox(this)),
      m_whites(new QSpinBox(this)),
      m_problem(new QLabel(this)),
      m_announcer(make_dialog_announcer(this)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
    setObjectName(QStringLiteral("answer_dialog"));
    setWindowTitle(tr("Correct an answer"));
    m_guess->setObjectName(QStringLiteral("answer_guess"));
    m_blacks->setObjectName(QStringLiteral("answer_blacks"));
    m_whites->setObjectName(QStringLiteral("answer_whites"));
    m_problem->setObjectName(QStringLiteral("answer_problem"));
    m_guess->setRange(1, answered);
    m_blacks->setRange(0, length);
    m_whites->setRange(0, length);

    auto* intro = new QLabel(tr("Enter the answer the guess really got in your game. The guess "
                                "itself stays as it was played."),
                             this);
    intro->setWordWrap(true);
    auto* pegs = new QWidget(this);
    pegs->setObjectName(QStringLiteral("answer_pegs"));
    auto* row = new QHBoxLayout(pegs);
    row->setContentsMargins(0, 0, 0, 0);
    for (int p = 0; p < length; ++p) {
        auto* peg = new ColourPanel(pegs);
        peg->setObjectName(layout::indexed("lbl_answer_peg", p));
        peg->setFixedSize(kPegSize, kPegSize);
        row->addWidget(peg);
        m_pegs[p] = peg;
    }
    row->addStretch();
    auto* form = new QFormLayout;
    form->addRow(tr("&Guess:"), m_guess);
    form->addRow(tr("Its pegs:"), pegs);
    form->addRow(tr("&Black pegs:"), m_blacks);
    form->addRow(tr("&White pegs:"), m_whites);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(m_problem);
    layout->addWidget(m_buttons);

    // Room for the longer warning from the start, so that the dialog keeps one size.
    m_problem->setWordWrap(true);
    m_problem->setText(too_many_pegs(length).length() > last_white().length()
                           ? too_many_pegs(length)
                           : last_white());
    setFixedSize(sizeHint());
    m_problem->setMinimumHeight(m_problem->sizeHint().height());

    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_guess->setValue(guess);
    show_recorded(guess);
    m_unsaid.clear();
    // A screen reader reads the number chosen, not what it stands for: the guess's colours and
    // its recorded answer follow it.
    connect(m_guess, &QSpinBox::valueChanged, this, [this](int chosen) {
        show_recorded(chosen);
        m_unsaid.prepend(m_guess->accessibleDescription());
        say_unsaid();
    });
    for (QSpinBox* pegs : {m_blacks, m_whites}) {
        connect(pegs, &QSpinBox::valueChanged, this, [this] {
            check_pegs();
            say_unsaid();
        });
    }
}

// One notification for all a change brought: a screen reader reads a notification when it gets
// to it, so a second one in a row would say the same.
void AnswerDialog::say_unsaid() {
    m_announcer->say(m_unsaid.join(QLatin1Char(' ')));
    m_unsaid.clear();
}

CorrectedAnswer AnswerDialog::answer() const {
    return {m_guess->value(),
            static_cast<Score>(kBlackPeg * m_blacks->value() + kWhitePeg * m_whites->value())};
}

void AnswerDialog::place_beside_parent(QRect board) {
    if (parentWidget() != nullptr) {
        place_beside(this, parentWidget()->window(), board);
    }
}

// The guess's colours and its recorded answer are also the description of its number, which a
// screen reader reads with it.
void AnswerDialog::show_recorded(int guess) {
    QStringList colours;
    for (int p = 0; p < m_length; ++p) {
        const ColourValue colour = m_guesses[guess][p].colour;
        m_pegs[p]->set_colour(colour);
        m_pegs[p]->set_cue(m_guesses[guess][p].cue);
        colours << colour_words(colour);
        //: %1 is the peg's position, %2 its colour.
        m_pegs[p]->setAccessibleName(tr("peg %L1: %2").arg(p + 1).arg(colours.back()));
    }
    {
        // Checked once both are set, not halfway.
        const QSignalBlocker blacks(m_blacks);
        const QSignalBlocker whites(m_whites);
        m_blacks->setValue(m_scores[guess] / kBlackPeg);
        m_whites->setValue(m_scores[guess] % kBlackPeg);
    }
    //: %1 is the guess's number, %2 its colours, %3 and %4 the counts of black and white pegs:
    //: "2 black", "1 white".
    m_guess->setAccessibleDescription(tr("Guess %L1: %2, answered %3, %4.")
                                          .arg(guess)
                                          .arg(colours.join(QStringLiteral(", ")),
                                               black_pegs(m_blacks->value()),
                                               white_pegs(m_whites->value())));
    check_pegs();
}

// Only answers a real game can give may be confirmed.
void AnswerDialog::check_pegs() {
    QString problem;
    if (m_blacks->value() + m_whites->value() > m_length) {
        problem = too_many_pegs(m_length);
    } else if (!is_possible_score(answer().score, m_length)) {
        problem = last_white();
    }
    // The warning appears away from focus, and Tab then passes OK by: both are said.
    if (problem != m_warned) {
        m_warned = problem;
        m_unsaid << (problem.isEmpty() ? tr("OK is available again.")
                                       : problem + u' ' + tr("OK is unavailable."));
    }
    m_problem->setText(problem);
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(problem.isEmpty());
}

}  // namespace trevolin
