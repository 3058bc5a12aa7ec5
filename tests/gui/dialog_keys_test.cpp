// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every key of the three dialogs at the real dialogs: what it changes, where focus goes, and
// what a screen reader is told that the focused control does not say itself.
#include <QAccessible>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>

#include "answer_dialog.h"
#include "colour_words.h"
#include "dialog_texts.h"
#include "layout_helpers.h"
#include "secret_dialog.h"
#include "windows_fixture.h"

using namespace trevolin;
using namespace trevolin::testing;

namespace {

// Gives the focused widget in a form the tables can state: its object name, or the label of a push
// button that has none. So the Dimensions dialog's OK reads "cmd_ok", while one from a dialog
// button box reads "OK" or "Cancel". Without focus it returns a text no row expects, which makes
// the failure message readable.
QString focused() {
    const QWidget* widget = QApplication::focusWidget();
    if (widget == nullptr) {
        return QStringLiteral("(nothing)");
    }
    if (const auto* button = qobject_cast<const QPushButton*>(widget);
        button != nullptr && button->objectName().isEmpty()) {
        return button->text();  // a dialog button box's OK or Cancel
    }
    return widget->objectName();
}

// QApplication::focusWidget() reports a widget of the active window, so the focus checks mean
// something only once this window has really become active; showing it is not enough.
void show_active(QWidget& window) {
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Each text a dialog's own announcer says, in order; a dialog without one says nothing else.
class Heard {
public:
    // Looks for the announcer inside the dialog's AnnouncerWindow and listens for its Show events,
    // reading the accessible name at that moment. The spy's callback holds this object's address,
    // so a Heard must stay where it was built. Build it after placing focus, or what led up to the
    // key is recorded too.
    explicit Heard(QWidget* dialog) {
        if (auto* holder = dialog->findChild<AnnouncerWindow*>()) {
            m_announcer = holder->findChild<Announcer*>();
            m_spy.emplace(m_announcer, QEvent::Show,
                          [this] { m_said << m_announcer->accessibleName(); });
        }
    }
    // A dialog without an announcer gives a marker text instead of an empty list, so a test that
    // expects silence fails there and does not pass for want of anything to listen to.
    QStringList said() const {
        return m_announcer != nullptr ? m_said : QStringList{"(no announcer of its own)"};
    }
    void clear() { m_said.clear(); }

private:
    Announcer* m_announcer = nullptr;
    // Optional because the spy can be made only after the constructor body has found an announcer
    // to watch.
    std::optional<EventSpy> m_spy;
    QStringList m_said;
};

// Colours are compared as words so that a failed QCOMPARE prints the two colour names.
QString name_of(ColourValue colour) {
    return colour_words(colour);
}

// The main window is made active first, then the menu entry opens the dialog, then the dialog is
// waited for: keys and focus checks that follow need it to be the active window.
void open_dimensions(Windows& w) {
    show_active(w.window);
    w.trigger("mnu_dimensions");
    show_active(w.dialog);
}

}  // namespace

// Qt Test runs the private slots in order and takes a slot ending in _data as the table for the
// test of the same name, so such a pair must be renamed together. The class has no members: each
// test builds its own windows or dialogs, and nothing carries over from one to the next.
class DialogKeysTest : public QObject {
    Q_OBJECT

private slots:
    void a_dimensions_cell_takes_each_key_data();
    void a_dimensions_cell_takes_each_key();
    void the_dimensions_cells_describe_their_keys();
    void a_mended_refusal_takes_its_text_along_data();
    void a_mended_refusal_takes_its_text_along();
    void the_next_visit_does_not_hear_the_last_one_again();
    void the_chooser_starts_at_the_colour_redefined_and_offers_the_last_one();
    void the_real_chooser_names_and_offers_the_colour_redefined();
    void the_secret_code_takes_each_key_data();
    void the_secret_code_takes_each_key();
    void the_correction_dialog_says_the_guess_and_its_warning();
    void what_a_dialog_says_is_read_without_its_texts();
};

// Available colours 1 to 8: yellow, orange, red, magenta, purple, cyan, blue, green; in play
// in slots 1 to 6: yellow, red, magenta, cyan, blue, green.
void DialogKeysTest::a_dimensions_cell_takes_each_key_data() {
    // Cells 0 to 7 are the slots, of which 0 to 5 are in play; cells 8 to 15 are the available
    // colours 1 to 8. The values of a row must match the columns in order and type, hence the
    // int() around each key.
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("becomes");  // the available colour it then shows; 0: unchanged
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("said");  // its new name announced
    QTest::addColumn<QString>("status");
    const QString none;
    const QString duplicate = text(dialog_texts::kDuplicate);
    QTest::newRow("Space steps to the next colour not in play")
        << 0 << int(Qt::Key_Space) << 2 << "lbl_selected_0" << true << none;
    QTest::newRow("Up as Space") << 0 << int(Qt::Key_Up) << 2 << "lbl_selected_0" << true << none;
    QTest::newRow("+ as Space") << 0 << int(Qt::Key_Plus) << 2 << "lbl_selected_0" << true << none;
    // Slot 0 holds yellow, colour 1. Stepping back wraps round to 8, green, which is in play, as
    // are 7, blue, and 6, cyan; the first free one is 5, purple.
    QTest::newRow("Down steps back past the colours in play")
        << 0 << int(Qt::Key_Down) << 5 << "lbl_selected_0" << true << none;
    QTest::newRow("- as Down") << 0 << int(Qt::Key_Minus) << 5 << "lbl_selected_0" << true << none;
    QTest::newRow("a digit puts its colour and moves on")
        << 0 << int(Qt::Key_2) << 2 << "lbl_selected_1" << true << none;
    // The slot's own colour does not count as a duplicate of itself: it is said and focus moves
    // on, as with a new colour.
    QTest::newRow("the digit of the slot's own colour")
        << 0 << int(Qt::Key_1) << 1 << "lbl_selected_1" << true << none;
    // Red, colour 3, is already in slot 1. The refusal goes to the status text, which has another
    // announcer than the one listened to here, so "said" is false.
    QTest::newRow("the digit of a colour in play is refused")
        << 0 << int(Qt::Key_3) << 0 << "lbl_selected_0" << false << duplicate;
    // Focus skips the two slots that are not in play and lands on OK.
    QTest::newRow("a digit in the last slot in play moves on to OK")
        << 5 << int(Qt::Key_5) << 5 << "cmd_ok" << true << none;
    // Green is in play in slot 5, so the key is refused as a duplicate. That tells it from 9 in
    // the next row, which leaves the status text empty because it stands for no colour.
    QTest::newRow("8, the last available colour")
        << 2 << int(Qt::Key_8) << 0 << "lbl_selected_2" << false << duplicate;
    QTest::newRow("9 is no colour")
        << 0 << int(Qt::Key_9) << 0 << "lbl_selected_0" << false << none;
    QTest::newRow("0 is no colour")
        << 0 << int(Qt::Key_0) << 0 << "lbl_selected_0" << false << none;
    QTest::newRow("Delete: a slot is never empty")
        << 0 << int(Qt::Key_Delete) << 0 << "lbl_selected_0" << false << none;
    QTest::newRow("Right moves along the slots")
        << 0 << int(Qt::Key_Right) << 0 << "lbl_selected_1" << false << none;
    QTest::newRow("Left moves back")
        << 2 << int(Qt::Key_Left) << 0 << "lbl_selected_1" << false << none;
    QTest::newRow("Left stops at the first slot")
        << 0 << int(Qt::Key_Left) << 0 << "lbl_selected_0" << false << none;
    QTest::newRow("Right stops at the last slot in play")
        << 5 << int(Qt::Key_Right) << 0 << "lbl_selected_5" << false << none;
    QTest::newRow("Right along the available colours")
        << 8 << int(Qt::Key_Right) << 0 << "lbl_selected_9" << false << none;
    QTest::newRow("Right stops at the last available colour")
        << 15 << int(Qt::Key_Right) << 0 << "lbl_selected_15" << false << none;
    QTest::newRow("Left stops at the first available colour")
        << 8 << int(Qt::Key_Left) << 0 << "lbl_selected_8" << false << none;
    QTest::newRow("a digit on an available colour does nothing")
        << 9 << int(Qt::Key_3) << 0 << "lbl_selected_9" << false << none;
}

// Runs one row: one key to one cell of a freshly opened dialog, then the cell's colour, the focus,
// what was announced and the status text.
void DialogKeysTest::a_dimensions_cell_takes_each_key() {
    QFETCH(int, cell);
    QFETCH(int, key);
    QFETCH(int, becomes);
    QFETCH(QString, focus);
    QFETCH(bool, said);
    QFETCH(QString, status);
    Windows w;
    open_dimensions(w);
    ColourPanel* panel = w.dialog.cell(cell);
    // Read before the key, since a row with 0 in "becomes" expects this colour to survive it.
    const ColourValue before = panel->colour();
    panel->setFocus(Qt::TabFocusReason);
    // Made after focus is set, so that it records what the key causes and nothing that comes from
    // arriving at the cell.
    Heard heard(&w.dialog);
    QTest::keyClick(panel, static_cast<Qt::Key>(key));
    // Turns the number of an available colour into its cell: 2 gives 8 + 2 - 1 = 9, the orange
    // one. Taking the colour from that cell spares the table any colour values.
    const ColourValue expected =
        becomes == 0 ? before : w.dialog.cell(Form2::kSlots + becomes - 1)->colour();
    QCOMPARE(name_of(panel->colour()), name_of(expected));
    QCOMPARE(focused(), focus);
    // The name compared is that of the cell that got the key, even when focus has moved on, so a
    // digit must announce the slot it filled and not the one it moves to.
    QCOMPARE(heard.said(), said ? QStringList{panel->accessibleName()} : QStringList{});
    if (said) {
        QVERIFY(panel->accessibleName().endsWith(": " + name_of(expected)));
    }
    QCOMPARE(w.dialog.status_text(), status);
}

// As on the board, where a guess cell says which keys put a colour.
void DialogKeysTest::the_dimensions_cells_describe_their_keys() {
    Windows w;
    open_dimensions(w);
    // Slots take digits and available colours take Return, so the two groups must describe
    // different keys; Left and Right work in both.
    for (int k = 0; k < Form2::kSlots + Form2::kAvailable; ++k) {
        const QString keys = w.dialog.cell(k)->accessibleDescription();
        QVERIFY2(keys.contains(k < Form2::kSlots ? "Keys 1 to 8" : "Return"), qPrintable(keys));
        QVERIFY2(keys.contains("Left and Right"), qPrintable(keys));
    }
}

void DialogKeysTest::a_mended_refusal_takes_its_text_along_data() {
    QTest::addColumn<bool>("board_tab");  // refused there, by OK
    QTest::addColumn<QString>("before");
    QTest::newRow("first visit, mended by a redefinition") << false << QString();
    QTest::newRow("on the Playing board tab, mended by a slider")
        << true << text(dialog_texts::kBoardTab);
}

// A refusal says why OK did nothing until something changes; then its text goes with its
// outline, and the text it stood in for comes back without being said again.
void DialogKeysTest::a_mended_refusal_takes_its_text_along() {
    // Both rows provoke the same refusal and differ in where it is mended and in which text has to
    // come back: none on the first visit, the tab's own text on the board tab.
    QFETCH(bool, board_tab);
    QFETCH(QString, before);
    Windows w;
    open_dimensions(w);
    // This announcer sits in the status bar panel and speaks the status text; it is not the one in
    // the dialog's AnnouncerWindow, which Heard listens to.
    auto* status_announcer = w.dlg("StatusBar1_panel1")->findChild<QWidget*>("announcer");
    QStringList announced;
    EventSpy shows(status_announcer, QEvent::Show,
                   [&] { announced << status_announcer->accessibleName(); });
    // Answers handed to the chooser in turn: the first makes yellow nearly white, the second mends
    // it. The board tab row mends by the slider and leaves the second unused.
    w.chooser_answers = {QColor(0xF8, 0xF8, 0xF8), QColor(10, 120, 200)};
    QTest::mouseClick(w.dialog.cell(8), Qt::RightButton);  // yellow, in play, near white
    if (board_tab) {
        w.dlg<QTabBar>("SSTab1_tabs")->setCurrentIndex(1);
    }
    // Cleared after the redefinition and the change of tab, so that the list compared at the end
    // starts with the click on OK.
    announced.clear();
    w.dlg<QPushButton>("cmd_ok")->click();
    QCOMPARE(w.dialog.status_text(), text(dialog_texts::kLikeBoard));
    // isHidden() tells whether the outline itself was hidden. isVisible() would also be false when
    // a parent is hidden, for example by the tab in front.
    QVERIFY(!w.dlg("frm_clash_0")->isHidden());
    if (board_tab) {
        // Any change withdraws the refusal, even one that has nothing to do with the colour: the
        // near-white yellow is still in play here.
        w.dlg<QSlider>("sld_guesses")->setValue(7);
    } else {
        QTest::mouseClick(w.dialog.cell(8), Qt::RightButton);
    }
    QVERIFY(w.dlg("frm_clash_0")->isHidden());
    QCOMPARE(w.dialog.status_text(), before);
    // One entry proves both halves: the refusal was said once, and the return of the earlier text
    // was silent.
    QCOMPARE(announced, QStringList{text(dialog_texts::kLikeBoard)});
}

// A refusal, a slot's colour and the status text were news on the last visit; they are not
// said again when the dialog comes back.
void DialogKeysTest::the_next_visit_does_not_hear_the_last_one_again() {
    Windows w;
    open_dimensions(w);
    w.dialog.cell(1)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.dialog.cell(1), Qt::Key_2);  // orange
    QTest::keyClick(w.dialog.cell(2), Qt::Key_1);  // yellow, in slot 1: refused
    QCOMPARE(w.dialog.status_text(), text(dialog_texts::kDuplicate));
    // The refused digit left slot 2 as it was, so the six colours in play are still different and
    // OK has nothing to object to.
    w.dlg<QPushButton>("cmd_ok")->click();
    QVERIFY(w.window.isVisible());

    QStringList heard;
    auto* status_announcer = w.dlg("StatusBar1_panel1")->findChild<QWidget*>("announcer");
    auto* slot_announcer = w.dialog.findChild<AnnouncerWindow*>()->findChild<Announcer*>();
    // Both spies are in place before the dialog is reopened, because a stale text would be said
    // while it is being shown.
    EventSpy status_shows(status_announcer, QEvent::Show,
                          [&] { heard << status_announcer->accessibleName(); });
    EventSpy slot_shows(slot_announcer, QEvent::Show,
                        [&] { heard << slot_announcer->accessibleName(); });
    w.trigger("mnu_dimensions");
    QVERIFY(w.dialog.isVisible());
    QCOMPARE(heard, QStringList{});
    // Silence alone would not do: the old refusal must also be gone from the status text, where it
    // could still be read.
    QVERIFY(w.dialog.status_text() != text(dialog_texts::kDuplicate));
}

// The chooser opens at the colour being redefined and names it in its title; the colour chosen
// last is offered beside it.
void DialogKeysTest::the_chooser_starts_at_the_colour_redefined_and_offers_the_last_one() {
    Windows w;
    open_dimensions(w);
    const QColor chosen(10, 120, 200);
    // The empty second answer stands for a chooser left without a choice; its question is recorded
    // all the same.
    w.chooser_answers = {chosen, std::nullopt};
    // Cell 10 is available colour 10 - 8 + 1 = 3, and cell 14 below is colour 7. One is opened by
    // a right click and the other by Return, so both ways in are covered.
    QTest::mouseClick(w.dialog.cell(10), Qt::RightButton);  // red
    QTest::keyClick(w.dialog.cell(14), Qt::Key_Return);     // blue
    QCOMPARE(w.chooser_questions.size(), std::size_t{2});
    const ColourQuestion& first = w.chooser_questions[0];
    QCOMPARE(first.initial, QColor(Qt::red));
    // Nothing has been chosen yet at the first question, so there is no last colour to offer.
    QVERIFY(!first.last_chosen.isValid());
    QCOMPARE(first.title, QStringLiteral("Redefine available colour 3: red"));
    const ColourQuestion& second = w.chooser_questions[1];
    // Redefining red left blue alone, so the second question still starts from plain blue while
    // offering the colour just given to red.
    QCOMPARE(second.initial, QColor(Qt::blue));
    QCOMPARE(second.last_chosen, chosen);
    QCOMPARE(second.title, QStringLiteral("Redefine available colour 7: blue"));
}

// Builds Form2 directly, without the Windows fixture and its prepared answers, so that a real
// QColorDialog opens.
void DialogKeysTest::the_real_chooser_names_and_offers_the_colour_redefined() {
    GameSetup setup;
    Form2 dialog(setup.palette);
    dialog.show();
    QString title;
    QColor starts_at;
    // Set up before the click, since the chooser must have come and gone by the time the click
    // returns and the values are compared. They are copied out because the chooser need not
    // outlive the callback.
    answer_modal<QColorDialog>([&](QColorDialog* chooser) {
        title = chooser->windowTitle();
        starts_at = chooser->currentColor();
        chooser->reject();
    });
    QTest::mouseClick(dialog.cell(12), Qt::RightButton);  // purple
    QCOMPARE(title, QStringLiteral("Redefine available colour 5: purple"));
    // The palette counts colours from 1, so cell 12, the fifth available colour, is entry 5.
    QCOMPARE(starts_at, ColourPanel::to_qcolor(setup.palette[5], dialog.palette()));
}

// The row starts as `start` ('.' empty) with focus on `position`; colours 1 to 6 are yellow,
// red, magenta, cyan, blue, green.
void DialogKeysTest::the_secret_code_takes_each_key_data() {
    // "code" is the row after the key, written like "start". "said" is the one announcement
    // expected, empty for silence; the verdict is joined to the cell's name in it, not said
    // separately.
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("said");
    const QString none;
    QTest::newRow("a digit puts its colour and moves on") << "...." << 0 << int(Qt::Key_1) << "1..."
                                                          << "lbl_secret_1"
                                                          << "secret code, position 1: yellow";
    // The fourth digit makes the row whole, so the verdict exists from this key on. Its line break
    // is spoken as a full stop: "verdict 1234\nsecond line" becomes "verdict 1234. second line".
    QTest::newRow("the last digit of the row moves on to OK and says the verdict")
        << "123." << 3 << int(Qt::Key_4) << "1234"
        << "OK"
        << "secret code, position 4: cyan. verdict 1234. second line";
    // Position 1 is still empty, so there is no OK to move on to and no verdict to say.
    QTest::newRow("a digit in the last cell of a row with a gap stays")
        << "1.3." << 3 << int(Qt::Key_4) << "1.34"
        << "lbl_secret_3"
        << "secret code, position 4: cyan";
    QTest::newRow("the digit of the colour already there is said too")
        << "1..." << 0 << int(Qt::Key_1) << "1..."
        << "lbl_secret_1"
        << "secret code, position 1: yellow";
    // Stepping takes red, 2, to magenta, 3, although position 2 already holds it: a code may
    // repeat colours, unlike the slots in play of the Dimensions dialog.
    QTest::newRow("Space steps on and says the new verdict")
        << "1234" << 1 << int(Qt::Key_Space) << "1334"
        << "lbl_secret_1"
        << "secret code, position 2: magenta. verdict 1334. second line";
    QTest::newRow("Up as Space") << "...." << 0 << int(Qt::Key_Up) << "1..."
                                 << "lbl_secret_0"
                                 << "secret code, position 1: yellow";
    QTest::newRow("+ as Space") << "2..." << 0 << int(Qt::Key_Plus) << "3..."
                                << "lbl_secret_0"
                                << "secret code, position 1: magenta";
    // From an empty cell, stepping back starts at the last colour in play, 6, as stepping forward
    // starts at 1.
    QTest::newRow("Down steps back") << "...." << 0 << int(Qt::Key_Down) << "6..."
                                     << "lbl_secret_0"
                                     << "secret code, position 1: green";
    QTest::newRow("- as Down") << "2..." << 0 << int(Qt::Key_Minus) << "1..."
                               << "lbl_secret_0"
                               << "secret code, position 1: yellow";
    // The row is no longer whole, so the announcement names the empty cell and has no verdict
    // after it.
    QTest::newRow("Delete empties the cell") << "1234" << 1 << int(Qt::Key_Delete) << "1.34"
                                             << "lbl_secret_1"
                                             << "secret code, position 2: empty";
    QTest::newRow("Backspace as Delete") << "12.." << 0 << int(Qt::Key_Backspace) << ".2.."
                                         << "lbl_secret_0"
                                         << "secret code, position 1: empty";
    QTest::newRow("Right moves along the row") << "...." << 0 << int(Qt::Key_Right) << "...."
                                               << "lbl_secret_1" << none;
    QTest::newRow("Left moves back") << "...." << 2 << int(Qt::Key_Left) << "...."
                                     << "lbl_secret_1" << none;
    QTest::newRow("Left stops at the first cell") << "...." << 0 << int(Qt::Key_Left) << "...."
                                                  << "lbl_secret_0" << none;
    QTest::newRow("Right stops at the last cell") << "...." << 3 << int(Qt::Key_Right) << "...."
                                                  << "lbl_secret_3" << none;
    QTest::newRow("7 is no colour of six") << "...." << 0 << int(Qt::Key_7) << "...."
                                           << "lbl_secret_0" << none;
}

// OK is offered exactly while the row is whole.
void DialogKeysTest::the_secret_code_takes_each_key() {
    QFETCH(QString, start);
    QFETCH(int, position);
    QFETCH(int, key);
    QFETCH(QString, code);
    QFETCH(QString, focus);
    QFETCH(QString, said);
    Windows w;  // the colours in play as the program sets them up
    const GameSetup& setup = w.setup;
    // The verdict callback spells out the code it was given, so the text announced also proves
    // that the dialog asked about the row as it stands after the key. The question points to the
    // fixture's setup, which must live as long as the dialog.
    const SecretQuestion question{&setup, false,
                                  [](Code c) {
                                      std::string digits;
                                      for (int p = 0; p < 4; ++p) {
                                          digits += char('0' + c[p]);
                                      }
                                      return QString::fromStdString("verdict " + digits +
                                                                    "\nsecond line");
                                  },
                                  QRect()};
    SecretDialog dialog(question);
    show_active(dialog);
    // The starting row is filled by drops, not keys, and before Heard exists, so neither the key
    // handling under test nor its announcements take part in the preparation.
    for (int p = 0; p < 4; ++p) {
        if (start[p] != '.') {
            drop_on(dialog.cell(p), colour_of(setup, start[p].digitValue()));
        }
    }
    dialog.cell(position)->setFocus(Qt::TabFocusReason);
    Heard heard(&dialog);
    QTest::keyClick(dialog.cell(position), static_cast<Qt::Key>(key));
    QString now;
    for (int p = 0; p < 4; ++p) {
        // An empty cell is 0 in the code and '.' in the tables.
        now += dialog.code()[p] == 0 ? QChar('.') : QChar('0' + dialog.code()[p]);
    }
    QCOMPARE(now, code);
    QCOMPARE(focused(), focus);
    QCOMPARE(heard.said(), said.isEmpty() ? QStringList{} : QStringList{said});
    // Derived from the expected row, so OK and the verdict label are checked in both directions:
    // present with four colours, absent with any gap.
    const bool whole = !code.contains('.');
    QCOMPARE(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled(),
             whole);
    QCOMPARE(dialog.findChild<QLabel*>("lbl_secret_result")->text().startsWith("verdict"), whole);
}

// The number of a guess says which guess it is; its colours and answer, and a warning that
// appears away from focus, with OK passed by, are said.
void DialogKeysTest::the_correction_dialog_says_the_guess_and_its_warning() {
    Windows w;
    const GameSetup& setup = w.setup;
    // Guess 1 gets colours 1, 2, 3, 4. Guess 2 gets 6 - p / 2 with integer division, that is 6, 6,
    // 5, 5: green, green, blue, blue.
    GuessColours guesses{};
    for (int p = 0; p < 4; ++p) {
        guesses[1][p].colour = colour_of(setup, p + 1);
        guesses[2][p].colour = colour_of(setup, 6 - p / 2);
    }
    Scores scores{};
    // A score is ten times the blacks plus the whites: 1 is 0 black and 1 white, 20 is 2 black and
    // 0 white.
    scores[1] = 1;
    scores[2] = 20;
    AnswerDialog dialog(2, 2, 4, scores, guesses);
    show_active(dialog);
    Heard heard(&dialog);
    auto* guess = dialog.findChild<QSpinBox*>("answer_guess");
    auto* blacks = dialog.findChild<QSpinBox*>("answer_blacks");
    auto* whites = dialog.findChild<QSpinBox*>("answer_whites");
    QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    QCOMPARE(guess->accessibleDescription(),
             QStringLiteral("Guess 2: green, green, blue, blue, answered 2 black, 0 white."));

    guess->setFocus(Qt::TabFocusReason);
    // Stepping to guess 1 also loads its recorded answer, 0 black and 1 white, which the steps
    // below start from.
    QTest::keyClick(guess, Qt::Key_Down);
    QCOMPARE(guess->value(), 1);
    QCOMPARE(heard.said(),
             QStringList{"Guess 1: yellow, red, magenta, cyan, answered 0 black, 1 white."});
    // The same text stays as the description, so it can be read again after the announcement has
    // passed.
    QCOMPARE(guess->accessibleDescription(), heard.said().constLast());

    heard.clear();
    QTest::keyClick(guess, Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("answer_blacks"));
    // With 1 white, the blacks go through 1 and 2, which are possible, to 3, which is not: 3 + 1
    // fills all four pegs. The single entry expected below shows that the first two steps are
    // silent.
    QTest::keyClick(blacks, Qt::Key_Up);
    QTest::keyClick(blacks, Qt::Key_Up);
    QTest::keyClick(blacks, Qt::Key_Up);
    QCOMPARE(blacks->value(), 3);
    QVERIFY(!ok->isEnabled());
    QCOMPARE(heard.said(),
             QStringList{"With all other pegs in place, the last one cannot be white. OK is "
                         "unavailable."});
    QTest::keyClick(blacks, Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("answer_whites"));
    // A disabled OK takes no focus, so Tab goes from the whites straight to Cancel. Someone using
    // the keyboard would not meet OK at all, which is why the warning has to be said.
    QTest::keyClick(whites, Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("Cancel"));

    heard.clear();
    whites->setFocus(Qt::BacktabFocusReason);
    // Taking the white away leaves 3 black and 0 white, a possible answer, so OK comes back and
    // takes its place in the Tab order again.
    QTest::keyClick(whites, Qt::Key_Down);
    QCOMPARE(whites->value(), 0);
    QVERIFY(ok->isEnabled());
    QCOMPARE(heard.said(), QStringList{"OK is available again."});
    QTest::keyClick(whites, Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("OK"));

    // Another guess brings its own recorded answer, and the warning goes with the impossible one.
    whites->setValue(1);
    QVERIFY(!ok->isEnabled());
    heard.clear();
    guess->setValue(2);
    // One announcement holds both pieces of news. Two in a row would fail here, as the list is
    // compared whole.
    QCOMPARE(heard.said(),
             QStringList{"Guess 2: green, green, blue, blue, answered 2 black, 0 white. OK is "
                         "available again."});
}

// A screen reader reads a notification inside a dialog with the dialog's title and all its
// texts; one in a window of its own alone.
void DialogKeysTest::what_a_dialog_says_is_read_without_its_texts() {
    Windows w;
    GameSetup setup;
    const SecretQuestion question{&setup, false, [](Code) { return QStringLiteral("verdict"); },
                                  QRect()};
    SecretDialog secret(question);
    AnswerDialog correction(1, 1, 4, Scores{}, GuessColours{});
    // The three dialogs are checked without being shown, as the arrangement of their announcers is
    // there from construction.
    for (QWidget* dialog : std::initializer_list<QWidget*>{&w.dialog, &secret, &correction}) {
        auto* holder = dialog->findChild<AnnouncerWindow*>();
        QVERIFY2(holder != nullptr, qPrintable(dialog->objectName()));
        auto* announcer = holder->findChild<Announcer*>();
        QVERIFY(announcer != nullptr);
        QAccessibleInterface* said = QAccessible::queryAccessibleInterface(announcer);
        QCOMPARE(said->role(), QAccessible::Notification);
        QCOMPARE(said->parent()->role(), QAccessible::Window);
        // The holder has the accessible role of a window but is an ordinary child widget: its
        // window() is the dialog itself. Making it a real top-level window would break this check.
        QCOMPARE(holder->window(), dialog);
    }
}

// Supplies main() with the application object the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(DialogKeysTest)
#include "dialog_keys_test.moc"
