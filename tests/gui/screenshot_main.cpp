// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the main window in the middle of a game to a PNG file, for the README.
#include <QApplication>
#include <QComboBox>
#include <QPushButton>

#include "focus_ring.h"
#include "form1.h"
#include "form2.h"
#include "game_flow.h"

using namespace trevolin;

int main(int argc, char* argv[]) {
    if (argc != 2) {
        qWarning("usage: trevolin_screenshot OUTPUT.png");
        return 2;
    }
    QApplication app(argc, argv);
    FocusRing focus_ring;
    GameSetup setup;
    GameFlow flow(setup, [](int, int) { return Code{2, 6, 2, 1}; });
    Form2 dimensions(setup.palette);
    Form1 window(flow, dimensions);
    window.show();

    // Secret 2 1 2 2: the first guess scores two blacks and a white.
    window.findChild<QPushButton*>("cmd_new")->click();
    for (const auto& [cell, colour] : {std::pair{0, kBlack}, {1, kBlack}, {2, kWhite}}) {
        flow.drop_peg(CellArray::Result, cell, colour);
    }
    window.findChild<QPushButton*>("cmd_assign")->click();
    auto* combo = window.findChild<QComboBox*>("Combo1");
    combo->setCurrentIndex(combo->findText("Computer"));
    emit combo->activated(combo->currentIndex());
    window.findChild<QPushButton*>("cmd_ok")->click();
    flow.drop_peg(CellArray::Result, 6, kBlack);
    flow.drop_peg(CellArray::Result, 7, kWhite);
    flow.drop_peg(CellArray::Result, 8, kWhite);

    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
