#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow principale;
    principale.setObjectName("Principale");
    principale.setWindowTitle("Zenquil");
    principale.resize(400, 200);
    principale.show();
    return app.exec();
}
