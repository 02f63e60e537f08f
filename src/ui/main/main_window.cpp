#include "main_window.h"

#include <QLabel>

namespace mirelle {

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName("frmMain");
    setWindowTitle("Mirelle");
    auto* page = new QLabel("[ NO DATA LOADED]", this);
    page->setObjectName("fraTab(0)");
    page->setAlignment(Qt::AlignCenter);
    setCentralWidget(page);
    resize(800, 600);
}

} // namespace mirelle
