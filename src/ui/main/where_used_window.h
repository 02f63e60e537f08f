#pragma once
// The window frmWhereUsed, opened by Edit > Where Used: every place that names one object, in
// a list, each leading to its place as the check's findings do. Activating a place (Enter or
// a double click) shows its tab in the main window and selects the object that names it. The
// window stays open beside the main window; Look Again lists the places as they are then.

#include "model/reference_index.h"

#include <QDialog>
#include <functional>
#include <vector>

class QLabel;
class QListWidget;

namespace mirelle {

class WhereUsedWindow : public QDialog {
    Q_OBJECT
public:
    // showPlace(tab, entry) shows a place's tab and selects its list entry.
    WhereUsedWindow(const Project& project, std::function<void(int tab, int entry)> showPlace,
                    QWidget* parent);

    // Lists the places naming the object in the category's slot, as the project is now.
    void showFor(Category c, int slot);

private:
    void lookAgain();
    void activate(int row);

    const Project& project_;
    std::function<void(int, int)> showPlace_;
    Category category_ = Category::Buttons;
    int slot_ = -1;
    std::vector<Reference> places_;
    QListWidget* list_ = nullptr;
    QLabel* summary_ = nullptr;
};

} // namespace mirelle
