// The test programs' entry: one QApplication (offscreen in CI) for the whole run, created before
// and destroyed after every test, so that timers, sockets and widgets have their application.
#include <QApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv) {
    // Tests never need a display; listing them at build time must work without one too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
