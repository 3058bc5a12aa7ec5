#include <QApplication>
#include <QIcon>

#include "form1.h"
#include "form2.h"
#include "game_flow.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setDesktopFileName(QStringLiteral("org.trevolin.Trevolin"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.trevolin.Trevolin")));
    trevolin::GameSetup setup;
    trevolin::GameFlow flow(setup);
    trevolin::Form2 dimensions(setup.palette);
    trevolin::Form1 window(setup, flow, dimensions);
    window.show();
    return app.exec();
}
