// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games and the dimensions dialog with nothing but keys, each sent where the keyboard
// sends it: to an open menu, or else to the widget that has focus.
#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include "colour_words.h"
#include "game_flow.h"
#include "layout_helpers.h"
#include "texts.h"
#include "windows_fixture.h"

using namespace trevolin;
using namespace trevolin::testing;

namespace {

QString focused() {
    const QWidget* widget = QApplication::focusWidget();
    return widget != nullptr ? widget->objectName() : QStringLiteral("(nothing)");
}

void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::activePopupWidget();
    if (target == nullptr) {
        target = QApplication::focusWidget();
    }
    QVERIFY2(target != nullptr, "no widget takes the key");
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    QCoreApplication::sendPostedEvents();  // queued menu commands
}

void type(const QString& keys) {
    for (const QChar key : keys) {
        press(key.toUpper().unicode());
    }
}

// Alt takes the keyboard to the menu bar, Down opens the Game menu, the arrows go to the
// command and Return runs it.
void menu_command(Windows& w, const QString& name) {
    press(Qt::Key_Alt);
    QCOMPARE(focused(), QStringLiteral("Form1_menu"));
    press(Qt::Key_Down);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY2(menu != nullptr, "no menu opens");
    for (int i = 0; i < 10 && menu->activeAction() != w.action(name); ++i) {
        press(Qt::Key_Down);
    }
    QCOMPARE(menu->activeAction(), w.action(name));
    press(Qt::Key_Return);
}

void show_active(QWidget& window) {
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void a_game_with_both_composers_and_stop();
    void the_dimensions_dialog_by_keys();
    void focus_goes_to_new_game_when_a_game_is_won();
    void alt_opens_the_game_menu_after_a_click_on_help();
    void the_help_is_read_by_a_caret_the_keys_move();
    void the_help_opened_at_a_section_puts_the_caret_there();
    void access_keys_and_shortcuts_reach_every_menu_command();
    void ctrl_and_a_digit_reads_that_row_from_any_control();
    void the_highest_key_of_each_range_data();
    void the_highest_key_of_each_range();
    void composing_is_heard_peg_by_peg();
    void after_a_game_ends_data();
    void after_a_game_ends();
};

void KeyboardTest::a_game_with_both_composers_and_stop() {
    Windows w;
    show_active(w.window);
    QCOMPARE(focused(), QStringLiteral("cmd_new"));
    press(Qt::Key_Return);
    QCOMPARE(w.flow.state(), GameState::AwaitingClues);
    QCOMPARE(focused(), QStringLiteral("cmd_assign"));

    // Tab reaches the clues in play; B and W set them and move on; Space cycles and Delete
    // empties.
    press(Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("lbl_result_0"));
    type("BBB");
    QCOMPARE(focused(), QStringLiteral("lbl_result_3"));
    press(Qt::Key_Space);
    QCOMPARE(w.colour("lbl_result_3"), kWhite);
    press(Qt::Key_Space);
    QCOMPARE(w.colour("lbl_result_3"), kBlack);
    press(Qt::Key_Delete);
    QCOMPARE(w.colour("lbl_result_3"), kEmptyColour);
    for (int i = 0; i < 4; ++i) {
        press(Qt::Key_Tab, Qt::ShiftModifier);
    }
    QCOMPARE(focused(), QStringLiteral("cmd_assign"));
    press(Qt::Key_Return);
    QCOMPARE(w.flow.state(), GameState::ChoosingComposer);
    QCOMPARE(focused(), QStringLiteral("Combo1"));

    press(Qt::Key_Down);
    QCOMPARE(w.composer_text(), std::string("Player"));
    press(Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("cmd_ok"));
    press(Qt::Key_Return);
    QCOMPARE(w.flow.state(), GameState::PlayerComposing);
    QCOMPARE(focused(), QStringLiteral("lbl_guess_6"));

    // Digits set a colour and move on; the arrows step through the colours in play.
    type("123");
    QCOMPARE(focused(), QStringLiteral("lbl_guess_9"));
    press(Qt::Key_Up);
    QCOMPARE(w.colour("lbl_guess_9"), colour_of(w.setup, 1));
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    QCOMPARE(w.colour("lbl_guess_9"), colour_of(w.setup, 5));
    press(Qt::Key_Left);
    QCOMPARE(focused(), QStringLiteral("lbl_guess_8"));
    press(Qt::Key_Right);
    type("5");
    QCOMPARE(focused(), QStringLiteral("cmd_finished"));
    for (int p = 0; p < 4; ++p) {
        QCOMPARE(w.colour(layout::indexed("lbl_guess", kRowPitch + p)),
                 colour_of(w.setup, p < 3 ? p + 1 : 5));
    }
    press(Qt::Key_Return);
    QCOMPARE(w.flow.state(), GameState::AwaitingClues);
    QCOMPARE(focused(), QStringLiteral("cmd_assign"));

    press(Qt::Key_Tab);
    type("BBB");
    for (int i = 0; i < 4; ++i) {
        press(Qt::Key_Tab, Qt::ShiftModifier);
    }
    press(Qt::Key_Return);
    QCOMPARE(focused(), QStringLiteral("Combo1"));
    press(Qt::Key_Down);
    QCOMPARE(w.composer_text(), std::string("Computer"));
    press(Qt::Key_Tab);
    press(Qt::Key_Return);
    // ComputerMind's guess fits both answers: three of 1 2 3 in place, and neither 4 nor 5.
    QCOMPARE(w.flow.state(), GameState::AwaitingClues);
    QCOMPARE(w.flow.guess_count(), 3);
    QCOMPARE(focused(), QStringLiteral("cmd_assign"));
    QCOMPARE(w.window.status_text(), text(texts::kComputerGuess));

    w.answer_ok = true;
    menu_command(w, "mnu_stop");
    QCOMPARE(w.questions, 1);
    QCOMPARE(w.flow.state(), GameState::Idle);
    QCOMPARE(focused(), QStringLiteral("cmd_new"));
}

void KeyboardTest::focus_goes_to_new_game_when_a_game_is_won() {
    Windows w;
    show_active(w.window);
    press(Qt::Key_Return);
    press(Qt::Key_Tab);
    type("BBBB");
    QCOMPARE(focused(), QStringLiteral("cmd_assign"));
    press(Qt::Key_Return);
    QCOMPARE(w.flow.state(), GameState::Idle);
    QCOMPARE(w.window.status_text(), text(texts::kWon));
    QCOMPARE(focused(), QStringLiteral("cmd_new"));
}

QWidget* visible_focus_ring() {
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->objectName() == QLatin1String("focus_ring") && widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
}

// Alt alone highlights the first menu whatever the menu bar showed last, Down opens it, and
// Escape gives focus, with its ring, back to the control that had it.
// A screen reader reads a text view line by line as its caret moves, and only where the view has
// focus and tells the caret's place through its text interface; the text stays read-only.
void KeyboardTest::the_help_is_read_by_a_caret_the_keys_move() {
    Windows w;
    w.window.show();
    QTest::keyClick(&w.window, Qt::Key_F1);
    QTRY_VERIFY(w.window.help_viewer() != nullptr && w.window.help_viewer()->isVisible());
    QTextBrowser* browser = w.window.help_viewer()->browser();
    QTRY_COMPARE(QApplication::focusWidget(), browser);
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(browser);
    QVERIFY(view != nullptr && view->textInterface() != nullptr);
    QAccessibleTextInterface* text = view->textInterface();
    QCOMPARE(text->cursorPosition(), 0);
    const struct {
        Qt::Key key;
        bool forwards;
    } steps[] = {{Qt::Key_Down, true},     {Qt::Key_Down, true},  {Qt::Key_Up, false},
                 {Qt::Key_PageDown, true}, {Qt::Key_Right, true}, {Qt::Key_PageUp, false}};
    for (const auto& step : steps) {
        const int before = text->cursorPosition();
        QTest::keyClick(browser, step.key);
        QVERIFY2(step.forwards ? text->cursorPosition() > before : text->cursorPosition() < before,
                 qPrintable(QKeySequence(step.key).toString()));
        QCOMPARE(text->cursorPosition(), browser->textCursor().position());
    }
    // The line at the caret is what the reader says.
    int start = 0;
    int end = 0;
    QVERIFY(!text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end)
                 .isEmpty());
    QVERIFY(browser->isReadOnly());
    const QString before = browser->toPlainText();
    QTest::keyClicks(browser, QStringLiteral("xy"));
    QCOMPARE(browser->toPlainText(), before);
    w.window.help_viewer()->close();
}

// F1 in the dialog opens the help at its section with the caret there, so that the first arrow
// reads on from the section rather than from the top.
void KeyboardTest::the_help_opened_at_a_section_puts_the_caret_there() {
    Windows w;
    w.window.show();
    w.trigger("mnu_dimensions");
    QTest::keyClick(&w.dialog, Qt::Key_F1);
    QTRY_VERIFY(w.window.help_viewer() != nullptr && w.window.help_viewer()->isVisible());
    QTextBrowser* browser = w.window.help_viewer()->browser();
    QCOMPARE(browser->textCursor().block().text(), QStringLiteral("Game dimensions"));
    const int scrolled = browser->verticalScrollBar()->value();
    QTest::keyClick(browser, Qt::Key_Down);
    QVERIFY(browser->verticalScrollBar()->value() >= scrolled);
    QVERIFY(browser->textCursor().block().text() != QStringLiteral("Game dimensions"));
    w.window.help_viewer()->close();
}

void KeyboardTest::alt_opens_the_game_menu_after_a_click_on_help() {
    Windows w;
    show_active(w.window);
    QMenuBar* bar = w.window.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                      bar->actionGeometry(w.action("mnu_help")).center());
    QCoreApplication::sendPostedEvents();
    QVERIFY(w.window.help_viewer() != nullptr && w.window.help_viewer()->isVisible());
    w.window.help_viewer()->close();
    show_active(w.window);
    press(Qt::Key_Escape);
    QCOMPARE(focused(), QStringLiteral("cmd_new"));

    for (int round = 0; round < 2; ++round) {
        press(Qt::Key_Alt);
        QCOMPARE(bar->activeAction(), w.action("mnu_game"));
        press(Qt::Key_Down);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY2(menu != nullptr, "Alt then Down opens no menu");
        QCOMPARE(menu->objectName(), QStringLiteral("mnu_game"));
        press(Qt::Key_Escape);
        press(Qt::Key_Escape);
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        QCOMPARE(focused(), QStringLiteral("cmd_new"));
        QVERIFY2(visible_focus_ring() != nullptr, "the focus ring is gone");
    }
}

// Each menu opens by its access key, each item runs by its own, and the usual shortcuts run
// their commands with no menu open.
void KeyboardTest::access_keys_and_shortcuts_reach_every_menu_command() {
    Windows w;
    show_active(w.window);
    const QString captions[][2] = {{"mnu_game", "&Game"},
                                   {"mnu_dimensions", "Game &dimensions"},
                                   {"mnu_help", "&Help"},
                                   {"mnu_new", "&New game"},
                                   {"mnu_stop", "&Stop the current game"},
                                   {"mnu_correct", "&Correct an answer..."},
                                   {"mnu_count", "Show how many codes &fit"},
                                   {"mnu_numbers", "Show colour n&umbers"},
                                   {"mnu_fewest", "ComputerMind plays for the fe&west guesses"},
                                   {"mnu_exit", "E&xit"}};
    for (const auto& [name, caption] : captions) {
        QCOMPARE(w.action(name)->text(), caption);
    }
    QCOMPARE(w.action("mnu_new")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    QCOMPARE(w.action("mnu_exit")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    QCOMPARE(w.action("mnu_help")->shortcut(), QKeySequence(Qt::Key_F1));

    // Alt+G opens the Game menu; U there switches the colour numbers on.
    press(Qt::Key_G, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY2(menu != nullptr, "Alt+G opens no menu");
    QCOMPARE(menu->objectName(), QStringLiteral("mnu_game"));
    press(Qt::Key_U);
    QVERIFY(w.action("mnu_numbers")->isChecked());
    QCOMPARE(QApplication::activePopupWidget(), nullptr);

    // Ctrl+N starts a game; Alt+G, S stops it.
    press(Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(w.flow.state(), GameState::AwaitingClues);
    press(Qt::Key_G, Qt::AltModifier);
    press(Qt::Key_S);
    QCOMPARE(w.questions, 1);
    QCOMPARE(w.flow.state(), GameState::Idle);

    // Alt+D opens the dimensions dialog, a top-level command.
    press(Qt::Key_D, Qt::AltModifier);
    QCoreApplication::sendPostedEvents();
    QVERIFY(w.dialog.isVisible());
    QVERIFY(!w.window.isVisible());
}

// What the board announces to a screen reader, besides the status line.
QString board_said(Windows& w) {
    return w.main("board_announcer")->accessibleName();
}

void KeyboardTest::ctrl_and_a_digit_reads_that_row_from_any_control() {
    Windows w;
    show_active(w.window);
    press(Qt::Key_Return);
    QCOMPARE(board_said(w), QStringLiteral("Guess 1: yellow, red, magenta, cyan"));
    press(Qt::Key_Tab);
    type("BW");
    QCOMPARE(board_said(w), QStringLiteral("clue 1.2: white"));
    press(Qt::Key_Space);
    QCOMPARE(board_said(w), QStringLiteral("clue 1.3: white"));
    press(Qt::Key_Delete);
    QCOMPARE(board_said(w), QStringLiteral("clue 1.3: empty"));
    press(Qt::Key_Tab, Qt::ShiftModifier);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focused(), QStringLiteral("cmd_assign"));
    press(Qt::Key_Return);
    QCOMPARE(focused(), QStringLiteral("Combo1"));
    press(Qt::Key_Down);
    QCOMPARE(board_said(w), QStringLiteral("Player"));
    for (const QString& from : {QStringLiteral("Combo1"), QStringLiteral("cmd_ok")}) {
        QCOMPARE(focused(), from);
        press(Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(board_said(w),
                 QStringLiteral("Guess 1: yellow, red, magenta, cyan, answered 1 black, 1 white. "
                                "%1")
                     .arg(w.main("lbl_result_0")->toolTip()));
        press(Qt::Key_2, Qt::ControlModifier);
        QCOMPARE(board_said(w), QStringLiteral("Guess 2 is not on the board"));
        press(Qt::Key_Tab);
    }
}

// Seven colours, a slot stepped past the colours in use, a colour redefined, and OK; then a
// change that Escape takes back.
void KeyboardTest::the_dimensions_dialog_by_keys() {
    Windows w;
    show_active(w.window);
    press(Qt::Key_Alt);
    press(Qt::Key_Right);  // from Game to Game dimensions
    press(Qt::Key_Return);
    QVERIFY(w.dialog.isVisible());
    show_active(w.dialog);
    QCOMPARE(focused(), QStringLiteral("SSTab1_tabs"));

    press(Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("sld_colours"));
    press(Qt::Key_Right);
    QCOMPARE(w.dlg<QSlider>("sld_colours")->value(), 7);
    press(Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("lbl_selected_0"));
    // Yellow steps on past orange, red and magenta, which other slots show, to purple.
    press(Qt::Key_Space);
    QCOMPARE(w.dlg<ColourPanel>("lbl_selected_0")->colour(), w.setup.palette[5]);
    QCOMPARE(w.dlg("lbl_selected_0")->accessibleName(),
             QStringLiteral("selected colour 1: purple"));
    type("1");
    QCOMPARE(w.dlg<ColourPanel>("lbl_selected_0")->colour(), w.setup.palette[1]);
    QCOMPARE(focused(), QStringLiteral("lbl_selected_1"));  // a digit moves on, as on the board

    // Redefine yellow, the first available colour: its slot follows.
    for (int i = 0; i < 6; ++i) {
        press(Qt::Key_Tab);
    }
    QCOMPARE(focused(), QStringLiteral("lbl_selected_8"));
    const QColor olive(0x80, 0x80, 0x00);
    w.chooser_answers = {olive};
    press(Qt::Key_Return);
    const ColourValue redefined = ColourPanel::from_qcolor(olive);
    QCOMPARE(w.dlg<ColourPanel>("lbl_selected_8")->colour(), redefined);
    QCOMPARE(w.dlg<ColourPanel>("lbl_selected_0")->colour(), redefined);
    QCOMPARE(w.dlg("lbl_selected_8")->accessibleName(),
             QStringLiteral("available colour 1: ") + colour_words(redefined));

    while (focused() != QStringLiteral("cmd_ok")) {
        press(Qt::Key_Tab);
    }
    press(Qt::Key_Return);
    QVERIFY(!w.dialog.isVisible());
    QCOMPARE(w.setup.settings.colour_count, 7);
    QCOMPARE(w.colour("lbl_beschikbaar_0"), redefined);

    show_active(w.window);
    QCOMPARE(focused(), QStringLiteral("cmd_new"));
    press(Qt::Key_Alt);
    press(Qt::Key_Right);
    press(Qt::Key_Return);
    show_active(w.dialog);
    press(Qt::Key_Tab);
    press(Qt::Key_Left);
    QCOMPARE(w.dlg<QSlider>("sld_colours")->value(), 6);
    press(Qt::Key_Escape);
    QVERIFY(!w.dialog.isVisible());
    QVERIFY(w.window.isVisible());
    QCOMPARE(w.dlg<QSlider>("sld_colours")->value(), 7);
}

void KeyboardTest::the_highest_key_of_each_range_data() {
    QTest::addColumn<int>("colours");
    for (int colours = kMinDimension; colours <= kMaxColours; ++colours) {
        QTest::addRow("%d colours", colours) << colours;
    }
}

// A slot takes the last available colour by its digit, and a guess cell the last colour in
// play; the digit after each range does nothing.
void KeyboardTest::the_highest_key_of_each_range() {
    QFETCH(int, colours);
    Windows w;
    w.window.show();
    w.trigger("mnu_dimensions");
    w.dlg<QSlider>("sld_colours")->setValue(5);  // the last available colour is not in play
    ColourPanel* slot = w.dialog.cell(0);
    QTest::keyClick(slot, Qt::Key_8);
    QCOMPARE(slot->colour(), w.dialog.cell(Form2::kSlots + 7)->colour());
    QTest::keyClick(slot, Qt::Key_9);
    QCOMPARE(slot->colour(), w.dialog.cell(Form2::kSlots + 7)->colour());
    QTest::keyClick(slot, Qt::Key_1);
    QCOMPARE(slot->colour(), w.dialog.cell(Form2::kSlots)->colour());
    w.dlg<QSlider>("sld_colours")->setValue(colours);
    w.dlg<QPushButton>("cmd_ok")->click();
    QVERIFY(w.window.isVisible());
    QCOMPARE(int(w.setup.settings.colour_count), colours);

    w.click("cmd_new");
    w.click("cmd_assign");
    w.choose("Player");
    w.click("cmd_ok");
    auto* first = w.main<ColourPanel>("lbl_guess_6");
    QTest::keyClick(first, static_cast<Qt::Key>(Qt::Key_0 + colours));
    QCOMPARE(first->colour(), colour_of(w.setup, colours));
    auto* second = w.main<ColourPanel>("lbl_guess_7");
    QTest::keyClick(second, static_cast<Qt::Key>(Qt::Key_0 + colours + 1));
    QCOMPARE(second->colour(), kEmptyColour);
    QTest::keyClick(second, Qt::Key_1);
    QCOMPARE(second->colour(), colour_of(w.setup, 1));
}

// Composing by keys, a screen reader hears each peg put, even a colour the cell held already, and
// the check of the row whenever it changes; the keys are described at the row's first cell only,
// not at every move along it.
void KeyboardTest::composing_is_heard_peg_by_peg() {
    Windows w;
    show_active(w.window);
    press(Qt::Key_Return);  // New Game: 1 2 3 4
    press(Qt::Key_Return);  // ASSIGNED with no pegs: only colours 5 and 6 can fit
    press(Qt::Key_Down);
    QCOMPARE(w.composer_text(), std::string("Player"));
    press(Qt::Key_Tab);
    QWidget* announcer = w.main("board_announcer");
    QStringList announced;
    EventSpy shows(announcer, QEvent::Show, [&] { announced << announcer->accessibleName(); });
    press(Qt::Key_Return);
    QCOMPARE(focused(), QStringLiteral("lbl_guess_6"));
    QCOMPARE(announced, QStringList{QStringLiteral("It can still fit the answers")});
    for (int p = 0; p < 4; ++p) {
        const QString keys =
            w.main(layout::indexed("lbl_guess", kRowPitch + p))->accessibleDescription();
        QCOMPARE(keys.startsWith(QStringLiteral("Keys 1 to 6 put a colour")), p == 0);
        QCOMPARE(keys.isEmpty(), p != 0);
    }

    const QString first = QStringLiteral("guess 2, position 1: blue");
    announced.clear();
    type("5");
    QCOMPARE(announced, QStringList{first});
    press(Qt::Key_Left);
    type("5");
    QCOMPARE(announced, QStringList({first, first}));
    QCOMPARE(focused(), QStringLiteral("lbl_guess_7"));
    announced.clear();
    type("1");
    QCOMPARE(announced, QStringList{QStringLiteral(
                            "guess 2, position 2: yellow. It can no longer fit the answers")});
}

enum Ending { Won, Lost, NoCodeFits };

// Answers guess n, the one in play, with `blacks` black pegs.
void answer(Windows& w, int n, int blacks) {
    for (int p = 0; p < blacks; ++p) {
        drop_on(w.main(layout::indexed("lbl_result", kRowPitch * (n - 1) + p)), kBlack);
    }
    w.click("cmd_assign");
}

// Three guesses of 1 2 3 4 with one black each, the last of three allowed.
void play_to_a_loss(Windows& w) {
    w.dlg<QSlider>("sld_guesses")->setValue(3);
    w.window.apply_dimensions();
    w.click("cmd_new");
    for (int n = 2; n <= 3; ++n) {
        answer(w, n - 1, 1);
        w.choose(QStringLiteral("Player"));
        w.click("cmd_ok");
        for (int p = 0; p < 4; ++p) {
            drop_on(w.main(layout::indexed("lbl_guess", kRowPitch * (n - 1) + p)),
                    colour_of(w.setup, p + 1));
        }
        w.click("cmd_finished");
    }
    answer(w, 3, 1);
}

void KeyboardTest::after_a_game_ends_data() {
    QTest::addColumn<int>("ending");
    QTest::addColumn<QString>("row_1");
    QTest::newRow("won") << int(Won) << QStringLiteral("answered 4 black, 0 white");
    QTest::newRow("lost") << int(Lost) << QStringLiteral("answered 1 black, 0 white");
    QTest::newRow("no code fits") << int(NoCodeFits)
                                  << QStringLiteral("answered 3 black, 0 white. ");
}

// Once a game has ended the rows still read with their answers, and Ctrl+N does what the
// New Game button offered then does, though the menu's New game stays disabled.
void KeyboardTest::after_a_game_ends() {
    QFETCH(int, ending);
    QFETCH(QString, row_1);
    Windows w;
    show_active(w.window);
    // Before any game both the menu and the key start one; during a game neither does.
    press(Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(w.flow.guess_count(), 1);
    press(Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(w.flow.state(), GameState::AwaitingClues);
    QCOMPARE(w.window.status_text(), text(texts::kFirstGuess));
    w.trigger("mnu_stop");
    switch (ending) {
        case Won:
            w.click("cmd_new");
            answer(w, 1, 4);
            break;
        case Lost:
            play_to_a_loss(w);
            break;
        case NoCodeFits:
            w.play_to_a_dry_search();
            break;
    }
    QVERIFY(w.main("cmd_new")->isEnabled());
    QVERIFY(!w.action("mnu_new")->isEnabled());

    press(Qt::Key_1, Qt::ControlModifier);
    const QString said = board_said(w);
    QVERIFY2(said.startsWith(QStringLiteral("Guess 1: yellow, red, magenta, cyan, ") + row_1),
             qPrintable(said));

    press(Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(w.flow.state(), GameState::AwaitingClues);
    QCOMPARE(w.flow.guess_count(), 1);
    QCOMPARE(w.window.status_text(), text(texts::kFirstGuess));
    QVERIFY(!w.action("mnu_new")->isEnabled());
    QCOMPARE(focused(), QStringLiteral("cmd_assign"));
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
