// The smallest Qt Widgets program, as in Qt's own first tutorial: one button that says hello.
// It is the yardstick for Trevolin's start-up.
#include <QApplication>
#include <QPushButton>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QPushButton hello(QStringLiteral("Hello world!"));
    hello.resize(200, 60);
    hello.show();
    return app.exec();
}
