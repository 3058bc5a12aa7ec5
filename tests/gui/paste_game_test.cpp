// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pasting a game, or dropping its text, on the real main window.
#include <QAccessible>
#include <QClipboard>
#include <QMenuBar>
#include <QMimeData>
#include <QSlider>
#include <QTest>

#include <random>

#include "german_record.h"
#include "layout_helpers.h"
#include "paste_game.h"
#include "record_writer.h"
#include "texts.h"
#include "windows_fixture.h"

using namespace trevolin;
using namespace trevolin::testing;

namespace {

// Drives the real main window through pasting: a test fills the clipboard, triggers the paste
// command or sends a drop, then reads the outcome from the game flow and the widgets. Each test
// builds its own Windows fixture, so the clipboard is what they share, and tests that paste from
// it fill or clear it first. board_of and recorded flatten a window into comparable values, which
// lets a test show that a refused text changed nothing or that a copied game comes back the same
// in a second window.
void put_on_clipboard(const QByteArray& bytes) {
    // Raw bytes under text/plain, rather than setText, so that a test can offer text that is not
    // valid UTF-8. The clipboard takes ownership of the object.
    auto* mime = new QMimeData;
    mime->setData(QStringLiteral("text/plain"), bytes);
    QGuiApplication::clipboard()->setMimeData(mime);
}

// Everything the board shows and says of the game: each cell's colour, what each row's clue
// block says, which rows are marked and why, the count panel and the status line.
QStringList board_of(const Windows& w) {
    QStringList board;
    for (int i = 0; i < kBoardCells; ++i) {
        board << QStringLiteral("%1 %2 %3")
                     .arg(w.colour(layout::indexed("lbl_guess", i)))
                     .arg(w.colour(layout::indexed("lbl_result", i)))
                     .arg(w.main(layout::indexed("lbl_result", i))->toolTip());
    }
    for (int i = 0; i < kMaxCodeLength; ++i) {
        board << QString::number(w.colour(layout::indexed("lbl_code", i)));
    }
    // All rows are visited, used or not, so a mark left on a row beyond the game would show up as
    // a difference.
    for (int r = 0; r < kMaxGuesses; ++r) {
        const QWidget* mark = w.main(layout::indexed("frm_conflict", r));
        // isVisibleTo asks whether the mark would show inside its window, so it also works when
        // the window itself was never shown. A hidden mark gives "-", whatever tooltip it still
        // carries.
        board << (mark->isVisibleTo(&w.window) ? mark->toolTip() : QStringLiteral("-"));
    }
    board << w.main<QLabel>("StatusBar1_panel2")->text();
    // Not OK: it follows what the list shows, which a fresh window has not chosen yet.
    for (const char* name : {"cmd_new", "cmd_assign", "Combo1", "frm_beschikbaar",
                             "frm_resultaattoekennen", "lbl_next"}) {
        board << QStringLiteral("%1 %2").arg(name).arg(w.main(name)->isEnabled());
    }
    return board;
}

// What two windows, or one window at two moments, are compared by: the game as record text, what
// the board shows, and the flow's state and guess count. It holds copies, so later moves in the
// window do not alter it.
struct Recorded {
    std::string record;
    QStringList board;
    GameState state;
    int guesses;
};

Recorded recorded(const Windows& w) {
    return {write_record(w.flow.snapshot(), w.setup).toStdString(), board_of(w), w.flow.state(),
            w.flow.guess_count()};
}

}  // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data is not a test
// itself: it fills the table for the slot of the same name, which then runs once per row.
class PasteGameTest : public QObject {
    Q_OBJECT

private slots:
    void the_command_has_its_key_and_a_unique_access_key();
    void each_fault_reads_in_the_players_words_data();
    void each_fault_reads_in_the_players_words();
    void a_clipboard_without_text_says_so();
    void a_pasted_game_goes_on_and_its_rows_read_as_played_ones();
    void a_refused_text_changes_nothing_and_says_why();
    void a_text_dropped_on_the_window_is_pasted();
    void a_size_in_the_text_lays_out_the_board_and_the_dialog();
    void a_copied_game_pastes_into_a_fresh_window_as_it_was();
    void a_record_pastes_in_the_user_s_language_and_in_english();
};

void PasteGameTest::the_command_has_its_key_and_a_unique_access_key() {
    Windows w;
    QAction* paste = w.action("mnu_paste");
    QVERIFY(paste != nullptr);
    QCOMPARE(paste->text(), QStringLiteral("&Paste a game"));
    QCOMPARE(paste->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+V")));
    QVERIFY(paste->isEnabled());
    QStringList keys;
    // The access key has to be unique only among the entries of one menu, so the first menu on the
    // bar is searched and its submenus are not entered.
    for (const QAction* action :
         w.main<QMenuBar>("Form1_menu")->actions().first()->menu()->actions()) {
        // The access key is the letter after the ampersand: "&Paste a game" gives "p". Separators
        // and entries without an ampersand give -1 and are skipped.
        const qsizetype at = action->text().indexOf('&');
        if (at >= 0) {
            keys << action->text().mid(at + 1, 1).toLower();
        }
    }
    QVERIFY(keys.contains(QStringLiteral("p")));
    QCOMPARE(keys.count(QStringLiteral("p")), 1);
}

void PasteGameTest::each_fault_reads_in_the_players_words_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");
    // The first two lines are sound, so this also pins that lines are counted from 1.
    QTest::newRow("misspelt colour") << QByteArray("1234 1 1\n1111 0 0\nmagneta cyan blue blue 12")
                                     << "Line 3: 'magneta' is not a colour in play";
    QTest::newRow("five pegs") << QByteArray("1234 0 0\n1111 0 0\n\n34555 1 2")
                               << "Line 4: 5 pegs in a game of 4 positions";
    // 3 + 2 makes 5 pegs for 4 positions. The next row's 3 + 1 does fit the count and needs a rule
    // of its own: with three pegs in place, the fourth can only be right or absent.
    QTest::newRow("too many pegs") << QByteArray("1234 0 0\n3455 3 2")
                                   << "Line 2: 3 black and 2 white is more pegs than positions";
    QTest::newRow("impossible") << QByteArray("3455 3 1")
                                << "Line 1: 3 black and 1 white cannot be: the last peg has no "
                                   "wrong place";
    // The header allows 8 guesses and 9 follow. This message names no line, since the fault lies
    // in the text as a whole.
    QTest::newRow("too many guesses")
        << QByteArray("Trevolin game: 4 positions, 6 colours, up to 8 guesses\n" +
                      QByteArray("1111 0 0\n").repeated(9))
        << "More guesses than the game allows (8)";
    QTest::newRow("unreadable") << QByteArray("3455: one black")
                                << "Line 1: 'one black' cannot be read";
    // An unreadable word is quoted only up to its first 15 characters plus an ellipsis, so that 60
    // of them do not flood the status line.
    QTest::newRow("long word") << QByteArray("3455: " + QByteArray(60, 'x'))
                               << "Line 1: '" + QString(15, 'x') + QChar(0x2026) +
                                      "' cannot be read";
    QTest::newRow("size") << QByteArray("Trevolin game: 7 positions, 6 colours, up to 6 guesses")
                          << "Line 1: 7 positions is outside the game's range, 3 to 6";
    QTest::newRow("unanswered") << QByteArray("1234\n3455 1 1")
                                << "Line 1: only the last guess can be without its answer";
    // In a game of 4 positions, 4 black wins, so no line with a guess may follow.
    QTest::newRow("after win") << QByteArray("1234 4 0\n3455 1 1")
                               << "Line 2: a guess after the one that won";
    QTest::newRow("no guess") << QByteArray("\n") << "The text holds no guess to paste";
    // 70000 bytes exceed 64 KB (65536). The text is all blanks, so the row also pins that the
    // length is reported rather than the missing guess.
    QTest::newRow("too long") << QByteArray(70000, ' ')
                              << "The text is too long to be a game (over 64 KB)";
    QTest::newRow("control") << QByteArray("1234 0 0\n\x07")
                             << "Line 2: the text holds a control character";
    // The byte FF cannot occur anywhere in valid UTF-8.
    QTest::newRow("broken") << QByteArray("1234 0 0\xFF")
                            << "Line 1: the text is not readable as UTF-8";
}

void PasteGameTest::each_fault_reads_in_the_players_words() {
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    Windows w;
    put_on_clipboard(text);
    w.trigger("mnu_paste");
    QCOMPARE(w.window.status_text(), message);
}

// Nothing on the clipboard, or no text, is not a text without guesses.
void PasteGameTest::a_clipboard_without_text_says_so() {
    Windows w;
    QGuiApplication::clipboard()->clear();
    w.trigger("mnu_paste");
    QCOMPARE(w.window.status_text(), QStringLiteral("The clipboard holds no text to paste"));
    auto* picture = new QMimeData;
    // The clipboard is filled this time, but under an image type, so the message must depend on
    // there being text and not on the clipboard being empty.
    picture->setData(QStringLiteral("image/png"), QByteArray("\x89PNG"));
    QGuiApplication::clipboard()->setMimeData(picture);
    w.trigger("mnu_paste");
    QCOMPARE(w.window.status_text(), QStringLiteral("The clipboard holds no text to paste"));
    QCOMPARE(w.flow.guess_count(), 0);
}

void PasteGameTest::a_pasted_game_goes_on_and_its_rows_read_as_played_ones() {
    Windows w;
    w.window.show();
    // Shortcuts reach only an active window, so the key press below needs this wait.
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    auto* announcer = w.main("StatusBar1_panel1")->findChild<QWidget*>("announcer");
    QStringList announced;
    // Notes the announcer's accessible name each time it is shown, so the list holds every
    // announcement in order, not just the last.
    EventSpy shows(announcer, QEvent::Show, [&] { announced << announcer->accessibleName(); });

    // The answers of the secret 3 5 4 6.
    put_on_clipboard("1234 0 2\nmagenta cyan blue blue: 1 black 2 white\n5566");
    QTest::keyClick(&w.window, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    // Delivers events still queued by the paste, so that the announcements are complete before
    // they are compared.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(w.flow.guess_count(), 3);
    QCOMPARE(w.flow.state(), GameState::AwaitingClues);
    QCOMPARE(w.window.status_text(), text(texts::kGamePasted));
    // The replayed turns are not said one by one: only where the game now stands.
    QCOMPARE(announced, QStringList{text(texts::kGamePasted)});
    QCOMPARE(w.main("board_announcer")->accessibleName(),
             QStringLiteral("Guess 3: blue, blue, green, green"));
    // Clue cells are numbered six to a row, so 12 is the first cell of row 3, the row now waiting
    // for its answer.
    QVERIFY(w.main("lbl_result_12")->focusPolicy() != Qt::NoFocus);

    QTest::keyClick(&w.window, Qt::Key_2, Qt::ControlModifier);
    const QString row = w.main("board_announcer")->accessibleName();
    QVERIFY2(row.startsWith(QStringLiteral("Guess 2: magenta, cyan, blue, blue, answered 1 black, "
                                           "2 white. ")),
             qPrintable(row));
    QVERIFY2(row.contains(QStringLiteral("fit")), qPrintable(row));

    // The game goes on as any: the answer to guess 3, then ComputerMind.
    drop_on(w.main("lbl_result_12"), kBlack);
    drop_on(w.main("lbl_result_13"), kWhite);
    w.click("cmd_assign");
    w.choose("Computer");
    w.click("cmd_ok");
    QCOMPARE(w.flow.guess_count(), 4);
    // The computer's guess 4 must itself be a possible secret: scoring each earlier guess against
    // it has to give back the answers 0 2, 1 2 and 1 1. The code 4 3 5 6, for one, does so.
    // History and scores are indexed from 1.
    for (int n = 1; n <= 3; ++n) {
        QCOMPARE(score_guess(w.flow.history()[n], w.flow.history()[4], 4), w.flow.scores()[n]);
    }
}

void PasteGameTest::a_refused_text_changes_nothing_and_says_why() {
    Windows w;
    w.window.show();
    w.click("cmd_new");
    // One answered guess gives the game something to lose.
    drop_on(w.main("lbl_result_0"), kBlack);
    w.click("cmd_assign");
    const Recorded before = recorded(w);
    // The first text starts with a valid line and fails on its second, which shows that nothing is
    // applied before the whole text has been read. The others are a lone control character, an
    // empty text and a header with too many colours.
    for (const QByteArray& text :
         {QByteArray("1234 1 1\n12345 0 0"), QByteArray("\x01"), QByteArray(),
          QByteArray("Trevolin game: 4 positions, 9 colours, up to 6 guesses\n1234 0 0")}) {
        put_on_clipboard(text);
        // Would agree to abandon the game if asked, so a question raised too early could not hide
        // behind a refusal.
        w.answer_ok = true;
        const int questions = w.questions;
        w.trigger("mnu_paste");
        QCOMPARE(w.questions, questions);  // nothing to ask about
        const Recorded after = recorded(w);
        QCOMPARE(after.record, before.record);
        QCOMPARE(after.board, before.board);
        QCOMPARE(after.state, before.state);
        QVERIFY(w.window.status_text().startsWith(QStringLiteral("Line ")) ||
                w.window.status_text().startsWith(QStringLiteral("The text")));
    }
    // Kept, when the user does not abandon the game.
    put_on_clipboard("3455 1 2");
    w.answer_ok = false;
    w.trigger("mnu_paste");
    QCOMPARE(recorded(w).record, before.record);
    QCOMPARE(recorded(w).board, before.board);
}

void PasteGameTest::a_text_dropped_on_the_window_is_pasted() {
    Windows w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    // A cell that takes no peg now lets the text through to the window.
    QWidget* cell = w.main("lbl_guess_20");
    // The events keep only a pointer to this object, so it has to outlive them.
    QMimeData data;
    data.setText(QStringLiteral("3455 1 2"));
    const QPoint at = cell->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Sent to the cell and not to the window: Qt passes a drag enter that a widget ignores on to
    // its parents, and that path is what is tested here.
    QApplication::sendEvent(cell, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(w.window.rect().center()), Qt::CopyAction, &data, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(&w.window, &drop);
    QVERIFY(drop.isAccepted());
    // Lets anything the drop has queued run before the game is read.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(w.flow.guess_count(), 1);
    // A score is ten times the black pegs plus the white ones: 1 black and 2 white make 12.
    QCOMPARE(w.flow.scores()[1], Score{12});

    // A peg dragged from the board is no text.
    std::unique_ptr<QMimeData> peg(ColourPanel::make_mime_data(kBlack));
    QDragEnterEvent peg_enter(at, Qt::CopyAction, peg.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w.window, &peg_enter);
    QVERIFY(!peg_enter.isAccepted());
}

void PasteGameTest::a_size_in_the_text_lays_out_the_board_and_the_dialog() {
    Windows w;
    w.window.show();
    const QSize before = w.window.size();
    put_on_clipboard("Trevolin game: 6 positions, 8 colours, up to 8 guesses\n123456 0 0\n887766");
    w.trigger("mnu_paste");
    QCOMPARE(w.flow.guess_count(), 2);
    QVERIFY(w.window.size().width() > before.width());
    // Cell 47 is the last of the largest board: row 8 starts at 7 * 6 = 42, and its sixth position
    // is 47. Likewise the available colours count from 0, so 7 is the eighth.
    QVERIFY(w.main("lbl_result_47")->isVisibleTo(&w.window));
    QVERIFY(w.main("lbl_beschikbaar_7")->isVisibleTo(&w.window));
    // Cell 11 is the sixth position of row 2 (6 + 5), which holds the final 6 of 887766.
    QCOMPARE(w.colour("lbl_guess_11"), colour_of(w.setup, 6));
    QCOMPARE(w.dlg<QSlider>("sld_secretcode")->value(), 6);
    QCOMPARE(w.dlg<QSlider>("sld_colours")->value(), 8);
    QCOMPARE(w.dlg<QSlider>("sld_guesses")->value(), 8);
    // The dialog's OK applies what is in force, not the sizes before the paste.
    w.trigger("mnu_dimensions");
    w.dlg<QPushButton>("cmd_ok")->click();
    QCOMPARE(int(w.setup.settings.code_length), 6);
    QCOMPARE(int(w.setup.settings.colour_count), 8);
}

// Random games at random sizes, in both modes, ended or not: the copy pasted into a fresh
// window shows the same board and copies again as the same text.
void PasteGameTest::a_copied_game_pastes_into_a_fresh_window_as_it_was() {
    // A fixed seed gives the same sequence of numbers on each run, so a failing game can be played
    // again.
    std::mt19937 random(2027);
    const auto draw = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int run = 0; run < 24; ++run) {
        Windows w;
        // Supplies the opening guess from the same generator, so that it follows the seed as well.
        w.draw_first = [&random](int length, int colours) {
            return random_code(length, colours, random);
        };
        w.window.show();
        w.trigger("mnu_dimensions");
        w.dlg<QSlider>("sld_secretcode")->setValue(draw(3, 6));
        w.dlg<QSlider>("sld_colours")->setValue(draw(3, 8));
        w.dlg<QSlider>("sld_guesses")->setValue(draw(3, 8));
        w.dlg<QPushButton>("cmd_ok")->click();
        if (run % 2 == 1) {
            w.trigger("mnu_fewest");
        }
        const GameSettings& s = w.setup.settings;
        w.click("cmd_new");
        // May go one past the guess limit: with a limit of 6, a draw of 7 is never reached and the
        // game plays on to its own end.
        const int stop_after = draw(1, s.guess_limit + 1);
        for (int turn = 1; turn <= stop_after && w.flow.state() == GameState::AwaitingClues;
             ++turn) {
            // Mostly the answer of a secret, now and then a slip.
            if (turn == stop_after && draw(0, 2) == 0) {
                break;  // left unanswered
            }
            const Code secret = w.flow.history()[1];
            Score score = score_guess(w.flow.history()[turn], secret, s.code_length);
            if (draw(0, 3) == 0) {
                // A slip is black pegs only, and fewer than the positions: 0, 10, 20 or 30 for 4
                // positions. It can therefore neither win nor form the impossible answer of all
                // but one black plus one white.
                score = static_cast<Score>(draw(0, s.code_length - 1) * 10);
            }
            // Splits the score back into pegs: 12 fills three cells, the first black and the next
            // two white.
            for (int p = 0; p < score / 10 + score % 10; ++p) {
                drop_on(w.main(layout::indexed("lbl_result", kRowPitch * (turn - 1) + p)),
                        p < score / 10 ? kBlack : kWhite);
            }
            w.click("cmd_assign");
            if (w.flow.state() != GameState::ChoosingComposer ||
                (turn == stop_after && draw(0, 1) == 0)) {
                break;  // ended, or left for the next composer to be chosen
            }
            const bool player = draw(0, 2) == 0;
            w.choose(player ? QStringLiteral("Player") : QStringLiteral("Computer"));
            w.click("cmd_ok");
            if (player) {
                // The next guess goes in row turn, counted from 0, because the row just answered
                // is turn - 1. Colours are drawn from 1 and may repeat.
                for (int p = 0; p < s.code_length; ++p) {
                    drop_on(w.main(layout::indexed("lbl_guess", kRowPitch * turn + p)),
                            colour_of(w.setup, draw(1, s.colour_count)));
                }
                w.click("cmd_finished");
            }
        }
        const Recorded original = recorded(w);
        w.trigger("mnu_copy");

        Windows fresh;
        fresh.window.show();
        // The fresh window is put in the same mode before the paste, so that the two boards are
        // compared on equal terms.
        if (run % 2 == 1) {
            fresh.trigger("mnu_fewest");
        }
        fresh.trigger("mnu_paste");
        const Recorded pasted = recorded(fresh);
        QCOMPARE(text(pasted.record), text(original.record));
        QCOMPARE(pasted.guesses, original.guesses);
        QCOMPARE(pasted.state, original.state);
        QCOMPARE(pasted.board, original.board);
        // Copies from the fresh window, to show that the text survives a round trip unchanged.
        fresh.trigger("mnu_copy");
        QCOMPARE(QGuiApplication::clipboard()->text(), text(original.record));
    }
}

QTEST_MAIN(PasteGameTest)
// Under a German catalogue a record is copied in German and pastes back; one copied in English,
// under another locale, pastes too.
void PasteGameTest::a_record_pastes_in_the_user_s_language_and_in_english() {
    // Installing a translator does not transfer ownership. Declared before the windows, it is
    // destroyed after them.
    testing::GermanRecord german;
    QVERIFY(QCoreApplication::installTranslator(&german));
    Windows w;
    // The names a, b, c, d are no colours in play, so the guess has to come from the digits in
    // brackets: guess 2 is read as 3 4 5 5.
    w.window.paste_text(
        "Trevolin game: 4 positions, 6 colours, up to 6 guesses\n"
        "Guess 1: a, b, c, d (1 2 3 4) - 1 black 1 white - 12 codes fit the answers up to here\n"
        "Guess 2: a, b, c, d (3 4 5 5) - not answered yet\n");
    QCOMPARE(w.flow.guess_count(), 2);
    QCOMPARE(w.flow.history()[2], (Code{3, 4, 5, 5}));
    QCOMPARE(w.flow.scores()[1], Score{11});
    // Emptied first, so that the text read below can only come from the copy command and not from
    // an earlier test.
    QGuiApplication::clipboard()->clear();
    w.trigger("mnu_copy");
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY2(copied.startsWith(QStringLiteral("Trevolin-Partie: 4 Positionen")), qPrintable(copied));
    Windows again;
    again.window.paste_text(copied.toUtf8());
    QCOMPARE(recorded(again).record, recorded(w).record);
    QCOMPARE(recorded(again).board, recorded(w).board);
    // The translator is installed for the whole application, so it is taken out again for whatever
    // runs next.
    QCoreApplication::removeTranslator(&german);
}

#include "paste_game_test.moc"
