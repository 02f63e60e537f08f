/*
 * Shows the results of checkProject in a modeless list and leads from a finding to its place in
 * the project. runCheck does the work, called by the button, by the timer or from outside;
 * projectChanged merely starts the timer. Rows of the list and elements of findings_ correspond by
 * index, so the two must always be refilled together. Activating a row passes the finding's tab
 * and entry to the callback given at construction.
 */
#include "check_window.h"

#include "platform/dialog_frame.h"
#include "platform/text_conversion.h"
#include "platform/window_places.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace mirelle {

CheckWindow::CheckWindow(const Project& project, std::function<void(int tab, int entry)> showPlace,
                         QWidget* parent)
    : QDialog(parent)
    , project_(project)
    , showPlace_(std::move(showPlace)) {
    setObjectName("frmCheck");
    setWindowTitle("Project Check");
    useDialogTitleBar(*this);
    // The project can be edited while this window is open, which is why the findings need
    // refreshing.
    setModal(false);

    auto* frame = new QGroupBox("Findings", this);
    frame->setObjectName("fraCheckFindings");
    list_ = new QListWidget(frame);
    list_->setObjectName("lstCheckFindings");
    list_->setAccessibleName("Findings");
    // Room for a finding's line and a good number of them; longer ones scroll.
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list_->setMinimumSize(fontMetrics().averageCharWidth() * 110, fontMetrics().height() * 16);
    (new QVBoxLayout(frame))->addWidget(list_);

    summary_ = new QLabel(this);
    summary_->setObjectName("lblCheckSummary");
    summary_->setWordWrap(true);

    auto* again = new QPushButton("Check &Again", this);
    again->setObjectName("cmdCheckAgain");
    auto* close = new QPushButton("Close", this);
    close->setObjectName("cmdCheckClose");
    // Enter in the list goes to its finding, never to a button.
    again->setAutoDefault(false);
    close->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(again);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame, 1);
    layout->addWidget(summary_);
    layout->addLayout(buttons);

    connect(list_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { activate(list_->row(item)); });
    connect(again, &QPushButton::clicked, this, &CheckWindow::runCheck);
    refresh_ = new QTimer(this);
    refresh_->setSingleShot(true);
    refresh_->setInterval(RefreshDelayMs);
    connect(refresh_, &QTimer::timeout, this, &CheckWindow::runCheck);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
}

void CheckWindow::runCheck() {
    // A check running now covers any refresh still waiting, so the timer need not repeat it.
    refresh_->stop();
    if (!places_)
        places_ = std::make_unique<FindingPlaces>();
    const int row = list_->currentRow();
    // The finding is copied, not pointed to, because findings_ is replaced below and the old
    // elements go with it.
    const std::optional<Finding> selected =
        row >= 0 && row < static_cast<int>(findings_.size())
            ? std::optional(findings_[static_cast<std::size_t>(row)])
            : std::nullopt;
    CheckReport report = checkProject(project_);
    findings_ = std::move(report.findings);
    list_->clear();
    for (const Finding& f : findings_)
        list_->addItem(places_->lineOf(f, project_));
    QString summary = findings_.empty() ? QStringLiteral("Nothing was found.")
                      : findings_.size() == 1
                          ? QStringLiteral("1 finding.")
                          : QStringLiteral("%1 findings.").arg(findings_.size());
    if (report.note)
        summary += " Note: " + toDisplay(*report.note) + ".";
    summary_->setText(summary);
    // The finding selected before stays selected; one mended gives its place to the next.
    if (!findings_.empty()) {
        int keep = 0;
        if (selected) {
            const auto same = std::find(findings_.begin(), findings_.end(), *selected);
            // The same finding is looked up by value, since its row may have shifted. If it is
            // gone, its old row is kept, limited to the last one: with row 4 of five findings
            // mended, four remain and min(4, 3) selects row 3.
            keep = same != findings_.end() ? static_cast<int>(same - findings_.begin())
                                           : std::min(row, static_cast<int>(findings_.size()) - 1);
        }
        list_->setCurrentRow(keep);
    }
}

void CheckWindow::projectChanged() {
    // Starting a running timer restarts it, so a burst of changes leads to one check,
    // RefreshDelayMs after the last. A hidden window ignores changes, and showing it does not
    // check by itself; it shows what the last runCheck found.
    if (isVisible())
        refresh_->start();
}

void CheckWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Placed on the first showing only, so a position the user chose later is kept.
    if (!placed_) {
        placed_ = true;
        placeBesideParent(*this); // beside the main window, not over its statistics
    }
    list_->setFocus();
}

void CheckWindow::activate(int row) {
    // QListWidget::row gives -1 for an item it does not hold, so both ends are tested before
    // indexing.
    if (row < 0 || row >= static_cast<int>(findings_.size()))
        return;
    showPlace_(findings_[static_cast<std::size_t>(row)].tab,
               findings_[static_cast<std::size_t>(row)].entry);
}

} // namespace mirelle
