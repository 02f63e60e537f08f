#pragma once
// The project check's window frmCheck, opened by Tools > Check Project: the findings in a
// list, each leading to its place. Activating a finding (Enter or a double click) shows its
// tab in the main window and selects its object there; nothing else opens. The window stays
// open beside the main window, so that the objects can be mended one by one; it checks again
// by itself a moment after the project changes (and Check Again at once), keeping the finding
// selected where it is still found. Findings are told in the words of the windows.

#include "check/project_check.h"
#include "finding_places.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QListWidget;
class QTimer;

namespace mirelle {

class CheckWindow : public QDialog {
    Q_OBJECT
public:
    // showPlace(tab, entry) shows a finding's tab and selects its list entry (-1: none).
    CheckWindow(const Project& project, std::function<void(int tab, int entry)> showPlace,
                QWidget* parent);

    // Checks the project as it is now and lists what it finds.
    void runCheck();

    // The project changed: it is checked again once the changes pause, if the window is open.
    void projectChanged();

    // The wait after the last change before checking again.
    static constexpr int RefreshDelayMs = 400;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void activate(int row);

    const Project& project_;
    std::unique_ptr<FindingPlaces> places_; // made at the first check
    QTimer* refresh_ = nullptr;
    bool placed_ = false;
    std::function<void(int, int)> showPlace_;
    std::vector<Finding> findings_;
    QListWidget* list_ = nullptr;
    QLabel* summary_ = nullptr;
};

} // namespace mirelle
