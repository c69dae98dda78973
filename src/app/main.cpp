#include "app/Programme.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The program ends from the main window or the picker before attaching, from the settings
    // window after.
    app.setQuitOnLastWindowClosed(false);
    zq::Programme programme;
    return app.exec();
}
