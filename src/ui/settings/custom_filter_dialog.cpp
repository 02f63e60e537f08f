#include "custom_filter_dialog.h"

#include "platform/entry_list.h"
#include "platform/text_conversion.h"
#include "ui/kit/drag_order_list.h"
#include "ui/kit/editor_frame.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace mirelle {

CustomFilterDialog::CustomFilterDialog(Project& p, Prompts& prompts, QWidget* parent)
    : EditorWindow(p, "frmLogCustom", "Custom Filters", parent)
    , filters_(p.LogSettings.CustomFilter, CustomFilterLimit, NewEntryPlace::AtEnd)
    , prompts_(prompts)
    , name_(new QLineEdit(this))
    , list_(new DragOrderList(this))
    , create_(new QPushButton("Create Filter", this))
    , delete_(new QPushButton("Delete Filter", this)) {
    // The name goes into the project file and log.cfg as typed, so what they cannot hold is
    // refused as it is typed.
    name_->setObjectName("txtCustomFilterName");
    name_->setValidator(new StorableTextValidator(name_));
    name_->setMinimumWidth(name_->fontMetrics().horizontalAdvance(QString(28, QLatin1Char('x'))));
    // The button that creates a filter stands beside its name, before the list.
    create_->setObjectName("cmdCustomCreateFilter");
    create_->setEnabled(false);
    EditorFrame& name = frame("frmCustomFilterName", "Filter Name", 0, 0, 1, 2).across();
    name.place(name_);
    name.place(create_);

    list_->setObjectName("lstCustomFilter");
    list_->setAccessibleName(windowTitle());
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    showsField(list_, &p.LogSettings.CustomFilter); // a filter's name is seen as its entry
    place(list_, 1, 0);

    delete_->setObjectName("cmdCustomRemove");
    delete_->setEnabled(false);
    place(delete_, 1, 1, 1, 1, Qt::AlignTop);

    connect(name_, &QLineEdit::textChanged, create_,
            [this](const QString& text) { create_->setEnabled(!text.isEmpty()); });
    connect(create_, &QPushButton::clicked, this, &CustomFilterDialog::createFilter);
    // Enter in the name box creates the filter, as the button would.
    connect(name_, &QLineEdit::returnPressed, create_, [this] {
        if (create_->isEnabled())
            create_->click();
    });
    connect(delete_, &QPushButton::clicked, this, &CustomFilterDialog::deleteFilter);
    // Delete in the list deletes the selected filter, as the button would.
    pressButtonsByKeys(list_, {{Qt::Key_Delete, delete_}});
    keepCurrentSelected(list_);
    // A filter dragged elsewhere changes places with its neighbours on the way, slot by slot.
    connect(list_, &DragOrderList::dragged, this, [this](int row, int places) {
        list_->setCurrentRow(moveBySeenPlaces(
            list_, row, places, [this](int p) { return filters_.moveUp(p); },
            [this](int p) { return filters_.moveDown(p); }, filters_.entries()));
    });

    // The filters in use in slot order, none selected.
    filters_.load([](const CustomFilterRec& f) { return f.InUse; },
                  [](const CustomFilterRec& f) { return f.Name; });
    showEntries(list_, filters_.entries());
    list_->setCurrentRow(-1);
    delete_->setEnabled(filters_.size() > 0);
    load();
}

void CustomFilterDialog::createFilter() {
    if (filters_.full()) {
        prompts_.showMessage("No space left for filters! (Max 50)", "Object Overload",
                             MessageIcon::Critical);
        return;
    }
    const std::optional<std::string> name = fromDisplay(name_->text());
    if (!name || name->empty())
        return; // the validator and the button's state keep both out
    const auto added = filters_.add(*name, [&name](CustomFilterRec& f) {
        f.InUse = true;
        f.Name = *name;
    });
    if (!added)
        return;
    insertEntry(list_, added->position, filters_.entries().at(added->position));
    list_->setCurrentRow(added->position);
    delete_->setEnabled(true);
    name_->clear();
    name_->setFocus();
}

void CustomFilterDialog::deleteFilter() {
    // The list's current row may only have the focus frame (tabbing into the list puts it on
    // the first filter): only a selected filter is deleted.
    const QListWidgetItem* current = list_->currentItem();
    const int position = list_->currentRow();
    if (!current || !current->isSelected() || position >= filters_.size())
        return;
    const int next = filters_.remove(position, [](CustomFilterRec& f) { f.InUse = false; });
    delete list_->takeItem(position);
    list_->setCurrentRow(next);
    if (next < 0)
        delete_->setEnabled(false);
}

void CustomFilterDialog::closingStep() {
    project().LogSettings.CustomFilterCount = static_cast<Int16>(filters_.size());
}

} // namespace mirelle
