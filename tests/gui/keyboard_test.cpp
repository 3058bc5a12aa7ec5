// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games and the dimensions dialog with nothing but keys, each sent where the keyboard
// sends it: to an open menu, or else to the widget that has focus.
#include <QMenu>
#include <QMenuBar>
#include <QSlider>
#include <QTest>

#include "colour_names.h"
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
    void the_highest_key_of_each_range_data();
    void the_highest_key_of_each_range();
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

    // Redefine yellow, the first available colour: its slot follows.
    for (int i = 0; i < 7; ++i) {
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
             QStringLiteral("available colour 1: ") + text(colour_name(redefined)));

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

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
