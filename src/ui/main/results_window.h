#pragma once
// A window of results beside the main window, each leading to its place: a list, a summary
// line, an optional button that lists them again, and Close, with room above the list for the
// window's own boxes. Activating a result (Enter or a double click) shows its tab in the main
// window and selects its object there; nothing else opens. Find in Project and Where Used are
// built on it.

#include "model/project_model.h"

#include <QDialog>
#include <QStringList>
#include <functional>
#include <vector>

class QLabel;
class QListWidget;
class QVBoxLayout;

namespace mirelle {

// What a result leads to: a tab of the main window and, on an object tab, the object's slot,
// looked up in its list when the result is activated (the list may have changed since).
struct ResultPlace {
    int tab = 1;
    int slot = -1;
};

struct ResultsNames {
    QString window; // object names: the window, its list's frame, the list, the summary
    QString frame;
    QString list;
    QString summary;
    QString close;
    QString title;   // the window's caption
    QString caption; // the list's frame's, also the list's accessible name
    QString again;   // the button that lists the results again, with its caption; none if empty
    QString againCaption;
};

class ResultsWindow : public QDialog {
    Q_OBJECT
public:
    // showPlace(tab, entry) shows the tab and selects its list entry (-1: none).
    ResultsWindow(const Project& project, const ResultsNames& names,
                  std::function<void(int tab, int entry)> showPlace, QWidget* parent);

    QListWidget* list() const { return list_; }
    QLabel* summary() const { return summary_; }

protected:
    const Project& project() const { return project_; }
    // Above the list: where the window's own controls go.
    QVBoxLayout* top() const { return top_; }
    // Lists the results; the first is selected.
    void showResults(const QStringList& lines, std::vector<ResultPlace> places,
                     const QString& summary);
    // What the again button does.
    virtual void listAgain() {}

    void showEvent(QShowEvent* e) override;

private:
    void activate(int row);

    const Project& project_;
    std::function<void(int, int)> showPlace_;
    std::vector<ResultPlace> places_;
    QVBoxLayout* top_;
    QListWidget* list_;
    QLabel* summary_;
    bool placed_ = false;
};

} // namespace mirelle
