// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shared widgets on their own, without either window.
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QTest>

#include "cell_keys.h"
#include "colour_distance.h"
#include "colour_panel.h"
#include "colour_words.h"
#include "peg_drawing.h"
#include "placement.h"

using namespace trevolin;

// Works on cells created without a parent, on images painted in memory and on plain functions. As
// usual in Qt Test, a slot ending in _data supplies the rows for the test of the same name, and
// the first failed check ends the current row. Colours are given as ColourValue, with red in the
// lowest byte, so the hexadecimal numbers read in the reverse of the usual order.
class WidgetsTest : public QObject {
    Q_OBJECT

private slots:
    void empty_and_start_up_cells_look_alike_but_only_one_is_empty();
    void a_peg_like_an_empty_cell_has_an_edge_that_stands_out_data();
    void a_peg_like_an_empty_cell_has_an_edge_that_stands_out();
    void a_round_white_peg_keeps_its_rim_on_a_white_ground();
    void colour_numbers_are_drawn_in_the_ink_that_reads_data();
    void colour_numbers_are_drawn_in_the_ink_that_reads();
    void a_window_goes_beside_another_at_every_screen_edge_data();
    void a_window_goes_beside_another_at_every_screen_edge();
    void a_window_gives_up_some_of_its_size_to_stand_beside_data();
    void a_window_gives_up_some_of_its_size_to_stand_beside();
    void a_key_asks_a_cell_for_one_command_data();
    void a_key_asks_a_cell_for_one_command();
    void a_cell_offers_its_keys_by_the_commands_they_give_data();
    void a_cell_offers_its_keys_by_the_commands_they_give();
    void a_colour_reads_as_its_name_or_the_nearest_and_its_value_data();
    void a_colour_reads_as_its_name_or_the_nearest_and_its_value();
    void every_common_colour_reads_as_the_game_record_writes_it();
};

// The two special values stand for palette roles and follow the palette. Other values are plain
// colours: in 0x000080FF the lowest byte FF is red 255, then 80 is green 128 and 00 is blue 0. The
// last line checks the way back.
void WidgetsTest::empty_and_start_up_cells_look_alike_but_only_one_is_empty() {
    const QPalette palette = QApplication::palette();
    QCOMPARE(ColourPanel::to_qcolor(kEmptyColour, palette), palette.color(QPalette::Window));
    QCOMPARE(ColourPanel::to_qcolor(kButtonFace, palette), palette.color(QPalette::Button));
    QCOMPARE(ColourPanel::to_qcolor(0x000080FF, palette), QColor(255, 128, 0));
    QCOMPARE(ColourPanel::from_qcolor(QColor(255, 128, 0)), 0x000080FFu);
}

namespace {

// The usual grey of an empty cell, whatever the desktop's palette.
QPalette light_palette() {
    QPalette palette = QApplication::palette();
    // Window and Button get the same grey, so empty and start-up cells are compared against one
    // background. The other roles still come from the desktop.
    palette.setColor(QPalette::Window, QColor(0xEF, 0xEF, 0xEF));
    palette.setColor(QPalette::Button, QColor(0xEF, 0xEF, 0xEF));
    palette.setColor(QPalette::Base, Qt::white);
    return palette;
}

// Paints a cell without showing it: grab() renders the widget into a pixmap. At 33 by 33 pixels
// the coordinates run from 0 to 32 and the centre is (16, 16), which the pixel checks rely on. The
// cue is the text drawn on the cell, none by default.
QImage painted_cell(ColourValue colour, const QString& cue = {}) {
    ColourPanel cell(nullptr);
    cell.setPalette(light_palette());
    cell.resize(33, 33);
    cell.set_colour(colour);
    cell.set_cue(cue);
    return cell.grab().toImage();
}

// QRgb keeps red above blue, ColourValue the other way round, so both colours are converted before
// they are compared.
double contrast(QRgb a, QRgb b) {
    return contrast_ratio(ColourPanel::from_qcolor(QColor(a)), ColourPanel::from_qcolor(QColor(b)));
}

}  // namespace

void WidgetsTest::a_peg_like_an_empty_cell_has_an_edge_that_stands_out_data() {
    QTest::addColumn<ColourValue>("colour");
    QTest::addColumn<bool>("edged");
    QTest::newRow("white") << kWhite << true;
    QTest::newRow("near white") << ColourValue{0x00F4F8F8} << true;
    // The same grey that light_palette() gives an empty cell, but set as a peg's colour. It has to
    // get an edge, while kEmptyColour, which is drawn in the same shade, must not: the decision
    // depends on the value and not just on the look.
    QTest::newRow("the empty grey as RGB") << ColourValue{0x00EFEFEF} << true;
    QTest::newRow("yellow") << ColourValue{0x0000FFFF} << false;
    QTest::newRow("cyan") << ColourValue{0x00FFFF00} << false;
    QTest::newRow("black") << kBlack << false;
    QTest::newRow("empty") << kEmptyColour << false;
    QTest::newRow("start-up") << kButtonFace << false;
}

// Inside the sunken bevel, whose light side vanishes on white, the first ring of pixels is the
// peg's edge, or its own colour where it needs none.
void WidgetsTest::a_peg_like_an_empty_cell_has_an_edge_that_stands_out() {
    QFETCH(ColourValue, colour);
    QFETCH(bool, edged);
    const QImage image = painted_cell(colour);
    const QRgb fill = ColourPanel::to_qcolor(colour, light_palette()).rgb();
    const QRgb empty = light_palette().color(QPalette::Window).rgb();
    // No cue was given, so the centre shows the bare fill.
    QCOMPARE(image.pixel(16, 16), fill);
    // The middles of the four sides, one pixel in: pixels 0 and 32 belong to the bevel, so 1 and
    // 31 are the ring just inside it.
    for (const QPoint at : {QPoint(1, 16), QPoint(31, 16), QPoint(16, 1), QPoint(16, 31)}) {
        const QRgb seen = image.pixel(at);
        if (!edged) {
            QCOMPARE(seen, fill);
            continue;
        }
        // The edge has to stand out on both sides, against the peg within and against the grey of
        // an empty cell. Contrast with one of them alone would let the peg merge with the other.
        QVERIFY2(contrast(seen, fill) >= 3.0 && contrast(seen, empty) >= 3.0,
                 qPrintable(QStringLiteral("edge %1 at %2,%3")
                                .arg(QColor(seen).name())
                                .arg(at.x())
                                .arg(at.y())));
    }
}

void WidgetsTest::a_round_white_peg_keeps_its_rim_on_a_white_ground() {
    QImage image(18, 18, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    pegs::paint(painter, image.rect(), kWhite, {}, pegs::Shape::Round, Qt::white, light_palette());
    // Painting has to be finished before the image is read.
    painter.end();
    // The rim at the middle of the left side, drawn over a pixel or two by antialiasing.
    int darkest = 255;
    // Looks along the middle row from the left border inwards and keeps the darkest value, since
    // antialiasing may spread the rim over neighbouring pixels and leave none at a position known
    // beforehand.
    for (int x = 0; x < 4; ++x) {
        darkest = std::min(darkest, qGray(image.pixel(x, 9)));
    }
    QVERIFY2(contrast(qRgb(darkest, darkest, darkest), qRgb(255, 255, 255)) >= 3.0,
             qPrintable(QString::number(darkest)));
    // The rim must not be bought by darkening the peg, so the centre stays pure white.
    QCOMPARE(image.pixel(9, 9), qRgb(255, 255, 255));
}

// Bright colours take black ink, dark ones white. With red in the lowest byte, 0x0000FFFF is
// yellow and 0x00FF0000 is blue.
void WidgetsTest::colour_numbers_are_drawn_in_the_ink_that_reads_data() {
    QTest::addColumn<ColourValue>("colour");
    QTest::addColumn<QColor>("ink");
    QTest::newRow("yellow") << ColourValue{0x0000FFFF} << QColor(Qt::black);
    QTest::newRow("cyan") << ColourValue{0x00FFFF00} << QColor(Qt::black);
    QTest::newRow("orange") << ColourValue{0x000080FF} << QColor(Qt::black);
    QTest::newRow("green") << ColourValue{0x0000FF00} << QColor(Qt::black);
    QTest::newRow("blue") << ColourValue{0x00FF0000} << QColor(Qt::white);
    QTest::newRow("purple") << ColourValue{0x00800080} << QColor(Qt::white);
}

// The board's cells and the round pegs of the list draw a number in the same ink.
void WidgetsTest::colour_numbers_are_drawn_in_the_ink_that_reads() {
    QFETCH(ColourValue, colour);
    QFETCH(QColor, ink);
    QCOMPARE(pegs::ink_on(ColourPanel::to_qcolor(colour, light_palette())), ink);
    // The ink that must not appear. Finding it would mean that the number was drawn in the wrong
    // colour.
    const QColor other = ink == Qt::black ? QColor(Qt::white) : QColor(Qt::black);
    // Counts the pixels that match either ink exactly, each comparison adding 0 or 1. The blended
    // pixels along the strokes of a digit match neither and are left out, so they cannot make a
    // right drawing fail.
    const auto inks_seen = [&](const QImage& image, const QRect& area) {
        int inked = 0;
        int wrong = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                inked += image.pixel(x, y) == ink.rgb();
                wrong += image.pixel(x, y) == other.rgb();
            }
        }
        return std::pair(inked, wrong);
    };
    // The area covers pixels 4 to 28 of 33. This leaves out bevel and edge, whose light or dark
    // pixels could be taken for ink.
    const auto [square_inked, square_wrong] =
        inks_seen(painted_cell(colour, QStringLiteral("8")), QRect(4, 4, 25, 25));
    QVERIFY(square_inked > 0);
    QCOMPARE(square_wrong, 0);

    QImage round(18, 18, QImage::Format_ARGB32_Premultiplied);
    round.fill(Qt::white);
    QPainter painter(&round);
    pegs::paint(painter, round.rect(), colour, QStringLiteral("8"), pegs::Shape::Round, Qt::white,
                light_palette());
    painter.end();
    // Pixels 5 to 12 of 18 lie well inside the round peg. The white ground around it would
    // otherwise count as wrong ink whenever the right ink is black.
    const auto [round_inked, round_wrong] = inks_seen(round, QRect(5, 5, 8, 8));
    QVERIFY(round_inked > 0);
    QCOMPARE(round_wrong, 0);
}

// Every row gives the screen, the main window, the board within it, the size to place and the
// expected top left corner. A null board means that the test lets the main window stand in for it.
// Wherever a side has room, a gap of 8 pixels separates the two windows.
void WidgetsTest::a_window_goes_beside_another_at_every_screen_edge_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QRect>("board");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("expected");
    const QRect wide(0, 0, 1920, 1080);
    const QSize window(300, 400);
    // The main window ends at 100 + 500 = 600, and the gap of 8 gives 608.
    QTest::newRow("room on the right: there, tops aligned")
        << wide << QRect(100, 100, 500, 400) << QRect() << window << QPoint(608, 100);
    // The main window reaches the screen's right edge at 1920, so the left is used: 1420 - 8 - 300
    // = 1112.
    QTest::newRow("at the right edge: on the left")
        << wide << QRect(1420, 100, 500, 400) << QRect() << window << QPoint(1112, 100);
    QTest::newRow("at the top edge: on the right, at the top")
        << wide << QRect(100, 0, 500, 400) << QRect() << window << QPoint(608, 0);
    // With its top at 900 the window would end at 1300. It is raised to 1080 - 400 = 680, where it
    // just fits.
    QTest::newRow("at the bottom edge: on the right, raised to fit")
        << wide << QRect(100, 900, 500, 180) << QRect() << window << QPoint(608, 680);
    // Neither side has any width left, so the window goes below: 400 + 8 = 408.
    QTest::newRow("as wide as the screen at its top: below")
        << wide << QRect(0, 0, 1920, 400) << QRect() << window << QPoint(0, 408);
    // There is no room at the sides or below, so it goes above: 680 - 8 - 400 = 272.
    QTest::newRow("as wide as the screen at its bottom: above")
        << wide << QRect(0, 680, 1920, 400) << QRect() << window << QPoint(0, 272);
    // The screen area begins at 30 here, below the panel, and the window must not go above that.
    QTest::newRow("under a panel at the top of the screen")
        << QRect(0, 30, 1920, 1050) << QRect(100, 30, 500, 400) << QRect() << window
        << QPoint(608, 30);
    // The screen does not begin at 0, so its right edge is 1920 + 1280 = 3200. The main window
    // already reaches it, and the left gives 2720 - 8 - 300 = 2412.
    QTest::newRow("a second screen, at its right edge")
        << QRect(1920, 0, 1280, 1024) << QRect(2720, 100, 480, 300) << QRect() << window
        << QPoint(2412, 100);
    QTest::newRow("a second screen, at its left edge")
        << QRect(1920, 0, 1280, 1024) << QRect(1920, 100, 480, 300) << QRect() << window
        << QPoint(2408, 100);
    // No side has room: the window covers as little of the board as it can.
    const QRect small(0, 0, 1024, 768);
    // Leaves 100 pixels free on every side, too few for a window of 300 by 400.
    const QRect filling(100, 100, 824, 568);
    // Pushed against the right edge the window starts at 1024 - 300 = 724 and clears the board,
    // which ends at 620. It covers other parts of the main window instead.
    QTest::newRow("too small for every side, board on the left")
        << small << filling << QRect(120, 150, 500, 500) << window << QPoint(724, 100);
    // The mirror case: at 0 the window ends at 300, well before the board begins at 500.
    QTest::newRow("too small for every side, board on the right")
        << small << filling << QRect(500, 150, 500, 500) << window << QPoint(0, 100);
    // The board cannot be avoided here. In the lower right corner, at 800 - 300 = 500 and 600 -
    // 400 = 200, the overlap is 100 by 250 pixels. On the left it would be 200 wide, and higher up
    // it would be taller.
    QTest::newRow("too small for every side, the board fills it")
        << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600) << QRect(100, 50, 500, 400) << window
        << QPoint(500, 200);
    // At (0, 190) the overlap with the board is 175 by 143 pixels. The lower right corner would
    // cover 201 by 143 and the upper left one 175 by 203.
    QTest::newRow("too small for every side, a corner of the screen covers least")
        << QRect(0, 0, 700, 480) << QRect(159, 0, 382, 373) << QRect(249, 87, 228, 246)
        << QSize(424, 290) << QPoint(0, 190);
    // The window cannot fit in either direction, so its top left corner is put at the screen's,
    // which keeps its beginning in view.
    QTest::newRow("larger than the screen: its top left corner in view")
        << QRect(0, 0, 800, 600) << QRect(200, 100, 400, 300) << QRect() << QSize(900, 700)
        << QPoint(0, 0);
}

void WidgetsTest::a_window_goes_beside_another_at_every_screen_edge() {
    QFETCH(QRect, screen);
    QFETCH(QRect, main);
    QFETCH(QRect, board);
    QFETCH(QSize, size);
    QFETCH(QPoint, expected);
    // Without a board of its own, a row asks for the whole main window to be kept clear.
    const QPoint at = place_beside(size, main, board.isNull() ? main : board, screen);
    QCOMPARE(at, expected);
    // Where the window is not larger than the screen, all of it is on the screen.
    if (size.width() <= screen.width() && size.height() <= screen.height()) {
        QVERIFY(screen.contains(QRect(at, size)));
    }
}

// The least size says how far the window may shrink; in the rows that allow shrinking it is about
// three quarters of the full size. The numbers include the same gap of 8 pixels that
// place_beside() leaves.
void WidgetsTest::a_window_gives_up_some_of_its_size_to_stand_beside_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("least");
    QTest::addColumn<QSize>("expected");
    const QRect laptop(0, 0, 1280, 800);
    const QSize help(562, 641);
    const QSize least(422, 481);
    // On the right 1280 - 380 - 8 = 892 pixels are free, more than the 562 wanted, so nothing
    // changes.
    QTest::newRow("room on the right: its own size")
        << laptop << QRect(0, 200, 380, 400) << help << least << help;
    QTest::newRow("room on the left only: its own size")
        << laptop << QRect(892, 200, 380, 400) << help << least << help;
    // Both sides have 442 pixels: 1280 - 830 - 8 on the right and 450 - 8 on the left. That is
    // less than 562 but not less than 422, so the width shrinks to 442 and the height stays.
    QTest::newRow("too narrow on both sides: the right's room")
        << laptop << QRect(450, 200, 380, 400) << help << least << QSize(442, 641);
    // The right offers 1280 - 880 - 8 = 392, below the least width of 422. The left offers 500 - 8
    // = 492.
    QTest::newRow("the right too narrow even so: the left's room")
        << laptop << QRect(500, 200, 380, 400) << help << least << QSize(492, 641);
    // Left and right have 314 pixels each, above and below 176 each, all under the least size.
    // Shrinking would not help, so the window keeps its own size and will overlap.
    QTest::newRow("no side holds the least: its own size")
        << QRect(0, 0, 1024, 768) << QRect(322, 184, 380, 400) << help << least << help;
    // Below the main window 1080 - 300 - 8 = 772 pixels are left, less than 900 but above the
    // least height of 675. The width need not change.
    QTest::newRow("as wide as the screen: the room below")
        << QRect(0, 0, 1920, 1080) << QRect(0, 0, 1920, 300) << QSize(600, 900) << QSize(450, 675)
        << QSize(600, 772);
    // The width of 500 fits on the right, and only the height is cut, from 900 to the screen's
    // 800.
    QTest::newRow("taller than the screen: as tall as the screen")
        << laptop << QRect(0, 0, 380, 400) << QSize(500, 900) << QSize(375, 675) << QSize(500, 800);
    // With the least size equal to the full one there is nothing to give up, although both sides
    // are as narrow as in the row that shrinks to 442.
    QTest::newRow("a fixed size: never shrunk")
        << laptop << QRect(450, 200, 380, 400) << help << help << help;
}

void WidgetsTest::a_window_gives_up_some_of_its_size_to_stand_beside() {
    QFETCH(QRect, screen);
    QFETCH(QRect, main);
    QFETCH(QSize, size);
    QFETCH(QSize, least);
    QFETCH(QSize, expected);
    const QSize fitted = fit_beside(size, least, main, screen);
    QCOMPARE(fitted, expected);
    // A window that gave up some of its size must get what it shrank for: a place wholly on the
    // screen and clear of the main window. One that kept its size makes no such promise, as it may
    // have found no room at all.
    if (fitted != size) {
        const QPoint at = place_beside(fitted, main, main, screen);
        QVERIFY(screen.contains(QRect(at, fitted)));
        QVERIFY(!QRect(at, fitted).intersects(main));
    }
}

namespace {

// Expected steps are one back or one forward. Any other amount is spelled out, so that a wrong
// step shows up in the failure message and is not mistaken for a right one.
QString along(int step, const QString& back, const QString& forward) {
    return step == -1 ? back : step == +1 ? forward : QStringLiteral("by %1").arg(step);
}

// Turns a command into words, so the tables stay readable and a failure names both commands. The
// argument appears only for the commands that use it. The switch has no default branch, which lets
// compilers warn when a CellKey is added without a word here.
QString said(CellCommand command) {
    switch (command.key) {
        case CellKey::None:
            return QStringLiteral("none");
        case CellKey::Step:
            return along(command.argument, QStringLiteral("back"), QStringLiteral("forward"));
        case CellKey::PutColour:
            return QStringLiteral("put %1").arg(command.argument);
        case CellKey::Empty:
            return QStringLiteral("empty");
        case CellKey::Move:
            return along(command.argument, QStringLiteral("left"), QStringLiteral("right"));
        case CellKey::White:
            return QStringLiteral("white");
        case CellKey::Black:
            return QStringLiteral("black");
        case CellKey::Open:
            return QStringLiteral("open");
    }
    return QStringLiteral("?");
}

// Builds the key event by hand and passes it straight to cell_command(), so no widget and no
// keyboard focus is involved. The number of colours limits which digits are taken.
CellCommand command_of(int key, Qt::KeyboardModifiers modifiers, int colours, CellRole role) {
    const QKeyEvent event(QEvent::KeyPress, key, modifiers);
    return cell_command(event, colours, role);
}

}  // namespace

// Keys are cast to int and modifiers given as Qt::KeyboardModifiers because a value must have
// exactly its column's type. The opens column chooses the role of the cell: one that holds a
// colour or clue, or one that opens something.
void WidgetsTest::a_key_asks_a_cell_for_one_command_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("colours");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("command");
    const Qt::KeyboardModifiers plain = Qt::NoModifier;
    QTest::newRow("Space") << int(Qt::Key_Space) << plain << 6 << false << "forward";
    QTest::newRow("Up") << int(Qt::Key_Up) << plain << 6 << false << "forward";
    QTest::newRow("Plus") << int(Qt::Key_Plus) << plain << 6 << false << "forward";
    QTest::newRow("Down") << int(Qt::Key_Down) << plain << 6 << false << "back";
    QTest::newRow("Minus") << int(Qt::Key_Minus) << plain << 6 << false << "back";
    QTest::newRow("Delete") << int(Qt::Key_Delete) << plain << 6 << false << "empty";
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << plain << 6 << false << "empty";
    QTest::newRow("Left") << int(Qt::Key_Left) << plain << 6 << false << "left";
    QTest::newRow("Right") << int(Qt::Key_Right) << plain << 6 << false << "right";
    QTest::newRow("W") << int(Qt::Key_W) << plain << 6 << false << "white";
    QTest::newRow("B") << int(Qt::Key_B) << plain << 6 << false << "black";
    QTest::newRow("1") << int(Qt::Key_1) << plain << 6 << false << "put 1";
    QTest::newRow("the last colour") << int(Qt::Key_6) << plain << 6 << false << "put 6";
    // Digits count from 1 up to the number of colours. With six colours 7 asks for nothing, and
    // neither does 0 in the next row.
    QTest::newRow("past the colours") << int(Qt::Key_7) << plain << 6 << false << "none";
    QTest::newRow("0") << int(Qt::Key_0) << plain << 6 << false << "none";
    QTest::newRow("8 of 8") << int(Qt::Key_8) << plain << 8 << false << "put 8";
    // Qt marks keypad keys with a modifier of their own. It must not be treated like Ctrl or Alt,
    // or the keypad's digits would be refused.
    QTest::newRow("a digit on the keypad")
        << int(Qt::Key_3) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 6 << false << "put 3";
    // Shift does not change what a key means, whereas Ctrl, Alt and Meta in the rows below take
    // the key away from the cell.
    QTest::newRow("Shift with Space")
        << int(Qt::Key_Space) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 6 << false
        << "forward";
    QTest::newRow("Ctrl with a digit reads a row instead")
        << int(Qt::Key_2) << Qt::KeyboardModifiers(Qt::ControlModifier) << 6 << false << "none";
    QTest::newRow("Alt with Left")
        << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::AltModifier) << 6 << false << "none";
    QTest::newRow("Meta with Delete")
        << int(Qt::Key_Delete) << Qt::KeyboardModifiers(Qt::MetaModifier) << 6 << false << "none";
    QTest::newRow("Return on a colour cell")
        << int(Qt::Key_Return) << plain << 6 << false << "none";
    QTest::newRow("a letter") << int(Qt::Key_X) << plain << 6 << false << "none";
    // From here on the cell opens something. Space now opens where it stepped forward before, Left
    // and Right still move, and the keys that change a colour do nothing.
    QTest::newRow("Return opens") << int(Qt::Key_Return) << plain << 8 << true << "open";
    QTest::newRow("Enter opens") << int(Qt::Key_Enter) << plain << 8 << true << "open";
    QTest::newRow("Space opens") << int(Qt::Key_Space) << plain << 8 << true << "open";
    QTest::newRow("Menu opens") << int(Qt::Key_Menu) << plain << 8 << true << "open";
    QTest::newRow("Left from an opening cell") << int(Qt::Key_Left) << plain << 8 << true << "left";
    QTest::newRow("Right from an opening cell")
        << int(Qt::Key_Right) << plain << 8 << true << "right";
    QTest::newRow("Up on an opening cell") << int(Qt::Key_Up) << plain << 8 << true << "none";
    QTest::newRow("a digit on an opening cell") << int(Qt::Key_1) << plain << 8 << true << "none";
    QTest::newRow("Ctrl with Return on an opening cell")
        << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier) << 8 << true << "none";
}

void WidgetsTest::a_key_asks_a_cell_for_one_command() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, colours);
    QFETCH(bool, opens);
    QFETCH(QString, command);
    QCOMPARE(said(command_of(key, modifiers, colours, opens ? CellRole::Opens : CellRole::Holds)),
             command);
}

// Each expected entry pairs the name offered with the command its key really gives.
void WidgetsTest::a_cell_offers_its_keys_by_the_commands_they_give_data() {
    QTest::addColumn<std::vector<ColourPanel::KeyAction>>("actions");
    QTest::addColumn<int>("colours");
    QTest::addColumn<QStringList>("offered");
    // Three fixed actions come first, then one for each colour, numbered from 1, which makes seven
    // for four colours.
    QTest::newRow("a guess cell of 4 colours")
        << colour_key_actions(4, QStringLiteral("Colour %1"), true) << 4
        << QStringList{"Next colour: forward", "Previous colour: back", "Empty: empty",
                       "Colour 1: put 1",      "Colour 2: put 2",       "Colour 3: put 3",
                       "Colour 4: put 4"};
    // The last argument is false here, and the action to empty the cell is left out.
    QTest::newRow("a slot that is never empty")
        << colour_key_actions(2, QStringLiteral("Available colour %1"), false) << 2
        << QStringList{"Next colour: forward", "Previous colour: back", "Available colour 1: put 1",
                       "Available colour 2: put 2"};
    // Clue cells have no numbered colours, hence the 0. Their next step gives the same command as
    // the next colour does.
    QTest::newRow("a clue cell") << clue_key_actions() << 0
                                 << QStringList{"Next clue: forward", "White: white",
                                                "Black: black", "Empty: empty"};
}

// The keys a screen reader offers by name are keys the cell takes.
void WidgetsTest::a_cell_offers_its_keys_by_the_commands_they_give() {
    QFETCH(std::vector<ColourPanel::KeyAction>, actions);
    QFETCH(int, colours);
    QFETCH(QStringList, offered);
    QStringList given;
    for (const ColourPanel::KeyAction& action : actions) {
        // The key runs through the same function as in the test above, without modifiers, so an
        // action whose name promises something other than its key gives would fail.
        given << action.name + QStringLiteral(": ") +
                     said(command_of(action.key, Qt::NoModifier, colours, CellRole::Holds));
    }
    QCOMPARE(given, offered);
}

void WidgetsTest::a_colour_reads_as_its_name_or_the_nearest_and_its_value_data() {
    QTest::addColumn<ColourValue>("colour");
    QTest::addColumn<QString>("words");
    const Palette palette = default_palette();
    // Must have at least kPaletteSize names, in the order of the default palette.
    const char* names[] = {"yellow", "orange", "red", "magenta", "purple", "cyan", "blue", "green"};
    // The palette counts from 1 and the array from 0, so entry 2 is compared with names[1],
    // orange.
    for (int j = 1; j <= kPaletteSize; ++j) {
        QTest::addRow("palette entry %d", j) << palette[j] << QString::fromLatin1(names[j - 1]);
    }
    QTest::newRow("black") << kBlack << "black";
    QTest::newRow("white") << kWhite << "white";
    QTest::newRow("empty") << kEmptyColour << "empty";
    QTest::newRow("the start-up grey is empty too") << kButtonFace << "empty";
    // Stored as 0x00BBGGRR.
    QTest::newRow("dark orange") << ColourValue{0x00008CFF} << "close to orange, #FF8C00";
    // Read from the lowest byte up, 0x00100FF0 is red F0, green 0F, blue 10, which is written as
    // #F00F10. A colour that is not an exact match gets its value as well as the nearest name.
    QTest::newRow("near red") << ColourValue{0x00100FF0} << "close to red, #F00F10";
    QTest::newRow("near navy") << ColourValue{0x00503000} << "close to navy, #003050";
    QTest::newRow("off-white") << ColourValue{0x00F0F0F0} << "close to white, #F0F0F0";
}

void WidgetsTest::a_colour_reads_as_its_name_or_the_nearest_and_its_value() {
    QFETCH(ColourValue, colour);
    QFETCH(QString, words);
    QCOMPARE(colour_words(colour), words);
}

// The windows say a colour as the copied game record writes it, so that a record pasted back
// is read by the same names.
void WidgetsTest::every_common_colour_reads_as_the_game_record_writes_it() {
    // Goes through the enumeration by number, which requires its values to run from 0 to
    // kCommonColours - 1 without gaps.
    for (int k = 0; k < kCommonColours; ++k) {
        const auto common = static_cast<CommonColour>(k);
        const std::string_view english = english_name(common);
        // A string_view need not end in a null character, so the length is passed along with the
        // data.
        QCOMPARE(common_colour_word(common),
                 QString::fromUtf8(english.data(), static_cast<qsizetype>(english.size())));
    }
}

// Sets up the application object that the palette and the painted cells need. The moc output
// follows because the class is defined in this .cpp file.
QTEST_MAIN(WidgetsTest)
#include "widgets_test.moc"
