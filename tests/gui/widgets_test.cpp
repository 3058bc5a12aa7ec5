// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shared widgets on their own, without either window.
#include <QApplication>
#include <QTest>

#include "colour_panel.h"

using namespace trevolin;

class WidgetsTest : public QObject {
    Q_OBJECT

private slots:
    void empty_and_start_up_cells_look_alike_but_only_one_is_empty();
};

void WidgetsTest::empty_and_start_up_cells_look_alike_but_only_one_is_empty() {
    const QPalette palette = QApplication::palette();
    QCOMPARE(ColourPanel::to_qcolor(kEmptyColour, palette), palette.color(QPalette::Window));
    QCOMPARE(ColourPanel::to_qcolor(kButtonFace, palette), palette.color(QPalette::Button));
    QCOMPARE(ColourPanel::to_qcolor(0x000080FF, palette), QColor(255, 128, 0));
    QCOMPARE(ColourPanel::from_qcolor(QColor(255, 128, 0)), 0x000080FFu);
}

QTEST_MAIN(WidgetsTest)
#include "widgets_test.moc"
