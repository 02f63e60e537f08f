/*
 * Lays out a modeless dialog around a list of result lines and leads from a line to the place
 * behind it. Lines and places are parallel sequences joined only by row number, so showResults()
 * replaces both together and activate() uses the row to find the place.
 */
#include "results_window.h"

#include "platform/dialog_frame.h"
#include "platform/window_places.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace mirelle {

ResultsWindow::ResultsWindow(const Project& project, const ResultsNames& names,
                             std::function<void(int tab, int entry)> showPlace, QWidget* parent)
    : QDialog(parent)
    , project_(project)
    , showPlace_(std::move(showPlace))
    , top_(new QVBoxLayout) {
    setObjectName(names.window);
    setWindowTitle(names.title);
    useDialogTitleBar(*this);
    setModal(false);

    auto* frame = new QGroupBox(names.caption, this);
    frame->setObjectName(names.frame);
    list_ = new QListWidget(frame);
    list_->setObjectName(names.list);
    list_->setAccessibleName(names.caption);
    // Lets the view measure one line instead of each, which presumes that the lines are equally
    // high.
    list_->setUniformItemSizes(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list_->setMinimumSize(fontMetrics().averageCharWidth() * 90, fontMetrics().height() * 16);
    (new QVBoxLayout(frame))->addWidget(list_);

    summary_ = new QLabel(this);
    summary_->setObjectName(names.summary);
    summary_->setWordWrap(true);

    auto* close = new QPushButton("Close", this);
    close->setObjectName(names.close);
    close->setAutoDefault(false); // Enter in the list goes to its result, never to a button
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    if (!names.again.isEmpty()) {
        auto* again = new QPushButton(names.againCaption, this);
        again->setObjectName(names.again);
        again->setAutoDefault(false);
        buttons->addWidget(again);
        connect(again, &QPushButton::clicked, this, [this] { listAgain(); });
    }
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    // top_ was made without a parent; adding it here makes it part of the window's layout, which
    // then owns it.
    layout->addLayout(top_);
    layout->addWidget(frame, 1);
    layout->addWidget(summary_);
    layout->addLayout(buttons);

    connect(list_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { activate(list_->row(item)); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
}

// Expects one place for each line, in the same order. A line without a place does nothing when
// activated.
void ResultsWindow::showResults(const QStringList& lines, std::vector<ResultPlace> places,
                                const QString& summary) {
    places_ = std::move(places);
    list_->clear();
    list_->addItems(lines);
    summary_->setText(summary);
    list_->setAccessibleDescription(summary);
    if (list_->count() > 0)
        list_->setCurrentRow(0);
}

void ResultsWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Only the first showing places the window, so a later one does not undo a move by the user.
    if (placed_)
        return;
    placed_ = true;
    placeBesideParent(*this); // beside the main window, not over its lists
}

void ResultsWindow::activate(int row) {
    if (row < 0 || row >= static_cast<int>(places_.size()))
        return;
    const ResultPlace& place = places_[static_cast<std::size_t>(row)];
    // Tabs 2 to 10 are cast straight to a Category below, so tab numbers and category values must
    // stay equal.
    if (place.tab < 2 || place.tab > 10) {
        showPlace_(place.tab, -1); // the settings
        return;
    }
    const ObjectList& entries = project_.list(static_cast<Category>(place.tab));
    // An entry is a position, not a slot: if slot 7 now stands third, entry 2 is shown. If the
    // slot is no longer listed, showPlace_ is not called.
    for (int entry = 0; entry < static_cast<int>(entries.size()); ++entry)
        if (entries[static_cast<std::size_t>(entry)].slot == place.slot)
            showPlace_(place.tab, entry);
}

} // namespace mirelle
