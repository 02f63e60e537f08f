#include "list_filter.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QShortcut>
#include <algorithm>

namespace mirelle {

namespace {

constexpr const char* FilterProperty = "mirelleListFilter";

} // namespace

bool FilterBox::event(QEvent* e) {
    // Escape must reach the box before a window's shortcut for it does.
    if (e->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape && !text().isEmpty()) {
        e->accept();
        return true;
    }
    return QLineEdit::event(e);
}

void FilterBox::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && !text().isEmpty()) {
        clear();
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

bool takesEscape(const QWidget* w) {
    const auto* box = qobject_cast<const FilterBox*>(w);
    return box && !box->text().isEmpty();
}

ListFilter::ListFilter(QListWidget* list, const FilterNames& names, const QString& listCaption,
                       QWidget* parent)
    : QWidget(parent)
    , list_(list)
    , box_(new FilterBox(this))
    , count_(new QLabel(this)) {
    box_->setObjectName(names.box);
    box_->setPlaceholderText("Filter");
    box_->setClearButtonEnabled(true);
    box_->setAccessibleName("Filter " + listCaption);
    box_->setToolTip("Show only the entries that contain this text (Ctrl+F; Escape clears)");
    count_->setObjectName(names.count);
    // Room for the widest count from the start: the box keeps its width while typing.
    count_->setMinimumWidth(count_->fontMetrics().horizontalAdvance(QStringLiteral("000 of 000")));
    count_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed); // as wide as its list
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(box_, 1);
    row->addWidget(count_);
    list->setProperty(FilterProperty, QVariant::fromValue<QObject*>(this));
    // Just before the list: the list moves to follow the box.
    QWidget::setTabOrder(box_, list);

    connect(box_, &QLineEdit::textChanged, this, &ListFilter::apply);
    QAbstractItemModel* model = list->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, &ListFilter::showCount);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &ListFilter::showCount);
    // Not on a reset: the list resets its model while it is being destroyed. A list emptied
    // and filled again is filtered again by its owner (refilter).
}

ListFilter::~ListFilter() {
    if (list_)
        list_->setProperty(FilterProperty, QVariant());
}

void ListFilter::clear() {
    box_->clear(); // shows every entry, through apply()
}

void ListFilter::refilter() {
    const QString words = box_->text();
    for (int row = 0; row < list_->count(); ++row)
        list_->setRowHidden(row, !words.isEmpty() && !list_->item(row)->text().contains(
                                                         words, Qt::CaseInsensitive));
    showCount();
}

void ListFilter::apply() {
    refilter();
    const int current = list_->currentRow();
    if (current >= 0 && list_->isRowHidden(current))
        list_->setCurrentRow(nearestSeenRow(list_, current));
}

void ListFilter::showCount() {
    if (box_->text().isEmpty()) {
        count_->clear();
        return;
    }
    int seen = 0;
    for (int row = 0; row < list_->count(); ++row)
        seen += list_->isRowHidden(row) ? 0 : 1;
    count_->setText(QStringLiteral("%1 of %2").arg(seen).arg(list_->count()));
}

void ListFilter::takeFindKey(QWidget* window) {
    auto* find = new QShortcut(QKeySequence::Find, window);
    connect(find, &QShortcut::activated, box_, [this] {
        box_->setFocus(Qt::ShortcutFocusReason);
        box_->selectAll();
    });
}

ListFilter* filterOf(const QListWidget* list) {
    return qobject_cast<ListFilter*>(list->property(FilterProperty).value<QObject*>());
}

int nearestSeenRow(const QListWidget* list, int row) {
    const int rows = list->count();
    if (rows == 0)
        return -1;
    row = std::clamp(row, 0, rows - 1);
    for (int r = row; r < rows; ++r)
        if (!list->isRowHidden(r))
            return r;
    for (int r = row - 1; r >= 0; --r)
        if (!list->isRowHidden(r))
            return r;
    return -1;
}

} // namespace mirelle
