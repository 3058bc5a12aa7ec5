// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QColorDialog>
#include <QLabel>
#include <QMessageBox>
#include <QSlider>
#include <QTabBar>
#include <QTest>

#include "dialog_texts.h"
#include "layout_helpers.h"
#include "texts.h"
#include "twips.h"
#include "windows_fixture.h"

using namespace trevolin;
using namespace trevolin::testing;

namespace {

// Colour values keep red in the lowest byte, then green, then blue. So 0x000080FF is red FF with
// green 80, which gives orange, and 0x00008000 is a half-bright green with neither red nor blue.
constexpr ColourValue kYellow = 0x0000FFFF;
constexpr ColourValue kOrange = 0x000080FF;
constexpr ColourValue kRed = 0x000000FF;
constexpr ColourValue kGreen = 0x00008000;

// One numbering covers both rows of cells: 0 to 7 are the slots for colours in play, and 8 to 15
// the available colours. Cell 8 + k shows palette entry k + 1, so cell 10 is entry 3, red.
ColourPanel* slot(const Windows& w, int index) {
    return w.dlg<ColourPanel>(layout::indexed("lbl_selected", index));
}

// The main window has to be on screen first, because the tests then check that the dialog takes
// its place and that closing the dialog brings it back.
void open_dialog(Windows& w) {
    w.window.show();
    w.action("mnu_dimensions")->trigger();
}

void press_ok(Windows& w) {
    w.dlg<QPushButton>("cmd_ok")->click();
}

// A tab bar signals a change only when the index differs. The dialog opens on tab 0, so a test
// that wants the effects of entering tab 0 goes to tab 1 first and then back.
void switch_tab(Windows& w, int index) {
    w.dlg<QTabBar>("SSTab1_tabs")->setCurrentIndex(index);
}

}  // namespace

// Drives the dimensions dialog through its widgets and compares three things: what the dialog
// shows, what it holds as its pending choice, and what the main window has in force. Most tests
// open the dialog from the menu, change slots or sliders, and leave by OK, the close box or
// Escape. Changes reach the setup and the board on OK, while the other ways out bring back the
// values in force. Each test builds its own windows, so no state passes from one to the next.
class DimensionsDialogTest : public QObject {
    Q_OBJECT

private slots:
    void first_visit_shows_six_slots_and_no_status();
    void controls_are_built_once_the_event_loop_runs();
    void tabs_show_their_texts_and_the_hints_alternate();
    void the_alternating_hints_are_announced_once_a_visit();
    void screen_readers_see_a_dialog_with_named_values();
    void a_duplicate_selection_is_refused_and_another_accepted();
    void ok_refuses_duplicates_brought_into_play_by_the_slider();
    void redefining_red_recolours_its_slot_and_after_ok_the_pegs();
    // Qt Test pairs a slot ending in _data with the test of the same name and runs that test once
    // for each row, so the two names must change together.
    void ok_refuses_colours_that_cannot_be_told_apart_data();
    void ok_refuses_colours_that_cannot_be_told_apart();
    void a_refusal_stays_until_something_changes_data();
    void a_refusal_stays_until_something_changes();
    void the_chooser_refuses_a_colour_already_available();
    void the_real_chooser_and_message_box();
    void code_length_shows_at_once_but_the_board_changes_on_ok();
    void ok_with_the_largest_dimensions_lays_out_the_largest_board();
    void ok_ends_a_game_left_open_by_a_dry_search();
    void the_close_box_returns_without_applying();
    void the_close_box_undoes_a_redefined_colour();
    void escape_from_a_slot_goes_straight_back_to_new_game();
};

void DimensionsDialogTest::first_visit_shows_six_slots_and_no_status() {
    Windows w;
    QVERIFY(!w.dialog.isVisible());
    open_dialog(w);
    QVERIFY(w.dialog.isVisible());
    QVERIFY(!w.window.isVisible());
    QCOMPARE(w.dialog.windowTitle(), QStringLiteral("Game Dimensions"));
    QCOMPARE(w.dlg<QTabBar>("SSTab1_tabs")->currentIndex(), 0);
    QCOMPARE(w.dialog.status_text(), QString());
    const std::array<ColourValue, 6> shown{kYellow,    kRed,       0x00FF00FF,
                                           0x00FFFF00, 0x00FF0000, kGreen};
    // All eight slots exist from the start. With six colours, slots 6 and 7 are merely hidden and
    // still hold a colour, which later tests rely on.
    for (int k = 0; k < 8; ++k) {
        QCOMPARE(slot(w, k)->isVisible(), k < 6);
        if (k < 6) {
            QCOMPARE(slot(w, k)->colour(), shown[k]);
        }
        QCOMPARE(slot(w, 8 + k)->colour(), w.setup.palette[k + 1]);
    }
    QCOMPARE(w.dlg<ColourPanel>("lbl_infoshow_0")->colour(), kButtonFace);
    QCOMPARE(twips::geometry(&w.dialog).width, 5940);
}

// Until then the dialog answers with its design values, and a status font set early holds.
void DimensionsDialogTest::controls_are_built_once_the_event_loop_runs() {
    GameSetup setup;
    // The dialog is built directly and not yet shown, so that its state can be checked before any
    // event is processed. The setup is declared first and therefore outlives it.
    Form2 dialog(setup.palette);
    QCOMPARE(dialog.findChild<QSlider*>("sld_colours"), nullptr);
    QCOMPARE(dialog.colours(), 6);
    QCOMPARE(dialog.guesses(), 6);
    QCOMPARE(dialog.code_length(), 4);
    QCOMPARE(dialog.selection(), initial_selection());
    QFont font("Comic Sans MS", 7);
    dialog.fit_status_bar(font);
    // This wait processes events until the slider appears, which lets the postponed building of
    // the controls happen. A plain check here would still find nothing.
    QTRY_VERIFY(dialog.findChild<QSlider*>("sld_colours") != nullptr);
    QCOMPARE(dialog.colours(), 6);
    QCOMPARE(dialog.selection(), initial_selection());
    // The font was given before the panel existed, so the dialog must have kept it and applied it
    // while building the panel.
    QCOMPARE(dialog.findChild<QLabel*>("StatusBar1_panel1")->font(), font);
    QCOMPARE(dialog.findChild<QLabel*>("StatusBar1_panel1")->width(), dialog.width());
}

void DimensionsDialogTest::tabs_show_their_texts_and_the_hints_alternate() {
    Windows w;
    open_dialog(w);
    switch_tab(w, 1);
    QCOMPARE(w.dialog.status_text(), text(dialog_texts::kBoardTab));
    QVERIFY(!w.dialog.hint_timer().isActive());
    switch_tab(w, 0);
    QCOMPARE(w.dialog.status_text(), text(dialog_texts::kColoursTab));
    QVERIFY(w.dialog.hint_timer().isActive());
    QCOMPARE(w.dialog.hint_timer().interval(), 1800);
    // The first tick replaces the tab's own text with the drag hint and the second brings the
    // right-click hint, without waiting out the 1800 ms interval.
    fire(w.dialog.hint_timer());
    QCOMPARE(w.dialog.status_text(), text(dialog_texts::kDragHint));
    fire(w.dialog.hint_timer());
    QCOMPARE(w.dialog.status_text(), text(dialog_texts::kRightClickHint));

    // They go on alternating while the dialog is hidden after OK.
    press_ok(w);
    QVERIFY(!w.dialog.isVisible());
    QVERIFY(w.window.isVisible());
    fire(w.dialog.hint_timer());
    QCOMPARE(w.dialog.status_text(), text(dialog_texts::kDragHint));

    open_dialog(w);
    switch_tab(w, 1);
    fire(w.dialog.hint_timer());  // a tick already queued does nothing on the other tab
    QCOMPARE(w.dialog.status_text(), text(dialog_texts::kBoardTab));
}

void DimensionsDialogTest::the_alternating_hints_are_announced_once_a_visit() {
    Windows w;
    open_dialog(w);
    // The announcer is a child of the status panel. Each time it is shown counts as one
    // announcement, and its accessible name is the text spoken.
    auto* announcer = w.dlg("StatusBar1_panel1")->findChild<QWidget*>("announcer");
    QStringList announced;
    EventSpy shows(announcer, QEvent::Show, [&] { announced << announcer->accessibleName(); });
    const QString both = text(dialog_texts::kDragHint) + ". " + text(dialog_texts::kRightClickHint);
    // A visit means leaving tab 0 and entering it again. Five ticks swap the hints five times, yet
    // they add one announcement that holds both hints.
    for (int visit = 0; visit < 2; ++visit) {
        switch_tab(w, 1);
        switch_tab(w, 0);
        for (int tick = 0; tick < 5; ++tick) {
            fire(w.dialog.hint_timer());
        }
    }
    // Two visits give three announcements each: the board tab, the colours tab and the joined
    // hints. The ten ticks would add ten entries if every swap were spoken.
    QCOMPARE(announced,
             QStringList({text(dialog_texts::kBoardTab), text(dialog_texts::kColoursTab), both,
                          text(dialog_texts::kBoardTab), text(dialog_texts::kColoursTab), both}));
    // Five is an odd number of ticks, so a cycle that starts with the drag hint also ends on it.
    QCOMPARE(w.dialog.status_text(), text(dialog_texts::kDragHint));  // still alternating
}

void DimensionsDialogTest::screen_readers_see_a_dialog_with_named_values() {
    Windows w;
    open_dialog(w);
    const auto iface = [&](const QString& name) {
        return QAccessible::queryAccessibleInterface(w.dlg(name));
    };
    QCOMPARE(QAccessible::queryAccessibleInterface(&w.dialog)->role(), QAccessible::Dialog);
    QCOMPARE(iface("lbl_infoshow_0")->role(), QAccessible::StaticText);
    QCOMPARE(iface("lbl_infoshow_0")->text(QAccessible::Name), QStringLiteral("Length: 4"));
    QCOMPARE(iface("lbl_infoshow_0")->text(QAccessible::Value), QStringLiteral("4"));
    // The accessible name must follow the slider at once, before OK, just as the visible number
    // does.
    w.dlg<QSlider>("sld_secretcode")->setValue(6);
    QCOMPARE(iface("lbl_infoshow_0")->text(QAccessible::Name), QStringLiteral("Length: 6"));
    QCOMPARE(iface("label_0")->text(QAccessible::Name), QStringLiteral("Length :"));
    // Cell indexes start at 0 but spoken numbers at 1, so cell 2 is read as colour 3.
    QCOMPARE(iface("lbl_selected_2")->role(), QAccessible::Cell);
    QCOMPARE(iface("lbl_selected_2")->text(QAccessible::Name),
             QStringLiteral("selected colour 3: magenta"));
    // Cell 10 belongs to the available colours, and redefining is the one action it offers to
    // assistive tools.
    QCOMPARE(iface("lbl_selected_10")->actionInterface()->actionNames(),
             QStringList({"Redefine colour"}));
}

void DimensionsDialogTest::a_duplicate_selection_is_refused_and_another_accepted() {
    Windows w;
    open_dialog(w);
    drop_on(slot(w, 1), kYellow);  // yellow is slot 0 already
    QCOMPARE(w.dialog.status_text(), text(dialog_texts::kDuplicate));
    QCOMPARE(slot(w, 1)->colour(), kRed);
    // Hidden slot 6 holds orange as well, but a hidden slot does not count as a duplicate, so the
    // drop is taken.
    drop_on(slot(w, 1), kOrange);
    QCOMPARE(slot(w, 1)->colour(), kOrange);
    drop_on(slot(w, 0), kYellow);  // its own colour is no duplicate
    QCOMPARE(slot(w, 0)->colour(), kYellow);
    // Red left play when slot 1 became orange, so this drop is no duplicate. It is refused because
    // the slot is hidden.
    drop_on(slot(w, 7), kRed);  // a hidden slot takes nothing
    QCOMPARE(slot(w, 7)->colour(), 0x00800080u);
}

void DimensionsDialogTest::ok_refuses_duplicates_brought_into_play_by_the_slider() {
    Windows w;
    open_dialog(w);
    // Four colours leave slots 0 to 3 in play. Green in slot 5 is then out of play, and the drop
    // on slot 0 is accepted. Going back to six brings slot 5 into view with a second green, a
    // duplicate that no drop could have caught.
    w.dlg<QSlider>("sld_colours")->setValue(4);
    QVERIFY(!slot(w, 4)->isVisible());
    drop_on(slot(w, 0), kGreen);  // green's slot 5 is hidden
    QCOMPARE(slot(w, 0)->colour(), kGreen);
    w.dlg<QSlider>("sld_colours")->setValue(6);
    QCOMPARE(slot(w, 5)->colour(), kGreen);
    // Going to the other tab and back replaces the status text, so the duplicate message checked
    // below must come from OK itself.
    switch_tab(w, 1);
    switch_tab(w, 0);
    press_ok(w);
    QCOMPARE(w.dialog.status_text(), text(dialog_texts::kDuplicate));
    QVERIFY(w.dialog.isVisible());
    QVERIFY(!w.window.isVisible());
    QCOMPARE(w.setup.settings.colour_count, 6);
    QCOMPARE(w.setup.colour_map[1], 1);  // yellow, as before

    // Slot 0 now shows green, which leaves yellow free for slot 5. The map counts from 1 and
    // stores palette entries: position 1 becomes entry 8, green, and position 6 becomes entry 1,
    // yellow.
    drop_on(slot(w, 5), kYellow);
    press_ok(w);
    QVERIFY(w.window.isVisible());
    QCOMPARE(w.setup.colour_map[1], 8);
    QCOMPARE(w.setup.colour_map[6], 1);
}

void DimensionsDialogTest::redefining_red_recolours_its_slot_and_after_ok_the_pegs() {
    Windows w;
    open_dialog(w);
    const QColor chosen(10, 120, 200);
    const ColourValue value = ColourPanel::from_qcolor(chosen);
    // The answers are used in order: the first right click is cancelled and the second returns the
    // new colour.
    w.chooser_answers = {std::nullopt, chosen};
    QTest::mouseClick(slot(w, 10), Qt::RightButton);  // cancelled
    QCOMPARE(slot(w, 10)->colour(), kRed);
    QTest::mouseClick(slot(w, 10), Qt::RightButton);
    // Both calls start from red, which shows that the cancelled one left the cell as it was.
    QCOMPARE(w.chooser_initials, (std::vector<QColor>{Qt::red, Qt::red}));
    QCOMPARE(slot(w, 10)->colour(), value);
    // The redefined colour waits in the dialog; the palette in force and the board keep the old
    // one until OK.
    QCOMPARE(w.dialog.choice().palette[3], value);
    QCOMPARE(w.setup.palette[3], kRed);
    // Slot 1 takes its colour from palette entry 3, so it changes together with cell 10, although
    // nothing was dropped on it.
    QCOMPARE(slot(w, 1)->colour(), value);
    QVERIFY(w.informed.isEmpty());
    QCOMPARE(w.colour("lbl_beschikbaar_1"), kRed);

    press_ok(w);
    QCOMPARE(w.setup.palette[3], value);
    // The map still points position 2 at entry 3. What changed is the colour stored in that entry,
    // and colour_of finds it by way of the map.
    QCOMPARE(w.setup.colour_map[2], 3);
    QCOMPARE(colour_of(w.setup, 2), value);
    QCOMPARE(w.colour("lbl_beschikbaar_1"), value);

    open_dialog(w);
    QTest::mouseClick(slot(w, 12), Qt::RightButton);
    QCOMPARE(w.chooser_initials.back(), QColor(128, 0, 128));  // purple, the colour redefined
    // The colour chosen last time is passed separately from the starting colour, so it does not
    // replace purple as the start.
    QCOMPARE(w.chooser_questions.back().last_chosen, chosen);
}

// The slots outlined as clashing, in order.
QList<int> clashing(const Windows& w) {
    QList<int> slots_marked;
    for (int k = 0; k < Form2::kSlots; ++k) {
        const QWidget* mark = w.dlg(layout::indexed("frm_clash", k));
        // The value -1 is no slot number, so a missing outline widget fails every comparison
        // instead of passing as "nothing clashes".
        if (mark == nullptr) {
            return {-1};  // no outline to show
        }
        // This asks whether the mark would show if the dialog were visible, so the answer does not
        // depend on the dialog being on screen.
        if (mark->isVisibleTo(&w.dialog)) {
            slots_marked << k;
        }
    }
    return slots_marked;
}

void DimensionsDialogTest::ok_refuses_colours_that_cannot_be_told_apart_data() {
    // The grey of an empty cell depends on the dialog's palette, which does not exist yet when the
    // rows are made. An invalid colour marks the row, and the test fills in the real value.
    QTest::addColumn<QColor>("yellow_becomes");  // invalid: the empty cell's own grey
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QList<int>>("outlined");
    const QString board = text(dialog_texts::kLikeBoard);
    // A clash with the board outlines slot 0 alone, because the other party is an empty cell or a
    // clue peg and not a slot.
    QTest::newRow("the empty cell's grey") << QColor() << board << QList<int>{0};
    QTest::newRow("the usual empty grey") << QColor(0xEF, 0xEF, 0xEF) << board << QList<int>{0};
    QTest::newRow("near white") << QColor(0xF8, 0xF8, 0xF8) << board << QList<int>{0};
    QTest::newRow("near black") << QColor(0x0A, 0x0A, 0x0A) << board << QList<int>{0};
    // This differs from pure red by 10 in red and 10 in blue. Red sits in slot 1, so both slots
    // are outlined; the green row does the same with slot 5.
    QTest::newRow("near red") << QColor(0xF5, 0x00, 0x0A) << text(dialog_texts::kTooAlike)
                              << QList<int>{0, 1};
    QTest::newRow("near green") << QColor(0x00, 0x88, 0x04) << text(dialog_texts::kTooAlike)
                                << QList<int>{0, 5};
}

// Yellow, in play in slot 0, redefined to a colour that cannot be told apart from an empty
// cell, a clue peg or another colour in play: OK refuses it and outlines the slots.
void DimensionsDialogTest::ok_refuses_colours_that_cannot_be_told_apart() {
    QFETCH(QColor, yellow_becomes);
    QFETCH(QString, refusal);
    QFETCH(QList<int>, outlined);
    Windows w;
    open_dialog(w);
    if (!yellow_becomes.isValid()) {
        yellow_becomes = ColourPanel::to_qcolor(kEmptyColour, w.dialog.palette());
    }
    w.chooser_answers = {yellow_becomes};
    QTest::mouseClick(slot(w, 8), Qt::RightButton);
    QCOMPARE(slot(w, 0)->colour(), ColourPanel::from_qcolor(yellow_becomes));
    // Redefining a colour marks nothing by itself; the outlines appear when OK checks the colours
    // in play.
    QCOMPARE(clashing(w), QList<int>{});
    press_ok(w);
    QVERIFY(w.dialog.isVisible());
    QCOMPARE(w.dialog.status_text(), refusal);
    QCOMPARE(clashing(w), outlined);
    QCOMPARE(w.setup.colour_map[1], 1);

    // The same colour dropped on a slot is refused there.
    drop_on(slot(w, 2), ColourPanel::from_qcolor(yellow_becomes));
    QCOMPARE(slot(w, 2)->colour(), ColourValue{0x00FF00FF});
    // With one slot outlined the clash is with the board, so the drop gives the same reason as OK.
    // With two, the dropped colour equals slot 0's exactly, and the duplicate message comes before
    // the one for similar colours.
    QCOMPARE(w.dialog.status_text(),
             outlined.size() == 1 ? refusal : text(dialog_texts::kDuplicate));
}

void DimensionsDialogTest::a_refusal_stays_until_something_changes_data() {
    QTest::addColumn<int>("change");
    QTest::newRow("a colour dropped") << 0;
    QTest::newRow("a slider moved") << 1;
    QTest::newRow("the other tab") << 2;
}

// The hints that take turns in the status line wait while a refusal says why OK did nothing.
void DimensionsDialogTest::a_refusal_stays_until_something_changes() {
    QFETCH(int, change);
    Windows w;
    open_dialog(w);
    switch_tab(w, 1);
    switch_tab(w, 0);
    // The same route as in the slider test: green lands in slot 0 while slot 5 is hidden, and six
    // colours bring both into play.
    w.dlg<QSlider>("sld_colours")->setValue(4);
    drop_on(slot(w, 0), kGreen);
    w.dlg<QSlider>("sld_colours")->setValue(6);
    press_ok(w);
    QCOMPARE(w.dialog.status_text(), text(dialog_texts::kDuplicate));
    QCOMPARE(clashing(w), (QList<int>{0, 5}));
    // Ticks that arrive during the refusal must neither change the text nor use up a turn. If
    // these three counted, the next hint after a drop or a slider move would be the right-click
    // one and not the drag hint expected below.
    for (int tick = 0; tick < 3; ++tick) {
        fire(w.dialog.hint_timer());
        QCOMPARE(w.dialog.status_text(), text(dialog_texts::kDuplicate));
    }
    if (change == 0) {
        drop_on(slot(w, 5), kYellow);
    } else if (change == 1) {
        // This slider has nothing to do with the clash. Both greens are still there, yet any
        // change to the dialog ends the refusal and removes its outlines.
        w.dlg<QSlider>("sld_guesses")->setValue(7);
    } else {
        switch_tab(w, 1);
        switch_tab(w, 0);
    }
    QCOMPARE(clashing(w), QList<int>{});
    fire(w.dialog.hint_timer());
    QCOMPARE(w.dialog.status_text(), text(dialog_texts::kDragHint));
}

void DimensionsDialogTest::the_chooser_refuses_a_colour_already_available() {
    Windows w;
    open_dialog(w);
    w.chooser_answers = {QColor(255, 255, 0), QColor(255, 0, 0)};
    // Choosing the cell's present colour counts as already available too, unlike dropping a slot's
    // own colour on it, which is accepted.
    QTest::mouseClick(slot(w, 8), Qt::RightButton);  // yellow onto yellow itself
    QTest::mouseClick(slot(w, 8), Qt::RightButton);  // red, available as cell 10
    QCOMPARE(w.informed, QStringList(2, text(dialog_texts::kAlreadyAvailable)));
    QCOMPARE(slot(w, 8)->colour(), kYellow);
    QCOMPARE(w.setup.palette[1], kYellow);
}

// Qt's own colour chooser and the information box, answered as a user would.
void DimensionsDialogTest::the_real_chooser_and_message_box() {
    GameSetup setup;
    Form2 dialog(setup.palette);
    dialog.show();
    QString seen;
    // The answers are set up before the click that needs them, because a modal dialog holds its
    // caller until it closes. For the same reason the message box is provided for before the
    // chooser is accepted.
    answer_modal<QColorDialog>([&](QColorDialog* chooser) {
        // A native chooser would not be made of Qt widgets, and the test could not operate it.
        QVERIFY(chooser->testOption(QColorDialog::DontUseNativeDialog));
        QCOMPARE(chooser->currentColor(), QColor(128, 0, 128));  // purple, the colour redefined
        answer_modal<QMessageBox>([&](QMessageBox* box) {
            seen = box->windowTitle() + ": " + box->text();
            QCOMPARE(box->icon(), QMessageBox::Information);
            box->button(QMessageBox::Ok)->click();
        });
        chooser->setCurrentColor(QColor(0, 0, 255));  // blue, cell 14's colour
        chooser->accept();
    });
    QTest::mouseClick(dialog.cell(12), Qt::RightButton);
    // The text stays empty if no message box appears, so this comparison also proves that one did.
    QCOMPARE(seen, QStringLiteral("Trevolin: ") + text(dialog_texts::kAlreadyAvailable));
    QCOMPARE(dialog.cell(12)->colour(), 0x00800080u);
}

void DimensionsDialogTest::code_length_shows_at_once_but_the_board_changes_on_ok() {
    Windows w;
    open_dialog(w);
    const int width = w.main("frm_speelveld")->width();
    w.dlg<QSlider>("sld_secretcode")->setValue(6);
    QCOMPARE(w.dlg<ColourPanel>("lbl_infoshow_0")->caption(), QStringLiteral("6"));
    w.dlg<QSlider>("sld_guesses")->setValue(3);
    QCOMPARE(w.dlg<ColourPanel>("lbl_infoshow_1")->caption(), QStringLiteral("3"));
    // The sliders have moved to 6 and 3, but the board keeps its measured width until OK.
    QCOMPARE(w.main("frm_speelveld")->width(), width);
    QCOMPARE(w.setup.settings.code_length, 4);
    press_ok(w);
    QCOMPARE(w.setup.settings.code_length, 6);
    // The frame takes 120 twips plus 570 for each position: 120 + 6 * 570 = 3540.
    QCOMPARE(twips::geometry(w.main("frm_speelveld")).width, 120 + 6 * 570);
}

void DimensionsDialogTest::ok_with_the_largest_dimensions_lays_out_the_largest_board() {
    Windows w;
    open_dialog(w);
    w.dlg<QSlider>("sld_secretcode")->setValue(6);
    w.dlg<QSlider>("sld_guesses")->setValue(8);
    w.dlg<QSlider>("sld_colours")->setValue(8);
    w.click("cmd_new");  // nothing: the main window is hidden, but the board is cleared on OK
    press_ok(w);
    QCOMPARE(twips::geometry(w.main("frm_speelveld")).width, 120 + 6 * 570);
    // Heights follow the same pattern with 270 twips and 570 for each row: 270 + 8 * 570 = 4830.
    // The colour list has the same height, since eight colours need as many rows as eight guesses.
    QCOMPARE(twips::geometry(w.main("frm_speelveld")).height, 270 + 8 * 570);
    QCOMPARE(twips::geometry(w.main("frm_beschikbaar")).height, 270 + 8 * 570);
    QCOMPARE(twips::geometry(w.main("Form1_client")).width, 6825 - 15);
    // The seventh colour comes from slot 6, which held orange while it was hidden.
    QCOMPARE(w.colour("lbl_beschikbaar_6"), kOrange);
    QCOMPARE(w.colour("lbl_guess_0"), kEmptyColour);
    QCOMPARE(w.flow.guess_count(), 0);
}

void DimensionsDialogTest::ok_ends_a_game_left_open_by_a_dry_search() {
    Windows w;
    w.window.show();
    // A dry search leaves the game open with the composer list still enabled, so OK has a running
    // game to end and not just an idle board to resize.
    w.play_to_a_dry_search();
    QCOMPARE(w.window.status_text(), text(texts::kNoCombinations));
    QVERIFY(w.action("mnu_dimensions")->isEnabled());
    QVERIFY(w.main("Combo1")->isEnabled());

    w.action("mnu_dimensions")->trigger();
    w.dlg<QSlider>("sld_guesses")->setValue(3);
    press_ok(w);
    QCOMPARE(w.flow.state(), GameState::Idle);
    QCOMPARE(w.flow.guess_count(), 0);
    QVERIFY(!w.main("Combo1")->isEnabled());
    QVERIFY(!w.main("cmd_ok")->isEnabled());
    QVERIFY(!w.main("lbl_next")->isEnabled());
    QVERIFY(w.main("cmd_new")->isEnabled());
    // Cell 6 is the first cell of the second row, so rows beyond the first guess must be emptied
    // as well.
    QCOMPARE(w.colour("lbl_guess_6"), kEmptyColour);
    // The marks of the conflicting answers and their correction go with the game.
    QVERIFY(!w.main("frm_conflict_0")->isVisibleTo(&w.window));
    QVERIFY(!w.action("mnu_correct")->isEnabled());
    // Choosing a composer and pressing OK in the main window must not revive the ended game, so
    // the count stays at 0.
    w.choose("Computer");
    w.click("cmd_ok");
    QCOMPARE(w.flow.guess_count(), 0);
}

void DimensionsDialogTest::the_close_box_returns_without_applying() {
    Windows w;
    open_dialog(w);
    w.dlg<QSlider>("sld_colours")->setValue(3);
    w.dialog.close();
    QVERIFY(!w.dialog.isVisible());
    QVERIFY(w.window.isVisible());
    QCOMPARE(w.setup.settings.colour_count, 6);
    QCOMPARE(w.colour("lbl_beschikbaar_5"), kGreen);
    open_dialog(w);
    // The slider returns to the six colours in force, not to the 3 that was left behind when the
    // dialog closed.
    QCOMPARE(w.dlg<QSlider>("sld_colours")->value(), 6);
    QVERIFY(slot(w, 5)->isVisible());
}

// A redefined colour is pending in the dialog; the close box drops it, so that the board and
// new games go on drawing the colour in force.
void DimensionsDialogTest::the_close_box_undoes_a_redefined_colour() {
    Windows w;
    open_dialog(w);
    w.chooser_answers = {QColor(10, 20, 30)};
    QTest::mouseClick(slot(w, 10), Qt::RightButton);  // red
    // A second pending change of another kind: closing must restore the slot selection as well as
    // the palette.
    drop_on(slot(w, 0), kOrange);
    QCOMPARE(slot(w, 1)->colour(), ColourPanel::from_qcolor(QColor(10, 20, 30)));
    w.dialog.close();
    QCOMPARE(w.dialog.choice().palette[3], kRed);

    QCOMPARE(w.setup.palette[3], kRed);
    QCOMPARE(slot(w, 10)->colour(), kRed);
    QCOMPARE(slot(w, 1)->colour(), kRed);
    QCOMPARE(slot(w, 0)->colour(), kYellow);
    // Colours in play count from 1 and the widgets from 0, so colour k is compared with peg k - 1.
    for (int k = 1; k <= 6; ++k) {
        QCOMPARE(w.colour(layout::indexed("lbl_beschikbaar", k - 1)), colour_of(w.setup, k));
    }
    // A red peg still composes, and the next game draws red as the pegs show it.
    w.first_guess = {2, 2, 2, 2};
    w.click("cmd_new");
    QCOMPARE(w.colour("lbl_guess_0"), kRed);
    w.click("cmd_assign");
    w.choose("Player");
    w.click("cmd_ok");
    // The drop uses the colour the peg shows. Had the board and the setup disagreed about red, the
    // cell would not have taken it as a colour in play.
    drop_on(w.main("lbl_guess_6"), w.colour("lbl_beschikbaar_1"));
    QCOMPARE(w.colour("lbl_guess_6"), kRed);
}

// Escape brings back the slots in force; focus on a slot must not walk through every other
// control meanwhile, as each step is said by a screen reader, which drops events when too many
// come at once.
void DimensionsDialogTest::escape_from_a_slot_goes_straight_back_to_new_game() {
    Windows w;
    open_dialog(w);
    // Keyboard focus is reported for the active window, so the focus checks mean nothing before
    // the dialog has become active.
    QVERIFY(QTest::qWaitForWindowActive(&w.dialog));
    // Eight colours show slots 6 and 7. Escape must hide them again, and hiding or disabling
    // controls is what could push focus from one to the next.
    w.dlg<QSlider>("sld_colours")->setValue(8);
    slot(w, 1)->setFocus();
    QCOMPARE(QApplication::focusWidget(), slot(w, 1));
    QStringList visited;
    const QMetaObject::Connection watch = QObject::connect(
        qApp, &QApplication::focusChanged, [&](QWidget*, QWidget* now) {
            visited << (now != nullptr ? now->objectName() : QStringLiteral("nothing"));
        });
    QTest::keyClick(slot(w, 1), Qt::Key_Escape);
    // Disconnecting here limits the list to the steps caused by Escape. It also keeps the
    // application object, which outlives this test, from calling a lambda that refers to local
    // variables.
    QObject::disconnect(watch);
    QVERIFY(!w.dialog.isVisible());
    QCOMPARE(w.dlg<QSlider>("sld_colours")->value(), 6);
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QCOMPARE(QApplication::focusWidget(), w.main("cmd_new"));
    // The list may hold other widgets, but no slot may appear in it. On failure the whole path is
    // printed.
    for (const QString& name : visited) {
        QVERIFY2(!name.startsWith(QLatin1String("lbl_selected")), qPrintable(visited.join(' ')));
    }
}

QTEST_MAIN(DimensionsDialogTest)
#include "dimensions_dialog_test.moc"
