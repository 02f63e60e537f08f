#pragma once
// The pages of the tab strip past the application page: the nine object pages with their
// lists and quick statistics, and the error-log page. They are most of what the window would
// build at start-up and nothing shows them before there is a project, so they are built the
// first time they are needed.

#include "model/project_model.h"

#include <QObject>
#include <array>
#include <vector>

class QListWidget;
class QStackedWidget;
class QWidget;

namespace mirelle {

class ObjectPage;

inline constexpr int FirstObjectTab = 2;
inline constexpr int LastObjectTab = 10;
inline constexpr int LogTab = 11;

inline bool isObjectTab(int tab) {
    return tab >= FirstObjectTab && tab <= LastObjectTab;
}

inline Category categoryOf(int tab) {
    return static_cast<Category>(tab);
}

class ObjectPages : public QObject {
    Q_OBJECT
public:
    // Ctrl+F in the panels' window goes to the filter of the page shown.
    ObjectPages(const Project& project, QStackedWidget* panels, QObject* parent);

    // Builds the pages into the panels, once; built() tells when.
    void ensure();

    QWidget* frame(int tab);   // tabs 2 to 11
    ObjectPage* page(int tab); // nullptr past the object tabs
    QListWidget* list(int tab);

    // Selects the row without reporting it, then shows its object's statistics. An entry the
    // filter hides is shown first (the filter is cleared); -1 selects none and shows the cover.
    void selectEntry(int tab, int row);
    // Selects the first entry the filter leaves seen, if any.
    void selectFirstSeen(int tab);
    // The entries the user sees selected, in list order: a row is its entry's position, and a
    // row a filter hides is not seen. The current entry alone when none is.
    std::vector<int> selectedEntries(int tab);
    // Selects the rows, the last of them current, and shows its statistics.
    void selectEntries(int tab, const std::vector<int>& rows);
    // Shows the statistics of the list's selected entry, when there is one.
    void showSelected(int tab);
    // Shows the statistics of the object in the category's slot, or the cover for a claimed
    // object that was never opened.
    void updateStats(Category c, int slot);
    // Fills the list again from the project; keepSelection keeps the row (or the nearest one
    // seen), and the filter, which a fresh list loses.
    void rebuildList(int tab, bool keepSelection);

signals:
    // The pages were just built: their lists and buttons can be wired.
    void built();

private:
    const Project& project_;
    QStackedWidget* panels_;
    std::array<QWidget*, LogTab + 1> frames_{};
};

} // namespace mirelle
