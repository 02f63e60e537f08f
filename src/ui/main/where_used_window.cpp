#include "where_used_window.h"

#include "model/text_codec.h"
#include "platform/dialog_frame.h"
#include "platform/text_conversion.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace mirelle {

WhereUsedWindow::WhereUsedWindow(const Project& project,
                                 std::function<void(int tab, int entry)> showPlace, QWidget* parent)
    : QDialog(parent)
    , project_(project)
    , showPlace_(std::move(showPlace)) {
    setObjectName("frmWhereUsed");
    setWindowTitle("Where Used");
    useDialogTitleBar(*this);
    setModal(false);

    auto* frame = new QGroupBox("Places", this);
    frame->setObjectName("fraWhereUsedPlaces");
    list_ = new QListWidget(frame);
    list_->setObjectName("lstWhereUsedPlaces");
    list_->setAccessibleName(frame->title());
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list_->setMinimumSize(fontMetrics().averageCharWidth() * 60, fontMetrics().height() * 12);
    (new QVBoxLayout(frame))->addWidget(list_);

    summary_ = new QLabel(this);
    summary_->setObjectName("lblWhereUsedSummary");
    summary_->setWordWrap(true);

    auto* again = new QPushButton("Look &Again", this);
    again->setObjectName("cmdWhereUsedAgain");
    auto* close = new QPushButton("Close", this);
    close->setObjectName("cmdWhereUsedClose");
    // Enter in the list goes to its place, never to a button.
    again->setAutoDefault(false);
    close->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(again);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(frame, 1);
    layout->addLayout(buttons);

    connect(list_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { activate(list_->row(item)); });
    connect(again, &QPushButton::clicked, this, &WhereUsedWindow::lookAgain);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
}

void WhereUsedWindow::showFor(Category c, int slot) {
    category_ = c;
    slot_ = slot;
    lookAgain();
}

void WhereUsedWindow::lookAgain() {
    places_.clear();
    list_->clear();
    const SlotHeader* object = nullptr;
    for (const ListEntry& e : project_.list(category_))
        if (e.slot == slot_)
            object = &headerOf(project_, category_, slot_);
    if (object == nullptr || object->IsNew) {
        summary_->setText("The object is no longer in the project, or was never opened.");
        return;
    }
    places_ = referencesTo(project_, category_, slot_);
    for (const Reference& r : places_)
        list_->addItem(toDisplay(r.place()));
    const QString name = toDisplay(quotedOnOneLine(object->ID));
    const QString kind = QString::fromUtf8(recordNoun(category_).data(),
                                           static_cast<int>(recordNoun(category_).size()));
    summary_->setText(
        places_.empty() ? QStringLiteral("Nothing names the %1 %2.").arg(kind, name)
        : places_.size() == 1
            ? QStringLiteral("1 place names the %1 %2.").arg(kind, name)
            : QStringLiteral("%1 places name the %2 %3.").arg(places_.size()).arg(kind, name));
    list_->setAccessibleDescription(summary_->text());
    if (!places_.empty())
        list_->setCurrentRow(0);
    list_->setFocus();
}

void WhereUsedWindow::activate(int row) {
    if (row < 0 || row >= static_cast<int>(places_.size()))
        return;
    // The entry as the list stands now: the object may have moved since the places were listed.
    const Reference& r = places_[static_cast<std::size_t>(row)];
    const ObjectList& entries = project_.list(r.category);
    for (int entry = 0; entry < static_cast<int>(entries.size()); ++entry)
        if (entries[static_cast<std::size_t>(entry)].slot == r.slot)
            showPlace_(tabOf(r.category), entry);
}

} // namespace mirelle
