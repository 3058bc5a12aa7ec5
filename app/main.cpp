// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "focus_ring.h"
#include "form1.h"
#include "form2.h"
#include "game_flow.h"
#include "language.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Desktops take the window's icon and name from its desktop entry.
    QApplication::setDesktopFileName(QStringLiteral("org.trevolin.Trevolin"));
    trevolin::install_translations(app);
    trevolin::FocusRing focus_ring;
    trevolin::GameSetup setup;
    trevolin::GameFlow flow(setup);
    // The help lives with the main window, which is made after the dialog it needs.
    trevolin::Form1* help_owner = nullptr;
    trevolin::Form2 dimensions(
        setup.palette, trevolin::choose_with_colour_dialog, trevolin::inform_with_message_box,
        [&help_owner](QWidget*, const QString& section) { help_owner->show_help(section); });
    trevolin::Form1 window(flow, dimensions);
    help_owner = &window;
    window.show();
    return app.exec();
}
