// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A real drag with the real mouse pointer of an X server: run under xvfb-run with the xcb
// platform. xdotool moves and presses the pointer while the window runs its drag.
#include <QDrag>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include "windows_fixture.h"

using namespace trevolin;
using namespace trevolin::testing;

class RealDragTest : public QObject {
    Q_OBJECT

private slots:
    void a_peg_dragged_onto_the_row_in_play_paints_it();
};

void RealDragTest::a_peg_dragged_onto_the_row_in_play_paints_it() {
    Windows w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    w.click("cmd_new");
    w.click("cmd_assign");
    w.choose("Player");
    w.click("cmd_ok");
    QVERIFY(w.main("frm_beschikbaar")->isEnabled());

    const QPoint from = w.main("lbl_beschikbaar_2")->mapToGlobal(QPoint(16, 16));
    const QPoint to = w.main("lbl_guess_7")->mapToGlobal(QPoint(16, 16));
    const auto xy = [](QPoint p) {
        return QStringList{QString::number(p.x()), QString::number(p.y())};
    };
    QStringList steps{"mousemove"};
    steps << xy(from) << "sleep"
          << "0.3"
          << "mousedown"
          << "1"
          << "sleep"
          << "0.3"
          << "mousemove" << xy(from + QPoint(12, 12)) << "sleep"
          << "0.3"
          << "mousemove" << xy(to + QPoint(-4, -4)) << "sleep"
          << "0.3"
          << "mousemove" << xy(to) << "sleep"
          << "0.3"
          << "mouseup"
          << "1";
    // A loaded machine can let the pointer outrun the window. A drag that starts only after the
    // button went up waits for a release that never comes, so the release is sent again while
    // the gesture is over and the cell is still unpainted; and no drag outlives the test's limit.
    const auto painted = [&] { return w.colour("lbl_guess_7") == colour_of(w.setup, 3); };
    QProcess xdotool;
    QTimer release;
    release.setInterval(1000);
    connect(&release, &QTimer::timeout, [&] {
        if (xdotool.state() == QProcess::NotRunning && !painted()) {
            QProcess::startDetached(QStringLiteral("xdotool"), {"mouseup", "1"});
        }
    });
    release.start();
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, [] { QDrag::cancel(); });
    limit.start(60000);
    for (int attempt = 0; attempt < 3 && !painted(); ++attempt) {
        xdotool.start(QStringLiteral("xdotool"), steps);
        QVERIFY(xdotool.waitForStarted());
        if (QTest::qWaitFor([&] { return xdotool.state() == QProcess::NotRunning && painted(); },
                            10000)) {
            break;
        }
        xdotool.waitForFinished();
    }
    QCOMPARE(w.colour("lbl_guess_7"), colour_of(w.setup, 3));
    QCOMPARE(w.colour("lbl_guess_6"), kEmptyColour);
}

QTEST_MAIN(RealDragTest)
#include "real_drag_test.moc"
