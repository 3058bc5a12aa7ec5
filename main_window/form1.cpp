// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Form1 itself: its construction, and what the game flow shows through it as its BoardView.
#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>

#include "accessibility.h"
#include "form1.h"
#include "layout_helpers.h"
#include "texts.h"
#include "wording.h"

namespace trevolin {

using layout::to_qstring;

namespace {

// A control is a widget or a menu command; both are switched by a setter of the same name.
void switch_control(QObject* target, bool on, void (QWidget::*on_widget)(bool),
                    void (QAction::*on_action)(bool)) {
    // The widget cast is tried first, then the action; a null target passes both casts, so nothing
    // is switched.
    if (auto* widget = qobject_cast<QWidget*>(target)) {
        (widget->*on_widget)(on);
    } else if (auto* action = qobject_cast<QAction*>(target)) {
        (action->*on_action)(on);
    }
}

}  // namespace

bool ask_with_message_box(QWidget* parent, const QString& text, const QString& title) {
    // Returns only once the box is answered. Enter takes the default OK; Escape or closing the box
    // counts as Cancel and gives false.
    return QMessageBox::question(parent, title, text, QMessageBox::Ok | QMessageBox::Cancel,
                                 QMessageBox::Ok) == QMessageBox::Ok;
}

Form1::Form1(GameFlow& flow, DimensionsDialog& dimensions, Form1Questions questions,
             QWidget* parent)
    : QMainWindow(parent),
      m_setup(flow.setup()),
      m_flow(flow),
      m_dimensions(dimensions),
      m_ask(std::move(questions)) {
    install_accessible_roles();
    build_controls();
    // Needs m_status, which build_controls has set by now, and must itself exist before
    // connect_commands below and before the flow asks for mnu_secret or mnu_copy, whose actions
    // control() fetches from it.
    m_after_game = new AfterGameCommands(
        {this, [this] { return board_on_desktop(); }, [this] { after_user_action(); }}, m_flow,
        m_ask.secret, *m_status);
    build_menu();
    build_cells();
    build_conflict_marks();
    connect_game_commands();
    connect_window_commands();
    m_after_game->connect_commands(m_show_numbers);
    set_tab_order();
    m_speech->add_row_reading_keys();
    add_new_game_key();
    // Finds the checkable actions the window owns at this moment, so it comes after the menus are
    // built. Slots run in the order they were connected: handlers connected above have already run
    // when the announcement checks whether the option kept its new state.
    m_speech->announce_option_changes();
    // From here the flow can call the BoardView methods, which go straight to the controls, cells
    // and commands built above.
    m_flow.set_view(this);
    m_dimensions.set_accept_handler([this] { dimensions_accepted(); });
    // Leaving the dialog brings the hidden main window back; its Show event also brings back a
    // fitting window that was hidden along with it.
    m_dimensions.set_close_handler([this] {
        show();
        activateWindow();
        move_focus_to(m_cmd_new);
    });
    start_up();
    after_user_action();
}

// The flow and the dialog are held by reference and may outlive this window, so the view and the
// handlers that capture `this` are withdrawn first. m_help is a QPointer: if the viewer is already
// gone it is null, and the delete does nothing.
Form1::~Form1() {
    m_flow.set_view(nullptr);
    m_dimensions.set_accept_handler({});
    m_dimensions.set_close_handler({});
    delete m_help;
}

// The controls the game flow switches, each as this window made it.
QObject* Form1::control(Control name) const {
    switch (name) {
        case Control::cmd_new:
            return m_cmd_new;
        case Control::cmd_assign:
            return m_cmd_assign;
        case Control::cmd_ok:
            return m_cmd_ok;
        case Control::cmd_finished:
            return m_cmd_finished;
        case Control::lbl_assign:
            return m_lbl_assign;
        case Control::lbl_next:
            return m_lbl_next;
        case Control::Combo1:
            return m_combo;
        case Control::frm_beschikbaar:
            return m_frm_beschikbaar;
        case Control::frm_resultaattoekennen:
            return m_frm_resultaattoekennen;
        case Control::mnu_new:
            return m_mnu_new;
        case Control::mnu_stop:
            return m_mnu_stop;
        case Control::mnu_correct:
            return m_mnu_correct;
        case Control::mnu_dimensions:
            return m_mnu_dimensions;
        case Control::mnu_secret:
            return m_after_game->secret_command();
        case Control::mnu_copy:
            return m_after_game->copy_command();
    }
    return nullptr;
}

// An index outside the chosen array throws std::out_of_range; Result has two cells more than
// Guess.
ColourPanel* Form1::cell(CellArray array, int index) const {
    switch (array) {
        case CellArray::Code:
            return m_code.at(index);
        case CellArray::Guess:
            return m_guess.at(index);
        case CellArray::Result:
            return m_result.at(index);
        case CellArray::Pegs:
            return m_pegs.at(index);
    }
    return nullptr;
}

void Form1::paint_cell(CellArray array, int index, ColourValue colour) {
    // A guess gone from the board is announced again when one comes in its row, though the
    // count of guesses may be the same as before: a new game after a dry first search.
    if (array == CellArray::Guess && colour == kEmptyColour) {
        // Rows count from 0 and guesses from 1. Clearing a cell of guess 3 gives row 2, which
        // lowers the spoken count from 3 to 2, so a new third guess differs from it and is
        // announced. Clearing a row that was not yet spoken changes nothing.
        m_speech->forget_guesses_from(index / kRowPitch);
    }
    // The colour goes in before the cell's name and mark are made, since both depend on it. During
    // a replay colour and mark stay up to date and just the name waits.
    cell(array, index)->set_colour(colour);
    if (!m_replaying) {
        describe_cell(array, index);
    }
    mark_cell(array, index);
}

ColourValue Form1::cell_colour(CellArray array, int index) const {
    return cell(array, index)->colour();
}

void Form1::set_enabled(Control name, bool enabled) {
    if (m_replaying) {
        // The last state asked for wins: off and then on leaves true. An entry without a value
        // means the flow did not touch that control. The enumerator's value is the index into the
        // array.
        m_held_enabled.at(static_cast<std::size_t>(name)) = enabled;
        return;
    }
    switch_control(control(name), enabled, &QWidget::setEnabled, &QAction::setEnabled);
}

void Form1::set_visible(Control name, bool visible) {
    if (m_replaying) {
        m_held_visible.at(static_cast<std::size_t>(name)) = visible;
        return;
    }
    switch_control(control(name), visible, &QWidget::setVisible, &QAction::setVisible);
}

std::optional<Composer> Form1::composer_shown() const {
    return composer_at(m_combo->currentIndex());
}

std::optional<Composer> Form1::composer_at(int index) const {
    // A combo box without a current item reports index -1. Otherwise the composer comes from the
    // item's data, so the order of the list need not follow the enum.
    if (index < 0) {
        return std::nullopt;
    }
    return static_cast<Composer>(m_combo->itemData(index).toInt());
}

void Form1::show_status(std::string_view text) {
    m_status->show(text);
}

void Form1::show_loss(int guess_limit) {
    m_status->show_lost(guess_limit);
}

void Form1::post_status_later(std::string_view text, int delay_ms) {
    m_status->post_later(text, delay_ms);
}

void Form1::cancel_status_later() {
    m_status->cancel_later();
}

bool Form1::ask_ok_cancel(std::string_view text, std::string_view title) {
    return m_ask.abandon(this, designed_text(text), designed_text(title));
}

void Form1::describe_answer(int row, std::optional<std::uint64_t> fitting) {
    // No count is stored as an empty text, which row_notes drops, so the row's note has no blank
    // line.
    m_speech->set_row_count(row, fitting ? describe_count(*fitting) : QString());
    describe_clue_block(row);
}

void Form1::mark_conflict(int row, const AnswerMark& mark) {
    const QString words = describe_mark(mark);
    // Stored before describe_clue_block, which reads it back through row_notes. Nothing is spoken
    // here: BoardSpeech compares the marks with those last announced once the action is done.
    m_speech->set_row_mark(row, words);
    m_conflict_marks.at(row)->setVisible(!words.isEmpty());
    m_conflict_marks.at(row)->setToolTip(words);
    describe_clue_block(row);
}

void Form1::describe_clue_block(int row) {
    // The notes themselves are already kept in m_speech, so skipping the cells during a replay
    // loses nothing.
    if (m_replaying) {
        return;
    }
    // Count and mark stand on a line each; with neither, the text is empty and clears what the
    // cells said before.
    const QString text = m_speech->row_notes(row).join('\n');
    // Only the clue cells in view: the others would only add events.
    for (int p = 0; p < m_setup.settings.code_length; ++p) {
        m_result[kRowPitch * row + p]->setToolTip(text);
        set_accessible_description(m_result[kRowPitch * row + p], text);
    }
}

void Form1::fitting_changed() {
    m_after_game->fitting_changed();
}

void Form1::show_guess_check(const std::optional<GuessCheck>& check) {
    const QString full = check ? describe_check(*check) : QString();
    m_cmd_finished->setToolTip(full);
    // BoardSpeech reads the check from this description after each action and announces it when it
    // has changed. No check leaves it empty, which is remembered but not spoken.
    m_cmd_finished->setAccessibleDescription(full);
    m_status->show_guess_check(full, check ? describe_check_briefly(*check) : QString());
}

void Form1::show_count(std::optional<std::uint64_t> codes) {
    m_status->show_count(codes);
}

}  // namespace trevolin
