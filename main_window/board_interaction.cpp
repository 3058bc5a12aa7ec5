// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Form1's input: drags and drops onto the board, the buttons, the list and the menu, and the
// status line with its delayed message.
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>

#include "accessibility.h"
#include "form1.h"
#include "help_viewer.h"
#include "layout_helpers.h"

namespace trevolin {

using layout::to_qstring;

bool ask_with_message_box(QWidget* parent, const QString& text, const QString& title) {
    return QMessageBox::question(parent, title, text, QMessageBox::Ok | QMessageBox::Cancel,
                                 QMessageBox::Ok) == QMessageBox::Ok;
}

Form1::Form1(GameSetup& setup, GameFlow& flow, DimensionsDialog& dimensions, QuestionAsker ask,
             AnswerAsker ask_answer, QWidget* parent)
    : QMainWindow(parent),
      m_setup(setup),
      m_flow(flow),
      m_dimensions(dimensions),
      m_ask(std::move(ask)),
      m_ask_answer(std::move(ask_answer)) {
    install_accessibility();
    build_controls();
    build_menu();
    build_cells();
    build_conflict_marks();
    connect_commands();
    set_tab_order();
    m_flow.set_view(this);
    m_dimensions.set_accept_handler([this] { dimensions_accepted(); });
    m_dimensions.set_close_handler([this] { show(); });
    start_up();
    after_user_action();
}

Form1::~Form1() {
    m_flow.set_view(nullptr);
    m_dimensions.set_accept_handler({});
    m_dimensions.set_close_handler({});
    delete m_help;
}

void Form1::connect_commands() {
    for (QWidget* widget : m_client->findChildren<QWidget*>()) {
        if (!widget->objectName().isEmpty()) {
            m_controls.insert(widget->objectName(), widget);
        }
    }
    for (QAction* action : findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
        m_controls.insert(action->objectName(), action);
    }
    const auto action = [this](const char* name) { return qobject_cast<QAction*>(control(name)); };

    // Every command ends by bringing keyboard focus up to date. The menu's commands are
    // queued: one invoked through the accessibility bus must not hold the bus while a question
    // it opens waits for its answer.
    const auto command = [this](auto&& run) {
        return [this, run] {
            run();
            after_user_action();
        };
    };
    connect(m_cmd_new, &QPushButton::clicked, this, command([this] { m_flow.new_game(); }));
    connect(action("mnu_new"), &QAction::triggered, this, command([this] { m_flow.new_game(); }),
            Qt::QueuedConnection);
    connect(m_cmd_assign, &QPushButton::clicked, this, command([this] { m_flow.assign_clues(); }));
    connect(m_combo, &QComboBox::activated, this, [this](int index) {
        m_flow.choose_composer(m_combo->itemText(index).toStdString());
        after_user_action();
    });
    connect(m_cmd_ok, &QPushButton::clicked, this, command([this] {
                // A proposal can take a moment; the pointer says so, and the status line says
                // "thinking" at once.
                QGuiApplication::setOverrideCursor(Qt::WaitCursor);
                m_flow.confirm_composer(composer_shown());
                QGuiApplication::restoreOverrideCursor();
            }));
    connect(m_cmd_finished, &QPushButton::clicked, this,
            command([this] { m_flow.finish_player_guess(); }));
    connect(action("mnu_stop"), &QAction::triggered, this, command([this] { m_flow.stop_game(); }),
            Qt::QueuedConnection);
    connect(action("mnu_correct"), &QAction::triggered, this,
            command([this] { correct_answer(m_flow.answered()); }), Qt::QueuedConnection);
    connect(m_show_numbers, &QAction::toggled, this, &Form1::mark_cells);
    connect(action("mnu_fewest"), &QAction::toggled, this,
            [this](bool on) { m_flow.set_fewest_guesses(on); });
    connect(m_show_count, &QAction::toggled, this, &Form1::fit_status_panels);
    connect(action("mnu_exit"), &QAction::triggered, qApp, &QCoreApplication::quit,
            Qt::QueuedConnection);
    connect(action("mnu_dimensions"), &QAction::triggered, this, &Form1::open_dimensions);
    // Help goes the way of the F1 key, so that both open the same help.
    connect(action("mnu_help"), &QAction::triggered, this, [this] {
        QCoreApplication::postEvent(this,
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier));
    });

    connect_after_game();
    m_status_timer.setSingleShot(true);
    connect(&m_status_timer, &QTimer::timeout, this, &Form1::show_pending_status);
}

QObject* Form1::control(std::string_view name) const {
    return m_controls.value(to_qstring(name), nullptr);
}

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
    cell(array, index)->set_colour(colour);
    describe_cell(array, index);
    mark_cell(array, index);
}

ColourValue Form1::cell_colour(CellArray array, int index) const {
    return cell(array, index)->colour();
}

void Form1::set_enabled(std::string_view name, bool enabled) {
    QObject* target = control(name);
    if (auto* widget = qobject_cast<QWidget*>(target)) {
        widget->setEnabled(enabled);
    } else if (auto* action = qobject_cast<QAction*>(target)) {
        action->setEnabled(enabled);
    }
}

void Form1::set_visible(std::string_view name, bool visible) {
    QObject* target = control(name);
    if (auto* widget = qobject_cast<QWidget*>(target)) {
        widget->setVisible(visible);
    } else if (auto* action = qobject_cast<QAction*>(target)) {
        action->setVisible(visible);
    }
}

std::string Form1::composer_shown() const {
    return m_combo->currentIndex() < 0 ? std::string() : m_combo->currentText().toStdString();
}

QString Form1::status_text() const {
    return m_status_panel->text();
}

void Form1::show_status(std::string_view text) {
    m_status_panel->set_status(to_qstring(text));
    // While the program is busy the event loop does not run to paint it.
    if (QGuiApplication::overrideCursor() != nullptr) {
        m_status_panel->repaint();
    }
}

void Form1::post_status_later(std::string_view text, int delay_ms) {
    m_status_timer.start(delay_ms);
    m_pending_status = to_qstring(text);
}

void Form1::cancel_status_later() {
    m_status_timer.stop();
}

void Form1::show_pending_status() {
    m_status_panel->set_status(m_pending_status);
    m_status_timer.stop();
}

bool Form1::ask_ok_cancel(std::string_view text, std::string_view title) {
    return m_ask(this, to_qstring(text), to_qstring(title));
}

void Form1::describe_answer(int row, std::string_view text) {
    m_row_counts.at(row) = to_qstring(text);
    describe_clue_block(row);
}

void Form1::mark_conflict(int row, std::string_view text) {
    m_row_conflicts.at(row) = to_qstring(text);
    m_conflict_marks.at(row)->setVisible(!text.empty());
    m_conflict_marks.at(row)->setToolTip(m_row_conflicts.at(row));
    describe_clue_block(row);
}

void Form1::describe_clue_block(int row) {
    QStringList parts{m_row_counts.at(row), m_row_conflicts.at(row)};
    parts.removeAll(QString());
    const QString text = parts.join('\n');
    for (int p = 0; p < kRowPitch; ++p) {
        m_result[kRowPitch * row + p]->setToolTip(text);
        m_result[kRowPitch * row + p]->setAccessibleDescription(text);
    }
}

void Form1::show_count(std::string_view text) {
    m_count_text = to_qstring(text);
    if (m_guess_check.isEmpty()) {
        m_count_panel->set_status(m_count_text);
    }
}

void Form1::correct_answer(int n) {
    const int answered = m_flow.answered();
    if (n < 1 || n > answered) {
        return;
    }
    if (const auto corrected =
            m_ask_answer(this, n, answered, m_setup.settings.code_length, m_flow.scores())) {
        m_flow.correct_answer(corrected->guess, corrected->score);
    }
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    const auto target = m_drop_targets.constFind(watched);
    if (target == m_drop_targets.constEnd()) {
        return QMainWindow::eventFilter(watched, event);
    }
    // Plain variables, not a structured binding: older compilers cannot capture those.
    const CellArray array = target->first;
    const int index = target->second;
    // A double-click takes a peg of the row in play back, or reopens a recorded answer.
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (!m_flow.take_back_peg(array, index) && array == CellArray::Result) {
            correct_answer(index / kRowPitch + 1);
        }
        after_user_action();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const bool handled = handle_cell_key(array, index, static_cast<QKeyEvent*>(event));
        if (handled) {
            after_user_action();
        }
        return handled || QMainWindow::eventFilter(watched, event);
    }
    const bool handled = ColourPanel::handle_drop_event(
        event, [&] { return m_flow.accepts_drop(array, index); },
        [&](ColourValue colour) { return m_flow.drop_peg(array, index, colour); });
    if (handled && event->type() == QEvent::Drop) {
        after_user_action();
    }
    return handled || QMainWindow::eventFilter(watched, event);
}

void Form1::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        show_help();
    } else if (!layout::press_focused_button(this, event)) {
        QMainWindow::keyPressEvent(event);
    }
}

void Form1::closeEvent(QCloseEvent* event) {
    // The close box ends the program, as Exit does.
    event->accept();
    QCoreApplication::quit();
}

void Form1::show_help() {
    if (m_help == nullptr) {
        m_help = new HelpViewer;
    }
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

void Form1::open_dimensions() {
    hide();
    m_dimensions.open_dialog();
}

void Form1::dimensions_accepted() {
    // A game left open by a dry search ends here: its records are sized by the old dimensions.
    if (m_flow.state() == GameState::Idle) {
        m_flow.clear_board();
    } else {
        m_flow.end_open_game();
    }
    apply_dimensions();
    m_dimensions.close_dialog();
    show();
    after_user_action();
}

}  // namespace trevolin
