#pragma once
// The project check's window frmCheck, opened by Tools > Check Project: the findings in a
// list, each leading to its place. Activating a finding (Enter or a double click) shows its
// tab in the main window and selects its object there; nothing else opens. The window stays
// open beside the main window, so that the objects can be mended one by one, and Check Again
// looks at the project as it is then.

#include "check/project_check.h"

#include <QDialog>
#include <functional>
#include <vector>

class QLabel;
class QListWidget;

namespace mirelle {

class CheckWindow : public QDialog {
    Q_OBJECT
public:
    // showPlace(tab, entry) shows a finding's tab and selects its list entry (-1: none).
    CheckWindow(const Project& project, std::function<void(int tab, int entry)> showPlace,
                QWidget* parent);

    // Checks the project as it is now and lists what it finds.
    void runCheck();

private:
    void activate(int row);

    const Project& project_;
    std::function<void(int, int)> showPlace_;
    std::vector<Finding> findings_;
    QListWidget* list_ = nullptr;
    QLabel* summary_ = nullptr;
};

} // namespace mirelle
