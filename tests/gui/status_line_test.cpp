// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The status line alone: when a status is said, and the designed texts in the user's language.
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>
#include <QTranslator>

#include "status_line.h"
#include "texts.h"
#include "windows_fixture.h"

using namespace trevolin;
using trevolin::testing::EventSpy;
using trevolin::testing::fire;
using trevolin::testing::text;

namespace {

// A status line in a window of its own, with what its screen-reader notifications said.
struct Line {
    QWidget window;
    QWidget client{&window};
    StatusLine status{&window, &client, 6825, 5235};
    QWidget* announcer = status.bar()->findChild<QWidget*>(QStringLiteral("announcer"));
    QStringList said;
    EventSpy spy{announcer, QEvent::Show, [this] { said << announcer->accessibleName(); }};
};

// Says every designed text in capitals, and the loss in its own words.
class Shouting : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (qstrcmp(context, "Status") != 0) {
            return {};
        }
        if (qstrcmp(source,
                    "Oh noo... Trevolin didn't message to find the code within %n "
                    "guesses.") == 0) {
            return QStringLiteral("LOST AFTER %n");
        }
        return QString::fromUtf8(source).toUpper();
    }
};

}  // namespace

class StatusLineTest : public QObject {
    Q_OBJECT

private slots:
    void a_status_is_said_once_when_it_may_be_heard_data();
    void a_status_is_said_once_when_it_may_be_heard();
    void a_delayed_text_is_said_only_in_the_window();
    void a_delayed_text_waits_for_an_open_menu_to_close();
    void the_designed_texts_read_in_the_catalogue_s_words();
};

void StatusLineTest::a_status_is_said_once_when_it_may_be_heard_data() {
    QTest::addColumn<bool>("busy");
    QTest::addColumn<bool>("replaying");
    QTest::addColumn<QStringList>("heard");
    const QStringList both{text(texts::kThinking), text(texts::kComputerGuess)};
    // Busy or replaying, only the last is said, and only once the command is done.
    QTest::newRow("idle") << false << false << both;
    QTest::newRow("busy") << true << false << QStringList{text(texts::kComputerGuess)};
    QTest::newRow("replaying") << false << true << QStringList{text(texts::kComputerGuess)};
}

void StatusLineTest::a_status_is_said_once_when_it_may_be_heard() {
    QFETCH(bool, busy);
    QFETCH(bool, replaying);
    QFETCH(QStringList, heard);
    Line line;
    line.window.show();
    if (busy) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    line.status.set_replaying(replaying);
    line.status.show(texts::kThinking);
    line.status.show(texts::kComputerGuess);
    if (busy) {
        QGuiApplication::restoreOverrideCursor();
    }
    line.status.set_replaying(false);
    QCOMPARE(line.said, busy || replaying ? QStringList{} : heard);
    line.status.say_held();
    line.status.say_held();
    QCOMPARE(line.said, heard);
    QCOMPARE(line.status.text(), text(texts::kComputerGuess));
}

// The hint to use the list is not heard once the user has chosen, and no delayed text is heard
// while the user is in another window; each still shows.
void StatusLineTest::a_delayed_text_is_said_only_in_the_window() {
    Line line;
    line.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&line.window));
    line.status.show(texts::kChooseAndOk);
    line.status.post_later(texts::kUseCombo, 2500);
    QVERIFY(line.status.timer().isActive());
    fire(line.status.timer());
    QVERIFY(!line.status.timer().isActive());
    QCOMPARE(line.status.text(), text(texts::kUseCombo));
    // The choice's text, coming back, is not said again either.
    line.status.show(texts::kChooseAndOk);
    QCOMPARE(line.said, QStringList{text(texts::kChooseAndOk)});

    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    line.status.post_later(texts::kCopyGuess, 2000);
    fire(line.status.timer());
    QCOMPARE(line.status.text(), text(texts::kCopyGuess));
    QCOMPARE(line.said, QStringList{text(texts::kChooseAndOk)});
}

// A delayed text coming while a menu is open would cut short the reading of the item the user is
// on: it shows at once and is said when the menu closes, unless a command has replaced it.
void StatusLineTest::a_delayed_text_waits_for_an_open_menu_to_close() {
    Line line;
    line.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&line.window));
    for (const bool replaced : {false, true}) {
        line.said.clear();
        QMenu menu(&line.window);
        menu.addAction(QStringLiteral("Stop the current game"));
        menu.popup(line.window.geometry().center());
        QTRY_VERIFY(QApplication::activePopupWidget() == &menu);
        line.status.post_later(texts::kCopyGuess, 3000);
        fire(line.status.timer());
        QCOMPARE(line.status.text(), text(texts::kCopyGuess));
        QCOMPARE(line.said, QStringList{});
        if (replaced) {
            line.status.show_text(QStringLiteral("You abandoned your game."));
            line.said.clear();
        }
        menu.close();
        QTest::qWait(50);
        QCOMPARE(line.said, replaced ? QStringList{} : QStringList{text(texts::kCopyGuess)});
    }
}

void StatusLineTest::the_designed_texts_read_in_the_catalogue_s_words() {
    Shouting catalogue;
    QVERIFY(QCoreApplication::installTranslator(&catalogue));
    Line line;
    line.status.show(texts::kWelcome);
    QCOMPARE(line.status.text(), text(texts::kWelcome).toUpper());
    line.status.post_later(texts::kClickNewGame, 10);
    QCOMPARE(line.status.pending(), text(texts::kClickNewGame).toUpper());
    line.status.show_lost(7);
    QCOMPARE(line.status.text(), QStringLiteral("LOST AFTER 7"));
    QCOMPARE(designed_text(texts::kTitle), QStringLiteral("TREVOLIN"));
    QCoreApplication::removeTranslator(&catalogue);
    QCOMPARE(
        describe_loss(7),
        QStringLiteral("Oh noo... Trevolin didn't message to find the code within 7 guesses."));
}

QTEST_MAIN(StatusLineTest)
#include "status_line_test.moc"
