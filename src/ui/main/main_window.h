#pragma once

#include <QMainWindow>

namespace mirelle {

// The editor's main window (placeholder until the full window lands).
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
};

} // namespace mirelle
