// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The commands for after the game on the real windows: the real secret code, the window of the
// codes that fit, the guess check while composing and copying the game.
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QSlider>
#include <QTest>

#include "analysis.h"
#include "colour_words.h"
#include "layout_helpers.h"
#include "record_writer.h"
#include "texts.h"
#include "windows_fixture.h"
#include "wording.h"

using namespace trevolin;
using namespace trevolin::testing;

namespace {

// The answer given to the row being answered: 'B' black, 'W' white, '.' none.
void answer(Windows& w, const QString& clues) {
    // Guesses count from 1 and board rows from 0, so the guess awaiting its answer lies on row
    // guess_count() - 1. A row starts every kRowPitch cells: guess 3 is on row 2, whose first clue
    // cell is lbl_result_12.
    const int row = w.flow.guess_count() - 1;
    for (int p = 0; p < clues.size(); ++p) {
        // A dot leaves its cell untouched but still takes up a position, so "B..." drops one peg
        // and skips three cells. A letter other than 'B' drops a white peg.
        if (clues[p] != '.') {
            drop_on(w.main(layout::indexed("lbl_result", kRowPitch * row + p)),
                    clues[p] == 'B' ? kBlack : kWhite);
        }
    }
    w.click("cmd_assign");
}

// Fills the row below the last counted guess. A guess being composed is not counted until Finished
// is clicked, so its row is guess_count() with nothing subtracted, unlike in answer(). Composing
// again before Finished drops onto the same row.
void compose(Windows& w, const char* digits) {
    for (int p = 0; digits[p] != '\0'; ++p) {
        drop_on(w.main(layout::indexed("lbl_guess", kRowPitch * w.flow.guess_count() + p)),
                colour_of(w.setup, digits[p] - '0'));
    }
}

// 1 2 3 4 answered, then each further guess composed and answered: "5566:BW..".
void play(Windows& w, const QStringList& moves) {
    // New Game puts ComputerMind's first guess on the board, so the first move has nothing before
    // its colon and goes straight to the answer. Later moves need a composer chosen first, as
    // ":BB.." and then "5566:BW.." show.
    w.click("cmd_new");
    for (const QString& move : moves) {
        const QString guess = move.section(':', 0, 0);
        if (!guess.isEmpty()) {
            // Always the player composes here, so no search runs between the answers. A test can
            // therefore record answers that contradict each other and still reach the guess it
            // wants.
            w.choose("Player");
            w.click("cmd_ok");
            compose(w, guess.toLatin1().constData());
            w.click("cmd_finished");
        }
        answer(w, move.section(':', 1));
    }
}

// Positions past the last digit stay zero, so "123" gives 1, 2, 3 and then zeros. Comparisons with
// a guess in the history cover the whole array, the unused positions included.
Code code(const char* digits) {
    Code c{};
    for (int p = 0; digits[p] != '\0'; ++p) {
        c[p] = static_cast<std::uint8_t>(digits[p] - '0');
    }
    return c;
}

// The length has to be passed in because a Code has room for the longest code; without it a short
// code would read with trailing zeros.
QString digits(Code code, int length) {
    QString text;
    for (int p = 0; p < length; ++p) {
        text += QString::number(code[p]);
    }
    return text;
}

// Rows count from 0, so a mark on guess 3 is reported as 2. Every row the board can have is looked
// at, also those past the guess limit in force. isVisibleTo() asks whether the frame would show
// with the window, so the result does not depend on the window being on screen itself.
QList<int> marked_rows(const Windows& w) {
    QList<int> rows;
    for (int r = 0; r < kMaxGuesses; ++r) {
        if (w.main(layout::indexed("frm_conflict", r))->isVisibleTo(&w.window)) {
            rows << r;
        }
    }
    return rows;
}

QStringList listed(const Windows& w) {
    return w.listed_codes();
}

// Worked out anew from the flow's recorded answers at each call, so a list that missed an answer,
// a correction or a new game would differ from it.
QStringList expected_list(const Windows& w) {
    return w.codes_that_fit(w.flow.recorded_answers());
}

}  // namespace

class AfterGameTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test of its own. Each one builds its own Windows as a
    // local, so none starts from a game or an open list left by another.
    void the_menu_offers_the_commands_with_access_keys();
    void a_revealed_secret_marks_the_wrong_answers_and_corrects_them_all();
    void cancelling_the_secret_or_the_correction_changes_nothing();
    void after_a_loss_the_secret_marks_but_does_not_correct();
    void the_marks_go_with_stop_new_game_and_the_dimensions();
    void a_correction_from_the_secret_lets_a_dry_search_go_on();
    void a_correction_by_hand_keeps_the_other_wrong_answers_marked();
    void the_real_dialog_takes_the_code_by_keys_and_mouse();
    void the_real_dialogs_cancel_changes_nothing();
    void the_list_follows_answers_corrections_and_new_games();
    void the_list_goes_with_the_main_window_and_its_close_box_unchecks_it();
    void the_list_marks_what_computermind_proposes_next();
    void a_proposal_beyond_the_first_hundred_follows_them();
    void every_option_toggled_while_the_list_is_open();
    void entering_the_list_reads_its_current_row();
    void the_guess_check_shows_on_finished_and_the_count_panel();
    void copying_puts_the_game_on_the_clipboard();
};

void AfterGameTest::the_menu_offers_the_commands_with_access_keys() {
    Windows w;
    auto* menu = w.window.findChild<QMenu*>(QStringLiteral("mnu_game"));
    QStringList captions;
    for (QAction* action : menu->actions()) {
        // Name and caption are joined so that a caption on the wrong action fails too. The
        // ampersand stands before the access key, which is why its place in the text matters.
        captions << action->objectName() + "=" + action->text();
    }
    QVERIFY(captions.contains("mnu_secret=&Enter the secret code..."));
    QVERIFY(captions.contains("mnu_fitting=Show the codes that f&it"));
    QVERIFY(captions.contains("mnu_copy=Cop&y the game"));
    QVERIFY(w.action("mnu_fitting")->isCheckable());
    QVERIFY(!w.action("mnu_fitting")->isChecked());
    QCOMPARE(w.action("mnu_copy")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    QVERIFY(!w.action("mnu_secret")->isEnabled());
    QVERIFY(!w.action("mnu_copy")->isEnabled());
    w.click("cmd_new");
    // A first guess on the board is enough to copy the game, but the secret can only be held
    // against answers, so its command waits for the first one.
    QVERIFY(!w.action("mnu_secret")->isEnabled());
    QVERIFY(w.action("mnu_copy")->isEnabled());
    answer(w, "B...");
    QVERIFY(w.action("mnu_secret")->isEnabled());
}

void AfterGameTest::a_revealed_secret_marks_the_wrong_answers_and_corrects_them_all() {
    Windows w;
    w.window.show();
    // Secret 1356: 1234 should have had 1 black 1 white, 5566 1 black 1 white.
    play(w, {":BB..", "5566:BW..", "1536:BWWW"});
    w.secret = code("1356");
    // Declines the offer to correct, so that the marks can be seen while the recorded scores stay
    // as they were. Guess 2 got 1 black 1 white, just what 1356 gives, and is left out of the
    // message and the marks.
    w.answer_ok = false;
    w.trigger("mnu_secret");
    QCOMPARE(w.secret_questions, 1);
    QCOMPARE(w.secret_said.back(),
             std::string("Guess 1 got 2 black 0 white; with this code it should have had 1 black "
                         "1 white\nGuess 3 got 1 black 3 white; with this code it should have had "
                         "2 black 2 white"));
    QCOMPARE(marked_rows(w), (QList<int>{0, 2}));
    QVERIFY(w.main("lbl_result_12")->toolTip().contains("Guess 3 got 1 black 3 white"));
    QVERIFY(w.main("lbl_result_12")->accessibleDescription().contains("should have had"));
    QCOMPARE(w.window.status_text(), text(texts::kSecretDiffers));
    // The correction question is counted apart from the request for the secret: each has been
    // asked once by now.
    QCOMPARE(w.questions, 1);
    // A score is ten times the blacks plus the whites, so 20 is 2 black 0 white, the answer first
    // given.
    QCOMPARE(int(w.flow.scores()[1]), 20);

    w.secret = code("1356");
    w.answer_ok = true;
    w.trigger("mnu_secret");
    QCOMPARE(w.questions, 2);
    QCOMPARE(int(w.flow.scores()[1]), 11);
    QCOMPARE(int(w.flow.scores()[3]), 22);
    QVERIFY(marked_rows(w).isEmpty());
    QCOMPARE(w.window.status_text(), text(texts::kAnswerCorrected));
    // The board shows the corrected pegs, blacks first.
    QCOMPARE(w.colour("lbl_result_12"), kBlack);
    // Guess 3 starts at cell 12, so its corrected 2 black 2 white fills cells 12 and 13 with black
    // and 14 and 15 with white.
    QCOMPARE(w.colour("lbl_result_14"), kWhite);
    QCOMPARE(w.flow.state(), GameState::ChoosingComposer);

    // With both answers corrected the same secret now agrees with all three, so there is nothing
    // to offer and the count of questions stays at 2.
    w.secret = code("1356");
    w.trigger("mnu_secret");
    QCOMPARE(w.window.status_text(), text(texts::kSecretAgrees));
    QCOMPARE(w.questions, 2);
}

void AfterGameTest::cancelling_the_secret_or_the_correction_changes_nothing() {
    Windows w;
    w.window.show();
    play(w, {":BB.."});
    const QString status = w.window.status_text();
    // An empty secret is how the fixture reports a cancelled dialog. No correction may be offered
    // after it, and status, marks and score must stay as they were.
    w.secret.reset();
    w.trigger("mnu_secret");
    QCOMPARE(w.secret_questions, 1);
    QCOMPARE(w.questions, 0);
    QVERIFY(marked_rows(w).isEmpty());
    QCOMPARE(w.window.status_text(), status);
    QCOMPARE(int(w.flow.scores()[1]), 20);
}

void AfterGameTest::after_a_loss_the_secret_marks_but_does_not_correct() {
    Windows w;
    // A limit of 3 guesses makes the third answer below end the game as a loss.
    w.dlg<QSlider>("sld_guesses")->setValue(3);
    w.window.apply_dimensions();
    w.window.show();
    // No code fits these answers: the first leaves only colours 5 and 6, and such a code would
    // share at least two pegs with 5566. The game still reaches its limit because the player
    // composes guesses 2 and 3.
    play(w, {":....", "5566:B...", "1536:...."});
    QCOMPARE(
        w.window.status_text(),
        QStringLiteral("Oh noo... Trevolin didn't message to find the code within 3 guesses."));
    QVERIFY(w.action("mnu_secret")->isEnabled());
    QVERIFY(!w.action("mnu_correct")->isEnabled());
    w.secret = code("1356");
    w.trigger("mnu_secret");
    // 1356 would have given 11, 11 and 22 where 0, 10 and 0 were recorded, so all three rows are
    // marked. The game is over, so no correction is offered and the scores stay.
    QCOMPARE(marked_rows(w), (QList<int>{0, 1, 2}));
    QCOMPARE(w.questions, 0);
    QCOMPARE(int(w.flow.scores()[1]), 0);
    // The dimensions dialog's OK takes the lost game, and its marks, off the board.
    w.trigger("mnu_dimensions");
    w.dlg<QPushButton>("cmd_ok")->click();
    QVERIFY(marked_rows(w).isEmpty());
    QCOMPARE(w.main("lbl_result_0")->toolTip(), QString());
}

void AfterGameTest::the_marks_go_with_stop_new_game_and_the_dimensions() {
    Windows w;
    w.window.show();
    play(w, {":BB.."});
    w.answer_ok = false;
    w.secret = code("1356");
    w.trigger("mnu_secret");
    QCOMPARE(marked_rows(w), QList<int>{0});
    // answer_ok answers the question about stopping as well as the one about correcting, so it has
    // to be true again before Stop.
    w.answer_ok = true;
    w.trigger("mnu_stop");
    QVERIFY(marked_rows(w).isEmpty());
    QVERIFY(!w.action("mnu_secret")->isEnabled());
    QVERIFY(!w.action("mnu_copy")->isEnabled());

    // A won game, its record copied away by the dimensions dialog's OK.
    play(w, {":BBBB"});
    QVERIFY(w.action("mnu_copy")->isEnabled());
    w.trigger("mnu_dimensions");
    w.dlg<QPushButton>("cmd_ok")->click();
    QVERIFY(!w.action("mnu_copy")->isEnabled());
    QVERIFY(!w.action("mnu_secret")->isEnabled());

    w.first_guess = code("1234");
    play(w, {":BB.."});
    // The player is now composing guess 2. The secret can be entered in this state too, and it
    // marks the answer already given to guess 1.
    w.choose("Player");
    w.click("cmd_ok");
    // One refusal serves twice: it declines the correction now and Stop further down, so the game
    // and its mark both remain.
    w.answer_ok = false;
    w.secret = code("1356");
    w.trigger("mnu_secret");
    QCOMPARE(marked_rows(w), QList<int>{0});
    // Stop declined keeps them; after a loss or a dry search New Game takes them.
    w.trigger("mnu_stop");
    QCOMPARE(marked_rows(w), QList<int>{0});
}

void AfterGameTest::a_correction_from_the_secret_lets_a_dry_search_go_on() {
    Windows w;
    w.window.show();
    w.play_to_a_dry_search();
    QCOMPARE(w.window.status_text(), text(texts::kNoCombinations));
    QVERIFY(w.action("mnu_secret")->isEnabled());
    w.secret = code("1562");
    w.trigger("mnu_secret");
    // 1562 gives 1 black 1 white for each of the two guesses, so both answers are replaced at once
    // and the search has codes to choose from again.
    QCOMPARE(int(w.flow.scores()[1]), 11);
    QCOMPARE(int(w.flow.scores()[2]), 11);
    // The correction takes the game from its dry end back to the choice of composer: New Game is
    // off, OK is on, and OK then brings guess 3.
    QVERIFY(!w.main("cmd_new")->isEnabled());
    QVERIFY(w.main("cmd_ok")->isEnabled());
    w.click("cmd_ok");
    QCOMPARE(w.flow.guess_count(), 3);
    QCOMPARE(w.flow.state(), GameState::AwaitingClues);

    // And New Game after a dry search clears what the secret marked.
    Windows again;
    again.window.show();
    again.play_to_a_dry_search();
    again.answer_ok = false;
    again.secret = code("1562");
    again.trigger("mnu_secret");
    QCOMPARE(marked_rows(again), (QList<int>{0, 1}));
    again.click("cmd_new");
    QVERIFY(marked_rows(again).isEmpty());
}

void AfterGameTest::a_correction_by_hand_keeps_the_other_wrong_answers_marked() {
    Windows w;
    w.window.show();
    play(w, {":BB..", "5566:BW..", "1536:BWWW"});
    w.answer_ok = false;
    w.secret = code("1356");
    w.trigger("mnu_secret");
    QCOMPARE(marked_rows(w), (QList<int>{0, 2}));
    // Names guess 3 and its new score of 2 black 2 white. The double-click that opens the
    // correction must land on that guess's row, which begins at cell 12.
    w.correction = CorrectedAnswer{3, 22};
    QTest::mouseDClick(w.main("lbl_result_12"), Qt::LeftButton);
    QCOMPARE(int(w.flow.scores()[3]), 22);
    // The secret entered earlier still counts after the correction. Guess 3 now agrees with it and
    // loses its mark and its note, while guess 1, recorded as 20 where 1356 gives 11, keeps both.
    QCOMPARE(marked_rows(w), QList<int>{0});
    QVERIFY(w.main("lbl_result_0")->toolTip().contains("should have had 1 black 1 white"));
    QVERIFY(!w.main("lbl_result_12")->toolTip().contains("should have had"));
}

void AfterGameTest::the_real_dialog_takes_the_code_by_keys_and_mouse() {
    Windows w;
    w.real_secret_dialog = true;
    w.action("mnu_numbers")->setChecked(true);
    w.window.show();
    play(w, {":BB.."});
    w.answer_ok = true;
    QString said;
    // Starts as true so that the check after the dialog fails if the handler never ran.
    bool ok_before_whole = true;
    // The handler is set up before the menu command, because a modal dialog holds up trigger()
    // until it is closed.
    answer_modal<SecretDialog>([&](SecretDialog* dialog) {
        QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        ok_before_whole = ok->isEnabled();
        QCOMPARE(dialog->cell(0)->accessibleName(),
                 QStringLiteral("secret code, position 1: empty"));
        // A key, a drop, a click on a colour and a step: 1 3 5 6.
        QTest::keyClick(dialog->cell(0), Qt::Key_1);
        drop_on(dialog->cell(1), colour_of(w.setup, 3));
        // The click names a colour but no position; it fills position 3, the first still empty
        // after the key and the drop.
        QTest::mouseClick(dialog->peg(5), Qt::LeftButton);
        // Minus on an empty cell steps back to the last colour, 6, which completes 1 3 5 6.
        QTest::keyClick(dialog->cell(3), Qt::Key_Minus);
        QCOMPARE(dialog->cell(0)->cue(), QStringLiteral("1"));
        QVERIFY(dialog->cell(3)->accessibleName().startsWith("secret code, position 4: "));
        // The text is read before OK is clicked, while the dialog and its label are still there.
        said = dialog->findChild<QLabel*>(QStringLiteral("lbl_secret_result"))->text();
        ok->click();
    });
    w.trigger("mnu_secret");
    QVERIFY(!ok_before_whole);
    QCOMPARE(said, QStringLiteral("Guess 1 got 2 black 0 white; with this code it should have "
                                  "had 1 black 1 white"));
    QCOMPARE(int(w.flow.scores()[1]), 11);
    QCOMPARE(w.questions, 1);
}

void AfterGameTest::the_real_dialogs_cancel_changes_nothing() {
    Windows w;
    w.real_secret_dialog = true;
    w.window.show();
    play(w, {":BB.."});
    answer_modal<SecretDialog>([](SecretDialog* dialog) {
        for (int p = 0; p < 4; ++p) {
            // 2 2 2 2 is a whole code that disagrees with the answer: against 1234 it gives 1
            // black, not 2. Had Cancel passed it on, row 0 would be marked and a correction
            // offered.
            QTest::keyClick(dialog->cell(p), Qt::Key_2);
        }
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    });
    w.trigger("mnu_secret");
    QVERIFY(marked_rows(w).isEmpty());
    QCOMPARE(w.questions, 0);
    QCOMPARE(int(w.flow.scores()[1]), 20);
}

void AfterGameTest::the_list_follows_answers_corrections_and_new_games() {
    Windows w;
    w.window.show();
    // Room on the right: the list goes there, beside the main window and not over it.
    w.window.move(w.window.screen()->availableGeometry().topLeft());
    w.trigger("mnu_fitting");
    FittingWindow* list = w.window.fitting_window();
    QVERIFY(list->isVisible());
    QCOMPARE(listed(w), QStringList{});
    QCOMPARE(list->findChild<QLabel*>("lbl_fitting")->text(),
             QStringLiteral("No game on the board"));
    QVERIFY(list->frameGeometry().left() > w.window.frameGeometry().right());
    QCOMPARE(list->frameGeometry().top(), w.window.frameGeometry().top());

    w.click("cmd_new");
    QCOMPARE(listed(w), expected_list(w));
    // Four positions of six colours make 1,296 codes. The list shows the first hundred and one
    // line for the other 1,196, which is also why its size is 101 after the last New Game.
    QCOMPARE(listed(w).last(), QStringLiteral("... and 1196 more"));
    answer(w, "BW..");
    QCOMPARE(listed(w), expected_list(w));
    QCOMPARE(list->findChild<QLabel*>("lbl_fitting")->text(),
             describe_remaining(fitting_list(w.flow.snapshot(), w.flow.next_proposal()).total) +
                 QLatin1Char('\n') +
                 describe_next(fitting_list(w.flow.snapshot(), w.flow.next_proposal())));
    // Guess 1 becomes 0 black 4 white: all four colours are right and none is in its place.
    w.correction = CorrectedAnswer{1, 4};
    w.trigger("mnu_correct");
    QCOMPARE(listed(w), expected_list(w));
    QCOMPARE(listed(w).size(), 9);  // the derangements of 1 2 3 4
    // Each row reads as its colours; 2 1 4 3, what ComputerMind proposes next, says so too, and
    // is the row the list is entered at.
    const auto names = [&w](const char* digits) {
        QStringList names;
        for (const char* d = digits; *d != '\0'; ++d) {
            names << colour_words(colour_of(w.setup, *d - '0'));
        }
        return names.join(QStringLiteral(", "));
    };
    QCOMPARE(list->list()->item(1)->data(Qt::AccessibleTextRole).toString(), names("2341"));
    // An ordinary row shows its code as pegs and has no text of its own. The words are there only
    // for a screen reader, and only the proposal's row adds the visible "next".
    QCOMPARE(list->list()->item(1)->text(), QString());
    QCOMPARE(list->list()->item(0)->data(Qt::AccessibleTextRole).toString(),
             names("2143") + QStringLiteral(": ComputerMind's next proposal"));
    QCOMPARE(list->list()->item(0)->text(), QStringLiteral("next"));
    QCOMPARE(list->list()->currentRow(), 0);
    w.trigger("mnu_stop");
    QCOMPARE(listed(w), QStringList{});
    w.click("cmd_new");
    QCOMPARE(listed(w).size(), 101);
}

void AfterGameTest::the_list_goes_with_the_main_window_and_its_close_box_unchecks_it() {
    Windows w;
    w.window.show();
    w.trigger("mnu_fitting");
    FittingWindow* list = w.window.fitting_window();
    play(w, {":BBBB"});
    // Four blacks leave the guess itself as the one code that fits, and the list stays filled
    // after the win.
    QCOMPARE(listed(w), QStringList{"1234"});
    w.trigger("mnu_dimensions");
    QVERIFY(!list->isVisible());
    w.dlg<QSlider>("sld_secretcode")->setValue(3);
    w.dlg<QPushButton>("cmd_ok")->click();
    QVERIFY(list->isVisible());
    QCOMPARE(listed(w), QStringList{});
    // Opened from the menu it takes the keyboard, and Escape hands it back.
    w.action("mnu_fitting")->setChecked(false);
    w.trigger("mnu_fitting");
    // The window system hands over activation through the event loop, so these checks wait for it
    // instead of comparing at once.
    QTRY_COMPARE(QApplication::activeWindow(), list);
    QCOMPARE(QApplication::focusWidget(), list->list());
    QTest::keyClick(list->list(), Qt::Key_Escape);
    QTRY_COMPARE(QApplication::activeWindow(), &w.window);
    QVERIFY(list->isVisible());
    // Chosen again while it is open, the item leads back into it and leaves it open.
    const QPoint placed = list->pos();
    w.trigger("mnu_fitting");
    // Triggering a checked item would normally uncheck it, so this makes sure the item still tells
    // the truth about the open list.
    QVERIFY(w.action("mnu_fitting")->isChecked());
    QVERIFY(list->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), list);
    QCOMPARE(QApplication::focusWidget(), list->list());
    QCOMPARE(list->pos(), placed);
    list->close();
    QVERIFY(!w.action("mnu_fitting")->isChecked());
    QVERIFY(!list->isVisible());
    w.trigger("mnu_fitting");
    QVERIFY(list->isVisible());
}

// 1 3 2 5 answered with one black: 1111, 1114, 1116 and 1141 fit first, but each repeats a
// colour three times, so ComputerMind proposes 1144, the list's fifth row.
void AfterGameTest::the_list_marks_what_computermind_proposes_next() {
    Windows w;
    w.first_guess = code("1325");
    w.window.show();
    w.trigger("mnu_fitting");
    FittingWindow* list = w.window.fitting_window();
    w.click("cmd_new");
    // The first guess has no answer yet, so there is no next proposal to mark.
    QCOMPARE(w.marked_codes(), QStringList{});
    answer(w, "B...");
    QCOMPARE(w.marked_codes(), QStringList{QStringLiteral("1144 next")});
    // Rows count from 0, so the fifth code is row 4.
    QCOMPARE(list->list()->currentRow(), 4);
    QCOMPARE(listed(w).first(), QStringLiteral("1111"));
    QVERIFY(list->findChild<QLabel*>("lbl_fitting")
                ->text()
                .endsWith(QStringLiteral("\nComputerMind would propose the code marked next")));
    QCOMPARE(list->list()->accessibleName(),
             QStringLiteral("Codes that fit: 108 codes fit. ComputerMind would propose the code "
                            "marked next"));
    w.choose("Computer");
    w.click("cmd_ok");
    // The mark is a promise: the code marked as next is the one ComputerMind plays when it is
    // chosen as composer.
    QCOMPARE(w.flow.history()[2], code("1144"));
    // Its answer is still to come, and the proposal after it with it.
    QCOMPARE(w.marked_codes(), QStringList{});
    QCOMPARE(list->findChild<QLabel*>("lbl_fitting")->text(),
             describe_remaining(fitting_list(w.flow.snapshot(), w.flow.next_proposal()).total));
}

// 1 2 3 4 5 6 answered 1 black 1 white at 6 x 8 leaves 15,750 codes, and the first that repeats
// no colour three times is the 165th.
void AfterGameTest::a_proposal_beyond_the_first_hundred_follows_them() {
    Windows w;
    w.dlg<QSlider>("sld_colours")->setValue(8);
    w.dlg<QSlider>("sld_guesses")->setValue(8);
    w.dlg<QSlider>("sld_secretcode")->setValue(6);
    w.window.apply_dimensions();
    w.first_guess = code("123456");
    w.window.show();
    w.trigger("mnu_fitting");
    FittingWindow* list = w.window.fitting_window();
    w.click("cmd_new");
    answer(w, "BW....");
    QCOMPARE(listed(w), expected_list(w));
    QCOMPARE(listed(w).size(), 101);
    // The widget holds a hundred codes, the line for the rest and then the proposal, 102 rows in
    // all. listed_codes() leaves the added proposal out and so gives 101.
    QCOMPARE(list->list()->count(), 102);
    const QListWidgetItem* proposal = list->list()->item(101);
    QCOMPARE(list->list()->currentItem(), proposal);
    QCOMPARE(proposal->text(), QStringLiteral("next, code 165"));
    QVERIFY(proposal->data(Qt::AccessibleTextRole)
                .toString()
                .endsWith(QStringLiteral(": ComputerMind's next proposal")));
    // The row keeps its code's digits as data, since its text tells only the place. They are read
    // before the next guess, which takes the mark off the list.
    const QString marked = proposal->data(Qt::UserRole).toString();
    w.choose("Computer");
    w.click("cmd_ok");
    QCOMPARE(digits(w.flow.history()[2], 6), marked);
}

// Each option of the Game menu, switched on and off while the list is open, leaves it open on
// the same codes; colour numbers redraw its pegs, and the mode marks its own proposal.
void AfterGameTest::every_option_toggled_while_the_list_is_open() {
    Windows w;
    w.first_guess = code("1325");
    w.window.show();
    w.trigger("mnu_fitting");
    FittingWindow* list = w.window.fitting_window();
    w.click("cmd_new");
    answer(w, "B...");
    const QStringList codes = listed(w);
    // Draws the first row's icon afresh at each call, so a picture taken with an option on can be
    // compared with the plain one from before.
    const auto pegs = [list] {
        const QListWidgetItem* first = list->list()->item(0);
        return first->icon().pixmap(list->list()->iconSize()).toImage();
    };
    const QImage plain = pegs();
    for (const char* option : {"mnu_count", "mnu_numbers", "mnu_fewest"}) {
        // On and then off, so that each option is tried by itself and the next starts from the
        // defaults.
        for (const bool on : {true, false}) {
            w.action(option)->setChecked(on);
            QVERIFY2(list->isVisible(), option);
            QVERIFY2(w.action("mnu_fitting")->isChecked(), option);
            QCOMPARE(listed(w), codes);
            const std::optional<Code> next = w.flow.next_proposal();
            QVERIFY(next.has_value());
            const FittingList fitting = fitting_list(w.flow.snapshot(), w.flow.next_proposal());
            // Playing for the fewest guesses may propose a code that does not fit. Such a code has
            // no place in the list, and then no row is marked.
            const QStringList marked = fitting.next_place
                                           ? QStringList{digits(*next, 4) + QStringLiteral(" next")}
                                           : QStringList{};
            QCOMPARE(w.marked_codes(), marked);
            QCOMPARE(pegs() != plain, w.action("mnu_numbers")->isChecked());
        }
    }
    // Playing for the fewest guesses, ComputerMind proposes another code here than by default.
    w.action("mnu_fewest")->setChecked(true);
    // Holds whether the mode marks another code or none at all; switching it off must bring 1144
    // back.
    QVERIFY(w.marked_codes() != QStringList{QStringLiteral("1144 next")});
    w.action("mnu_fewest")->setChecked(false);
    QCOMPARE(w.marked_codes(), QStringList{QStringLiteral("1144 next")});
}

// A one-row list, 3 1 2 after 1 2 3 and 2 3 1 both got three white pegs, tells its count in its
// name and is entered at its row; a screen reader hears both (atspi_client_test hears the row).
void AfterGameTest::entering_the_list_reads_its_current_row() {
    Windows w;
    w.dlg<QSlider>("sld_colours")->setValue(3);
    w.dlg<QSlider>("sld_secretcode")->setValue(3);
    w.window.apply_dimensions();
    w.first_guess = code("123");
    w.window.show();
    // Three whites for 1 2 3 leave only 2 3 1 and 3 1 2, and three whites for 2 3 1 rule out that
    // code itself.
    play(w, {":WWW", "231:WWW"});
    w.trigger("mnu_fitting");
    FittingWindow* list = w.window.fitting_window();
    QCOMPARE(listed(w), QStringList{QStringLiteral("312")});
    QCOMPARE(list->list()->accessibleName(),
             QStringLiteral("Codes that fit: 1 code fits. ComputerMind would propose the code "
                            "marked next"));
    QTRY_VERIFY(list->list()->hasFocus());
    QCOMPARE(list->list()->currentRow(), 0);
}

void AfterGameTest::the_guess_check_shows_on_finished_and_the_count_panel() {
    Windows w;
    w.window.show();
    w.action("mnu_count")->setChecked(true);
    play(w, {":BW.."});
    auto* panel = w.main<QLabel>("StatusBar1_panel2");
    // Kept to compare with at the end: the check of the guess borrows this panel while the player
    // composes and must give the count back.
    const QString count = panel->text();
    w.choose("Player");
    w.click("cmd_ok");
    // One peg is not a whole guess, so the check can only say whether some code starting this way
    // still fits.
    compose(w, "1");
    QCOMPARE(w.main("cmd_finished")->toolTip(), QStringLiteral("It can still fit the answers"));
    QCOMPARE(panel->text(), QStringLiteral("Can still fit"));
    // Goes over the same row, since Finished has not been clicked. 1356 shares 1 black 1 white
    // with 1234, just as answered, so it fits.
    compose(w, "1356");
    const QString full = describe_check(w.flow.check_composed_guess());
    QVERIFY(full.startsWith("It fits the answers; it leaves at most "));
    QCOMPARE(w.main("cmd_finished")->toolTip(), full);
    QCOMPARE(w.main("cmd_finished")->accessibleDescription(), full);
    QVERIFY(panel->text().startsWith("Fits: at most "));
    QVERIFY(w.main("StatusBar1_panel1")->geometry().right() < panel->geometry().left());
    w.click("cmd_finished");
    QCOMPARE(w.main("cmd_finished")->toolTip(), QString());
    // Guess 2 is on the board but not answered, so the number of codes that fit is the same as
    // before composing.
    QCOMPARE(panel->text(), count);
}

void AfterGameTest::copying_puts_the_game_on_the_clipboard() {
    Windows w;
    w.window.show();
    // Keyboard shortcuts reach only the active window, and some platforms let only the active
    // window set the clipboard.
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    // The first answer is true for the secret 1356, so the winning code agrees with both answers
    // and the record ends with 1 code that fits.
    play(w, {":BW..", "1356:BBBB"});
    QGuiApplication::clipboard()->clear();
    w.trigger("mnu_copy");
    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied, write_record(w.flow.snapshot(), w.setup));
    QVERIFY(copied.startsWith("Trevolin game: 4 positions, 6 colours, up to 6 guesses\n"));
    QVERIFY(copied.contains(QStringLiteral("Guess 1: ")));
    QVERIFY(copied.contains(QStringLiteral(" (1 2 3 4) - 1 black 1 white - ")));
    QVERIFY(copied.contains(QStringLiteral(" (1 3 5 6) - 4 black 0 white - 1 code fits")));
    QVERIFY(copied.endsWith("Trevolin found the secret code with guess 2.\n"));
    QCOMPARE(w.window.status_text(), text(texts::kGameCopied));

    // Emptied again, so that the text compared next can only have come from the shortcut.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&w.window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

// Supplies main() with a QApplication. The moc file has to be included below because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(AfterGameTest)
#include "after_game_test.moc"
