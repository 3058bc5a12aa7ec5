// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "secret_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "cell_keys.h"
#include "colour_words.h"
#include "layout_helpers.h"
#include "placement.h"
#include "status_panel.h"

namespace trevolin {

namespace {

constexpr int kCellPixels = twips::to_pixels(layout::kCellSize);

}  // namespace

std::optional<Code> ask_with_secret_dialog(QWidget* parent, const SecretQuestion& question) {
    SecretDialog dialog(question, parent);
    if (parent != nullptr) {
        place_beside(&dialog, parent->window(), question.board);
    }
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.code();
}

// The result, the announcer and the buttons are made first: the order in which the children
// are made is the order in which Tab and a screen reader meet them.
SecretDialog::SecretDialog(const SecretQuestion& question, QWidget* parent)
    : QDialog(parent),
      m_question(question),
      m_length(question.setup->settings.code_length),
      m_colours(question.setup->settings.colour_count),
      m_result(new QLabel(this)),
      m_announcer(make_dialog_announcer(this)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
    setObjectName(QStringLiteral("secret_dialog"));
    setWindowTitle(tr("Enter the secret code"));
    QLabel* intro = build_intro();
    QHBoxLayout* code_row = build_code_row();
    QHBoxLayout* peg_row = build_palette();
    build_buttons();
    build_screen_reader_parts();
    lay_out(intro, code_row, peg_row);
    code_changed();
    m_cells[0]->setFocus(Qt::OtherFocusReason);
}

QLabel* SecretDialog::build_intro() {
    //: %1 is the highest colour key, the number of colours in play.
    auto* intro = new QLabel(
        tr("Put the real secret code in the row: drag the colours onto it, click a colour to put "
           "it in the next empty position, or use the keys 1 to %1, Space and Delete as on the "
           "board. Trevolin then checks every answer against it.")
            .arg(m_colours),
        this);
    intro->setWordWrap(true);
    return intro;
}

// The cells of the code, empty.
QHBoxLayout* SecretDialog::build_code_row() {
    auto* row = new QHBoxLayout;
    for (int p = 0; p < m_length; ++p) {
        auto* cell = new ColourPanel(this);
        cell->setObjectName(layout::indexed("lbl_secret", p));
        cell->setFixedSize(kCellPixels, kCellPixels);
        cell->setFocusPolicy(Qt::StrongFocus);
        cell->setAcceptDrops(true);
        cell->installEventFilter(this);
        row->addWidget(cell);
        m_cells[p] = cell;
    }
    row->addStretch();
    for (int p = 0; p < m_length; ++p) {
        put(p, 0);
    }
    return row;
}

// The colours in play, to drag or click into the code.
QHBoxLayout* SecretDialog::build_palette() {
    auto* row = new QHBoxLayout;
    for (int k = 1; k <= m_colours; ++k) {
        auto* peg = new ColourPanel(this);
        peg->setObjectName(layout::indexed("lbl_secretpeg", k - 1));
        peg->setFixedSize(kCellPixels, kCellPixels);
        peg->set_colour(colour_of(*m_question.setup, k));
        peg->set_cue(m_question.numbers ? QString::number(k) : QString());
        peg->set_draggable(true);
        peg->installEventFilter(this);
        row->addWidget(peg);
        m_pegs[k - 1] = peg;
    }
    row->addStretch();
    return row;
}

void SecretDialog::build_buttons() {
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// The keys a cell offers by name and the pegs' names; each cell's name follows its colour.
void SecretDialog::build_screen_reader_parts() {
    //: The name of the key that puts colour %1 in a cell.
    const std::vector<ColourPanel::KeyAction> actions =
        colour_key_actions(m_colours, tr("Colour %1"), true);
    for (int p = 0; p < m_length; ++p) {
        m_cells[p]->set_key_actions(actions);
    }
    for (int k = 1; k <= m_colours; ++k) {
        //: %1 is the colour's number, %2 its name.
        m_pegs[k - 1]->setAccessibleName(
            tr("peg %1: %2").arg(k).arg(colour_words(colour_of(*m_question.setup, k))));
    }
}

void SecretDialog::lay_out(QLabel* intro, QHBoxLayout* code_row, QHBoxLayout* peg_row) {
    m_result->setObjectName(QStringLiteral("lbl_secret_result"));
    m_result->setWordWrap(true);
    m_result->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(new QLabel(tr("Secret code:"), this));
    layout->addLayout(code_row);
    layout->addWidget(new QLabel(tr("Colours:"), this));
    layout->addLayout(peg_row);
    layout->addWidget(m_result);
    layout->addWidget(m_buttons);
    setMinimumWidth(420);
}

Code SecretDialog::code() const {
    Code code{};
    for (int p = 0; p < m_length; ++p) {
        code[p] = static_cast<std::uint8_t>(
            number_of(*m_question.setup, m_cells[p]->colour()).value_or(0));
    }
    return code;
}

// 0 empties the position.
void SecretDialog::put(int position, int k) {
    ColourPanel* cell = m_cells.at(position);
    cell->set_colour(k == 0 ? kEmptyColour : colour_of(*m_question.setup, k));
    cell->set_cue(m_question.numbers && k != 0 ? QString::number(k) : QString());
    //: %1 is the position, %2 the colour in it.
    cell->setAccessibleName(
        tr("secret code, position %L1: %2").arg(position + 1).arg(colour_words(cell->colour())));
    m_last_put = position;
    code_changed();
}

// A screen reader says neither a focused cell's new name nor a text that changes elsewhere in
// the dialog: the cell a key filled says its colour once focus has moved on, and the verdict on
// the code follows when it changed.
bool SecretDialog::handle_key(int position, const QKeyEvent* key) {
    m_last_put = -1;
    const bool handled = take_key(position, key);
    if (m_last_put >= 0) {
        m_unsaid.prepend(m_cells[m_last_put]->accessibleName());
    }
    say_unsaid();
    return handled;
}

void SecretDialog::say_unsaid() {
    m_announcer->say(m_unsaid.join(QStringLiteral(". ")));
    m_unsaid.clear();
}

bool SecretDialog::take_key(int position, const QKeyEvent* key) {
    const auto move_to = [this](int p) {
        if (p >= 0 && p < m_length) {
            m_cells[p]->setFocus(Qt::TabFocusReason);
        }
    };
    const CellCommand command = cell_command(*key, m_colours);
    switch (command.key) {
        case CellKey::Step:
            put(position, step_colour(code()[position], command.argument, m_colours));
            return true;
        case CellKey::Empty:
            put(position, 0);
            return true;
        case CellKey::Move:
            move_to(position + command.argument);
            return true;
        case CellKey::PutColour:
            put(position, command.argument);
            // On to the next position, and from the last one to OK once the code is whole.
            if (position + 1 < m_length) {
                move_to(position + 1);
            } else if (m_buttons->button(QDialogButtonBox::Ok)->isEnabled()) {
                m_buttons->button(QDialogButtonBox::Ok)->setFocus(Qt::TabFocusReason);
            }
            return true;
        default:
            return false;
    }
}

bool SecretDialog::eventFilter(QObject* watched, QEvent* event) {
    for (int p = 0; p < m_length; ++p) {
        if (watched != m_cells[p]) {
            continue;
        }
        if (event->type() == QEvent::KeyPress) {
            return handle_key(p, static_cast<QKeyEvent*>(event)) ||
                   QDialog::eventFilter(watched, event);
        }
        if (event->type() == QEvent::MouseButtonDblClick) {
            put(p, 0);
            say_unsaid();
            return true;
        }
        return ColourPanel::handle_drop_event(
                   event, [] { return true; },
                   [this, p](ColourValue colour) {
                       const auto k = number_of(*m_question.setup, colour);
                       if (k) {
                           put(p, *k);
                           say_unsaid();
                       }
                       return k.has_value();
                   }) ||
               QDialog::eventFilter(watched, event);
    }
    // A click on a colour, without dragging it, fills the first empty position.
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int k = 1; k <= m_colours; ++k) {
            if (watched == m_pegs[k - 1]) {
                const Code now = code();
                for (int p = 0; p < m_length; ++p) {
                    if (now[p] == 0) {
                        put(p, k);
                        say_unsaid();
                        break;
                    }
                }
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SecretDialog::code_changed() {
    const Code now = code();
    bool whole = true;
    for (int p = 0; p < m_length; ++p) {
        whole = whole && now[p] != 0;
    }
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(whole);
    const QString said =
        whole ? m_question.describe(now)
              : tr("Fill every position to see what the code says about the answers.");
    if (said != m_result->text()) {
        m_result->setText(said);
        if (whole) {
            // One answer a line on screen, one sentence each aloud.
            m_unsaid << QString(said).replace(QLatin1Char('\n'), QStringLiteral(". "));
        }
    }
}

}  // namespace trevolin
