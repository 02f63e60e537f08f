#pragma once
// A filter box over a list: typing narrows the list to the entries whose text contains what was
// typed, case ignored, with "12 of 200" beside the box; Escape in the box clears it. The box's
// accessible name is "Filter" and the list's caption.
//
// Entries are hidden, never taken out: a row of the list stays the position of its entry in the
// window's entries, so whatever reads the current row (Edit, Remove, a double click, Enter,
// Delete) acts on the entry the user sees selected. The filter keeps that true: when it hides
// the current entry, the nearest seen one becomes current (reported), or none. An entry added
// or renamed while the filter is on stays seen until the filter is typed again.

#include <QLineEdit>
#include <QPointer>
#include <QWidget>

class QLabel;
class QListWidget;

namespace mirelle {

// The box itself: Escape clears it while it holds text, and only then.
class FilterBox final : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

// Whether the widget takes Escape for itself (a filter box holding text), so that a window
// closing on Escape lets it.
bool takesEscape(const QWidget* w);

struct FilterNames {
    QString box; // object names
    QString count;
};

class ListFilter final : public QWidget {
    Q_OBJECT
public:
    // Made just before the list in the tab order; the caller places it over the list.
    ListFilter(QListWidget* list, const FilterNames& names, const QString& listCaption,
               QWidget* parent);
    ~ListFilter() override;

    QLineEdit* box() const { return box_; }

    // Empties the box and shows every entry.
    void clear();
    // Hides again the entries that do not match, after the list was filled anew; the current
    // entry is left as it is (the caller selects a seen one).
    void refilter();
    // Ctrl+F in the window goes to the box.
    void takeFindKey(QWidget* window);

private:
    void apply();
    void showCount();

    QPointer<QListWidget> list_;
    FilterBox* box_;
    QLabel* count_;
};

// The filter over the list, if it has one.
ListFilter* filterOf(const QListWidget* list);

// The row itself when it is seen, else the nearest seen row after it, else before it; -1 when
// no row is seen (or the list is empty).
int nearestSeenRow(const QListWidget* list, int row);

} // namespace mirelle
