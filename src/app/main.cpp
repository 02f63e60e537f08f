#include "ui/main/main_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Mirelle");
    QApplication::setApplicationVersion(MIRELLE_VERSION);
    mirelle::MainWindow window;
    window.show();
    return QApplication::exec();
}
