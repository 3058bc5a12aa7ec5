// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "focus_ring.h"
#include "form1.h"
#include "form2.h"
#include "game_flow.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Desktops take the window's icon and name from its desktop entry.
    QApplication::setDesktopFileName(QStringLiteral("org.trevolin.Trevolin"));
    trevolin::FocusRing focus_ring;
    trevolin::GameSetup setup;
    trevolin::GameFlow flow(setup);
    trevolin::Form2 dimensions(setup.palette);
    trevolin::Form1 window(setup, flow, dimensions);
    window.show();
    return app.exec();
}
