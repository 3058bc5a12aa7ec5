// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <utility>

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include "after_game_commands.h"
#include "answer_dialog.h"
#include "board_speech.h"
#include "cell_keys.h"
#include "colour_panel.h"
#include "dimensions_dialog.h"
#include "game_flow.h"
#include "help_viewer.h"
#include "status_line.h"

class QComboBox;
class QGroupBox;
class QPushButton;
class QStatusBar;

namespace trevolin {

// Answers the OK/Cancel question of abandoning a game; tests hand in their own.
using QuestionAsker =
    std::function<bool(QWidget* parent, const QString& text, const QString& title)>;
bool ask_with_message_box(QWidget* parent, const QString& text, const QString& title);

// The modal questions the main window asks, each answered by a real dialog unless tests hand
// in their own.
struct Form1Questions {
    QuestionAsker abandon = ask_with_message_box;
    AnswerAsker answer = ask_with_answer_dialog;
    SecretAsker secret = ask_with_secret_dialog;
};

// The main window: the board, its controls and the status line.
class Form1 : public QMainWindow, public BoardView {
    Q_OBJECT

public:
    Form1(GameFlow& flow, DimensionsDialog& dimensions, Form1Questions questions = {},
          QWidget* parent = nullptr);
    ~Form1() override;

    // Both halves of applying the dialog's values.
    void apply_dimensions();

    QString status_text() const { return m_status->text(); }
    QString pending_status() const { return m_status->pending(); }
    const QTimer& status_timer() const { return m_status->timer(); }
    ColourPanel* cell(CellArray array, int index) const;
    HelpViewer* help_viewer() const { return m_help; }
    // Opens the help at the section under `anchor`, or at the top.
    void show_help(const QString& anchor = {});

    // BoardView
    void paint_cell(CellArray array, int index, ColourValue colour) override;
    ColourValue cell_colour(CellArray array, int index) const override;
    void set_enabled(Control control, bool enabled) override;
    void set_visible(Control control, bool visible) override;
    std::optional<Composer> composer_shown() const override;
    void show_status(std::string_view text) override;
    void show_loss(int guess_limit) override;
    void post_status_later(std::string_view text, int delay_ms) override;
    void cancel_status_later() override;
    bool ask_ok_cancel(std::string_view text, std::string_view title) override;
    void describe_answer(int row, std::optional<std::uint64_t> fitting) override;
    void mark_conflict(int row, const AnswerMark& mark) override;
    void show_count(std::optional<std::uint64_t> codes) override;

    // Opens the correction of an answer, starting at guess n.
    void correct_answer(int n);

    FittingWindow* fitting_window() const { return m_after_game->fitting_window(); }
    void fitting_changed() override;
    void show_guess_check(const std::optional<GuessCheck>& check) override;

    // paste_game.cpp: a game read from text, as the clipboard or a drop holds it.
    void paste_text(const QByteArray& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // form1_accessibility.cpp: the roles of the list and the help, beside the shared widgets'.
    static void install_accessible_roles();

    // form1.cpp
    QObject* control(Control name) const;
    std::optional<Composer> composer_at(int index) const;  // none for no item
    // The notes on the answer in `row` on its clue cells.
    void describe_clue_block(int row);

    // board_layout.cpp
    void build_controls();
    void build_menu();
    void build_cells();
    void start_up();
    void apply_window_half();
    // The client area is at least as tall as the left column of controls needs.
    void set_client_size(int width_twips, int board_height_twips);
    // The guesses and their answers in desktop pixels: what a window beside this one keeps in
    // view where it can.
    QRect board_on_desktop() const;
    // What a screen reader calls a cell: where it is and what it holds.
    QString cell_name(CellArray array, int index) const;
    void describe_cell(CellArray array, int index);
    void build_conflict_marks();
    // The colour number on a cell and the edge of a white clue, while they are switched on.
    void mark_cell(CellArray array, int index);
    void mark_cells();
    void set_guess_key_actions();

    // paste_game.cpp
    void build_paste_menu(QMenu* game);
    GameWords game_words(bool english) const;
    void tell_replayed_board();

    // board_interaction.cpp
    // The turns of the game: the buttons, the list and the menu's commands that play them.
    void connect_game_commands();
    // The rest of the menus: the options, the dialog, the help and the end of the program.
    void connect_window_commands();
    void open_dimensions();
    void dimensions_accepted();

    // keyboard.cpp
    void set_tab_order();
    bool handle_cell_key(CellArray array, int index, const QKeyEvent* key);
    static bool puts_peg(CellArray array, CellCommand command);
    bool take_cell_key(CellArray array, int index, CellCommand command);
    void move_along_row(CellArray array, int index, int step);
    void advance_after_peg(CellArray array, int index);
    // After every user action: the cells in play take focus, and focus goes where the next
    // step is once the game has moved on.
    void after_user_action();
    void focus_next_step();
    // Makes `widget` the control that has focus in this window, active or not.
    void move_focus_to(QWidget* widget);
    void add_new_game_key();

    const GameSetup& m_setup;  // the game flow's, which it alone writes
    GameFlow& m_flow;
    DimensionsDialog& m_dimensions;
    Form1Questions m_ask;

    QWidget* m_client = nullptr;  // the client area under the menu bar
    int m_board_height = 0;       // twips: the client height that the board alone asks for
    QPushButton* m_cmd_new = nullptr;
    QPushButton* m_cmd_assign = nullptr;
    QPushButton* m_cmd_ok = nullptr;
    QPushButton* m_cmd_finished = nullptr;
    ColourPanel* m_lbl_assign = nullptr;
    ColourPanel* m_lbl_next = nullptr;
    QComboBox* m_combo = nullptr;
    QGroupBox* m_frm_secretcode = nullptr;
    QGroupBox* m_frm_speelveld = nullptr;
    QGroupBox* m_frm_result = nullptr;
    QGroupBox* m_frm_resultaattoekennen = nullptr;
    QGroupBox* m_frm_beschikbaar = nullptr;
    StatusLine* m_status = nullptr;
    QAction* m_mnu_new = nullptr;
    QAction* m_mnu_stop = nullptr;
    QAction* m_mnu_correct = nullptr;
    QAction* m_show_count = nullptr;
    QAction* m_show_numbers = nullptr;
    QAction* m_mnu_fewest = nullptr;
    QAction* m_mnu_exit = nullptr;
    QAction* m_mnu_dimensions = nullptr;
    QAction* m_mnu_help = nullptr;
    GameState m_focus_state = GameState::Idle;
    int m_focus_guess_count = 0;
    std::array<QFrame*, kMaxGuesses> m_conflict_marks{};

    std::array<ColourPanel*, kMaxCodeLength> m_code{};
    std::array<ColourPanel*, kBoardCells> m_guess{};
    std::array<ColourPanel*, kBoardCells + 2> m_result{};
    std::array<ColourPanel*, kMaxColours> m_pegs{};
    QHash<const QObject*, std::pair<CellArray, int>> m_drop_targets;

    BoardSpeech* m_speech = nullptr;
    AfterGameCommands* m_after_game = nullptr;
    // While a pasted game's turns are replayed, a screen reader is told only where they end:
    // statuses are held as while busy, and so are the controls' states and the cells' names.
    bool m_replaying = false;
    std::array<std::optional<bool>, kControlNames.size()> m_held_enabled{};
    std::array<std::optional<bool>, kControlNames.size()> m_held_visible{};
    QPointer<HelpViewer> m_help;
    bool m_quitting = false;  // the user has agreed to end the program
};

}  // namespace trevolin
