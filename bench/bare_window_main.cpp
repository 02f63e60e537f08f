// mirelle-bench-bare-window: the least a Qt Widgets program does to show a main window,
// ended at its first paint; the yardstick for the editor's start-up.
#include "first_paint.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Mirelle");
    mirelle::bench::QuitOnFirstPaint probe;
    window.installEventFilter(&probe);
    window.show();
    return QApplication::exec();
}
