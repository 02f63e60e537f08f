/*
 * Adds a search box to the results window and fills its list from a search of the project. Typing,
 * Enter and outside callers all go through find(), which searches afresh and hands lines, places
 * and a summary to showResults() together, so no result is carried over from an earlier search.
 */
#include "find_window.h"

#include "model/project_search.h"
#include "platform/text_conversion.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace mirelle {

FindWindow::FindWindow(const Project& project, std::function<void(int tab, int entry)> showPlace,
                       QWidget* parent)
    : ResultsWindow(project,
                    {.window = "frmFind",
                     .frame = "fraFindResults",
                     .list = "lstFindResults",
                     .summary = "lblFindSummary",
                     .close = "cmdFindClose",
                     .title = "Find in Project",
                     .caption = "Results",
                     .again = {},
                     .againCaption = {}},
                    std::move(showPlace), parent)
    , box_(new QLineEdit(this)) {
    box_->setObjectName("txtFind");
    box_->setClearButtonEnabled(true);
    auto* label = new QLabel("&Find:", this);
    label->setBuddy(box_);
    box_->setAccessibleName("Find");
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(box_, 1);
    top()->addLayout(row);
    setTabOrder(box_, list());
    connect(box_, &QLineEdit::textChanged, this, &FindWindow::find);
    // Enter in the box goes to the results.
    connect(box_, &QLineEdit::returnPressed, this, [this] {
        find();
        list()->setFocus();
    });
    // The box has not changed yet, so this first call puts the opening prompt in the summary.
    find();
}

void FindWindow::find() {
    // What cannot be stored is in no text of the project.
    const std::optional<std::string> words = fromDisplay(box_->text());
    const SearchResult found =
        words ? searchProject(project(), *words, ShownLimit) : SearchResult{};
    // Both are filled in the same loop, so line i and place i belong to the same hit.
    QStringList lines;
    std::vector<ResultPlace> places;
    for (const SearchHit& hit : found.hits) {
        lines << toDisplay(hit.line());
        places.push_back({hit.tab, hit.slot});
    }
    // The total may exceed the hits returned: 450 found with 300 returned reads "450 found; the
    // first 300 are shown, 150 more are not." The empty box is tested first, so it gets its prompt
    // whatever the search gave.
    QString summary;
    if (box_->text().isEmpty())
        summary = "Type what to find.";
    else if (found.total == 0)
        summary = "Nothing was found.";
    else if (found.total == 1)
        summary = "1 found.";
    else if (found.total <= found.hits.size())
        summary = QStringLiteral("%1 found.").arg(found.total);
    else
        summary = QStringLiteral("%1 found; the first %2 are shown, %3 more are not.")
                      .arg(found.total)
                      .arg(found.hits.size())
                      .arg(found.total - found.hits.size());
    showResults(lines, std::move(places), summary);
}

void FindWindow::focusBox() {
    box_->setFocus(Qt::ShortcutFocusReason);
    box_->selectAll();
}

} // namespace mirelle
