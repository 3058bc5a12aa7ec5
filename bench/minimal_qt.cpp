// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The smallest Qt Widgets program, as in Qt's own first tutorial: one button, sized to its text,
// that says hello. It is the yardstick for Trevolin's start-up: like Trevolin, it measures text
// before its window maps.
#include <QApplication>
#include <QPushButton>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QPushButton hello(QStringLiteral("Hello world!"));
    hello.show();
    return app.exec();
}
