/*
 * Runs the project check and shows its result as one list row per finding. MainWindow creates the
 * dialog once, then calls runCheck before each showing, and Check Again calls the same method. Row
 * n of the list stands for findings_[n], so both are replaced together. Activating a row hands the
 * finding's tab and entry to the callback, which does the moving in the main window.
 */
#include "check_window.h"

#include "platform/dialog_frame.h"
#include "platform/text_conversion.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace mirelle {

CheckWindow::CheckWindow(const Project& project, std::function<void(int tab, int entry)> showPlace,
                         QWidget* parent)
    : QDialog(parent)
    , project_(project)
    , showPlace_(std::move(showPlace)) {
    setObjectName("frmCheck");
    setWindowTitle("Project Check");
    useDialogTitleBar(*this);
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
    connect(close, &QPushButton::clicked, this, &QDialog::close);
}

void CheckWindow::runCheck() {
    CheckReport report = checkProject(project_);
    // Only the findings are moved out; report.note stays intact and is read below.
    findings_ = std::move(report.findings);
    list_->clear();
    for (const Finding& f : findings_)
        list_->addItem(toDisplay(f.line()));
    // None gives "Nothing was found.", one gives "1 finding.", three give "3 findings."; a note is
    // appended with its own full stop.
    QString summary = findings_.empty() ? QStringLiteral("Nothing was found.")
                      : findings_.size() == 1
                          ? QStringLiteral("1 finding.")
                          : QStringLiteral("%1 findings.").arg(findings_.size());
    if (report.note)
        summary += " Note: " + toDisplay(*report.note) + ".";
    summary_->setText(summary);
    // With the first row current and the list focused, Enter can activate a finding at once.
    if (!findings_.empty())
        list_->setCurrentRow(0);
    list_->setFocus();
}

void CheckWindow::activate(int row) {
    // QListWidget::row gives -1 for an item it does not hold, which must not become an index.
    if (row < 0 || row >= static_cast<int>(findings_.size()))
        return;
    showPlace_(findings_[static_cast<std::size_t>(row)].tab,
               findings_[static_cast<std::size_t>(row)].entry);
}

} // namespace mirelle
