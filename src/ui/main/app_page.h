#pragma once
// The application page fraTab(1): the root folder box, the application statistics and the
// buttons of the application property dialogs.

#include "model/stats_text.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace mirelle {

class StatsPanel;

class AppPage final : public QWidget {
    Q_OBJECT
public:
    explicit AppPage(QWidget* parent = nullptr);

    QLineEdit* rootFolderBox() const { return rootFolder_; }
    void showStats(const StatTexts& texts);

signals:
    // "Browse..." beside the root folder box: the main window offers the folder chooser.
    void rootFolderBrowsed();

private:
    QLineEdit* rootFolder_;
    StatsPanel* stats_;
};

// The error-log page fraTab(11) with the buttons of the log filter dialogs.
QWidget* makeLogPage(QWidget* parent);

} // namespace mirelle
