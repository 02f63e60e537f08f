// mirelle-bench-bare-window: the least a Qt Widgets program does to show what the editor's
// first window shows (a menu bar, a strip of eleven tabs, one line of text), ended at its
// first paint; the yardstick for the editor's start-up. Both pay for Qt's fonts and style.
#include "first_paint.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTabBar>
#include <QVBoxLayout>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Mirelle");
    window.menuBar()->addMenu("&File")->addAction("E&xit");
    window.menuBar()->addMenu("&Help")->addAction("&About");
    auto* central = new QWidget(&window);
    auto* tabs = new QTabBar(central);
    for (const char* caption :
         {"Application Data", "Button Data", "Cursor Data", "Image Data", "Text Data", "Font Data",
          "Music Data", "SFX Data", "Sprite Data", "Scene Data", "Error Log Data"})
        tabs->addTab(caption);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(tabs);
    layout->addWidget(new QLabel("[ NO DATA LOADED]", central), 1);
    window.setCentralWidget(central);
    mirelle::bench::QuitOnFirstPaint probe;
    window.installEventFilter(&probe);
    window.show();
    return QApplication::exec();
}
