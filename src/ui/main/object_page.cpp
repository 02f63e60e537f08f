#include "object_page.h"

#include "platform/list_filter.h"
#include "platform/stats_panel.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

namespace mirelle {

ObjectPage::ObjectPage(const CategoryPage& page, QWidget* parent)
    : QWidget(parent)
    , category_(page.category) {
    const int tab = tabOf(page.category);
    setObjectName(QStringLiteral("fraTab(%1)").arg(tab));

    auto* objects = new QGroupBox(QString::fromUtf8(page.objectsCaption), this);
    objects->setObjectName(page.objectsFrame);
    list_ = new QListWidget(objects);
    list_->setObjectName(QStringLiteral("lstObjects(%1)").arg(tab));
    list_->setAccessibleName(objects->title()); // a screen reader names the list by its frame
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // One line of text each: the view need not measure every entry again when one is added.
    list_->setUniformItemSizes(true);
    list_->setMinimumWidth(list_->fontMetrics().horizontalAdvance(QString(28, QLatin1Char('M'))));
    // However tall the docked windows below grow, a few entries stay in sight.
    list_->setMinimumHeight(ListMinimumRows * list_->fontMetrics().lineSpacing() +
                            2 * list_->frameWidth());
    filter_ = new ListFilter(
        list_,
        {QStringLiteral("txtFilter(%1)").arg(tab), QStringLiteral("lblFilterCount(%1)").arg(tab)},
        objects->title(), objects);
    auto* objectsLayout = new QVBoxLayout(objects);
    objectsLayout->addWidget(filter_);
    objectsLayout->addWidget(list_);

    auto* statsFrame = new QGroupBox(QString::fromUtf8(page.statsCaption), this);
    statsFrame->setObjectName(page.statsFrame);
    stats_ = new CoveredStats(page.labels, QStringLiteral("fraCover(%1)").arg(tab),
                              QStringLiteral("lblCover(%1)").arg(tab), statsFrame);
    auto* statsLayout = new QVBoxLayout(statsFrame);
    statsLayout->addWidget(stats_);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(objects, 3);
    layout->addWidget(statsFrame, 2);
}

void ObjectPage::showStats(const StatTexts& texts) {
    stats_->showStats(texts);
}

void ObjectPage::showCover() {
    stats_->showCover();
}

bool ObjectPage::coverShown() const {
    return stats_->coverShown();
}

} // namespace mirelle
