#include "app/Programme.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The program ends when it decides to (see Programme), never because a window closed.
    app.setQuitOnLastWindowClosed(false);
    zq::Programme programme;
    return app.exec();
}
