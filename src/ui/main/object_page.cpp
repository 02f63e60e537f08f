#include "object_page.h"

#include "stats_panel.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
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
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setMinimumWidth(list_->fontMetrics().horizontalAdvance(QString(28, QLatin1Char('M'))));
    auto* objectsLayout = new QVBoxLayout(objects);
    objectsLayout->addWidget(list_);

    auto* statsFrame = new QGroupBox(QString::fromUtf8(page.statsCaption), this);
    statsFrame->setObjectName(page.statsFrame);
    stack_ = new QStackedWidget(statsFrame);
    stats_ = new StatsPanel(page.labels, stack_);
    auto* cover = new QFrame(stack_);
    cover->setObjectName(QStringLiteral("fraCover(%1)").arg(tab));
    auto* noData = new QLabel("[NO DATA]", cover);
    noData->setObjectName(QStringLiteral("lblCover(%1)").arg(tab));
    noData->setAlignment(Qt::AlignCenter);
    auto* coverLayout = new QVBoxLayout(cover);
    coverLayout->addWidget(noData);
    cover_ = cover;
    stack_->addWidget(stats_);
    stack_->addWidget(cover_);
    stack_->setCurrentWidget(cover_);
    auto* statsLayout = new QVBoxLayout(statsFrame);
    statsLayout->addWidget(stack_);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(objects, 3);
    layout->addWidget(statsFrame, 2);
}

void ObjectPage::showStats(const StatTexts& texts) {
    stats_->apply(texts);
    stack_->setCurrentWidget(stats_);
}

void ObjectPage::showCover() {
    stack_->setCurrentWidget(cover_);
}

bool ObjectPage::coverShown() const {
    return stack_->currentWidget() == cover_;
}

} // namespace mirelle
