// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QGroupBox>
#include <QMenu>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QSlider>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QTextBrowser>
#include <QToolTip>

#include <QDialogButtonBox>
#include <QScrollBar>
#include <QSpinBox>
#include <QTextBlock>

#include "analysis.h"
#include "answer_dialog.h"
#include "colour_distance.h"
#include "fewest_guesses.h"
#include "fitting_window.h"
#include "layout_helpers.h"
#include "secret_dialog.h"
#include "texts.h"
#include "twips.h"
#include "windows_fixture.h"
#include "wording.h"

using namespace trevolin;
using namespace trevolin::testing;

namespace {

// Drives the program through its own widgets under QtTest and checks what the board, status line,
// dialogs and accessibility tree show against the state of the game flow. Most tests build a
// Windows fixture, play by clicking buttons and dropping colours on cells, and read the result
// back by widget name. Cells are numbered row by row, six to a row and from 0, while guesses and
// scores in the flow count from 1. A modal dialog is answered by a callback, which has to be
// registered before the command that opens the dialog. Objects are built afresh in each test, so
// no game carries over.
twips::Rect geometry_of(const Windows& w, const QString& name) {
    return twips::geometry(w.main(name));
}

// Sets the dialog's three sliders and applies them to the main window directly, without pressing
// the dialog's OK. The main window is therefore neither hidden nor shown again, and a test can
// step through many sizes in a loop.
void set_dimensions(Windows& w, int colours, int guesses, int length) {
    w.dlg<QSlider>("sld_colours")->setValue(colours);
    w.dlg<QSlider>("sld_guesses")->setValue(guesses);
    w.dlg<QSlider>("sld_secretcode")->setValue(length);
    w.window.apply_dimensions();
}

// Every widget's geometry, to see that nothing moved.
QList<QRect> all_geometry(const QWidget& window) {
    QList<QRect> rects{window.geometry()};
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        rects << child->geometry();
    }
    return rects;
}

}  // namespace

// QtTest runs the private slots in the order declared here. A slot whose name ends in _data runs
// first and fills a table, and the slot of the same name without the suffix then runs once for
// each row. The class has no fields, so a test can rely on nothing an earlier one did.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void layout_fits_the_dimensions_data();
    void layout_fits_the_dimensions();
    void applying_the_same_settings_twice_changes_nothing();
    void lowering_the_guesses_hides_the_clue_cells_of_the_rows_left_out();
    void every_control_lies_above_the_status_bar_at_every_size();
    void every_control_the_game_flow_switches_is_the_one_of_its_name();
    void the_first_game_leaves_next_guess_as_it_was();
    void start_up_shows_the_welcome_and_arms_its_follow_up();
    void a_whole_game_through_the_widgets();
    void drops_outside_the_row_in_play_change_nothing();
    void player_guess_enables_finished_only_when_the_row_is_complete();
    void assigned_within_three_seconds_of_the_computer_guess();
    void computer_chosen_before_the_combobox_hint_cancels_it();
    void stop_asks_and_only_ok_abandons();
    void stop_question_is_a_real_message_box();
    void help_command_opens_the_help_through_f1();
    void exit_and_the_close_box_end_the_program_data();
    void exit_and_the_close_box_end_the_program();
    void cells_say_what_and_where_they_are();
    void screen_readers_see_roles_states_and_actions();
    void menu_options_say_whether_they_are_ticked_data();
    void menu_options_say_whether_they_are_ticked();
    void status_texts_are_announced();
    void the_board_announces_what_the_focused_control_does_not_say();
    void the_board_announces_each_game_afresh();
    void a_delayed_hint_is_not_heard_once_done_or_elsewhere();
    void long_tooltips_wrap();
    void the_dimensions_drop_a_game_without_a_word_of_it_data();
    void the_dimensions_drop_a_game_without_a_word_of_it();
    void colour_numbers_and_white_edges_are_an_option();
    void a_ring_shows_where_focus_is();
    void computermind_may_play_for_the_fewest_guesses();
    void a_double_click_takes_a_peg_back_in_the_row_in_play();
    void an_answer_is_corrected_from_the_menu_or_its_row();
    void the_real_correction_dialog_refuses_impossible_answers();
    void a_dry_search_marks_the_answers_to_check_until_new_game();
    void the_count_panel_is_off_until_switched_on();
    void marks_and_counts_leave_with_a_lost_game();
    void f1_in_the_dialog_opens_the_help_at_its_section();
    void the_answer_dialog_keeps_its_size_beside_the_board();
    void the_answer_dialog_answers_by_its_own_buttons_data();
    void the_answer_dialog_answers_by_its_own_buttons();
    void colour_numbers_read_on_every_colour_data();
    void colour_numbers_read_on_every_colour();
    void quitting_asks_while_a_game_runs_data();
    void quitting_asks_while_a_game_runs();
    void the_answer_dialog_shows_the_colour_numbers_as_the_board_does();
    void the_list_writes_colour_numbers_in_the_boards_ink();
    void every_window_stands_beside_the_main_window_data();
    void every_window_stands_beside_the_main_window();
    void the_list_comes_back_beside_the_main_window_when_the_board_grows();
    void on_a_small_screen_a_window_leaves_the_board_in_view_data();
    void on_a_small_screen_a_window_leaves_the_board_in_view();
    void on_a_laptop_screen_the_help_narrows_to_stand_beside();
    void a_peg_cell_is_one_size_on_the_board_and_in_both_dialogs();
};

// Expected sizes are in twips and written as sums, so that the design's figures stay recognisable.
// The guesses frame is 120 + 570 per position wide and 270 + 570 per row high: 4 positions give
// 2400 and 6 rows give 3690.
void MainWindowTest::layout_fits_the_dimensions_data() {
    QTest::addColumn<int>("colours");
    QTest::addColumn<int>("guesses");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("guesses_width");
    QTest::addColumn<int>("guesses_height");
    QTest::addColumn<int>("window_width");
    QTest::addColumn<int>("window_height");
    QTest::addColumn<int>("pegs_left");
    QTest::addColumn<int>("pegs_height");
    QTest::addColumn<int>("result_left");

    // The designed window is 6825 x 5235 with "Guesses" 3555 wide.
    QTest::newRow("defaults") << 6 << 6 << 4 << 2400 << 3690 << 6825 - 1155 << 5235 + 15
                              << 6060 - 1155 << 3690 << 4980 - 1155;
    // Six positions make the frame 3540 wide, only 15 less than designed. Two more rows add 2 *
    // 570 = 1140 to the height, which with the 15 already added at the default size makes the 1155
    // here.
    QTest::newRow("largest") << 8 << 8 << 6 << 120 + 6 * 570 << 270 + 8 * 570 << 6825 - 15
                             << 5235 + 1155 << 6060 - 15 << 270 + 8 * 570 << 4980 - 15;
    // Three positions make the frame 1830 wide, so the shift is 3555 - 1830 = 1725. The heights
    // stay those of the default row because the number of guesses is the same.
    QTest::newRow("length 3") << 6 << 6 << 3 << 1830 << 3690 << 6825 - 1725 << 5235 + 15
                              << 6060 - 1725 << 3690 << 4980 - 1725;
}

void MainWindowTest::layout_fits_the_dimensions() {
    QFETCH(int, colours);
    QFETCH(int, guesses);
    QFETCH(int, length);
    QFETCH(int, guesses_width);
    QFETCH(int, guesses_height);
    QFETCH(int, window_width);
    QFETCH(int, window_height);
    QFETCH(int, pegs_left);
    QFETCH(int, pegs_height);
    QFETCH(int, result_left);
    Windows w;
    set_dimensions(w, colours, guesses, length);

    const twips::Rect board = geometry_of(w, "frm_speelveld");
    QCOMPARE(board.width, guesses_width);
    QCOMPARE(board.height, guesses_height);
    QCOMPARE(geometry_of(w, "frm_secretcode").width, guesses_width);
    const twips::Rect client = geometry_of(w, "Form1_client");
    QCOMPARE(client.width, window_width);
    QCOMPARE(client.height, window_height);
    const twips::Rect pegs = geometry_of(w, "frm_beschikbaar");
    QCOMPARE(pegs.left, pegs_left);
    QCOMPARE(pegs.height, pegs_height);
    const twips::Rect result = geometry_of(w, "frm_result");
    QCOMPARE(result.left, result_left);
    QCOMPARE(result.height, guesses_height);
    QCOMPARE(geometry_of(w, "frm_resultaattoekennen").left, result_left);
    const twips::Rect status = geometry_of(w, "StatusBar1");
    QCOMPARE(status.bottom(), window_height);
    QCOMPARE(status.width, window_width);
    // The window is compared with its client area in pixels, not twips, so a rounding difference
    // between the two cannot hide in the conversion.
    QCOMPARE(w.window.width(), w.main("Form1_client")->width());

    // Every row's cells stand in the same columns, the bottom rows' too.
    for (int r = 1; r < guesses; ++r) {
        // Row 0 is the reference for each column: cell 6 * r + p has to share its left edge with
        // cell p. With length 4 and r = 2, cells 12 to 15 are compared with cells 0 to 3.
        for (int p = 0; p < length; ++p) {
            QCOMPARE(geometry_of(w, layout::indexed("lbl_guess", kRowPitch * r + p)).left,
                     geometry_of(w, layout::indexed("lbl_guess", p)).left);
        }
    }

    // The cells in play lie inside their frames, the others are cut off or hidden.
    const auto inside = [&](const QString& cell, const QString& frame) {
        return w.main(frame)->rect().contains(w.main(cell)->geometry());
    };
    // Walks all rows and positions the board can ever have, not just those in play, so cells left
    // over from a larger size are checked as well. Guess cells out of play lie beyond their
    // frame's edge, whereas clue cells out of play are hidden.
    for (int r = 0; r < kMaxGuesses; ++r) {
        for (int p = 0; p < kRowPitch; ++p) {
            const int i = kRowPitch * r + p;
            const bool in_play = r < guesses && p < length;
            QCOMPARE(inside(layout::indexed("lbl_guess", i), "frm_speelveld"), in_play);
            // isVisibleTo asks whether the cell would show if the window did. The window is never
            // shown in this test, so isVisible would be false for every cell.
            QCOMPARE(w.main(layout::indexed("lbl_result", i))->isVisibleTo(&w.window), in_play);
            if (in_play) {
                QVERIFY(inside(layout::indexed("lbl_result", i), "frm_result"));
            }
        }
    }
    for (int k = 0; k < kMaxColours; ++k) {
        QCOMPARE(inside(layout::indexed("lbl_beschikbaar", k), "frm_beschikbaar"), k < colours);
    }
    for (int p = 0; p < kMaxCodeLength; ++p) {
        QCOMPARE(inside(layout::indexed("lbl_code", p), "frm_secretcode"), p < length);
    }
    QVERIFY(w.main("frm_beschikbaar")->geometry().right() < w.main("Form1_client")->width());
}

// Catches layout code that moves widgets relative to where they stand instead of computing places
// from the settings. Applying the same size again finds a shift that adds up, and going down to 6,
// 6, 4 and back finds one that is not undone.
void MainWindowTest::applying_the_same_settings_twice_changes_nothing() {
    Windows w;
    set_dimensions(w, 8, 8, 6);
    const QList<QRect> once = all_geometry(w.window);
    w.window.apply_dimensions();
    QCOMPARE(all_geometry(w.window), once);
    set_dimensions(w, 6, 6, 4);
    set_dimensions(w, 8, 8, 6);
    QCOMPARE(all_geometry(w.window), once);
}

// Starts with eight rows on purpose: the clue cells of rows 4 to 8 must first have been visible
// for the change to three rows to have something to hide.
void MainWindowTest::lowering_the_guesses_hides_the_clue_cells_of_the_rows_left_out() {
    Windows w;
    set_dimensions(w, 6, 8, 4);
    set_dimensions(w, 6, 3, 4);
    for (int i = 0; i < kBoardCells; ++i) {
        // Cell i belongs to row i / 6 and column i % 6. With three rows of four, cell 15 (row 2,
        // column 3) shows, cell 16 fails on its column and cell 18 fails on its row.
        QCOMPARE(w.main(layout::indexed("lbl_result", i))->isVisibleTo(&w.window),
                 i < 3 * kRowPitch && i % kRowPitch < 4);
    }
    QCOMPARE(geometry_of(w, "frm_result").height, geometry_of(w, "frm_speelveld").height);
}

// On a small board the window would end above Finished, and the status bar would take its clicks.
void MainWindowTest::every_control_lies_above_the_status_bar_at_every_size() {
    Windows w;
    const QWidget* client = w.main("Form1_client");
    for (int length = kMinDimension; length <= kMaxCodeLength; ++length) {
        for (int guesses = kMinDimension; guesses <= kMaxGuesses; ++guesses) {
            for (int colours = kMinDimension; colours <= kMaxColours; ++colours) {
                set_dimensions(w, colours, guesses, length);
                // Read again for each size because the status bar moves with the height of the
                // window. Its bottom has to coincide with the client's, which leaves everything
                // above its top for the controls.
                const int status_top = w.main("StatusBar1")->geometry().top();
                QCOMPARE(w.main("StatusBar1")->geometry().bottom(), client->rect().bottom());
                for (const char* name :
                     {"cmd_new", "lbl_assign", "cmd_assign", "lbl_next", "Combo1", "cmd_ok",
                      "cmd_finished", "frm_secretcode", "frm_speelveld", "frm_result",
                      "frm_resultaattoekennen", "frm_beschikbaar"}) {
                    const QRect at = w.main(name)->geometry();
                    // Touching is not enough: QRect::bottom is the last row of pixels that belongs
                    // to the control, so it has to be strictly less than the first row of the
                    // status bar.
                    QVERIFY2(client->rect().contains(at) && at.bottom() < status_top,
                             qPrintable(QStringLiteral("%1 at %2 colours, %3 guesses, length %4")
                                            .arg(name)
                                            .arg(colours)
                                            .arg(guesses)
                                            .arg(length)));
                }
            }
        }
    }
    // Where the board is tall enough the height is the designed one.
    set_dimensions(w, 6, 6, 4);
    QCOMPARE(geometry_of(w, "Form1_client").height, 5235 + 15);
}

// The game flow names the controls it switches once, in the engine; the window must find each
// of them as its one widget or menu command of that name.
void MainWindowTest::every_control_the_game_flow_switches_is_the_one_of_its_name() {
    Windows w;
    // isVisible is true only for a widget whose window is on the screen, so without this the
    // visibility checks below would fail for every widget.
    w.window.show();
    BoardView& view = w.window;
    for (const auto& [control, name] : kControlNames) {
        const QString object_name = text(name);
        const QList<QWidget*> widgets = w.window.findChildren<QWidget*>(object_name);
        const QList<QAction*> actions = w.window.findChildren<QAction*>(object_name);
        // Exactly one match, widget or menu action. The lambdas below depend on it: they take the
        // action whenever no widget was found, and QCOMPARE leaves the test before front() could
        // be called on an empty list.
        QCOMPARE(widgets.size() + actions.size(), 1);
        const auto enabled = [&] {
            return widgets.empty() ? actions.front()->isEnabled() : widgets.front()->isEnabled();
        };
        const auto visible = [&] {
            return widgets.empty() ? actions.front()->isVisible() : widgets.front()->isVisible();
        };
        // A hidden menu command counts as disabled, so each switch is seen on its own.
        for (const bool on : {false, true, false}) {
            view.set_visible(control, on);
            QVERIFY2(visible() == on, qPrintable(object_name));
            // Shown again before the enabled state is tried, since the visibility step may just
            // have hidden it.
            view.set_visible(control, true);
            view.set_enabled(control, on);
            QVERIFY2(enabled() == on, qPrintable(object_name));
        }
    }
}

// New Game touches Next guess only when a search that found nothing left it open.
void MainWindowTest::the_first_game_leaves_next_guess_as_it_was() {
    Windows w;
    QVERIFY(w.main("lbl_next")->isEnabled());
    w.click("cmd_new");
    QVERIFY(w.main("lbl_next")->isEnabled());
    QVERIFY(!w.main("Combo1")->isEnabled());
}

void MainWindowTest::start_up_shows_the_welcome_and_arms_its_follow_up() {
    Windows w;
    QCOMPARE(w.window.windowTitle(), QStringLiteral("Trevolin"));
    // Its own icon, from the program's resources, for window managers that read the window's.
    for (const QWidget* window :
         {static_cast<const QWidget*>(&w.window), static_cast<const QWidget*>(&w.dialog)}) {
        // Polls instead of checking once, so the icon may arrive while events are being processed.
        // The 32 by 32 entry has to be among the icon's available sizes, and a request for 48 by
        // 48 has to yield an image of exactly that size.
        QTRY_VERIFY(window->windowIcon().availableSizes().contains(QSize(32, 32)));
        QCOMPARE(window->windowIcon().pixmap(QSize(48, 48)).toImage().size(), QSize(48, 48));
    }
    QCOMPARE(w.window.status_text(), text(texts::kWelcome));
    QVERIFY(w.window.status_timer().isActive());
    QCOMPARE(w.window.status_timer().interval(), 3500);
    // The follow-up has to replace the welcome and leave the timer stopped. A timer that went on
    // would write its text again over whatever the status line says later.
    fire(w.window.status_timer());
    QCOMPARE(w.window.status_text(), text(texts::kClickNewGame));
    QVERIFY(!w.window.status_timer().isActive());

    QVERIFY(w.main("cmd_new")->isEnabled());
    for (const char* off : {"cmd_assign", "cmd_ok", "cmd_finished", "Combo1", "frm_beschikbaar",
                            "frm_resultaattoekennen"}) {
        QVERIFY2(!w.main(off)->isEnabled(), off);
    }
    QVERIFY(!w.action("mnu_stop")->isEnabled());
    // isHidden tells whether the button itself was hidden. The window has not been shown here, so
    // isVisible would be false for the other buttons too and would prove nothing.
    QVERIFY(w.main("cmd_finished")->isHidden());
    // An index of -1 means that nothing is chosen in the list, which is different from its first
    // entry, index 0, being preselected.
    QCOMPARE(w.main<QComboBox>("Combo1")->currentIndex(), -1);
    QCOMPARE(w.colour("lbl_guess_0"), kButtonFace);
    // The peg palette shows the colours in play: yellow, red, magenta, cyan, blue, green.
    const std::array<ColourValue, 6> pegs{0x0000FFFF, 0x000000FF, 0x00FF00FF,
                                          0x00FFFF00, 0x00FF0000, 0x00008000};
    for (int k = 0; k < 6; ++k) {
        QCOMPARE(w.colour(layout::indexed("lbl_beschikbaar", k)), pegs[k]);
    }
}

// Plays one full game at the default size, first step by step with the texts and controls checked
// after each click, then in a loop that answers as a player with a fixed secret would.
void MainWindowTest::a_whole_game_through_the_widgets() {
    Windows w;
    w.click("cmd_new");
    QCOMPARE(w.window.status_text(), text(texts::kFirstGuess));
    // A status text can have a successor that waits for the timer. The first guess is announced at
    // once and the instruction to copy it is still pending here, due after 2000 ms.
    QCOMPARE(w.window.pending_status(), text(texts::kCopyGuess));
    QCOMPARE(w.window.status_timer().interval(), 2000);
    for (int p = 0; p < 4; ++p) {
        QCOMPARE(w.colour(layout::indexed("lbl_guess", p)), colour_of(w.setup, w.first_guess[p]));
    }
    QVERIFY(w.main("frm_resultaattoekennen")->isEnabled());
    QVERIFY(!w.main("cmd_new")->isEnabled());

    // Secret 1 3 2 5 answers 1 2 3 4 with one black and two whites.
    drop_on(w.main("lbl_result_0"), kBlack);
    drop_on(w.main("lbl_result_1"), kWhite);
    drop_on(w.main("lbl_result_2"), kWhite);
    QCOMPARE(w.window.status_text(), text(texts::kCluesDone));
    w.click("cmd_assign");
    // A score holds the black pegs in the tens and the white ones in the units, so one black and
    // two whites give 12. The index is the number of the guess, counted from 1.
    QCOMPARE(w.flow.scores()[1], 12);
    QCOMPARE(w.window.status_text(), text(texts::kWhoComposes));
    QVERIFY(w.main("Combo1")->isEnabled());
    QVERIFY(!w.main("cmd_ok")->isEnabled());

    w.choose("Computer");
    QCOMPARE(w.window.status_text(), text(texts::kChooseAndOk));
    QVERIFY(w.main("cmd_ok")->isEnabled());
    // The list still has to be confirmed: choosing the composer only enables OK, and the guess is
    // made when OK is clicked.
    w.click("cmd_ok");
    QCOMPARE(w.window.status_text(), text(texts::kComputerGuess));
    QCOMPARE(w.flow.guess_count(), 2);
    for (int p = 0; p < 4; ++p) {
        // The second guess stands in the second row, cells 6 to 9, and is entry 2 of the history.
        QCOMPARE(w.colour(layout::indexed("lbl_guess", 6 + p)),
                 colour_of(w.setup, w.flow.history()[2][p]));
    }

    // Play on with the real secret until ComputerMind finds it.
    const Code secret{1, 3, 2, 5};
    // Each pass answers the guess that is waiting and asks for the next one. The loop ends once
    // the flow no longer waits for clues, by a win or by running out of guesses; the check for the
    // winning text afterwards tells the two apart.
    while (w.flow.state() == GameState::AwaitingClues) {
        // The row on the board counts from 0 and the history from 1. With two guesses made the row
        // is 1, its cells start at 6 and its code is history entry 2.
        const int row = w.flow.guess_count() - 1;
        const Score score = score_guess(w.flow.history()[row + 1], secret, 4);
        int cell = kRowPitch * row;
        // Blacks are put down first and whites follow in the next cells, because cell is never
        // reset between the loops. A score of 12 in row 1 fills cell 6 with black and cells 7 and
        // 8 with white.
        for (int b = 0; b < score / 10; ++b) {
            drop_on(w.main(layout::indexed("lbl_result", cell++)), kBlack);
        }
        for (int wh = 0; wh < score % 10; ++wh) {
            drop_on(w.main(layout::indexed("lbl_result", cell++)), kWhite);
        }
        w.click("cmd_assign");
        // After a win there is no composer to choose and OK must not be clicked, so the state is
        // looked at before the next guess is asked for.
        if (w.flow.state() == GameState::ChoosingComposer) {
            w.click("cmd_ok");  // Combo1 still shows "Computer"
        }
    }
    QCOMPARE(w.window.status_text(), text(texts::kWon));
    // Computed again because the loop's row was local to each pass. It now points at the winning
    // guess, whose pegs have to equal both the secret and the code shown in the secret frame.
    const int row = w.flow.guess_count() - 1;
    for (int p = 0; p < 4; ++p) {
        QCOMPARE(w.colour(layout::indexed("lbl_code", p)), colour_of(w.setup, secret[p]));
        QCOMPARE(w.colour(layout::indexed("lbl_guess", kRowPitch * row + p)),
                 colour_of(w.setup, secret[p]));
    }
    QVERIFY(w.main("cmd_new")->isEnabled());
    QVERIFY(w.action("mnu_dimensions")->isEnabled());
}

// Covers the two ways a drop can be out of place, before any game and outside the row in play, and
// then a drop in the right cell with the wrong kind of colour. Refused drops must leave both the
// cell and the status text alone.
void MainWindowTest::drops_outside_the_row_in_play_change_nothing() {
    Windows w;
    drop_on(w.main("lbl_guess_0"), colour_of(w.setup, 1));
    drop_on(w.main("lbl_result_0"), kBlack);
    QCOMPARE(w.colour("lbl_guess_0"), kButtonFace);
    QCOMPARE(w.colour("lbl_result_0"), kButtonFace);

    w.click("cmd_new");
    const QString status = w.window.status_text();
    // Clue cell 6 belongs to the second row, not reached yet. Clue cell 4 is the fifth position,
    // beyond the length of four. Guess cell 6 is in the row to come, and guess cell 0 holds a peg
    // of ComputerMind's guess, which is not the player's to change.
    for (const char* cell : {"lbl_result_6", "lbl_result_4", "lbl_guess_6", "lbl_guess_0"}) {
        const ColourValue before = w.colour(cell);
        drop_on(w.main(cell), kBlack);
        QCOMPARE(w.colour(cell), before);
    }
    // A colour that is no clue peg does not answer.
    drop_on(w.main("lbl_result_0"), colour_of(w.setup, 2));
    QCOMPARE(w.colour("lbl_result_0"), kEmptyColour);
    QCOMPARE(w.window.status_text(), status);
}

// Follows the player's turn from choosing to compose up to the clues for the composed guess.
// Clicking Assigned with no clue pegs on the board is a valid answer of nothing, which is the
// quickest way to the second guess.
void MainWindowTest::player_guess_enables_finished_only_when_the_row_is_complete() {
    Windows w;
    w.click("cmd_new");
    w.click("cmd_assign");
    w.choose("Player");
    w.click("cmd_ok");
    QVERIFY(w.main("cmd_finished")->isVisible() || !w.window.isVisible());
    QVERIFY(!w.main("cmd_finished")->isHidden());
    QVERIFY(!w.main("cmd_finished")->isEnabled());
    QVERIFY(w.main("frm_beschikbaar")->isEnabled());
    QCOMPARE(w.window.status_text(), text(texts::kComposeGuess));

    // Three pegs out of four: the button has to stay disabled after each one. The fourth peg below
    // is what completes the row.
    for (int p = 0; p < 3; ++p) {
        drop_on(w.main(layout::indexed("lbl_guess", 6 + p)), colour_of(w.setup, 5));
        QVERIFY(!w.main("cmd_finished")->isEnabled());
    }
    drop_on(w.main("lbl_guess_9"), colour_of(w.setup, 6));
    QVERIFY(w.main("cmd_finished")->isEnabled());
    QCOMPARE(w.window.status_text(), text(texts::kGuessDone));
    // Blanks the line so that the next check cannot be satisfied by the text left over from the
    // previous drop.
    w.window.show_status("");
    drop_on(w.main("lbl_guess_9"), colour_of(w.setup, 4));  // repainting shows it again
    QCOMPARE(w.window.status_text(), text(texts::kGuessDone));

    w.click("cmd_finished");
    QVERIFY(w.main("cmd_finished")->isHidden());
    // The last cell was set to 6 and then repainted with 4. The history must have the colour on
    // the board when Finished was clicked, so the code is 5 5 5 4.
    QCOMPARE(w.flow.history()[2], (Code{5, 5, 5, 4}));
    QCOMPARE(w.window.status_text(), text(texts::kOwnGuess));
    QCOMPARE(w.window.pending_status(), text(texts::kCopyOwnGuess));
    QCOMPARE(w.window.status_timer().interval(), 2000);
    drop_on(w.main("lbl_result_6"), kWhite);
    QCOMPARE(w.colour("lbl_result_6"), kWhite);
}

// A win within the delay of ComputerMind's guess keeps its text: the instruction to copy the
// guess no longer follows it.
void MainWindowTest::assigned_within_three_seconds_of_the_computer_guess() {
    Windows w;
    w.click("cmd_new");
    drop_on(w.main("lbl_result_0"), kBlack);
    w.click("cmd_assign");
    w.choose("Computer");
    w.click("cmd_ok");
    QCOMPARE(w.window.status_timer().interval(), 3000);
    QVERIFY(w.window.status_timer().isActive());
    for (int p = 0; p < 4; ++p) {
        drop_on(w.main(layout::indexed("lbl_result", 6 + p)), kBlack);
    }
    w.click("cmd_assign");
    QCOMPARE(w.window.status_text(), text(texts::kWon));
    // Checked separately from the text: a timer still running would replace the winning text
    // later, although the line reads correctly at this moment.
    QVERIFY(!w.window.status_timer().isActive());
}

// Only one delayed text is pending at a time. The new guess has to take the place of the hint to
// use the list, so that when the timer fires the line tells the player to copy the guess and not
// to choose a composer who has been chosen already.
void MainWindowTest::computer_chosen_before_the_combobox_hint_cancels_it() {
    Windows w;
    w.click("cmd_new");
    drop_on(w.main("lbl_result_0"), kWhite);
    w.click("cmd_assign");
    QCOMPARE(w.window.pending_status(), text(texts::kUseCombo));
    QCOMPARE(w.window.status_timer().interval(), 2500);
    w.choose("Computer");
    w.click("cmd_ok");
    QCOMPARE(w.window.pending_status(), text(texts::kCopyGuess));
    fire(w.window.status_timer());
    QCOMPARE(w.window.status_text(), text(texts::kCopyGuess));
}

// The fixture answers the question with answer_ok and counts how often it was asked. Cancel has to
// leave both the flow and the pegs on the board as they were; OK empties the cells and opens New
// Game again.
void MainWindowTest::stop_asks_and_only_ok_abandons() {
    Windows w;
    w.click("cmd_new");
    w.answer_ok = false;
    w.trigger("mnu_stop");
    QCOMPARE(w.questions, 1);
    QCOMPARE(w.flow.state(), GameState::AwaitingClues);
    QCOMPARE(w.colour("lbl_guess_0"), colour_of(w.setup, 1));

    w.answer_ok = true;
    w.trigger("mnu_stop");
    QCOMPARE(w.flow.state(), GameState::Idle);
    QCOMPARE(w.colour("lbl_guess_0"), kEmptyColour);
    QCOMPARE(w.window.status_text(), text(texts::kAbandoned));
    QVERIFY(w.main("cmd_new")->isEnabled());
    QVERIFY(!w.action("mnu_stop")->isEnabled());
}

// The default question is a real modal message box; a timer answers it.
void MainWindowTest::stop_question_is_a_real_message_box() {
    for (const auto button : {QMessageBox::Cancel, QMessageBox::Ok}) {
        // Each object is made from those before it, so the order matters: the window refers to the
        // flow and the dialog, and being declared last it is destroyed before them.
        GameSetup setup;
        GameFlow flow(setup);
        Form2 dialog(setup.palette);
        Form1 window(flow, dialog);
        window.findChild<QPushButton*>("cmd_new")->click();
        QString seen;
        // Has to be set up before the command is triggered, because the message box keeps control
        // inside that call until one of its buttons is clicked.
        answer_modal<QMessageBox>([&](QMessageBox* box) {
            seen = box->windowTitle() + ": " + box->text();
            box->button(button)->click();
        });
        window.findChild<QAction*>("mnu_stop")->trigger();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(seen, QStringLiteral("Trevolin: ") + text(texts::kAbandonQuestion));
        QCOMPARE(flow.state(),
                 button == QMessageBox::Ok ? GameState::Idle : GameState::AwaitingClues);
    }
}

// Opens the help in two ways, by the menu command and by the key itself, and closes it in between
// so that the second check does not find the first window still open.
void MainWindowTest::help_command_opens_the_help_through_f1() {
    Windows w;
    w.window.show();
    w.action("mnu_help")->trigger();
    // Waits with the event loop running, as the window need not be there when trigger returns. The
    // null check comes first in the condition because the viewer may not exist until the help has
    // been opened.
    QTRY_VERIFY(w.window.help_viewer() != nullptr && w.window.help_viewer()->isVisible());
    const QString help = w.window.help_viewer()->browser()->toPlainText();
    QVERIFY(help.contains(QStringLiteral("no combinations left")));
    QVERIFY(help.contains(QStringLiteral("ASSIGNED")));
    w.window.help_viewer()->close();

    QTest::keyClick(&w.window, Qt::Key_F1);
    QVERIFY(w.window.help_viewer()->isVisible());
}

void MainWindowTest::exit_and_the_close_box_end_the_program_data() {
    QTest::addColumn<bool>("close_box");
    QTest::newRow("Exit") << false;
    QTest::newRow("close box") << true;
}

// No game has been started in either row, so nothing is asked and both ways have to end the
// program straight away. What happens during a game is covered by quitting_asks_while_a_game_runs.
void MainWindowTest::exit_and_the_close_box_end_the_program() {
    QFETCH(bool, close_box);
    Windows w;
    w.window.show();
    QVERIFY(program_ends_after([&] {
        if (close_box) {
            w.window.close();
        } else {
            w.action("mnu_exit")->trigger();
        }
    }));
}

void MainWindowTest::cells_say_what_and_where_they_are() {
    Windows w;
    // The spoken position is worked out from the index: 8 is 6 * 1 + 2, hence guess 2, position 3.
    // Both numbers count from 1, as a player would count them.
    QCOMPARE(w.main("lbl_guess_8")->accessibleName(), QStringLiteral("guess 2, position 3: empty"));
    QCOMPARE(w.main("lbl_result_8")->accessibleName(), QStringLiteral("clue 2.3: empty"));
    QCOMPARE(w.main("lbl_beschikbaar_3")->accessibleName(), QStringLiteral("peg 4: cyan"));
    QCOMPARE(w.main("lbl_result_49")->accessibleName(), QStringLiteral("black clue peg"));
    w.click("cmd_new");
    QCOMPARE(w.main("lbl_guess_1")->accessibleName(), QStringLiteral("guess 1, position 2: red"));
    drop_on(w.main("lbl_result_1"), kBlack);
    QCOMPARE(w.main("lbl_result_1")->accessibleName(), QStringLiteral("clue 1.2: black"));
    // Sweeps over all descendants, hidden ones included, so a button, cell, list or group box
    // added later without an accessible name fails here and is named in the message.
    for (const QWidget* widget : w.window.findChildren<QWidget*>()) {
        if (widget->objectName().startsWith(QStringLiteral("qt_"))) {
            continue;  // Qt's own parts of the menu bar
        }
        if (qobject_cast<const QAbstractButton*>(widget) ||
            qobject_cast<const ColourPanel*>(widget) || qobject_cast<const QComboBox*>(widget) ||
            qobject_cast<const QGroupBox*>(widget)) {
            QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
        }
    }
}

// What a screen reader is told: roles, names, states and actions of the program's own widgets.
void MainWindowTest::screen_readers_see_roles_states_and_actions() {
    Windows w;
    w.window.show();
    // Looks up what assistive technology would get for a widget. The interfaces belong to Qt's
    // accessibility cache, so the test keeps plain pointers and never deletes them.
    const auto iface = [&](const QString& name) {
        QAccessibleInterface* found = QAccessible::queryAccessibleInterface(w.main(name));
        Q_ASSERT(found != nullptr);
        return found;
    };
    QCOMPARE(iface("lbl_guess_0")->role(), QAccessible::Cell);
    QCOMPARE(iface("lbl_next")->role(), QAccessible::StaticText);
    QCOMPARE(iface("lbl_next")->text(QAccessible::Name), QStringLiteral("Next guess"));
    QCOMPARE(iface("StatusBar1_panel1")->role(), QAccessible::StatusBar);
    QCOMPARE(iface("StatusBar1_panel1")->text(QAccessible::Name), w.window.status_text());
    // Positions beyond the fourth lie outside the board of 4 by 6, and so do pegs beyond the sixth.
    for (const char* cut_off : {"lbl_guess_4", "lbl_guess_47", "lbl_code_4", "lbl_beschikbaar_6"}) {
        QVERIFY2(iface(cut_off)->state().invisible, cut_off);
    }
    QVERIFY(!iface("lbl_guess_3")->state().invisible);

    QAccessibleInterface* combo = iface("Combo1");
    QCOMPARE(combo->role(), QAccessible::ComboBox);
    QCOMPARE(combo->text(QAccessible::Name), QStringLiteral("Next guess"));
    // Each relation is a pair of an interface and the kind of relation. There has to be exactly
    // one label, and its object has to be the text beside the list.
    const auto labels = combo->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->object(), w.main("lbl_next"));

    // Out of play a cell offers nothing; in play its keys are its actions, and they run later,
    // from the event loop, as the user's own keys would.
    QVERIFY(iface("lbl_result_0")->actionInterface()->actionNames().isEmpty());
    w.click("cmd_new");
    QAccessibleActionInterface* clue = iface("lbl_result_0")->actionInterface();
    QCOMPARE(clue->actionNames(), QStringList({"Next clue", "White", "Black", "Empty"}));
    // The action is only posted here. The cell is still empty on the next line and turns black
    // once the posted events have been delivered, so a client is never kept waiting for what the
    // action sets off.
    clue->doAction(QStringLiteral("Black"));
    QCOMPARE(w.colour("lbl_result_0"), kEmptyColour);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(w.colour("lbl_result_0"), kBlack);
    QTest::qWait(0);

    w.click("cmd_assign");
    // Its choices are its children too, for a client that chooses among them: each says
    // whether it is the one shown, and chooses itself by its action.
    QCOMPARE(combo->childCount(), 2);
    QAccessibleInterface* computer = combo->child(1);
    QCOMPARE(computer->role(), QAccessible::ListItem);
    QCOMPARE(computer->text(QAccessible::Name), QStringLiteral("Computer"));
    // Clients compare these objects by identity, so asking twice must not create a new one. Parent
    // and index have to lead back to the same place, or navigating from the item would end
    // nowhere.
    QCOMPARE(combo->child(1), computer);  // the same object each time it is asked for
    QCOMPARE(computer->parent(), combo);
    QCOMPARE(combo->indexOfChild(computer), 1);
    QVERIFY(computer->state().selectable);
    QVERIFY(!computer->state().selected);
    computer->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::sendPostedEvents();
    QCOMPARE(w.composer_text(), std::string("Computer"));
    QVERIFY(computer->state().selected);
    QVERIFY(!combo->child(0)->state().selected);
    // The same choice can be made on the list itself, where the action carries the name of the
    // composer. Afterwards the selected state must have moved from one child to the other.
    combo->actionInterface()->doAction(QStringLiteral("Player"));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(w.composer_text(), std::string("Player"));
    QVERIFY(combo->child(0)->state().selected);
    QVERIFY(w.main("cmd_ok")->isEnabled());
    w.click("cmd_ok");
    QAccessibleActionInterface* guess = iface("lbl_guess_4")->actionInterface();
    QVERIFY(guess->actionNames().isEmpty());  // cut off: the board is four wide
    // OK with Player chosen has opened the second row, so cell 6 now offers its colours. With six
    // colours in play the highest action is Colour 6, and Colour 7 must not be offered.
    guess = iface("lbl_guess_6")->actionInterface();
    QVERIFY(guess->actionNames().contains(QStringLiteral("Colour 6")));
    QVERIFY(!guess->actionNames().contains(QStringLiteral("Colour 7")));
    guess->doAction(QStringLiteral("Colour 5"));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(w.colour("lbl_guess_6"), colour_of(w.setup, 5));
    QCOMPARE(w.main("lbl_guess_6")->accessibleName(), QStringLiteral("guess 2, position 1: blue"));
}

// Off by default; on, every colour in play carries its number and a white clue its dark edge,
// drawn where the eye sees them. Off, a white clue still has a grey edge to stand out from the
// empty cells.
void MainWindowTest::colour_numbers_and_white_edges_are_an_option() {
    Windows w;
    w.window.show();
    w.click("cmd_new");
    const auto panel = [&](const QString& name) { return w.main<ColourPanel>(name); };
    // Returns the brightness, 0 to 255, of a pixel one step in from the left side at half height.
    // It is read from the rendered image, so it tests what is painted and not just a flag.
    const auto edge = [&](const QString& name) {
        const QImage image = panel(name)->grab().toImage();
        return qGray(image.pixel(1, image.height() / 2));
    };
    QVERIFY(!w.action("mnu_numbers")->isChecked());
    QCOMPARE(panel("lbl_beschikbaar_2")->cue(), QString());
    // Taken before the option is switched on, for comparison: the edge has to be darker than 0x80
    // without the option and darker than 0x40 with it.
    const int plain_edge = edge("lbl_result_48");

    w.action("mnu_numbers")->trigger();
    QCOMPARE(panel("lbl_beschikbaar_2")->cue(), QStringLiteral("3"));
    QCOMPARE(panel("lbl_guess_3")->cue(), QStringLiteral("4"));  // the first guess, 1 2 3 4
    QCOMPARE(panel("lbl_guess_4")->cue(), QString());
    // Cells 48 and 49 are the white and the black clue peg that answers are taken from, just after
    // the 48 board cells. Only the white one needs a dark edge.
    QVERIFY(panel("lbl_result_48")->outlined());
    QVERIFY(!panel("lbl_result_49")->outlined());
    QVERIFY2(edge("lbl_result_48") < 0x40 && plain_edge < 0x80,
             qPrintable(
                 QStringLiteral("edge %1, before %2").arg(edge("lbl_result_48")).arg(plain_edge)));
    // A peg placed while the option is already on has to get its edge as well, not just those that
    // were there when it was switched.
    drop_on(w.main("lbl_result_0"), kWhite);
    QVERIFY(panel("lbl_result_0")->outlined());

    // A cell that has focus shows a dark ring around a light one.
    w.window.activateWindow();
    // Keyboard focus belongs to the active window, so the ring can only be painted once the window
    // system has activated this one.
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    panel("lbl_result_1")->setFocus();
    const QImage ring = panel("lbl_result_1")->grab().toImage();
    // Counting from the left side, pixel 1 lies in the dark outer ring and pixel 3 in the light
    // inner one. With both, the ring stands out whatever colour the cell has.
    QCOMPARE(qGray(ring.pixel(1, ring.height() / 2)), 0);
    QCOMPARE(qGray(ring.pixel(3, ring.height() / 2)), 255);

    w.action("mnu_numbers")->trigger();
    QCOMPARE(panel("lbl_guess_3")->cue(), QString());
    QVERIFY(!panel("lbl_result_0")->outlined());
}

// Off by default; on, the first guess comes from the table and the proposals from weighing the
// codes, with the same status texts, and the busy pointer goes once the proposal is made.
void MainWindowTest::computermind_may_play_for_the_fewest_guesses() {
    Windows w;
    QAction* fewest = w.action("mnu_fewest");
    QVERIFY(fewest->isCheckable());
    QVERIFY(!fewest->isChecked());
    QVERIFY(!w.flow.fewest_guesses());
    fewest->trigger();
    QVERIFY(w.flow.fewest_guesses());

    w.click("cmd_new");
    // The table is asked for length 4 and 6 colours, and its guess has to be entry 1 of the
    // history.
    QCOMPARE(w.flow.history()[1], first_guess_for(4, 6));
    QCOMPARE(w.window.status_text(), text(texts::kBestFirstGuess));
    drop_on(w.main("lbl_result_0"), kWhite);
    w.click("cmd_assign");
    w.choose("Computer");
    w.click("cmd_ok");
    QCOMPARE(w.flow.guess_count(), 2);
    // The third value is the number of answered guesses. It stays 1 although the history already
    // holds the second guess, so the search repeated below starts from the same position as
    // ComputerMind's own and has to end at the same code.
    const SearchInput input{4, 6, 1, &w.flow.history(), &w.flow.scores()};
    QCOMPARE(w.flow.history()[2], find_fewest_guesses(input).code);
    QCOMPARE(w.window.status_text(),
             text(answers_misfitting(input, w.flow.history()[2]) != 0 ? texts::kLearningGuess
                                                                      : texts::kComputerGuess));
    // A null pointer means that no override is left on the stack. One set for the search and not
    // taken off would leave the busy pointer over the whole program.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);

    fewest->trigger();
    QVERIFY(!w.flow.fewest_guesses());
}

// Around a button or a list, and inside the current tab of the dialog's tab bar.
void MainWindowTest::a_ring_shows_where_focus_is() {
    Windows w;
    w.window.show();
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QWidget* button = w.main("cmd_new");
    button->setFocus();
    QWidget* found = nullptr;
    // Searches every widget of the application, because the ring is not tied to one window: the
    // same object is found again in the dialog further down.
    for (QWidget* widget : QApplication::allWidgets()) {
        found = widget->objectName() == QLatin1String("focus_ring") ? widget : found;
    }
    QVERIFY(found != nullptr);
    // The ring is a sibling of the button, not its child. A child would be clipped to the button
    // and could not be drawn around it.
    QCOMPARE(found->parentWidget(), button->parentWidget());
    QVERIFY(found->isVisible());
    QVERIFY(found->geometry().contains(button->geometry()));
    const QImage image = w.window.grab().toImage();
    // A point two pixels left of the button at half its height, in the coordinates of the window,
    // which is where the ring has to be painted dark.
    const QPoint corner = button->mapTo(&w.window, QPoint(-2, button->height() / 2));
    QVERIFY(qGray(image.pixel(corner)) < 0x30);

    w.action("mnu_dimensions")->trigger();
    w.dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.dialog));
    auto* tabs = w.dlg<QTabBar>("SSTab1_tabs");
    QCOMPARE(QApplication::focusWidget(), tabs);
    // The ring has moved into the dialog along with the focus. There it has to fit inside the
    // first tab, whose rectangle is translated from the tab bar's coordinates to those of the
    // parent they share.
    QCOMPARE(found->parentWidget(), tabs->parentWidget());
    QVERIFY(found->isVisible());
    QVERIFY(tabs->tabRect(0).translated(tabs->pos()).contains(found->geometry()));
}

void MainWindowTest::menu_options_say_whether_they_are_ticked_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("caption");
    QTest::newRow("count") << "mnu_count"
                           << "Show how many codes fit";
    QTest::newRow("numbers") << "mnu_numbers"
                             << "Show colour numbers";
    QTest::newRow("fewest") << "mnu_fewest"
                            << "ComputerMind plays for the fewest guesses";
    QTest::newRow("fitting") << "mnu_fitting"
                             << "Show the codes that fit";
}

// A screen reader adds "checked" to a ticked menu item's name by itself, but is never told that
// an unticked one could be ticked: the name says so. The item keeps its place among the menu's
// items, or the reader takes it for a dead object and says nothing. Switching it says the new
// state.
void MainWindowTest::menu_options_say_whether_they_are_ticked() {
    QFETCH(QString, option);
    QFETCH(QString, caption);
    Windows w;
    w.window.show();
    QAction* action = w.action(option);
    auto* menu = w.window.findChild<QMenu*>(QStringLiteral("mnu_game"));
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(action);
    QAccessibleInterface* items = QAccessible::queryAccessibleInterface(menu);
    QVERIFY(item != nullptr && items != nullptr);
    QCOMPARE(item->role(), QAccessible::MenuItem);
    QCOMPARE(item->parent(), items);
    // The position among the menu's actions must be the index in the accessible tree too, looked
    // up in both directions: from item to index and from index to item.
    const int place = static_cast<int>(menu->actions().indexOf(action));
    QCOMPARE(items->indexOfChild(item), place);
    QCOMPARE(items->child(place), item);

    QCOMPARE(item->text(QAccessible::Name), caption + QStringLiteral(" not checked"));
    QVERIFY(!item->state().checked);
    // The menu closes as an option is chosen by its access key: the new state is announced.
    QWidget* announcer = w.main("board_announcer");
    QStringList announced;
    // An announcement is made by showing a small widget that carries the text as its accessible
    // name, so spying on its Show events records every text in order.
    EventSpy shows(announcer, QEvent::Show, [&] { announced << announcer->accessibleName(); });
    action->trigger();
    QCOMPARE(item->text(QAccessible::Name), caption);
    QVERIFY(item->state().checked);
    QCOMPARE(announced, QStringList{caption + QStringLiteral(" checked")});
    // Chosen again, the list's item leads into its open window, which its close box closes.
    if (option == QLatin1String("mnu_fitting")) {
        // Triggering the item again would not untick it while the list is open, so the window is
        // closed instead, and that has to untick the option and announce the new state just the
        // same.
        w.window.fitting_window()->close();
    } else {
        action->trigger();
    }
    QCOMPARE(item->text(QAccessible::Name), caption + QStringLiteral(" not checked"));
    QCOMPARE(announced, QStringList({caption + QStringLiteral(" checked"),
                                     caption + QStringLiteral(" not checked")}));
}

// Each new status text is announced once: a notification appears under that name, which the
// accessibility bus carries to screen readers.
void MainWindowTest::status_texts_are_announced() {
    Windows w;
    w.window.show();
    // The status panel has its own announcer, separate from board_announcer, and the search starts
    // at the panel so as to find this one.
    auto* announcer = w.main("StatusBar1_panel1")->findChild<QWidget*>("announcer");
    QCOMPARE(QAccessible::queryAccessibleInterface(announcer)->role(), QAccessible::Notification);
    QStringList announced;
    EventSpy shows(announcer, QEvent::Show, [&] { announced << announcer->accessibleName(); });
    w.click("cmd_new");
    drop_on(w.main("lbl_result_0"), kBlack);
    drop_on(w.main("lbl_result_1"), kBlack);  // the same text again: not repeated
    // Two texts for three actions: the first guess, then the clues once. The second black peg
    // leads to the same text and must add nothing.
    QCOMPARE(announced, QStringList({text(texts::kFirstGuess), text(texts::kCluesDone)}));

    // "Thinking" and the proposal come in one command: a screen reader would say the proposal
    // twice, so it hears it once, when the command is done.
    drop_on(w.main("lbl_result_2"), kWhite);
    w.click("cmd_assign");
    w.choose(QStringLiteral("Computer"));
    // Cleared after the choice so that the list holds only what the OK command causes. The text
    // shown while searching must not appear in it.
    announced.clear();
    w.click("cmd_ok");
    QCOMPARE(announced, QStringList({text(texts::kComputerGuess)}));
    QCOMPARE(w.window.status_text(), text(texts::kComputerGuess));
}

// Besides the status line, a screen reader hears each guess as it comes on the board, the
// secret code once found, and the answers to check after a search that found nothing, each
// once.
void MainWindowTest::the_board_announces_what_the_focused_control_does_not_say() {
    Windows w;
    w.window.show();
    QWidget* announcer = w.main("board_announcer");
    QStringList announced;
    EventSpy shows(announcer, QEvent::Show, [&] { announced << announcer->accessibleName(); });
    w.play_to_a_dry_search();
    // Six announcements are fixed and compared word for word below; the seventh explains the
    // contradiction, so it is compared with the text the board itself gives.
    QCOMPARE(announced.size(), 7);
    // The guess composed by dropping pegs is checked as it starts and once it is full.
    QCOMPARE(
        announced.mid(0, 6),
        QStringList(
            {QStringLiteral("Guess 1: yellow, red, magenta, cyan"), QStringLiteral("Player"),
             QStringLiteral("It can still fit the answers"),
             QStringLiteral("It cannot be the code; it leaves at most 20 codes, 20.0 on average"),
             QStringLiteral("Guess 2: yellow, red, magenta, cyan"), QStringLiteral("Computer")}));
    QVERIFY2(announced[6].startsWith(QStringLiteral("These answers cannot all be right")),
             qPrintable(announced[6]));
    // The tooltip of an answer can have several lines, and the reason to check it is the last.
    // Comparing the two keeps the spoken and the shown explanation the same.
    QCOMPARE(announced[6], w.main("lbl_result_0")->toolTip().section('\n', -1));

    // Goes on with a second game on the same window. Four blacks at once make it a win with the
    // first guess, so exactly the guess and the secret are to be heard.
    announced.clear();
    w.trigger("mnu_stop");
    w.click("cmd_new");
    for (int p = 0; p < 4; ++p) {
        drop_on(w.main(layout::indexed("lbl_result", p)), kBlack);
    }
    w.click("cmd_assign");
    QCOMPARE(announced,
             QStringList({QStringLiteral("Guess 1: yellow, red, magenta, cyan"),
                          QStringLiteral("The secret code: yellow, red, magenta, cyan")}));
}

// What a screen reader hears of the board holds from game to game: each game's guesses and
// secret, a contradicted win naming the answer against it, and marks said again once they were
// taken off and put back, but not at every action while they stay.
void MainWindowTest::the_board_announces_each_game_afresh() {
    Windows w;
    w.window.show();
    QWidget* announcer = w.main("board_announcer");
    QStringList announced;
    EventSpy shows(announcer, QEvent::Show, [&] { announced << announcer->accessibleName(); });
    // Puts the clues of guess n on the board, one character for each cell: B for black, W for
    // white and a dot for none. answer(2, "BB..") fills cells 6 and 7 with black, leaves 8 and 9,
    // and clicks Assigned.
    const auto answer = [&w](int n, const char* clues) {
        for (int p = 0; clues[p] != '\0'; ++p) {
            if (clues[p] != '.') {
                drop_on(w.main(layout::indexed("lbl_result", kRowPitch * (n - 1) + p)),
                        clues[p] == 'B' ? kBlack : kWhite);
            }
        }
        w.click("cmd_assign");
    };
    // Composes guess n as the player, each digit being a colour number. compose(2, "1243") puts
    // colours 1, 2, 4 and 3 in cells 6 to 9 and clicks Finished.
    const auto compose = [&w](int n, const char* digits) {
        w.choose("Player");
        w.click("cmd_ok");
        for (int p = 0; digits[p] != '\0'; ++p) {
            drop_on(w.main(layout::indexed("lbl_guess", kRowPitch * (n - 1) + p)),
                    colour_of(w.setup, digits[p] - '0'));
        }
        w.click("cmd_finished");
    };
    const QString first = QStringLiteral("Guess 1: yellow, red, magenta, cyan");

    // An answer no code can get: the first search finds nothing, and the next game's first
    // guess comes with as many guesses on the board as before.
    w.click("cmd_new");
    // Three blacks and a white cannot occur with four positions: when three pegs are right, the
    // fourth has no other place to belong to.
    answer(1, "BBBW");
    w.choose("Computer");
    w.click("cmd_ok");
    QCOMPARE(w.window.status_text(), text(texts::kNoCombinations));
    // Two identical games in a row. The first follows a search that found nothing and the second
    // follows a contradicted win, and in both every text has to be heard again in full, as if
    // nothing had been said before.
    for (int game = 0; game < 2; ++game) {
        announced.clear();
        w.click("cmd_new");
        QCOMPARE(announced, QStringList{first});
        // 5 6 1 2 would have answered guesses 1 and 2 with two whites: the win contradicts
        // both.
        answer(1, "W...");
        compose(2, "1243");
        answer(2, "BB..");
        compose(3, "5612");
        announced.clear();
        answer(3, "BBBB");
        QCOMPARE(announced,
                 QStringList{QStringLiteral(
                     "The secret code: blue, green, yellow, red. The answer to guess 1 "
                     "contradicts the win with guess 3: with that code as the secret it would "
                     "have been 0 black and 2 white. The answer to guess 2 contradicts the win "
                     "with guess 3: with that code as the secret it would have been 0 black and "
                     "2 white.")});
    }

    // The real secret marks two answers, each with its own text: said once, not again with
    // the next action.
    w.click("cmd_new");
    answer(1, "B...");
    compose(2, "1243");
    answer(2, "B...");
    // With this secret both guesses would have earned two whites, so the one black given to each
    // is wrong and both rows are marked. One announcement has to name both.
    w.secret = Code{5, 6, 1, 2};
    w.answer_ok = false;
    announced.clear();
    w.trigger("mnu_secret");
    QCOMPARE(announced.size(), 1);
    QVERIFY2(announced[0].startsWith(QStringLiteral("Guess 1 got 1 black 0 white")),
             qPrintable(announced[0]));
    QVERIFY2(announced[0].contains(QStringLiteral("Guess 2 got 1 black 0 white")),
             qPrintable(announced[0]));
    announced.clear();
    // Choosing a composer updates the board while the marks stay. Only the choice itself may be
    // heard now.
    w.choose("Computer");
    QCOMPARE(announced, QStringList{QStringLiteral("Computer")});
}

// Why to check an answer is a sentence or two: its tooltip wraps them into lines of a readable
// width rather than one line across the screen. (Qt wraps a plain one only once it is wider
// than the screen.)
void MainWindowTest::long_tooltips_wrap() {
    Windows w;
    w.window.show();
    w.click("cmd_new");
    drop_on(w.main("lbl_result_0"), kWhite);
    w.click("cmd_assign");
    w.choose("Player");
    w.click("cmd_ok");
    for (int p = 0; p < 4; ++p) {
        // The colours alternate because p % 2 is 0 or 1, giving 5 6 5 6. It shares nothing with 1
        // 2 3 4, so the win contradicts the white peg given to the first guess.
        drop_on(w.main(layout::indexed("lbl_guess", kRowPitch + p)), colour_of(w.setup, 5 + p % 2));
    }
    w.click("cmd_finished");
    for (int p = 0; p < 4; ++p) {
        drop_on(w.main(layout::indexed("lbl_result", kRowPitch + p)), kBlack);
    }
    w.click("cmd_assign");  // 5 6 5 6 wins, though it would have given 1 2 3 4 nothing
    for (const char* name : {"lbl_result_0", "frm_conflict_0"}) {
        QWidget* target = w.main(name);
        const QString tip = target->toolTip();
        QVERIFY2(tip.contains(QStringLiteral("contradicts the win")), name);
        const QPoint at = target->rect().center();
        // Sends the event Qt produces when the pointer rests on a widget, so the test needs
        // neither a mouse nor the usual delay.
        QHelpEvent help(QEvent::ToolTip, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &help);
        const QWidget* shown = nullptr;
        for (const QWidget* top : QApplication::topLevelWidgets()) {
            // qtooltip_label is the object name Qt gives its own tooltip window. It is a top-level
            // widget and so cannot be found among the children of the target.
            if (top->objectName() == QLatin1String("qtooltip_label") && top->isVisible()) {
                shown = top;
            }
        }
        QVERIFY2(shown != nullptr, name);
        const QFontMetrics metrics(shown->font());
        // The whole text on one line would still fit the screen. Qt would then leave a plain
        // tooltip unwrapped, so the wrapping measured below has to come from the program.
        QVERIFY2(metrics.horizontalAdvance(tip) < shown->screen()->geometry().width(), name);
        // At most two thirds of the single line's length: a text of 900 pixels has to be shown in
        // less than 600. The height of two lines then confirms that the text was wrapped and not
        // cut short.
        QVERIFY2(shown->width() < metrics.horizontalAdvance(tip) * 2 / 3,
                 qPrintable(QStringLiteral("%1: %2 px for %3 px of text")
                                .arg(name)
                                .arg(shown->width())
                                .arg(metrics.horizontalAdvance(tip))));
        QVERIFY2(shown->height() >= 2 * metrics.height(), name);
        QToolTip::hideText();
    }
}

// The delayed hint to use the list still shows, but a screen reader does not hear it once a
// choice is made, nor the choice's own text again at the next choice, nor any delayed text while
// the user is in the window of the codes that fit.
void MainWindowTest::a_delayed_hint_is_not_heard_once_done_or_elsewhere() {
    Windows w;
    w.window.show();
    auto* announcer = w.main("StatusBar1_panel1")->findChild<QWidget*>("announcer");
    QStringList announced;
    EventSpy shows(announcer, QEvent::Show, [&] { announced << announcer->accessibleName(); });
    w.click("cmd_new");
    announced.clear();
    // Fired right after New Game, with the status announcer listening: the instruction to copy the
    // guess is due and nobody has acted yet, so it is both shown and heard.
    fire(w.window.status_timer());
    QCOMPARE(announced, QStringList{text(texts::kCopyGuess)});
    w.click("cmd_assign");
    w.choose("Player");
    fire(w.window.status_timer());
    // The hint arrives after the choice it asks for. It still reaches the status line, but the
    // list of announcements below has no trace of it.
    QCOMPARE(w.window.status_text(), text(texts::kUseCombo));
    w.choose("Computer");
    w.choose("Player");
    QCOMPARE(w.window.status_text(), text(texts::kChooseAndOk));
    // Three texts in all, though the status line has changed more often. Switching from Player to
    // Computer and back leads to the same instruction, which is heard only the first time.
    QCOMPARE(announced, QStringList({text(texts::kCopyGuess), text(texts::kWhoComposes),
                                     text(texts::kChooseAndOk)}));

    w.trigger("mnu_stop");
    w.click("cmd_new");
    w.click("cmd_assign");
    w.trigger("mnu_fitting");
    FittingWindow* fitting = w.window.fitting_window();
    fitting->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fitting));
    announced.clear();
    // Now the window of fitting codes is active when the hint falls due. The main window's status
    // line has to take the text while its announcer stays silent.
    fire(w.window.status_timer());
    QCOMPARE(w.window.status_text(), text(texts::kUseCombo));
    QCOMPARE(announced, QStringList());
}

void MainWindowTest::the_dimensions_drop_a_game_without_a_word_of_it_data() {
    QTest::addColumn<QString>("ending");
    QTest::newRow("won and copied") << QStringLiteral("won");
    QTest::newRow("abandoned") << QStringLiteral("abandoned");
    QTest::newRow("no code fits") << QStringLiteral("dry");
}

// The dialog's OK empties the board: the status line then says nothing of the game dropped, and
// the window coming back does not make a screen reader hear again what was said of it.
void MainWindowTest::the_dimensions_drop_a_game_without_a_word_of_it() {
    QFETCH(QString, ending);
    Windows w;
    w.window.show();
    // Switched on so that the count in the status bar takes part and has its chance to be
    // announced wrongly.
    w.trigger("mnu_count");
    if (ending == QLatin1String("dry")) {
        w.play_to_a_dry_search();
    } else {
        w.click("cmd_new");
        for (int p = 0; p < 4; ++p) {
            drop_on(w.main(layout::indexed("lbl_result", p)), kBlack);
        }
        if (ending == QLatin1String("won")) {
            w.click("cmd_assign");
            w.trigger("mnu_copy");
            QCOMPARE(w.window.status_text(), text(texts::kGameCopied));
        } else {
            w.trigger("mnu_stop");
            QCOMPARE(w.window.status_text(), text(texts::kAbandoned));
        }
    }
    // Declared before the spies, which hold a reference to it, so it is destroyed after them. All
    // announcers of the window write to this one list, and any text too many shows up whichever of
    // them said it.
    QStringList announced;
    std::vector<std::unique_ptr<EventSpy>> spies;
    for (Announcer* announcer : w.window.findChildren<Announcer*>()) {
        spies.push_back(std::make_unique<EventSpy>(
            announcer, QEvent::Show,
            [&announced, announcer] { announced << announcer->accessibleName(); }));
    }
    w.trigger("mnu_dimensions");
    QVERIFY(!w.window.isVisible());
    w.dlg<QPushButton>("cmd_ok")->click();
    QVERIFY(w.window.isVisible());
    QCOMPARE(w.window.status_text(), text(texts::kClickNewGame));
    QCOMPARE(announced, QStringList({text(texts::kClickNewGame)}));
    // A delayed text of the dropped game must not follow later, so the timer has to be at rest as
    // well.
    QVERIFY(!w.window.status_timer().isActive());
}

void MainWindowTest::a_double_click_takes_a_peg_back_in_the_row_in_play() {
    Windows w;
    w.window.show();
    w.click("cmd_new");
    drop_on(w.main("lbl_result_2"), kBlack);
    QTest::mouseDClick(w.main("lbl_result_2"), Qt::LeftButton);
    QCOMPARE(w.colour("lbl_result_2"), kEmptyColour);
    w.click("cmd_assign");
    // The only clue peg was taken back before Assigned, so the answer recorded is 0 and not 10.
    // The board's colour alone would not show that the flow agrees.
    QCOMPARE(w.flow.scores()[1], 0);
    w.choose("Player");
    w.click("cmd_ok");
    for (int p = 0; p < 4; ++p) {
        drop_on(w.main(layout::indexed("lbl_guess", 6 + p)), colour_of(w.setup, 3));
    }
    QVERIFY(w.main("cmd_finished")->isEnabled());
    QTest::mouseDClick(w.main("lbl_guess_8"), Qt::LeftButton);
    QCOMPARE(w.colour("lbl_guess_8"), kEmptyColour);
    // Taking back one peg makes the row incomplete again, and Finished has to be disabled along
    // with it.
    QVERIFY(!w.main("cmd_finished")->isEnabled());
    QTest::mouseDClick(w.main("lbl_guess_0"), Qt::LeftButton);  // a played guess stays
    QCOMPARE(w.colour("lbl_guess_0"), colour_of(w.setup, 1));
}

// The command is enabled only while there is an assigned answer to correct: not before a game, nor
// while the first guess awaits its clues, and no longer once the game is stopped.
void MainWindowTest::an_answer_is_corrected_from_the_menu_or_its_row() {
    Windows w;
    w.window.show();
    QVERIFY(!w.action("mnu_correct")->isEnabled());
    w.click("cmd_new");
    QVERIFY(!w.action("mnu_correct")->isEnabled());
    drop_on(w.main("lbl_result_0"), kWhite);
    w.click("cmd_assign");
    QVERIFY(w.action("mnu_correct")->isEnabled());

    w.trigger("mnu_correct");  // cancelled
    // The dialog was offered for guess 1, but no correction has been set in the fixture yet, so
    // this counts as a cancel and the score stays at one white.
    QCOMPARE(w.corrections_offered, std::vector<int>{1});
    QCOMPARE(w.flow.scores()[1], 1);
    w.correction = CorrectedAnswer{1, 20};
    // The cell clicked holds no peg. Any cell of an answered row opens the correction, and the row
    // decides which guess it is about.
    QTest::mouseDClick(w.main("lbl_result_3"), Qt::LeftButton);
    QCOMPARE(w.corrections_offered.back(), 1);
    QCOMPARE(w.flow.scores()[1], 20);
    // A corrected answer is laid out anew: the score 20 gives blacks in the first two cells, and
    // the rest of the row is emptied. The white peg of the old answer must be gone.
    QCOMPARE(w.colour("lbl_result_1"), kBlack);
    QCOMPARE(w.colour("lbl_result_2"), kEmptyColour);
    QCOMPARE(w.window.status_text(), text(texts::kAnswerCorrected));
    QVERIFY(
        w.main("lbl_result_0")->toolTip().contains(QStringLiteral("fit the answers up to here")));
    QCOMPARE(w.main("lbl_result_0")->accessibleDescription(), w.main("lbl_result_0")->toolTip());

    w.answer_ok = true;
    w.trigger("mnu_stop");
    QVERIFY(!w.action("mnu_correct")->isEnabled());
    QVERIFY(w.main("lbl_result_0")->toolTip().isEmpty());
}

// Opens the actual dialog on its own, without the main window, and fills it in through its spin
// boxes. The existing score 12 of guess 2 has to appear as one black and two whites.
void MainWindowTest::the_real_correction_dialog_refuses_impossible_answers() {
    Scores scores{};
    scores[2] = 12;
    QString refused;
    answer_modal<AnswerDialog>([&](AnswerDialog* dialog) {
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        QCOMPARE(dialog->findChild<QSpinBox*>("answer_guess")->value(), 2);
        QCOMPARE(dialog->findChild<QSpinBox*>("answer_blacks")->value(), 1);
        QCOMPARE(dialog->findChild<QSpinBox*>("answer_whites")->value(), 2);
        dialog->findChild<QSpinBox*>("answer_blacks")->setValue(3);
        dialog->findChild<QSpinBox*>("answer_whites")->setValue(1);  // impossible
        // What is seen while the dialog is open is kept in a variable and compared after it has
        // closed. Taking the white away makes the answer possible again, and OK then yields 30.
        if (!buttons->button(QDialogButtonBox::Ok)->isEnabled()) {
            refused = QStringLiteral("refused");
        }
        dialog->findChild<QSpinBox*>("answer_whites")->setValue(0);
        buttons->button(QDialogButtonBox::Ok)->click();
    });
    const auto answer = ask_with_answer_dialog(nullptr, {2, 3, 4, scores, GuessColours{}, QRect()});
    QCOMPARE(refused, QStringLiteral("refused"));
    QVERIFY(answer.has_value());
    QCOMPARE(answer->guess, 2);
    QCOMPARE(answer->score, Score{30});

    // Cancelling yields an empty optional and not a score of 0, which would be a valid answer
    // without any pegs.
    answer_modal<AnswerDialog>([](AnswerDialog* dialog) { dialog->reject(); });
    QVERIFY(
        !ask_with_answer_dialog(nullptr, {1, 3, 4, scores, GuessColours{}, QRect()}).has_value());
}

// Both answers of the contradictory game are outlined, and the row without an answer is not. The
// outlines have to vanish with New Game, when the rows become empty.
void MainWindowTest::a_dry_search_marks_the_answers_to_check_until_new_game() {
    Windows w;
    w.window.show();
    w.play_to_a_dry_search();
    QCOMPARE(w.window.status_text(), text(texts::kNoCombinations));
    for (const char* mark : {"frm_conflict_0", "frm_conflict_1"}) {
        QVERIFY(w.main(mark)->isVisible());
        QVERIFY(w.main(mark)->toolTip().contains(QStringLiteral("cannot all be right")));
    }
    QVERIFY(w.main("lbl_result_6")->toolTip().contains(QStringLiteral("guess 2")));
    QVERIFY(!w.main("frm_conflict_2")->isVisible());
    w.click("cmd_new");
    QVERIFY(!w.main("frm_conflict_0")->isVisible());
}

void MainWindowTest::the_count_panel_is_off_until_switched_on() {
    Windows w;
    w.window.show();
    QVERIFY(!w.action("mnu_count")->isChecked());
    QVERIFY(!w.main("StatusBar1_panel2")->isVisible());
    QCOMPARE(w.main("StatusBar1_panel1")->width(), w.main("StatusBar1")->width());
    w.click("cmd_new");
    w.action("mnu_count")->trigger();
    QVERIFY(w.main("StatusBar1_panel2")->isVisible());
    // Before the first answer every code is possible: six colours in four positions make 6 * 6 * 6
    // * 6 = 1296.
    QCOMPARE(w.main<QLabel>("StatusBar1_panel2")->text(), QStringLiteral("1296 codes fit"));
    QVERIFY(w.main("StatusBar1_panel1")->geometry().right() <
            w.main("StatusBar1_panel2")->geometry().left());
    drop_on(w.main("lbl_result_0"), kBlack);
    w.click("cmd_assign");
    // Entry 0 is the count after the first answer. The expected text is computed with the
    // program's own counting and wording, so the test checks that the panel is brought up to date
    // and not the figure as such.
    QCOMPARE(w.main<QLabel>("StatusBar1_panel2")->text(),
             describe_remaining(
                 counts_up_to_each_answer({4, 6, 1, &w.flow.history(), &w.flow.scores()})[0]));
    w.action("mnu_count")->trigger();
    QVERIFY(!w.main("StatusBar1_panel2")->isVisible());
}

// The outlines of a dry search, its tooltips and the count go when the game is lost, and the
// board the dialog's OK empties shows none of them.
void MainWindowTest::marks_and_counts_leave_with_a_lost_game() {
    Windows w;
    w.window.show();
    w.action("mnu_count")->trigger();
    w.play_to_a_dry_search();
    QVERIFY(w.main("frm_conflict_0")->isVisible());
    // Two guesses are on the board after the dry search, so rows 2 to 5 use up the remaining four
    // of six. Each is 5 5 5 5 and answered with nothing, which can never be a win.
    for (int row = 2; row < 6; ++row) {
        w.choose("Player");
        w.click("cmd_ok");
        for (int p = 0; p < 4; ++p) {
            drop_on(w.main(layout::indexed("lbl_guess", 6 * row + p)), colour_of(w.setup, 5));
        }
        w.click("cmd_finished");
        w.click("cmd_assign");
    }
    QCOMPARE(
        w.window.status_text(),
        QStringLiteral("Oh noo... Trevolin didn't message to find the code within 6 guesses."));
    // Goes over all eight possible rows, not only the six in play, as the dialog could bring
    // further rows into view. Called twice: after the loss itself and after the dialog has emptied
    // the board.
    const auto nothing_left = [&w] {
        for (int row = 0; row < kMaxGuesses; ++row) {
            QVERIFY2(!w.main(layout::indexed("frm_conflict", row))->isVisibleTo(&w.window),
                     qPrintable(QString::number(row)));
            QCOMPARE(w.main(layout::indexed("lbl_result", 6 * row))->toolTip(), QString());
        }
        QCOMPARE(w.main<QLabel>("StatusBar1_panel2")->text(), QString());
    };
    nothing_left();
    w.trigger("mnu_dimensions");
    w.dlg<QPushButton>("cmd_ok")->click();
    QVERIFY(w.window.isVisible());
    nothing_left();
}

void MainWindowTest::colour_numbers_read_on_every_colour_data() {
    QTest::addColumn<QColor>("colour");
    const Palette palette = default_palette();
    for (int k = 1; k <= kPaletteSize; ++k) {
        QTest::addRow("default colour %d", k) << ColourPanel::to_qcolor(palette[k], {});
    }
    // A fixed seed gives the same numbers on every run, so a row that fails can be run again. Each
    // component lies between 0 and 255.
    QRandomGenerator random(23);
    for (int i = 0; i < 24; ++i) {
        const QColor colour(random.bounded(256), random.bounded(256), random.bounded(256));
        QTest::addRow("redefined %s", qPrintable(colour.name())) << colour;
    }
}

// Every digit is drawn in an ink of at least 4.5:1 against its cell, measured on the pixels
// drawn: the digit's most contrasting pixel is its ink.
void MainWindowTest::colour_numbers_read_on_every_colour() {
    QFETCH(QColor, colour);
    Windows w;
    w.window.show();
    ColourPanel* cell = w.window.cell(CellArray::Pegs, 0);
    cell->set_colour(ColourPanel::from_qcolor(colour));
    for (int digit = 1; digit <= kMaxColours; ++digit) {
        cell->set_cue(QString::number(digit));
        const QImage image = cell->grab().toImage();
        const QRect inside = cell->contentsRect();
        // The corner of the contents has no digit on it and serves as the background. Comparing it
        // with the colour that was set makes sure the contrast is measured against the right fill.
        const ColourValue fill = ColourPanel::from_qcolor(image.pixelColor(inside.topLeft()));
        QCOMPARE(fill, ColourPanel::from_qcolor(colour));
        // Starts at 1.0, the ratio of a colour with itself, so a digit that is not drawn at all
        // fails. The softened pixels along a digit's edge lower nothing, because only the highest
        // ratio counts.
        double best = 1.0;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                best = std::max(
                    best, contrast_ratio(fill, ColourPanel::from_qcolor(image.pixelColor(x, y))));
            }
        }
        QVERIFY2(best >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3:1")
                                             .arg(digit)
                                             .arg(colour.name())
                                             .arg(best, 0, 'f', 2)));
    }
}

// Two guesses answered, 1234 with one white and 5566 with nothing.
void play_two_answers(Windows& w) {
    w.window.show();
    w.click("cmd_new");
    drop_on(w.main("lbl_result_0"), kWhite);
    w.click("cmd_assign");
    w.choose("Player");
    w.click("cmd_ok");
    for (int p = 0; p < 4; ++p) {
        drop_on(w.main(layout::indexed("lbl_guess", 6 + p)), colour_of(w.setup, 5 + p / 2));
    }
    w.click("cmd_finished");
    w.click("cmd_assign");
}

// Its warning has room from the start, it shows the pegs of the guess it is about, and it
// stands clear of the board.
void MainWindowTest::the_answer_dialog_keeps_its_size_beside_the_board() {
    Windows w;
    w.real_answer_dialog = true;
    play_two_answers(w);
    // Findings are collected as text and compared after the dialog has closed. A QCOMPARE in here
    // would return from the callback alone, skipping the reject below and leaving the dialog open.
    QStringList seen;
    answer_modal<AnswerDialog>([&](AnswerDialog* dialog) {
        const QSize size = dialog->size();
        const QRect frame = dialog->frameGeometry();
        for (const char* part : {"frm_speelveld", "frm_result"}) {
            const QWidget* board = w.main(part);
            // Both rectangles are in screen coordinates: the board's parts are mapped to global
            // positions, and the dialog's frame includes its title bar and borders.
            if (frame.intersects(QRect(board->mapToGlobal(QPoint(0, 0)), board->size()))) {
                seen << QStringLiteral("covers ") + part;
            }
        }
        const auto pegs = [&] {
            QList<ColourValue> colours;
            for (int p = 0; p < 4; ++p) {
                colours << dialog->findChild<ColourPanel*>(layout::indexed("lbl_answer_peg", p))
                               ->colour();
            }
            return colours;
        };
        // The dialog opens at the latest answered guess, the second. Changing the number to 1 has
        // to replace all four pegs at once.
        if (pegs() != QList<ColourValue>{colour_of(w.setup, 5), colour_of(w.setup, 5),
                                         colour_of(w.setup, 6), colour_of(w.setup, 6)}) {
            seen << QStringLiteral("not the pegs of guess 2");
        }
        dialog->findChild<QSpinBox*>("answer_guess")->setValue(1);
        if (pegs() != QList<ColourValue>{colour_of(w.setup, 1), colour_of(w.setup, 2),
                                         colour_of(w.setup, 3), colour_of(w.setup, 4)}) {
            seen << QStringLiteral("not the pegs of guess 1");
        }
        // Four whites and three blacks are more pegs than there are positions, so the warning has
        // to appear without changing the size taken when the dialog opened.
        dialog->findChild<QSpinBox*>("answer_whites")->setValue(4);
        dialog->findChild<QSpinBox*>("answer_blacks")->setValue(3);
        if (dialog->findChild<QLabel*>("answer_problem")->text().isEmpty()) {
            seen << QStringLiteral("no warning");
        }
        if (dialog->size() != size) {
            seen << QStringLiteral("resized with the warning");
        }
        dialog->reject();
    });
    w.trigger("mnu_correct");
    QCOMPARE(seen, QStringList{});
}

void MainWindowTest::the_answer_dialog_answers_by_its_own_buttons_data() {
    QTest::addColumn<int>("blacks");
    QTest::addColumn<int>("whites");
    QTest::addColumn<bool>("ok");
    // Guess 2 starts with the score 0, so 0 afterwards means that nothing was changed. That
    // applies to the refused rows and to the cancelled one.
    QTest::addColumn<int>("recorded");  // the score of guess 2 afterwards
    QTest::newRow("all black") << 4 << 0 << true << 40;
    QTest::newRow("all white") << 0 << 4 << true << 4;
    QTest::newRow("as many pegs as positions") << 2 << 2 << true << 22;
    QTest::newRow("three black, one white, refused") << 3 << 1 << true << 0;
    QTest::newRow("more pegs than positions, refused") << 3 << 2 << true << 0;
    QTest::newRow("cancelled") << 1 << 1 << false << 0;
}

// The dialog's own OK and Cancel, clicked, after the pegs are typed in.
void MainWindowTest::the_answer_dialog_answers_by_its_own_buttons() {
    QFETCH(int, blacks);
    QFETCH(int, whites);
    QFETCH(bool, ok);
    QFETCH(int, recorded);
    Windows w;
    w.real_answer_dialog = true;
    play_two_answers(w);
    bool refused = false;
    answer_modal<AnswerDialog>([&](AnswerDialog* dialog) {
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        for (const auto& [name, value] :
             {std::pair{"answer_blacks", blacks}, {"answer_whites", whites}}) {
            auto* spin = dialog->findChild<QSpinBox*>(name);
            spin->setFocus();
            // Selects what the field contains, so that the typed digit replaces it instead of
            // being added to it. Tab then leaves the field and commits the value, as it would for
            // a user.
            QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(spin, QString::number(value));
            QTest::keyClick(spin, Qt::Key_Tab);
        }
        QPushButton* button = buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        // Only OK is ever disabled. When it is, the dialog is left by Cancel, or the command that
        // opened it would never return.
        refused = !button->isEnabled();
        if (refused) {
            button = buttons->button(QDialogButtonBox::Cancel);
        }
        QTest::mouseClick(button, Qt::LeftButton);
    });
    w.trigger("mnu_correct");
    QCOMPARE(refused, recorded == 0 && ok);
    QCOMPARE(int(w.flow.scores()[2]), recorded);
    // Four blacks given to the second guess mean that it was the secret, so a correction can win
    // the game after the fact. With any other answer the flow still waits for a composer.
    if (recorded == 40) {
        QCOMPARE(w.flow.state(), GameState::Idle);
        QCOMPARE(w.window.status_text(), text(texts::kWon));
    } else {
        QCOMPARE(w.flow.state(), GameState::ChoosingComposer);
    }
}

// The main window is hidden while the dialog is up; F1 there opens the help at the dialog.
void MainWindowTest::f1_in_the_dialog_opens_the_help_at_its_section() {
    Windows w;
    w.window.show();
    w.trigger("mnu_dimensions");
    QVERIFY(w.dialog.isVisible());
    QTest::keyClick(&w.dialog, Qt::Key_F1);
    QVERIFY(w.window.help_viewer() != nullptr);
    QVERIFY(w.window.help_viewer()->isVisible());
    QVERIFY(!w.window.isVisible());
    QTextBrowser* browser = w.window.help_viewer()->browser();
    // A position greater than 0 shows that the help did not open at its beginning. The text block
    // just inside the top left corner then has to be the heading of the dialog's section.
    QVERIFY(browser->verticalScrollBar()->value() > 0);
    QCOMPARE(browser->cursorForPosition(QPoint(8, 8)).block().text(),
             QStringLiteral("Game dimensions"));
    w.window.help_viewer()->close();
}

void MainWindowTest::quitting_asks_while_a_game_runs_data() {
    QTest::addColumn<bool>("exit");  // else the close box
    QTest::addColumn<bool>("game");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("quits");
    // Six rows: both ways of quitting, each with no game, a confirmed question and a declined one.
    // Only the declined one keeps the program running, and without a game no question is counted.
    for (const bool exit : {true, false}) {
        const char* how = exit ? "Exit" : "close box";
        QTest::addRow("%s, no game", how) << exit << false << false << 0 << true;
        QTest::addRow("%s, a game, OK", how) << exit << true << true << 1 << true;
        QTest::addRow("%s, a game, Cancel", how) << exit << true << false << 1 << false;
    }
}

void MainWindowTest::quitting_asks_while_a_game_runs() {
    QFETCH(bool, exit);
    QFETCH(bool, game);
    QFETCH(bool, ok);
    QFETCH(int, questions);
    QFETCH(bool, quits);
    Windows w;
    w.window.show();
    if (game) {
        w.click("cmd_new");
    }
    w.answer_ok = ok;
    // Queued so that it runs inside exec below. Quitting only has an effect on an event loop that
    // is already running.
    QTimer::singleShot(0, [&w, exit] {
        if (exit) {
            w.action("mnu_exit")->trigger();
        } else {
            w.window.close();
        }
    });
    // The program goes on unless it quits before this; the guard stops with this row.
    QTimer guard;
    guard.setSingleShot(true);
    // The exit code only has to differ from 0, the code of a normal quit. After 300 ms it ends the
    // loop for the row in which the player chose to go on.
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    guard.start(300);
    QCOMPARE(QCoreApplication::exec() == 0, quits);
    QCOMPARE(w.questions, questions);
    QCOMPARE(w.window.isVisible(), !quits);
}

// Reads the digits on the dialog's pegs for guess 2 and then guess 1, which gives 5 5 6 6 and 1 2
// 3 4. With the option off, a dialog opened later has to show none.
void MainWindowTest::the_answer_dialog_shows_the_colour_numbers_as_the_board_does() {
    Windows w;
    w.real_answer_dialog = true;
    w.action("mnu_numbers")->setChecked(true);
    play_two_answers(w);
    QStringList cues;
    answer_modal<AnswerDialog>([&](AnswerDialog* dialog) {
        for (const int guess : {2, 1}) {
            dialog->findChild<QSpinBox*>("answer_guess")->setValue(guess);
            for (int p = 0; p < 4; ++p) {
                const auto* peg =
                    dialog->findChild<ColourPanel*>(layout::indexed("lbl_answer_peg", p));
                cues << peg->cue();
            }
        }
        dialog->reject();
    });
    w.trigger("mnu_correct");
    QCOMPARE(cues, QStringList({"5", "5", "6", "6", "1", "2", "3", "4"}));

    w.action("mnu_numbers")->setChecked(false);
    cues.clear();
    answer_modal<AnswerDialog>([&](AnswerDialog* dialog) {
        cues << dialog->findChild<ColourPanel*>(layout::indexed("lbl_answer_peg", 0))->cue();
        dialog->reject();
    });
    w.trigger("mnu_correct");
    QCOMPARE(cues, QStringList{QString()});
}

// Each peg's number in the list is black or white as on the board: black on yellow and cyan.
void MainWindowTest::the_list_writes_colour_numbers_in_the_boards_ink() {
    Windows w;
    w.window.show();
    w.action("mnu_numbers")->setChecked(true);
    w.click("cmd_new");
    w.trigger("mnu_fitting");
    const QListWidget* list = w.window.fitting_window()->list();
    QSet<int> colours_seen;
    for (int row = 0; row < list->count(); ++row) {
        // The item keeps its code as a string of digits, one for each peg. The icon is a single
        // image of all pegs, so its width divided by the number of digits is the space for one.
        const QString digits = list->item(row)->data(Qt::UserRole).toString();
        if (digits.isEmpty()) {
            continue;  // the line that tells how many more fit
        }
        const QImage image = list->item(row)->icon().pixmap(list->iconSize()).toImage();
        const int pitch = image.width() / digits.size();
        for (int p = 0; p < digits.size(); ++p) {
            const int k = digits.mid(p, 1).toInt();
            const ColourValue fill = colour_of(w.setup, k);
            // The expected ink comes from the same function the board uses. The opposite colour is
            // counted too, since a digit in the wrong ink would otherwise go unnoticed.
            const QRgb ink = readable_ink(fill) == kBlack ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
            const QRgb wrong = readable_ink(fill) == kBlack ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
            int inked = 0;
            int other = 0;
            // The middle of the peg, inside its rim.
            for (int y = image.height() / 4; y < image.height() * 3 / 4; ++y) {
                // Takes the middle half of each peg: with a pitch of 20, peg 1 is examined from x
                // = 25 to 34. This keeps the rim out of the count, where pixels of the other ink
                // may be legitimate.
                for (int x = p * pitch + pitch / 4; x < p * pitch + pitch * 3 / 4; ++x) {
                    inked += image.pixel(x, y) == ink;
                    other += image.pixel(x, y) == wrong;
                }
            }
            QVERIFY2(inked > 0 && other == 0,
                     qPrintable(QStringLiteral("row %1, peg %2 (colour %3): %4 of its ink, %5 of "
                                               "the other")
                                    .arg(row)
                                    .arg(p + 1)
                                    .arg(k)
                                    .arg(inked)
                                    .arg(other)));
            colours_seen.insert(k);
        }
    }
    // Without this the test would also pass on an empty list, or on one whose codes show only a
    // few of the colours.
    QVERIFY(colours_seen.contains(1) && colours_seen.contains(6));  // yellow and cyan
}

namespace {

// Opens one of the windows that stand beside the main window and returns where it stands,
// frame included.
QRect opened_beside(Windows& w, const QString& which) {
    QRect seen;
    if (which == "correction") {
        answer_modal<AnswerDialog>([&](AnswerDialog* dialog) {
            seen = dialog->frameGeometry();
            dialog->reject();
        });
        w.trigger("mnu_correct");
    } else if (which == "secret") {
        answer_modal<SecretDialog>([&](SecretDialog* dialog) {
            seen = dialog->frameGeometry();
            dialog->reject();
        });
        w.trigger("mnu_secret");
    } else if (which == "list") {
        w.trigger("mnu_fitting");
        seen = w.window.fitting_window()->frameGeometry();
        w.trigger("mnu_fitting");
    } else {
        w.window.show_help();
        seen = w.window.help_viewer()->frameGeometry();
        w.window.help_viewer()->close();
    }
    return seen;
}

// Both switches are set before the game starts, so that the commands for the correction and the
// secret open the actual dialogs, whose position is to be measured.
void play_two_answers_with_the_real_dialogs(Windows& w) {
    w.real_answer_dialog = true;
    w.real_secret_dialog = true;
    play_two_answers(w);
}

// Unites the guesses and the answers in screen coordinates. The union is the smallest rectangle
// around both, so a gap between them counts as board. The empty rectangle it starts from adds
// nothing.
QRect board_on_screen(const Windows& w) {
    QRect board;
    for (const char* part : {"frm_speelveld", "frm_result"}) {
        const QWidget* frame = w.main(part);
        board |= QRect(frame->mapToGlobal(QPoint(0, 0)), frame->size());
    }
    return board;
}

}  // namespace

void MainWindowTest::every_window_stands_beside_the_main_window_data() {
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("edge");
    for (const char* which : {"correction", "secret", "list", "help"}) {
        for (const char* edge : {"left", "right", "top", "bottom"}) {
            QTest::addRow("%s, main window at the %s edge", which, edge) << which << edge;
        }
    }
}

// Each window leaves all of the main window in view where the screen has room beside it.
void MainWindowTest::every_window_stands_beside_the_main_window() {
    QFETCH(QString, which);
    QFETCH(QString, edge);
    Windows w;
    play_two_answers_with_the_real_dialogs(w);
    const QRect screen = w.window.screen()->availableGeometry();
    if (screen.width() < 1600 || screen.height() < 1000) {
        QSKIP("needs a screen of at least 1600 x 1000, as the wide-screen run gives");
    }
    const QSize size = w.window.frameGeometry().size();
    const int middle_x = screen.left() + (screen.width() - size.width()) / 2;
    const int middle_y = screen.top() + (screen.height() - size.height()) / 2;
    // QRect::right and bottom are the last pixel inside, hence the + 1. On a screen from 0 with a
    // width of 1600, right is 1599, and a window 400 wide has to start at 1200 to touch the edge.
    const QPoint at = edge == "left"    ? QPoint(screen.left(), middle_y)
                      : edge == "right" ? QPoint(screen.right() + 1 - size.width(), middle_y)
                      : edge == "top"   ? QPoint(middle_x, screen.top())
                                        : QPoint(middle_x, screen.bottom() + 1 - size.height());
    w.window.move(at);
    // A window manager may put the window elsewhere. The checks below mean something only if it
    // really stands at the chosen edge.
    QCOMPARE(w.window.frameGeometry().topLeft(), at);
    const QRect seen = opened_beside(w, which);
    QVERIFY2(screen.contains(seen), qPrintable(QStringLiteral("%1 x %2 at %3, %4")
                                                   .arg(seen.width())
                                                   .arg(seen.height())
                                                   .arg(seen.x())
                                                   .arg(seen.y())));
    QVERIFY(!seen.intersects(w.window.frameGeometry()));
}

// The list is open when the dialog comes up and the board goes to its largest size. The main
// window returns bigger, so the place that was free beside it may not be any more and the list has
// to be placed again.
void MainWindowTest::the_list_comes_back_beside_the_main_window_when_the_board_grows() {
    Windows w;
    w.window.show();
    const QRect screen = w.window.screen()->availableGeometry();
    if (screen.width() < 1600 || screen.height() < 1000) {
        QSKIP("needs a screen of at least 1600 x 1000, as the wide-screen run gives");
    }
    w.trigger("mnu_fitting");
    const FittingWindow* list = w.window.fitting_window();
    QVERIFY(!list->frameGeometry().intersects(w.window.frameGeometry()));
    w.trigger("mnu_dimensions");
    set_dimensions(w, 8, 8, 6);
    w.dlg<QPushButton>("cmd_ok")->click();
    QVERIFY(list->isVisible());
    QVERIFY(screen.contains(list->frameGeometry()));
    QVERIFY(!list->frameGeometry().intersects(w.window.frameGeometry()));
}

void MainWindowTest::on_a_small_screen_a_window_leaves_the_board_in_view_data() {
    QTest::addColumn<QString>("which");
    for (const char* which : {"correction", "secret", "list"}) {
        QTest::newRow(which) << which;
    }
}

// With no room beside the main window, a window covers as little of the guesses and answers as
// any place on the screen would; the list, narrow enough, covers none of them.
void MainWindowTest::on_a_small_screen_a_window_leaves_the_board_in_view() {
    QFETCH(QString, which);
    Windows w;
    play_two_answers_with_the_real_dialogs(w);
    const QRect screen = w.window.screen()->availableGeometry();
    const QSize size = w.window.frameGeometry().size();
    // Centred horizontally and put against the top, so there is no room above. That leaves left,
    // right and below to be looked at before the test goes on.
    w.window.move(screen.left() + (screen.width() - size.width()) / 2, screen.top());
    const QRect main = w.window.frameGeometry();
    const QRect seen = opened_beside(w, which);
    if (main.left() - screen.left() >= seen.width() ||
        screen.right() - main.right() >= seen.width() ||
        screen.bottom() - main.bottom() >= seen.height()) {
        QSKIP("the screen has room beside the main window, as it has but in the small-screen run");
    }
    QVERIFY(screen.contains(seen));
    const QRect board = board_on_screen(w);
    const auto covered = [&](QRect r) {
        const QRect both = r.intersected(board);
        return both.isEmpty() ? 0 : both.width() * both.height();
    };
    // Tries every position at which the whole window fits the screen and keeps the smallest
    // covered area. Starting from the actual place means the result can never be larger than it,
    // so equality below proves that no place is better.
    int least = covered(seen);
    for (int y = screen.top(); y + seen.height() <= screen.bottom() + 1; ++y) {
        for (int x = screen.left(); x + seen.width() <= screen.right() + 1; ++x) {
            least = std::min(least, covered(QRect(QPoint(x, y), seen.size())));
        }
    }
    QCOMPARE(covered(seen), least);
    if (which == "list") {
        QCOMPARE(covered(seen), 0);
    }
}

// Its usual size has room on neither side of the main window centred on a laptop's screen.
void MainWindowTest::on_a_laptop_screen_the_help_narrows_to_stand_beside() {
    Windows w;
    w.window.show();
    const QRect screen = w.window.screen()->availableGeometry();
    const QSize size = w.window.frameGeometry().size();
    w.window.move(screen.left() + (screen.width() - size.width()) / 2,
                  screen.top() + (screen.height() - size.height()) / 2);
    // Never shown; it only provides the size the help has when nothing restricts it.
    HelpViewer usual;
    const int room = (screen.width() - size.width()) / 2;
    // The test needs a width between two limits. With 450 pixels on each side, a help of 560
    // qualifies: it does not fit as it is, but three quarters of it, 420, does. At 440 it would
    // fit unchanged, and at 640 even 480 would be too wide.
    if (usual.width() <= room || usual.width() * 3 / 4 > room) {
        QSKIP("the help has room beside the main window or none, unlike in the laptop-screen run");
    }
    const QRect seen = opened_beside(w, "help");
    QVERIFY(screen.contains(seen));
    QVERIFY(!seen.intersects(w.window.frameGeometry()));
    QVERIFY(w.window.help_viewer()->width() < usual.width());
    // Only the width gives way. The height has to be the usual one, so a window shrunk in both
    // directions fails here.
    QCOMPARE(w.window.help_viewer()->height(), usual.height());
}

// The board's cells, the colour slots of the dimensions dialog and the cells and pegs of the
// secret dialog are one size, so that a colour looks the same wherever it is put.
void MainWindowTest::a_peg_cell_is_one_size_on_the_board_and_in_both_dialogs() {
    Windows w;
    play_two_answers_with_the_real_dialogs(w);
    const QSize cell = w.main("lbl_guess_0")->size();
    QCOMPARE(cell, QSize(33, 33));
    QCOMPARE(w.main("lbl_code_0")->size(), cell);
    QCOMPARE(w.main("lbl_beschikbaar_0")->size(), cell);
    QCOMPARE(w.dlg("lbl_selected_0")->size(), cell);
    QCOMPARE(w.dlg("lbl_selected_8")->size(), cell);
    QSize secret_cell;
    QSize secret_peg;
    // The sizes are copied out while the dialog is open and compared after it has been rejected
    // and the command has returned.
    answer_modal<SecretDialog>([&](SecretDialog* dialog) {
        secret_cell = dialog->cell(0)->size();
        secret_peg = dialog->peg(1)->size();
        dialog->reject();
    });
    w.trigger("mnu_secret");
    QCOMPARE(secret_cell, cell);
    QCOMPARE(secret_peg, cell);
}

// Supplies main, which creates the application object the widgets need and runs the slots. The
// class is declared in a source file and not in a header, so the code moc generates for it has to
// be included below.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
